/*
 * Describes the rows of the laboratory test sheet from one table, in which label, unit, editor,
 * format and check are looked up by row code. The chart settings choose the particle-size rows,
 * the units and the pressure decimals, so layout and checks both depend on them. LayoutRows puts
 * the codes in sheet order. ValidateCell reads a typed text against the field of RowNumberField
 * and rewrites it in the row's form; RefusalMessage reads it against the same field to word the
 * refusal. Shear test names and the NP limit have their own conversions between cell and stored
 * value.
 */
#include "app/sheets/testsheetrows.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/permeabilityrows.h"
#include "document/grundorasettingdata.h"
#include "document/laboratoryunits.h"
#include "foundation/values/cellvalidation.h"
#include "foundation/values/floattext.h"
#include "foundation/values/meter.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/numberformat.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace testsheet {

namespace {

using platform::GridEditor;

// Fixed takes its text from the row's fixedUnit; Density, Pressure and Permeability ask the chart,
// so these rows follow its units.
enum class Unit { None, Density, Pressure, Permeability, Fixed };
// How a typed value is checked: a number of fixed decimals, a depth, any number, "NP" or a number, text as typed,
// the exponent form, or nothing at all.
enum class Check { Decimals, Depth, AutoDecimals, Limit, Text, Exponent, Refused };

// The texts point to literals and are empty, not null, where a row has none: RowFloatFormat reads
// format[0] without a null check.
struct RowKind
{
    int code;
    const char16_t *label;
    const char16_t *symbol;
    Unit unit;
    const char16_t *fixedUnit;
    GridEditor editor;
    const char16_t *format; // empty for a text row; the pressure rows choose theirs by unit
    Check check;
    // Read for Decimals, Limit and Exponent rows only; rowDecimals replaces it for pressures in
    // meganewtons.
    int decimals;
};

// Used where a cell may hold more than a plain number: names, limits that can be "NP", and the
// exponent form of the permeability.
constexpr GridEditor Plain = GridEditor::Normal;
constexpr GridEditor Positive = GridEditor::PositiveFloat;

// The order here has no effect, as LayoutRows sets the order of the sheet. The decimals of a plain
// number row stand again in NumberFields of testsheetcolumn.cpp, which writes the loaded text; if
// the two differ, a validated cell no longer looks like the loaded one and StoreColumn takes it as
// changed.
constexpr RowKind Kinds[] = {
    {SampleName, u"試料名", u"", Unit::None, u"", Plain, u"", Check::Text, 0},
    {TopDepth, u"上端深度", u"", Unit::Fixed, u"GL-m", Positive, u"0.00###", Check::Depth, 2},
    {BottomDepth, u"下端深度", u"", Unit::Fixed, u"GL-m", Positive, u"0.00###", Check::Depth, 2},
    {WetDensity, u"湿潤密度", u"ρt", Unit::Density, u"", Positive, u"0.000", Check::Decimals, 3},
    {DryDensity, u"乾燥密度", u"ρd", Unit::Density, u"", Positive, u"0.000", Check::Decimals, 3},
    {ParticleDensity, u"土粒子の密度", u"ρs", Unit::Density, u"", Positive, u"0.000", Check::Decimals, 3},
    {WaterContent, u"自然含水比", u"wn", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {VoidRatio, u"間隙比", u"e", Unit::None, u"", Positive, u"0.000", Check::Decimals, 3},
    {Saturation, u"飽和度", u"St", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {Stone, u"石分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {Gravel, u"礫分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {Sand, u"砂分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {FineSoil, u"細粒分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {Silt, u"シルト分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {Clay, u"粘土分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {CoarseSand, u"粗砂分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {MediumSand, u"中砂分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {FineSand, u"細砂分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {CoarseGravel, u"粗礫分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {MediumGravel, u"中礫分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {FineGravel, u"細礫分", u"", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {MaxParticleSize, u"最大粒径", u"", Unit::Fixed, u"mm", Positive, u"", Check::AutoDecimals, 0},
    {EqualCoefficient, u"均等係数", u"", Unit::None, u"", Positive, u"0.0", Check::Decimals, 1},
    {D50, u"D50", u"", Unit::Fixed, u"mm", Positive, u"", Check::AutoDecimals, 0},
    {D20, u"20%粒径", u"D20", Unit::Fixed, u"mm", Positive, u"", Check::AutoDecimals, 0},
    {D10, u"D10", u"", Unit::Fixed, u"mm", Positive, u"", Check::AutoDecimals, 0},
    {LiquidLimit, u"液性限界", u"wL", Unit::Fixed, u"%", Plain, u"0.0", Check::Limit, 1},
    {PlasticLimit, u"塑性限界", u"wP", Unit::Fixed, u"%", Plain, u"0.0", Check::Limit, 1},
    {PlasticityIndex, u"塑性指数", u"Ip", Unit::None, u"", Plain, u"0.0", Check::Limit, 1},
    {ClassName, u"地盤材料の分類名", u"", Unit::None, u"", Plain, u"", Check::Text, 0},
    {ClassSymbol, u"分類記号", u"", Unit::None, u"", Plain, u"", Check::Text, 0},
    {ConsolidationIndex, u"圧縮指数", u"", Unit::None, u"", Positive, u"0.0", Check::Decimals, 1},
    {ConsolidationYieldStress, u"圧密降伏応力", u"pc", Unit::Pressure, u"", Positive, u"0", Check::Decimals, 0},
    {UniaxialCompression, u"一軸圧縮強さ", u"qu", Unit::Pressure, u"", Positive, u"0", Check::Decimals, 0},
    {FractureStrain, u"破壊ひずみ", u"εf", Unit::Fixed, u"%", Positive, u"0.0", Check::Decimals, 1},
    {E50, u"E50", u"E50", Unit::Fixed, u"MN/㎡", Positive, u"0.0", Check::Decimals, 1},
    {ShearTestCondition, u"せん断試験条件", u"", Unit::None, u"", GridEditor::None, u"", Check::Refused, 0},
    {ShearTotalAngle, u"全応力?せん断抵抗角", u"φ", Unit::Fixed, u"度", GridEditor::None, u"", Check::Refused, 0},
    {ShearTotalStrength, u"?粘着力", u"c", Unit::Fixed, u"kN/㎡", GridEditor::None, u"", Check::Refused, 0},
    {ShearEffectiveAngle, u"有効応力?せん断抵抗角", u"φ'", Unit::Fixed, u"度", GridEditor::None, u"", Check::Refused,
     0},
    {ShearEffectiveStrength, u"?粘着力", u"c'", Unit::Fixed, u"kN/㎡", GridEditor::None, u"", Check::Refused, 0},
    {Permeability, u"透水係数", u"k", Unit::Permeability, u"", Plain, u"", Check::Exponent, 2},
};

// Null for a code that is not in the table; callers that take codes from outside test for it.
const RowKind *kindOf(int code)
{
    const auto found = std::find_if(std::begin(Kinds), std::end(Kinds), [code](const RowKind &kind) {
        return kind.code == code;
    });
    return found == std::end(Kinds) ? nullptr : found;
}

bool megaNewton(const graph_::TGrundoraGraph &chart)
{
    return chart.pressure_unit.value == zandrel::PressureMegaNewton;
}

bool isPressure(int code)
{
    return code == ConsolidationYieldStress || code == UniaxialCompression;
}

int rowDecimals(const RowKind &kind, const TGrundoraSettingData &settings)
{
    // A pressure shown as 125 in kilonewtons is 0.125 in meganewtons, so three decimals keep the
    // same step.
    return isPressure(kind.code) && megaNewton(settings.chart) ? 3 : kind.decimals;
}

// Digits after the point a grain size holds: as many as the sheet shows of it.
constexpr int kAutoDecimals = 8;

// The greatest number a row of decimals holds: its fixed text counts units of its last decimal in 32 bits.
double largestOfDecimals(int decimals)
{
    // With three decimals this is 2147483647 / 1000 = 2147483.647, with one 214748364.7: each
    // further decimal costs a tenth of the range.
    return std::numeric_limits<std::int32_t>::max() / std::pow(10.0, decimals);
}

// Accepts "np" or "Np" too; ValidateCell then writes "NP", the one spelling LimitTextToValue
// knows.
bool isLimitNP(const QString &value)
{
    return value.compare(QStringLiteral("NP"), Qt::CaseInsensitive) == 0;
}

QString unitText(const RowKind &kind, const graph_::TGrundoraGraph &chart)
{
    switch (kind.unit) {
    case Unit::Density:
        return DensityUnitText(chart);
    case Unit::Pressure:
        return PressureUnitText(chart);
    case Unit::Permeability:
        return PermeabilityUnitText(chart);
    case Unit::Fixed:
        return QString::fromUtf16(kind.fixedUnit);
    case Unit::None:
        break;
    }
    return QString();
}

// The particle-size rows of each division; D20 is the sheet's last row in all of them.
std::vector<int> particleSizeCodes(int type)
{
    switch (type) {
    case graph_::grundora_graph::ParticleSizeBasic:
        return {Stone, Gravel, Sand, Silt, Clay, FineSoil, MaxParticleSize, EqualCoefficient, D50, D10};
    case graph_::grundora_graph::ParticleSizeSimple:
        return {Stone, Gravel, Sand, FineSoil};
    case graph_::grundora_graph::ParticleSizeType1:
        return {Stone, Gravel, CoarseSand, MediumSand, FineSand, Silt, Clay, FineSoil};
    case graph_::grundora_graph::ParticleSizeType2:
        return {Stone, CoarseGravel, MediumGravel, FineGravel, CoarseSand, MediumSand, FineSand, Silt, Clay,
                FineSoil};
    // An unknown division adds no particle-size rows; the rest of the sheet is still laid out.
    default:
        return {};
    }
}

// Searched both ways, by name and by code, so both columns must stay free of duplicates: the first
// hit wins. The size has to follow the number of entries, as a size too large leaves pairs of null
// pointers at the end.
const std::array<std::pair<const char16_t *, const char16_t *>, 13> ShearTests{{
    {u"UU三軸", u"B0521"},
    {u"CU三軸", u"B0522"},
    {u"CUb三軸", u"B0523"},
    {u"CD三軸", u"B0524"},
    {u"K0CUCb三軸", u"B0525"},
    {u"K0CUbE三軸", u"B0526"},
    {u"不飽和三軸", u"B0527"},
    {u"繰非排水三軸", u"B0541"},
    {u"繰返三軸", u"B0542"},
    {u"変形ねじりせん断", u"B0543"},
    {u"中空ねじりせん断", u"B0551"},
    {u"定体積一面せん断", u"B0560"},
    {u"定圧一面せん断", u"B0561"},
}};

} // namespace

// With the simple division and one row per group this gives 9 + 4 + 7 + 3 + 7 = 30 rows;
// quRowCount 3 adds two rows to each of the three groups, 36 in all.
std::vector<LayoutRow> LayoutRows(const graph_::TGrundoraGraph &chart, int quRowCount)
{
    std::vector<int> codes{SampleName, TopDepth,    BottomDepth, WetDensity, DryDensity,
                           ParticleDensity, WaterContent, VoidRatio, Saturation};
    const std::vector<int> particleSizes = particleSizeCodes(chart.particle_size_type.value);
    codes.insert(codes.end(), particleSizes.begin(), particleSizes.end());
    // One by one: GCC 12 sees an out-of-bounds copy in the inlined insert of an initializer list that is not there.
    for (const int code : {LiquidLimit, PlasticLimit, PlasticityIndex, ClassName, ClassSymbol, ConsolidationIndex,
                           ConsolidationYieldStress})
        codes.push_back(code);
    std::vector<LayoutRow> rows;
    // Dereferences the lookup unchecked, so a code added to the lists here needs its entry in
    // Kinds first.
    const auto add = [&](int code) {
        const RowKind &kind = *kindOf(code);
        rows.push_back({code, QString::fromUtf16(kind.label), QString::fromUtf16(kind.symbol), unitText(kind, chart)});
    };
    for (int code : codes)
        add(code);
    // A count of zero or less still leaves one row per group, so the first strength can be typed.
    const int groupRows = std::max(quRowCount, 1);
    for (int code : {UniaxialCompression, FractureStrain, E50}) {
        add(code);
        // Starts at 1 because add has written the group's first row. The further rows have no
        // texts but keep the code, by which LoadColumn and StoreColumn count the entries of the
        // list.
        for (int k = 1; k < groupRows; ++k)
            rows.push_back({code, {}, {}, {}});
    }
    for (int code : {ShearTestCondition, ShearTotalAngle, ShearTotalStrength, ShearEffectiveAngle,
                     ShearEffectiveStrength, Permeability, D20})
        add(code);
    return rows;
}

bool PastedLinesFit(const graph_::TGrundoraGraph &chart, int quRowCount, int first, int lines)
{
    const int rows = int(LayoutRows(chart, quRowCount).size());
    // The block must lie wholly inside the sheet; nothing is cut off to make it fit.
    if (first < 0 || lines <= 0 || first + lines > rows)
        return false;
    // Each further row per group adds a row to each of the three groups.
    const int oneRowEach = int(LayoutRows(chart, 1).size());
    // Catches a column copied from a sheet with other group sizes, whose lower rows would land on
    // the wrong fields. With 36 rows here and 30 at one row each, 33 lines from the top are
    // refused (33 - 30 is divisible by 3), while 34 lines pass as an ordinary block.
    const bool wholeColumnOfAnotherLayout = first == 0 && lines != rows && lines >= oneRowEach
                                            && (lines - oneRowEach) % 3 == 0;
    return !wholeColumnOfAnotherLayout;
}

platform::GridEditor RowEditor(int code)
{
    const RowKind *kind = kindOf(code);
    return kind ? kind->editor : GridEditor::None;
}

bool RowFloatFormat(int code, const graph_::TGrundoraGraph &chart, QString &format)
{
    const RowKind *kind = kindOf(code);
    // Leaves format untouched when the row has none, so the caller must look at the result first.
    if (!kind || kind->format[0] == u'\0')
        return false;
    // The three decimals here and in rowDecimals belong together: one shows the pressure, the
    // other checks it.
    format = isPressure(code) && megaNewton(chart) ? QStringLiteral("0.000") : QString::fromUtf16(kind->format);
    return true;
}

std::optional<platform::NumberField> RowNumberField(int code, const TGrundoraSettingData &settings)
{
    const RowKind *kind = kindOf(code);
    if (!kind)
        return std::nullopt;
    const QString label = QString::fromUtf16(kind->label);
    switch (kind->check) {
    case Check::Decimals:
    // The field of a limit row covers its numbers only; ValidateCell deals with "NP" before it
    // reads one.
    case Check::Limit: {
        const int decimals = rowDecimals(*kind, settings);
        return platform::NumberField::withDecimals(label, decimals, 0.0, largestOfDecimals(decimals)).storageLimits();
    }
    case Check::Depth:
        return DepthCellField(label);
    case Check::AutoDecimals:
        return platform::NumberField::withDecimals(label, kAutoDecimals, 0.0);
    case Check::Exponent:
        return CoefficientCellField(PermeabilityShownInCentimetres(settings.chart));
    case Check::Text:
    case Check::Refused:
        break;
    }
    return std::nullopt;
}

// True when value may stand in the cell, then rewritten in the row's form. A number that cannot be
// read or is out of range gives way to previous.
bool ValidateCell(int code, QString &value, const QString &previous, const TGrundoraSettingData &settings)
{
    const RowKind *kind = kindOf(code);
    if (!kind)
        return false;
    value = platform::trimmed(value);
    if (kind->check == Check::Text || kind->check == Check::Refused)
        return kind->check == Check::Text;
    // Comes before the number is read, since the number field would refuse the letters.
    if (kind->check == Check::Limit && isLimitNP(value)) {
        value = QStringLiteral("NP");
        return true;
    }
    // The field is there to dereference: unknown, text and refused rows, for which RowNumberField
    // gives none, have returned above.
    const platform::NumberReading reading = platform::readNumberField(*RowNumberField(code, settings), value);
    if (reading.isRefused()) {
        value = previous;
        return false;
    }
    // An emptied cell is accepted and means no value, not zero.
    if (reading.isEmpty()) {
        value.clear();
        return true;
    }
    // The number the text stands for, in the row's form; its digits fit the row, so nothing is rounded.
    value = reading.plain;
    switch (kind->check) {
    case Check::Decimals:
    case Check::Limit:
        return zandrel::NormalizeDecimalText(value, previous, std::uint16_t(rowDecimals(*kind, settings)), false);
    case Check::Depth:
        value = DepthCellTextOf(reading);
        return true;
    case Check::AutoDecimals:
        value = AutoNumberText(reading.value);
        return true;
    case Check::Exponent:
        return zandrel::ValidateTextOrRestore(value, previous, kind->decimals);
    case Check::Text:
    case Check::Refused:
        break;
    }
    return false;
}

QString RefusalMessage(int code, const QString &typed, const TGrundoraSettingData &settings)
{
    const std::optional<platform::NumberField> field = RowNumberField(code, settings);
    if (!field)
        return QString();
    const platform::NumberReading reading = platform::readNumberField(*field, typed);
    // A text the field does not refuse still gets a message, the general one with the row's
    // caption.
    return reading.isRefused() ? reading.refusal : platform::notANumberMessage(field->caption);
}

// The automatic form writes nine significant digits beyond 1e5: a grain size typed with more (99999999999) is
// written with its own digits, up to the eight decimals the row holds, so the cell stands for the value held.
QString AutoNumberText(double value)
{
    const QString text = zandrel::FloatToTextAuto(value, -1, false);
    // The short text is kept if it reads back as exactly the same number, or if there is no number
    // to show.
    if (zandrel::IsNoValueDouble(value) || zandrel::TextToFloatDef(text, zandrel::NoValueDouble) == value)
        return text;
    QString whole = platform::formatFixed(value, kAutoDecimals);
    // Stops once the point is gone, so zeros of the whole part stay: "100.00000000" becomes "100",
    // not "1".
    while (whole.contains(u'.') && (whole.endsWith(u'0') || whole.endsWith(u'.')))
        whole.chop(1);
    // Done after the trimming, which looks for a point, and before the text is read back.
    whole.replace(u'.', platform::localeDecimalSeparator());
    // If even eight decimals do not give the value back, the short form is used.
    return zandrel::TextToFloatDef(whole, zandrel::NoValueDouble) == value ? whole : text;
}

QString ShearTestName(const QString &code)
{
    for (const auto &[name, testCode] : ShearTests) {
        if (code == QStringView(testCode))
            return QString::fromUtf16(name);
    }
    // A code outside the table shows as an empty cell; StoreColumn keeps the stored code as long
    // as that cell is unchanged.
    return QString();
}

QString ShearTestCode(const QString &name)
{
    for (const auto &[testName, code] : ShearTests) {
        if (name == QStringView(testName))
            return QString::fromUtf16(code);
    }
    return QString();
}

} // namespace testsheet

// Reads back what the load writes for a limit: -1 stands for "NP", and a text that is no number
// gives the empty value.
double LimitTextToValue(const QString &text)
{
    const QString trimmed = platform::trimmed(text);
    if (trimmed == QStringLiteral("NP"))
        return -1;
    return zandrel::TextToFloatDef(trimmed, zandrel::NoValueDouble);
}
