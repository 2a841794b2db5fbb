/*
 * Shows and edits one colour setting as a row of the sheet. The swatch is painted with the colour
 * from the row's value source, while the cell text comes from the getter as a listed name or "$"
 * with hexadecimal digits. Typed text takes the way back: it is trimmed, looked up among the
 * names, then read as digits, and the result goes to the setter. The row's own copy of the colour
 * list serves both directions and also fills the drop-down.
 */
#include "graph/colordefine.h"

#include "foundation/values/int.h"
#include "graph/basicsettingsheet.h"
#include "graph/sheetgrid.h"
#include "platform/numberparse.h"
#include "platform/text.h"

namespace zandrel::graph {

const TColorList &DefaultColorList()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const TColorList colors = {
        {QStringLiteral("黒"), 0x000000}, {QStringLiteral("赤"), 0x0000FF}, {QStringLiteral("青"), 0xFF0000},
        {QStringLiteral("黄"), 0x00FFFF}, {QStringLiteral("緑"), 0x008000}, {QStringLiteral("紫"), 0x800080},
        {QStringLiteral("灰"), 0x808080},
    };
    return colors;
}

// Tests the sources in the same order as Set, so that a colour is read from where it was written.
// The stored value is a fallback for reading alone; Set does not write it.
TColor TIntValueSource::Get() const
{
    if (intValue)
        return *intValue;
    if (intObject)
        return intObject->value;
    if (getter)
        return getter();
    return stored;
}

bool TIntValueSource::Set(TColor color)
{
    if (intValue)
        *intValue = color;
    else if (intObject)
        intObject->value = color;
    else if (setter)
        setter(color);
    else
        return false;
    return true;
}

TColorDefine::TColorDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                           const QString &hint, TColor captionColor, bool readOnly, TColorGetter getter,
                           TColorSetter setter, const TColorList *colors)
    : TBasicComboDefine(manager, ItemKindColor, caption, indentedCaption, hint, captionColor, readOnly)
{
    mSource.getter = std::move(getter);
    mSource.setter = std::move(setter);
    // The null test has to come before isEmpty, since the pointer may be null.
    SetColorList(colors && !colors->isEmpty() ? *colors : DefaultColorList());
}

bool TColorDefine::WriteRow(TSheetGrid &grid, int column, int row)
{
    grid.SetCells(column, row, indentedCaption());
    grid.SetColors(column + 1, row, mSource.Get());
    return true;
}

QString TColorDefine::GetText() const
{
    if (!mSource.getter)
        return QString();
    const TColor color = mSource.getter();
    for (const TNamedColor &named : mColors) {
        // When two entries share a colour, the name of the earlier one is shown.
        if (named.color == color)
            return named.name;
    }
    // The cast prints the bits as an unsigned number, without a minus sign. The zeros in front
    // keep the colour bytes in place: 0x80FF becomes "$0080FF".
    return u'$' + QString::number(quint32(color), 16).toUpper().rightJustified(6, u'0');
}

// "$" and the hexadecimal digits as written, read as the stored 0x00BBGGRR value: "$0000FF" is red.
bool TColorDefine::colorOfText(const QString &text, TColor &color) const
{
    // Names are tried first, so a listed name that itself begins with "$" is not read as digits.
    for (const TNamedColor &named : mColors) {
        if (named.name == text) {
            color = named.color;
            return true;
        }
    }
    if (!text.startsWith(u'$'))
        return false;
    const QStringView digits = QStringView(text).mid(1, 6);
    if (digits.isEmpty())
        return false;
    TColor value = 0;
    for (const QChar c : digits) {
        const int digit = platform::hexDigitValue(c);
        if (digit < 0)
            return false;
        // Each digit moves the earlier ones up by four bits: "$80" gives 8, then 8 * 16 + 0 = 128,
        // a half-bright red. With six digits at most the value stays within 0xFFFFFF.
        value = value * 16 + digit;
    }
    color = value;
    return true;
}

void TColorDefine::SetText(const QString &text)
{
    // SetTextChecked trims its argument in place, so it works on a copy here; whether the text was
    // taken is not reported.
    QString copy = text;
    SetTextChecked(copy);
}

bool TColorDefine::SetTextChecked(QString &text)
{
    if (!mSource.setter)
        return false;
    // The caller's text stays trimmed even when it is refused below; without a setter it is left
    // as it was.
    text = platform::trimmed(text);
    TColor color = 0;
    if (!colorOfText(text, color))
        return false;
    mSource.setter(color);
    return true;
}

// Writes the names into the existing list object instead of replacing the pointer, so holders of
// list() see the new texts. Names and colours keep the same order.
void TColorDefine::SetColorList(const TColorList &colors)
{
    mColors = colors;
    QStringList names;
    for (const TNamedColor &named : mColors)
        names << named.name;
    *list() = names;
}

std::shared_ptr<TBasicItemDefine> AddColorDefine(TBasicSettingSheet &manager, const QString &caption,
                                                 const QString &indentedCaption, const QString &hint,
                                                 TColor captionColor, TColorGetter getter, TColorSetter setter,
                                                 const TColorList *colors, bool readOnly)
{
    return manager.AddItem(std::make_shared<TColorDefine>(&manager, caption, indentedCaption, hint, captionColor,
                                                          readOnly, std::move(getter), std::move(setter), colors));
}

} // namespace zandrel::graph
