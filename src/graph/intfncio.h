#pragma once

#include "graph/settingnumber.h"

#include <QString>

#include <functional>
#include <memory>

// Value adapters stand between a setting that lives elsewhere (in a chart, a column, a parameter) and the text of
// a settings sheet row: they read and write the value through callbacks and turn it into cell text and back.
// They know nothing of grids and show no messages; every failure is a false result.
namespace zandrel::graph {

using TIntGetter = std::function<int()>;
using TIntSetter = std::function<bool(int)>;

// An integer setting.
class TBasicIntIo
{
public:
    virtual ~TBasicIntIo() = default;

    // The empty integer when there is no value to read.
    virtual int GetValue() const = 0;
    // False when the value could not be stored.
    virtual bool SetValue(int value) = 0;
    // The value's decimal text; the empty text for the empty integer.
    virtual QString GetText() const;
    // Trims text in place, reads it by the number rule against the stated field, then the stored range, and
    // stores its integer,
    // which may be written with zeros after a point ("45.0") or an exponent ("4e1"). The empty text, a text the
    // rule refuses or a number the setter refuses gives false and becomes the current value's text.
    virtual bool SetText(QString &text);
    // The whole numbers in the range the setting states (none by default), caption empty.
    platform::NumberField StatedField() const;
    // The same held to the 32-bit range (whose empty integer is refused as well).
    platform::NumberField StoredField() const;
    void SetNumberRange(const TSettingRange &range) { mRange = range; }
    virtual int GetDefault() const = 0;
    virtual void SetDefault(int value) = 0;
    // The range a sheet offers: -2147483639 to 2147483640, every integer but the empty one and those below it.
    virtual int GetMin() const;
    virtual int GetMax() const;

private:
    TSettingRange mRange;
};

// An integer setting behind a getter and a setter, either of which may be unset.
class TIntFncIo : public TBasicIntIo
{
public:
    TIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue);

    // The getter's result; the empty integer without a getter.
    int GetValue() const override;
    // The setter's result; false without a setter.
    bool SetValue(int value) override;
    int GetDefault() const override { return mDefault; }
    void SetDefault(int value) override { mDefault = value; }

private:
    int mDefault;
    TIntGetter mGetter;
    TIntSetter mSetter;
};

std::shared_ptr<TIntFncIo> MakeIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue);

} // namespace zandrel::graph
