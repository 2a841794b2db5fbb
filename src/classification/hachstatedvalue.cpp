/*
 * Keeps what a JSON member of a hatch entry said when a plain 32-bit integer cannot carry it, so
 * that it can be written back in the same form. HachStatedAsNone and HachStatedOtherForm look the
 * member up and copy its kind, text and decimal value into a THachStatedValue; AddHachStated turns
 * such a record back into a JSON node. The remaining functions find and word what a report says
 * about such a value. Nothing is stored between calls, and a missing member or a container gives
 * an empty record.
 */
#include "classification/hachstatedvalue.h"

#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"
#include "foundation/json/jsonvalue.h"
#include "foundation/values/novalue.h"

#include <cmath>
#include <memory>

namespace {

// A number token without a fraction or an exponent.
bool isWholeNumberText(const QString &text)
{
    // An exponent rules a text out even when its value is whole: "1e10" and "2.0" fail,
    // "12345678901" passes.
    return !text.isEmpty() && !text.contains(u'.') && !text.contains(u'e') && !text.contains(u'E');
}

} // namespace

QString HachStatedBeyondRange(const zandrel::TJsonObject &object, const QString &key)
{
    const zandrel::TBasicJsonObject *value = object.Find(key);
    if (value && value->kind == zandrel::JsonIntegerKind)
        return static_cast<const zandrel::TJsonInteger &>(*value).statedText;
    // A whole number can also arrive as a decimal node, so its text decides: 99999999999999999999
    // comes back as stated, 1e10 gives an empty text.
    if (value && value->kind == zandrel::JsonFloatKind) {
        const QString &stated = static_cast<const zandrel::TJsonFloat &>(*value).statedText;
        return isWholeNumberText(stated) ? stated : QString();
    }
    return {};
}

THachStatedValue HachStatedAsNone(const zandrel::TJsonObject &object, const QString &key)
{
    const zandrel::TBasicJsonObject *value = object.Find(key);
    // Tested left to right, so AsInt is asked only of a value that is neither missing, a container
    // nor a null; any result but the empty integer means the read gave a number and nothing needs
    // keeping.
    if (!value || !value->isValue() || value->kind == zandrel::JsonNullKind || value->AsInt() != zandrel::NoValueInt)
        return {};
    THachStatedValue stated{value->kind, value->AsString(), 0};
    if (value->kind == zandrel::JsonIntegerKind) {
        const QString &text = static_cast<const zandrel::TJsonInteger &>(*value).statedText;
        if (!text.isEmpty())
            stated.text = text;
    } else if (value->kind == zandrel::JsonFloatKind) {
        const auto &number = static_cast<const zandrel::TJsonFloat &>(*value);
        stated.number = number.value;
        if (!number.statedText.isEmpty())
            stated.text = number.statedText;
    }
    return stated;
}

THachStatedValue HachStatedOtherForm(const zandrel::TJsonObject &object, const QString &key, qint32 readAs)
{
    const zandrel::TBasicJsonObject *value = object.Find(key);
    if (!value || !value->isValue())
        return {};
    THachStatedValue stated{value->kind, value->kind == zandrel::JsonNullKind ? QString() : value->AsString(), 0,
                            readAs};
    if (value->kind == zandrel::JsonIntegerKind) {
        // An integer the member holds is no other form; one beyond it keeps the text it was stated in.
        stated.text = static_cast<const zandrel::TJsonInteger &>(*value).statedText;
        if (stated.text.isEmpty())
            return {};
    } else if (value->kind == zandrel::JsonFloatKind) {
        // A decimal read from a file keeps its text (2.0 and 0e10 too, jsonvalue.h), which goes back as stated. One
        // without a text and without a fraction is the integer the member holds: nothing to keep. Any other goes
        // back through the JSON layer's number form.
        const auto &number = static_cast<const zandrel::TJsonFloat &>(*value);
        // The AsInt test keeps a whole decimal beyond 32 bits: 1e10 without a text equals its own
        // truncation but reads as none, so it is recorded by its number, while 2.0 without a text
        // is dropped.
        if (number.statedText.isEmpty() && std::trunc(number.value) == number.value
            && value->AsInt() != zandrel::NoValueInt)
            return {};
        stated.number = number.value;
        stated.text = number.statedText;
    }
    return stated;
}

void AddHachStated(zandrel::TJsonObject &item, const QString &key, const THachStatedValue &stated)
{
    if (stated.kind == zandrel::JsonStringKind) {
        item.AddString(key, stated.text);
    } else if (stated.kind == zandrel::JsonBooleanKind) {
        item.AddBoolean(key, stated.text == QLatin1String("true"));
    } else if (stated.kind == zandrel::JsonNullKind) {
        item.Add(std::make_shared<zandrel::TJsonNull>(key));
    } else if (stated.kind == zandrel::JsonFloatKind) {
        auto node = std::make_shared<zandrel::TJsonFloat>(key, stated.number);
        node->statedText = stated.text;
        item.Add(node);
    } else {
        // The node's number is the empty integer and the digits travel in statedText. This branch
        // takes every kind not tested above, 0 included, so IsEmpty has to be checked before the
        // call.
        auto node = std::make_shared<zandrel::TJsonInteger>(key, zandrel::NoValueInt);
        node->statedText = stated.text;
        item.Add(node);
    }
}

QString HachNotIntegerText(const QString &place, const QString &description, const QString &readAs)
{
    return QStringLiteral("%1が整数ではなく%2です。%3として読み込みました").arg(place, description, readAs);
}

QString HachBeyondRangeText(const QString &place, const QString &stated, const QString &heldAs, const QString &readAs)
{
    // The four-argument arg fills all places in one pass, so a "%1" inside a stated text is left
    // as it is.
    return QStringLiteral("%1「%2」は%3として扱えない整数です（-2147483648～2147483647の外か、値なしを表す-2147483640）。"
                          "%4として読み込み、保存ではそのまま書き出します")
        .arg(place, stated, heldAs, readAs);
}

QString HachNoValueText(const zandrel::TJsonObject &object, const QString &key, const QString &place)
{
    // Asked first because a number beyond range is still an integer in the file, and the other
    // wording would say it is none.
    const QString beyondRange = HachStatedBeyondRange(object, key);
    if (!beyondRange.isEmpty())
        return HachBeyondRangeText(place, beyondRange, QStringLiteral("模様の値"), QStringLiteral("値なし"));
    const zandrel::TBasicJsonObject *value = object.Find(key);
    return HachNotIntegerText(place, value ? zandrel::JsonValueDescription(*value) : QString(),
                              QStringLiteral("値なし"));
}
