#include "stb/stbwrittendigits.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "stb/stbcontext.h"
#include "stb/stbsections.h"
#include "stb/stbtestinfo.h"

#include <cmath>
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

// A line when the text written stands for another number than the value: the relative margin leaves out the last
// bits of a double (0.1 + 0.2 written "0.3" is the value).
void compareWritten(const TSoilPropertyData &sample, const QString &field, double value, StbNumberFormat format,
             int decimals, QStringList &lines)
{
    if (zandrel::IsNoValueDouble(value) || !std::isfinite(value))
        return;
    const QString written = formatStbNumber(value, format, decimals);
    const double read = zandrel::TextToFloatDef(written, zandrel::NoValueDouble);
    if (!zandrel::IsNoValueDouble(read) && std::abs(read - value) <= std::abs(value) * 1e-9)
        return;
    // The value held in the form written, with every digit it holds.
    const QString held = format == StbNumberFormat::Exponent ? zandrel::ToDotDecimal(zandrel::FloatToTextTrim(value, -1))
                                                             : zandrel::FloatToTextDot(value, -1, false);
    lines << writtenSampleName(sample) + QStringLiteral("の") + field + QStringLiteral("「") + held
                 + QStringLiteral("」は「") + written + QStringLiteral("」");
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
        const double permeability = version < StbVersion400 && !zandrel::IsNoValueDouble(sample.permeability)
                                        ? sample.permeability * 100
                                        : sample.permeability;
        compareWritten(sample, QStringLiteral("透水係数"), permeability, StbNumberFormat::Exponent, kPermeabilityDecimals,
                lines);
    }
    return lines;
}
