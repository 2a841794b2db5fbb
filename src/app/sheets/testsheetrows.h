#pragma once

#include "platform/numberfield.h"
#include "platform/widgets/gridtypes.h"

#include <QString>

#include <optional>
#include <vector>

class TGrundoraSettingData;
namespace graph_ {
class TGrundoraGraph;
}

// The rows of the laboratory test sheet: every row below the fixed one carries a code that ties it to one field
// of a sample and decides its texts, editor, number format and the check of a typed value. The three
// unconfined-compression codes may fill several rows, one per entry of their lists.
namespace testsheet {

enum RowCode : int {
    SampleName = 0,
    TopDepth = 1,
    BottomDepth = 2,
    WetDensity = 3,
    DryDensity = 4,
    ParticleDensity = 5,
    WaterContent = 6,
    VoidRatio = 7,
    Saturation = 8,
    Stone = 9,
    Gravel = 10,
    Sand = 11,
    FineSoil = 12,
    Silt = 13,
    Clay = 14,
    CoarseSand = 15,
    MediumSand = 16,
    FineSand = 17,
    CoarseGravel = 18,
    MediumGravel = 19,
    FineGravel = 20,
    MaxParticleSize = 21,
    EqualCoefficient = 22,
    D50 = 23,
    D20 = 24,
    D10 = 25,
    LiquidLimit = 26,
    PlasticLimit = 27,
    PlasticityIndex = 28,
    ClassName = 29,
    ClassSymbol = 30,
    ConsolidationIndex = 31,
    ConsolidationYieldStress = 32,
    UniaxialCompression = 33,
    FractureStrain = 34,
    E50 = 35,
    ShearTestCondition = 38,
    ShearTotalAngle = 39,
    ShearTotalStrength = 40,
    ShearEffectiveAngle = 41,
    ShearEffectiveStrength = 42,
    Permeability = 43,
};

// The header texts of a row. A label with "?" is two-part: the group text before it (empty to share the group of
// the row above) and the item text after it. Further rows of an unconfined-compression group have no texts.
struct LayoutRow
{
    int code;
    QString label;
    QString symbol;
    QString unit;
};

// The rows in order for the chart's units and particle-size division, with quRowCount rows (at least one) for
// each unconfined-compression group.
std::vector<LayoutRow> LayoutRows(const graph_::TGrundoraGraph &chart, int quRowCount);

// Whether a pasted text of `lines` lines, its first on the field row `first` (0 the first row below the header),
// puts each line into a field of the layout with quRowCount rows per unconfined-compression group. Not when it runs
// past the last row, nor when, from the first row, it is exactly as long as a whole column of a layout with another
// number of rows per group: a sample column of a sheet laid out for other specimens, whose lines from the first
// group on stand for other fields here.
bool PastedLinesFit(const graph_::TGrundoraGraph &chart, int quRowCount, int first, int lines);

// None for a code without a row.
platform::GridEditor RowEditor(int code);
// False for the text rows and codes without a row; else true with the row's number format.
bool RowFloatFormat(int code, const graph_::TGrundoraGraph &chart, QString &format);

// The number a row holds (platform::NumberField), none for the text rows, the shear rows (which take no typing) and
// codes without a row: its decimals (a pressure's by the chart's unit; a grain size eight, as the sheet shows them),
// a depth's (DepthCellField), the coefficient's significant digits (CoefficientCellField); 0 or more. A limit row
// takes "NP" beside its number.
std::optional<platform::NumberField> RowNumberField(int code, const TGrundoraSettingData &settings);
// The check of a typed value of the row; value is trimmed first and, when accepted, normalised; a refused number
// puts previous back. A number row reads value by its field (RowNumberField: an exponent worked in, full-width
// digits read) and holds the number it stands for: a digit beyond the row's digits, a sign or a number the row
// cannot hold is refused, never rounded or cut; a depth is taken whole (DepthCellText). A code without a row and
// the shear rows refuse everything.
bool ValidateCell(int code, QString &value, const QString &previous, const TGrundoraSettingData &settings);
// What the user is told of a typed text ValidateCell refused: its field's message (RowNumberField). Empty for the
// text rows, the shear rows and codes without a row, which the user does not type into or which take every text.
QString RefusalMessage(int code, const QString &typed, const TGrundoraSettingData &settings);

// The text the sheet shows for a number of automatic decimals (the grain sizes, the strain and E50 entries): the
// automatic form where it gives the value back, else the value's own digits, up to eight decimals.
QString AutoNumberText(double value);

// The shear test names the sheet shows for the soil test codes; empty for anything else.
QString ShearTestName(const QString &code);
QString ShearTestCode(const QString &name);

} // namespace testsheet

// -1 (non-plastic) for "NP", else the number, or NoValueDouble.
double LimitTextToValue(const QString &text);
