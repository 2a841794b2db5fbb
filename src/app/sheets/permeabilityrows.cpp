/*
 * Converts a permeability test between its stored record and the four texts of a sheet row.
 * PermeabilityLoadRow makes the texts, PermeabilityRowRecord builds a new record from them, and
 * PermeabilityRowUpdate writes back to an existing record only the cells that no longer match it.
 * The centimetre flag must be the same for loading a row and for writing it back, because it moves
 * the coefficient's exponent by 2 one way and then the other.
 */
#include "app/sheets/permeabilityrows.h"

#include "app/sheets/depthcell.h"
#include "foundation/values/exponentialtext.h"
#include "foundation/values/novalue.h"
#include "platform/text.h"

#include <optional>

namespace {

constexpr std::int32_t CentimetreShift = 2;
constexpr std::uint16_t CoefficientDecimals = 2;
constexpr int CoefficientExponentWidth = 2;

const QStringList &methodItems()
{
    static const QStringList items{QStringLiteral("回復法"), QStringLiteral("注水法"), QStringLiteral("定常法"),
                                   QStringLiteral("その他")};
    return items;
}

// The exponent moved by shift, or false when the result leaves the stored range.
bool shiftExponent(zandrel::TExponential &value, std::int64_t shift)
{
    // The sum is taken in 64 bits, since an exponent near the 32-bit limit would overflow before
    // the range check could see it.
    const std::int64_t exponent = std::int64_t(value.GetExponent()) + shift;
    if (!zandrel::fitsStoredInt(exponent))
        return false;
    value.SetExponent(std::int32_t(exponent));
    return true;
}

// A text that differs but reads as the same depth, such as "4.0" for "4.00", also counts as
// unchanged.
bool depthMatches(const zandrel::TDepth &depth, const QString &cell)
{
    return cell == DepthCellText(depth) || DepthOfCell(cell).value == depth.value;
}

} // namespace

platform::NumberField CoefficientCellField(bool centimetre)
{
    // Two decimals and the digit before the point make three significant digits.
    return platform::NumberField::withSignificantDigits(QStringLiteral("透水係数"), CoefficientDecimals + 1, 0.0)
        .keptTimesPowerOfTen(centimetre ? -CentimetreShift : 0);
}

QStringList PermeabilityMethodItems()
{
    return methodItems();
}

QString PermeabilityMethodText(std::int32_t code)
{
    if (code == NoPermeabilityMethod || zandrel::IsNoValue(code))
        return QString();
    if (code >= 1 && code <= 3)
        return methodItems()[code - 1];
    // Several codes can share this text, so the text alone does not give the stored code back.
    return methodItems()[3];
}

std::int32_t PermeabilityMethodCode(const QString &text)
{
    if (text.isEmpty())
        return NoPermeabilityMethod;
    // Only the first three items are compared; その他 and any unknown text fall through to the code
    // for other methods.
    for (int i = 0; i < 3; ++i)
        if (text == methodItems()[i])
            return i + 1;
    return OtherPermeabilityMethod;
}

QString CoefficientCellText(const zandrel::TExponential &coefficient, bool centimetre)
{
    zandrel::TExponential shown = coefficient;
    if (centimetre && !shown.IsEmpty() && !shiftExponent(shown, CentimetreShift))
        return QString();
    return shown.ToString();
}

// With centimetre set, a typed exponent of -3 is stored as -5, and CoefficientCellText shows -3
// again. An exponent that leaves the range gives an empty coefficient.
zandrel::TExponential CoefficientOfCell(const QString &text, bool centimetre)
{
    zandrel::TExponential stored = zandrel::TextToExponential(text, CoefficientDecimals, CoefficientExponentWidth);
    if (centimetre && !stored.IsEmpty() && !shiftExponent(stored, -CentimetreShift))
        return zandrel::TExponential(CoefficientDecimals, CoefficientExponentWidth);
    return stored;
}

TPermeabilityRow PermeabilityLoadRow(const zandrel::TPermeability &test, bool centimetre)
{
    return {DepthCellText(test.topDepth), DepthCellText(test.depth), PermeabilityMethodText(test.testCode),
            CoefficientCellText(test.coefficient, centimetre)};
}

// Judged by the texts, so a coefficient whose shifted exponent does not fit counts as nothing.
bool PermeabilityShowsNothing(const zandrel::TPermeability &test, bool centimetre)
{
    const TPermeabilityRow row = PermeabilityLoadRow(test, centimetre);
    return row.topDepth.isEmpty() && row.bottomDepth.isEmpty() && row.method.isEmpty() && row.coefficient.isEmpty();
}

zandrel::TPermeability PermeabilityRowRecord(const TPermeabilityRow &row, bool centimetre)
{
    zandrel::TPermeability test;
    test.topDepth = DepthOfCell(row.topDepth);
    test.depth = DepthOfCell(row.bottomDepth);
    test.testCode = PermeabilityMethodCode(row.method);
    test.coefficient = CoefficientOfCell(row.coefficient, centimetre);
    return test;
}

void PermeabilityRowUpdate(zandrel::TPermeability &test, const TPermeabilityRow &row, bool centimetre)
{
    if (!depthMatches(test.topDepth, row.topDepth))
        test.topDepth = DepthOfCell(row.topDepth);
    if (!depthMatches(test.depth, row.bottomDepth))
        test.depth = DepthOfCell(row.bottomDepth);
    // A coefficient that cannot be shown has an empty cell; left empty, it matches here and the
    // stored value survives.
    if (row.coefficient != CoefficientCellText(test.coefficient, centimetre))
        test.coefficient = CoefficientOfCell(row.coefficient, centimetre);
    // その他 is another method (99), unless the test's code already is one; the cell emptied is no method, which a
    // file keeps as an empty code and a load shows as an empty cell.
    const std::int32_t code = PermeabilityMethodCode(row.method);
    // Both sides pass through the same mapping, so a no-value code also stays as it is while its
    // cell is empty.
    if (code != PermeabilityMethodCode(PermeabilityMethodText(test.testCode)))
        test.testCode = code;
}
