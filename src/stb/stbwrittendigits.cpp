#include "stb/stbwrittendigits.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "stb/heldnumbertext.h"
#include "stb/stbcontext.h"
#include "stb/stbsections.h"
#include "stb/stbtestinfo.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The digits of the unconfined compression results and the permeability coefficient, as the file writes them.
constexpr int kStrengthDecimals = 1;
constexpr int kStrainDecimals = 1;
constexpr int kE50Decimals = 3;
constexpr int kPermeabilityDecimals = 2;

// "試料「T-1」（深度1.00～1.80）", the depths with every digit held.
QString writtenSampleName(const TSoilPropertyData &sample)
{
    return StbSampleText(sample.sample_name, sample.st_depth, sample.ed_depth);
}

// What a sum or a unit's multiplication leaves in the last bits of a double: a few units in the last place. A wider
// margin would pass eight decimals of 18.123456789012 as the value.
constexpr double kLastBits = 4 * std::numeric_limits<double>::epsilon();

// A line when the text written stands for another number than the value: the relative margin leaves out the last
// bits of a double (0.1 + 0.2 written "0.3" is the value). The value is quoted as held, every digit of it, in the
// form written; exponentShift gives it in the file's unit (2: centimetres of a value held in metres).
void compareWritten(const TSoilPropertyData &sample, const QString &field, double stored, StbNumberFormat format,
                    int decimals, QStringList &lines, int exponentShift = 0)
{
    const std::optional<double> held = zandrel::HeldDouble(stored);
    if (!held || !std::isfinite(*held))
        return;
    const double value = *held * std::pow(10.0, exponentShift);
    const QString written = formatStbNumber(value, format, decimals);
    const double read = zandrel::TextToFloatDef(written, zandrel::NoValueDouble);
    if (!zandrel::IsNoValueDouble(read) && std::abs(read - value) <= std::abs(value) * kLastBits)
        return;
    const QString heldText = format == StbNumberFormat::Exponent ? ShortestHeldExponentText(*held, exponentShift)
                                                                 : ShortestHeldText(*held);
    lines << writtenSampleName(sample) + QStringLiteral("の") + field + QStringLiteral("「") + heldText
                 + QStringLiteral("」は「") + written + QStringLiteral("」");
}

// The sample values no element of the file holds, in the order the sheet lists them.
struct TUncarriedField
{
    const char16_t *name;
    double TSoilPropertyData::*number;
};
const TUncarriedField kUncarried[] = {
    {u"粗礫分", &TSoilPropertyData::coarse_gravel}, {u"中礫分", &TSoilPropertyData::medium_gravel},
    {u"細礫分", &TSoilPropertyData::fine_gravel},   {u"粗砂分", &TSoilPropertyData::coarse_sand},
    {u"中砂分", &TSoilPropertyData::medium_sand},   {u"細砂分", &TSoilPropertyData::fine_sand},
    {u"D20", &TSoilPropertyData::d20},             {u"せん断抵抗角", &TSoilPropertyData::shear_resistance_angle},
    {u"粘性", &TSoilPropertyData::viscosity},
};

// The reader derives the angle of shearing resistance from the one angle a file gives, so it comes back when it is
// that angle and the other is empty.
bool readBack(const TSoilPropertyData &sample, double TSoilPropertyData::*number)
{
    if (number != &TSoilPropertyData::shear_resistance_angle)
        return false;
    const std::optional<double> total = zandrel::HeldDouble(sample.shear_total_angle);
    const std::optional<double> effective = zandrel::HeldDouble(sample.shear_effective_angle);
    if (total.has_value() == effective.has_value())
        return false;
    return (total ? *total : *effective) == sample.shear_resistance_angle;
}

double writtenSpecimenValue(const std::vector<double> &values, std::size_t index)
{
    return index < values.size() ? values[index] : zandrel::NoValueDouble;
}

} // namespace

QStringList StbValuesWrittenShorter(const grundora::TBoring &boring, int version)
{
    QStringList lines;
    for (const TSoilPropertyData &sample : boring.samples) {
        for (const TStbSection *section : {&stbsections::General, &stbsections::GrainSize, &stbsections::Consistency,
                                           &stbsections::Consolidation}) {
            for (const TStbField &field : section->fields) {
                if (field.number)
                    compareWritten(sample, QString::fromUtf16(field.name), sample.*field.number, field.format, field.decimals,
                            lines);
            }
        }
        for (std::size_t i = 0; i < sample.SpecimenCount(); ++i) {
            compareWritten(sample, QStringLiteral("一軸圧縮強さ"), writtenSpecimenValue(sample.uniaxial_compressions, i),
                    StbNumberFormat::Fixed, kStrengthDecimals, lines);
            compareWritten(sample, QStringLiteral("破壊ひずみ"), writtenSpecimenValue(sample.fracture_strains, i), StbNumberFormat::Fixed,
                    kStrainDecimals, lines);
            compareWritten(sample, QStringLiteral("E50"), writtenSpecimenValue(sample.e50s, i), StbNumberFormat::Fixed, kE50Decimals, lines);
        }
        for (const TStbField &field : stbsections::Shear.fields) {
            if (field.number)
                compareWritten(sample, QString::fromUtf16(field.name), sample.*field.number, field.format, field.decimals,
                        lines);
        }
        // Files before 4.00 carry centimetres per second.
        compareWritten(sample, QStringLiteral("透水係数"), sample.permeability, StbNumberFormat::Exponent,
                       kPermeabilityDecimals, lines, version < StbVersion400 ? 2 : 0);
    }
    return lines;
}

QStringList StbValuesNotCarried(const grundora::TBoring &boring)
{
    QStringList lines;
    for (const TSoilPropertyData &sample : boring.samples) {
        for (const TUncarriedField &field : kUncarried) {
            const QString held = ShortestHeldText(sample.*field.number);
            if (held.isEmpty() || readBack(sample, field.number))
                continue;
            lines << writtenSampleName(sample) + QStringLiteral("の") + QString::fromUtf16(field.name)
                         + QStringLiteral("「") + held + QStringLiteral("」");
        }
    }
    return lines;
}
