#pragma once

#include "foundation/json/jsonnode.h"

// The value nodes of the JSON tree. Readings across kinds:
//             AsString                      AsInt                          AsFloat                 AsBool
//   string    the text                      TextToIntDef, else NoValueInt  TextToFloatDef, else    "true" in any case
//                                                                          NoValueDouble
//   integer   decimal text                  the value                      the value               not 0
//   float     FloatToTextDot(v, -1, false)  truncated toward zero          the value               not 0.0 (NaN too)
//   boolean   "true" / "false"              1 / 0                          1.0 / 0.0               the value
//   null      ""                            NoValueInt                     NoValueDouble           false
namespace zandrel {

class TBasicJsonData : public TBasicJsonObject
{
protected:
    TBasicJsonData(const QString &key, qint32 kind);
};

class TJsonString : public TBasicJsonData
{
public:
    explicit TJsonString(const QString &key = {}, const QString &value = {});
    QString AsString() const override;
    qint32 AsInt() const override;
    double AsFloat() const override;
    bool AsBool() const override;

    QString value;
};

class TJsonInteger : public TBasicJsonData
{
public:
    explicit TJsonInteger(const QString &key = {}, qint32 value = 0);
    QString AsString() const override;
    qint32 AsInt() const override;
    double AsFloat() const override;
    bool AsBool() const override;

    qint32 value;
    // The number as the text stated it where value cannot hold it (beyond 32 bits, or the empty integer's own
    // number), value then being NoValueInt; empty otherwise. The writer writes it back as it was.
    QString statedText;
};

class TJsonFloat : public TBasicJsonData
{
public:
    explicit TJsonFloat(const QString &key = {}, double value = 0.0);
    QString AsString() const override;
    // NaN and values beyond the 32-bit range give NoValueInt.
    qint32 AsInt() const override;
    double AsFloat() const override;
    bool AsBool() const override;

    double value;
    // A whole number beyond 64 bits, a number AsInt cannot give (beyond the 32-bit range), or a decimal of a whole
    // value (2.0, 0e10), as the text stated it, value being what the read made of it; empty otherwise. The writer writes it back as it was while value is
    // unchanged.
    QString statedText;
};

class TJsonBoolean : public TBasicJsonData
{
public:
    explicit TJsonBoolean(const QString &key = {}, bool value = false);
    QString AsString() const override;
    qint32 AsInt() const override;
    double AsFloat() const override;
    bool AsBool() const override;

    bool value;
};

// A null the text states. The reader makes one only when asked to keep nulls (TJsonNulls::Kept); the writer
// writes it as null.
class TJsonNull : public TBasicJsonData
{
public:
    explicit TJsonNull(const QString &key = {});
    QString AsString() const override;
    qint32 AsInt() const override;
    double AsFloat() const override;
    bool AsBool() const override;
};

} // namespace zandrel
