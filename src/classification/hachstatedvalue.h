#pragma once

#include "foundation/values/novalue.h"

#include <QString>
#include <QtGlobal>

namespace zandrel {
class TJsonObject;
}

// A number of a hatch entry the file stated in a form other than an integer the entry holds: one it holds as none
// (an integer beyond 32 bits or the empty integer's own number, a decimal beyond 32 bits, a text that is no
// number) or one it reads as another integer (a decimal, a text of digits, a truth value, a null). The save writes
// it back in the form and the text the file had, as long as the entry still holds what was read from it.
struct THachStatedValue
{
    qint32 kind = 0;   // the JSON kind as stated (a text, an integer, a decimal, a truth value, a null); 0: nothing
    QString text;      // as the file wrote it
    double number = 0; // a decimal's value as read, which its text goes back with
    qint32 readAs = zandrel::NoValueInt; // what the entry held after the read (the empty integer: none)

    bool IsEmpty() const { return kind == 0; }
    bool operator==(const THachStatedValue &) const = default;
};

// What the file stated for key where a 32-bit read gives no value, in its form; nothing for a missing member, a
// null, a container and any value read as a number.
THachStatedValue HachStatedAsNone(const zandrel::TJsonObject &object, const QString &key);
// What the file stated for key in any form but an integer the entry holds, with readAs, what the entry held after
// the read; nothing for a missing member, a container and an integer read as itself.
THachStatedValue HachStatedOtherForm(const zandrel::TJsonObject &object, const QString &key, qint32 readAs);
// The text of a whole number stated for key that a 32-bit member cannot hold (beyond 32 or 64 bits, or the empty
// integer's own number); empty for any other value, a decimal beyond 32 bits too.
QString HachStatedBeyondRange(const zandrel::TJsonObject &object, const QString &key);
// Adds the member key to item as stated, in its form.
void AddHachStated(zandrel::TJsonObject &item, const QString &key, const THachStatedValue &stated);

// The report texts after "ハッチ設定の<n>番目の項目の", for the member at place ("color", "patternsの1番目の
// offsetX"): a value of another kind and what it was read as, and a whole number the member cannot hold.
QString HachNotIntegerText(const QString &place, const QString &description, const QString &readAs);
QString HachBeyondRangeText(const QString &place, const QString &stated, const QString &heldAs, const QString &readAs);
// The text for the member key of object read as no value, at place: a whole number beyond range or a value of
// another kind.
QString HachNoValueText(const zandrel::TJsonObject &object, const QString &key, const QString &place);
