/*
 * Builds the soil test element of one sample in the XML tree: WriteStbTestInfo adds the element,
 * and the other Write functions append their parts to it. Sections described by a table in
 * stbsections go through presentStbFields, which gives the children, and appendStbSection, which
 * puts them under the section's name. Unconfined compression is written once per specimen instead,
 * and permeability adds a coefficient whose unit depends on the version in the context. The bool
 * results are true whatever the sample holds, so they tell a caller nothing about empty values.
 */
#include "stb/stbtestinfo.h"

#include "boringdata/soilpropertydata.h"
#include "exchange/depthtext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"
#include "stb/stbcontext.h"
#include "stb/stbsections.h"

#include <cmath>
#include <optional>

using zandrel::TXmlNode;

namespace {

void writeSection(TXmlNode &element, const TSoilPropertyData &sample, const TStbSection &section)
{
    appendStbSection(element, QString::fromUtf16(section.name), presentStbFields(sample, section));
}

// The specimen lists may differ in length. With two strengths and three strains, index 2 gives the
// no value marker for the strength and the real strain beside it.
double valueAt(const std::vector<double> &values, size_t index)
{
    return index < values.size() ? values[index] : zandrel::NoValueDouble;
}

} // namespace

bool WriteStbTestInfo(TStbContext &context, TXmlNode &parent, const TSoilPropertyData &sample)
{
    TXmlNode &element = *parent.AddChild(QStringLiteral("試験情報"));
    // StbValuesWrittenShorter reports shortened values in the order of these calls, so a section
    // moved here has to move there too.
    WriteStbSampleInfo(element, sample);
    WriteStbGeneral(element, sample);
    WriteStbGrainSize(element, sample);
    WriteStbConsistency(element, sample);
    WriteStbClassification(element, sample);
    WriteStbConsolidation(element, sample);
    // Every specimen the sample holds, one without a strength (a strain or E50 beyond the strengths, or an empty
    // strength between others) with an empty strength, so that none is left out of the file.
    for (size_t i = 0; i < sample.SpecimenCount(); ++i) {
        WriteStbUnconfinedCompression(element, valueAt(sample.uniaxial_compressions, i),
                                      valueAt(sample.fracture_strains, i), valueAt(sample.e50s, i));
    }
    WriteStbShear(element, sample);
    WriteStbPermeability(context, element, sample);
    return true;
}

bool WriteStbSampleInfo(TXmlNode &element, const TSoilPropertyData &sample)
{
    TXmlNode *info = element.AddChild(QStringLiteral("試料情報"));
    info->AddChild(QStringLiteral("試料番号"), sample.sample_name);
    info->AddChild(QStringLiteral("試料連番"), zandrel::IntToTextOrEmpty(sample.sample_number));
    info->AddChild(QStringLiteral("試料採取情報"), zandrel::IntToTextOrEmpty(sample.sampling_info_code));
    // Depths as the exchange files write them: every digit held, never cut.
    info->AddChild(QStringLiteral("上端深度"), DepthText(sample.st_depth));
    info->AddChild(QStringLiteral("下端深度"), DepthText(sample.ed_depth));
    info->AddChild(QStringLiteral("試料の状態"), zandrel::IntToTextOrEmpty(sample.status));
    return true;
}

bool WriteStbGeneral(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::General);
    return true;
}

bool WriteStbGrainSize(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::GrainSize);
    return true;
}

bool WriteStbConsistency(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::Consistency);
    return true;
}

bool WriteStbClassification(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::Classification);
    return true;
}

bool WriteStbConsolidation(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::Consolidation);
    return true;
}

// Each call adds an element of its own, so three specimens make three siblings of the same name.
// The decimals 1, 1 and 3 are repeated as constants in stbwrittendigits.cpp; if only one side
// changes, the report quotes texts the file does not hold.
bool WriteStbUnconfinedCompression(TXmlNode &element, double strength, double strain, double e50)
{
    TXmlNode *specimen = element.AddChild(QStringLiteral("一軸圧縮"));
    specimen->AddChild(QStringLiteral("一軸圧縮強さ"), formatStbNumber(strength, StbNumberFormat::Fixed, 1));
    specimen->AddChild(QStringLiteral("破壊ひずみ"), formatStbNumber(strain, StbNumberFormat::Fixed, 1));
    specimen->AddChild(QStringLiteral("E50"), formatStbNumber(e50, StbNumberFormat::Fixed, 3));
    return true;
}

bool WriteStbShear(TXmlNode &element, const TSoilPropertyData &sample)
{
    writeSection(element, sample, stbsections::Shear);
    return true;
}

bool WriteStbPermeability(TStbContext &context, TXmlNode &element, const TSoilPropertyData &sample)
{
    std::vector<std::pair<QString, QString>> children = presentStbFields(sample, stbsections::Permeability);
    // Without a finite coefficient no child is added for it, but the section below is still
    // appended with the fields of its table.
    if (const std::optional<double> held = zandrel::HeldDouble(sample.permeability); held && std::isfinite(*held)) {
        // Files before 4.00 carry centimetres per second.
        const double value = context.version < StbVersion400 ? *held * 100 : *held;
        // A held 0.000012 m/s becomes 0.0012 below StbVersion400 and stays 0.000012 from it on.
        // StbValuesWrittenShorter repeats this factor and the two decimals, so they change
        // together.
        children.emplace_back(QStringLiteral("透水係数"), formatStbNumber(value, StbNumberFormat::Exponent, 2));
    }
    appendStbSection(element, QString::fromUtf16(stbsections::Permeability.name), children);
    return true;
}
