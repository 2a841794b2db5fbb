#pragma once

#include <QString>
#include <QtGlobal>

namespace zandrel {
class TJsonObject;
}

// A number of a hatch entry the file stated in a form the entry holds as none: an integer beyond 32 bits or the
// empty integer's own number, a decimal beyond 32 bits, a text that is no number. The save writes it back in the
// form and the text the file had, as long as the entry still holds none there.
struct THachStatedValue
{
    qint32 kind = 0;   // the JSON kind as stated (a text, an integer, a decimal); 0: nothing kept
    QString text;      // as the file wrote it
    double number = 0; // a decimal's value as read, which its text goes back with

    bool IsEmpty() const { return kind == 0; }
    bool operator==(const THachStatedValue &) const = default;
};

// What the file stated for key where a 32-bit read gives no value, in its form; nothing for a missing member, a
// null, a container and any value read as a number.
THachStatedValue HachStatedAsNone(const zandrel::TJsonObject &object, const QString &key);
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
