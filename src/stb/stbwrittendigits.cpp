#include "stb/stbwrittendigits.h"

#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyfields.h"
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
#include <variant>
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

// True when an element of the file holds the number: a section's child or the permeability coefficient. The
// specimen lists are lists, no such number.
bool carriedByFile(double TSoilPropertyData::*number)
{
    if (number == &TSoilPropertyData::permeability)
        return true;
    for (const TStbSection *section : {&stbsections::General, &stbsections::GrainSize, &stbsections::Consistency,
                                       &stbsections::Classification, &stbsections::Consolidation,
                                       &stbsections::Shear, &stbsections::Permeability}) {
        for (const TStbField &field : section->fields) {
            if (field.number == number)
                return true;
        }
    }
    return false;
}

struct TUncarriedField
{
    QString caption;
    double TSoilPropertyData::*number;
};

// The numbers of the sample's description that no element of the file holds, in the order the sheet lists them,
// so a number added to the sample is named until the file gets an element for it.
std::vector<TUncarriedField> uncarriedFields()
{
    std::vector<TUncarriedField> fields;
    for (const TSoilPropertyField &described : SoilPropertyFields()) {
        const auto *number = std::get_if<double TSoilPropertyData::*>(&described.member);
        if (number && !carriedByFile(*number))
            fields.push_back({QString::fromUtf16(described.caption), *number});
    }
    return fields;
}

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
    const std::vector<TUncarriedField> uncarried = uncarriedFields();
    QStringList lines;
    for (const TSoilPropertyData &sample : boring.samples) {
        for (const TUncarriedField &field : uncarried) {
            const QString held = ShortestHeldText(sample.*field.number);
            if (held.isEmpty() || readBack(sample, field.number))
                continue;
            lines << writtenSampleName(sample) + QStringLiteral("の") + field.caption + QStringLiteral("「") + held
                         + QStringLiteral("」");
        }
    }
    return lines;
}
