#include "app/sheets/nvaluetext.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"

#include <QStringList>

#include <limits>
#include <optional>

namespace {

// Millimetres in one centimetre of penetration, and the full test length the blow count alone stands for.
constexpr std::int64_t MillimetresPerCentimetre = 10;
constexpr std::int32_t FullPenetration = 300;

// Between the blow count and the penetration; a Japanese input method gives the full-width form.
constexpr char16_t PenetrationSlash = u'/';
constexpr char16_t FullWidthPenetrationSlash = u'／';

// A part is read as the number rule reads a number's characters: full-width digits and blanks too.
std::optional<std::int32_t> wholeNumberAtLeastZero(const QString &part)
{
    const std::int32_t value = zandrel::TextToIntDef(platform::asciiNumberText(part), zandrel::NoValueInt, 0);
    if (zandrel::IsNoValue(value) || value < 0)
        return std::nullopt;
    return value;
}

// The totals of a valid text, nullopt for any other; the empty text is handled by the callers.
std::optional<TSPTTotal> parseNValue(const QString &trimmed)
{
    const QStringList parts =
        QString(trimmed).replace(FullWidthPenetrationSlash, PenetrationSlash).split(PenetrationSlash);
    if (parts.size() > 2)
        return std::nullopt;
    const std::optional<std::int32_t> blows = wholeNumberAtLeastZero(parts[0]);
    if (!blows)
        return std::nullopt;
    std::int64_t penetration = FullPenetration;
    if (parts.size() == 2) {
        const std::optional<std::int32_t> centimetres = wholeNumberAtLeastZero(parts[1]);
        if (!centimetres)
            return std::nullopt;
        penetration = *centimetres * MillimetresPerCentimetre;
        // A penetration the stored integer cannot hold would wrap into a wrong test.
        if (!zandrel::fitsStoredInt(penetration))
            return std::nullopt;
    }
    TSPTTotal total;
    total.blows = zandrel::TSInt(*blows, zandrel::DefaultOwner);
    total.penetration = zandrel::TSInt(std::int32_t(penetration), zandrel::DefaultOwner);
    return total;
}

} // namespace

platform::NumberField NValueCellField()
{
    return platform::NumberField::whole(QStringLiteral("N値"), 0.0, double(std::numeric_limits<std::int32_t>::max()))
        .storageLimits();
}

bool NValueStatesPenetration(const QString &text)
{
    return text.contains(PenetrationSlash) || text.contains(FullWidthPenetrationSlash);
}

bool IsValidNValueText(const QString &text)
{
    const QString trimmed = platform::asciiNumberText(text);
    return trimmed.isEmpty() || parseNValue(trimmed).has_value();
}

TSPTTotal TextToNValue(const QString &text)
{
    const QString trimmed = platform::asciiNumberText(text);
    if (trimmed.isEmpty())
        return {};
    return parseNValue(trimmed).value_or(TSPTTotal{});
}

QString NValueToText(const zandrel::TInt &totalBlows, const zandrel::TInt &totalPenetration)
{
    if (totalBlows.IsEmpty())
        return QString();
    QString text = QString::number(totalBlows.value);
    const std::int32_t penetration = totalPenetration.value;
    if (!totalPenetration.IsEmpty() && (penetration < FullPenetration || penetration >= FullPenetration + 10))
        text += QLatin1Char('/') + QString::number(penetration / MillimetresPerCentimetre);
    return text;
}
