#include "document/samplexml.h"

#include "boringdata/soilpropertydata.h"
#include "exchange/depthtext.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <limits>
#include <variant>
#include <vector>

namespace grundora {

namespace {

using Depth = zandrel::TDepth TSoilPropertyData::*;
using Text = QString TSoilPropertyData::*;
using Integer = std::int32_t TSoilPropertyData::*;
using Number = double TSoilPropertyData::*;
using List = std::vector<double> TSoilPropertyData::*;
// The consolidation test code is text, but a file marks its absence with the empty integer's text.
struct CodeText
{
    Text member;
};

struct Field
{
    const char16_t *key;
    std::variant<Depth, Text, Integer, Number, CodeText, List> member;
    const char16_t *itemKey = nullptr; // the element of one value of a list
};

using S = TSoilPropertyData;
const Field kFields[] = {
    {u"st_depth", &S::st_depth},
    {u"ed_depth", &S::ed_depth},
    {u"sample_name", &S::sample_name},
    {u"sample_number", &S::sample_number},
    {u"sampling_info_code", &S::sampling_info_code},
    {u"status", &S::status},
    {u"class_name", &S::class_name},
    {u"symbol", &S::symbol},
    {u"clay", &S::clay},
    {u"silt", &S::silt},
    {u"fine_sand", &S::fine_sand},
    {u"medium_sand", &S::medium_sand},
    {u"coarse_sand", &S::coarse_sand},
    {u"fine_gravel", &S::fine_gravel},
    {u"medium_gravel", &S::medium_gravel},
    {u"coarse_gravel", &S::coarse_gravel},
    {u"fine_soil", &S::fine_soil},
    {u"sand", &S::sand},
    {u"gravel", &S::gravel},
    {u"stone", &S::stone},
    {u"max_particle_size", &S::max_particle_size},
    {u"equal_coeff", &S::equal_coeff},
    {u"d50", &S::d50},
    {u"d20", &S::d20},
    {u"d10", &S::d10},
    {u"liquid_limit", &S::liquid_limit},
    {u"plastic_limit", &S::plastic_limit},
    {u"plasticity_index", &S::plasticity_index},
    {u"water_content_ratio", &S::water_content_ratio},
    {u"particle_density", &S::particle_density},
    {u"wet_density", &S::wet_density},
    {u"dry_density", &S::dry_density},
    {u"void_ratio", &S::void_ratio},
    {u"saturation", &S::saturation},
    {u"consolidation_test_code", CodeText{&S::consolidation_test_code}},
    {u"consolidation_test_method", &S::consolidation_test_method},
    {u"consolidation_index", &S::consolidation_index},
    {u"consolidation_yield_stress", &S::consolidation_yield_stress},
    {u"consolidation_mass_compression_index", &S::consolidation_mass_compression_index},
    {u"consolidation_coefficient", &S::consolidation_coefficient},
    {u"compression_range", &S::compression_range},
    {u"shear_test_code", &S::shear_test_code},
    {u"shear_test_method", &S::shear_test_method},
    {u"shear_total_strength", &S::shear_total_strength},
    {u"shear_effective_strength", &S::shear_effective_strength},
    {u"shear_total_angle", &S::shear_total_angle},
    {u"shear_effective_angle", &S::shear_effective_angle},
    {u"shear_resistance_angle", &S::shear_resistance_angle},
    {u"viscosity", &S::viscosity},
    {u"permeability", &S::permeability},
    {u"permeability_test_code", &S::permeability_test_code},
    {u"permeability_test_method", &S::permeability_test_method},
    {u"uniaxial_compressions", &S::uniaxial_compressions, u"uniaxial_compression"},
    {u"fracture_strains", &S::fracture_strains, u"fracture_strain"},
    {u"e50s", &S::e50s, u"e50"},
};

const QString kEmptyIntegerText = QString::number(zandrel::NoValueInt);

QString key(const char16_t *text)
{
    return QString::fromUtf16(text);
}

bool readsBackAs(const QString &text, double value)
{
    return zandrel::TextToFloatDef(text, std::numeric_limits<double>::quiet_NaN()) == value;
}

// At most 15 significant digits as a rule, exponent form at the magnitudes where fixed notation would be longer; 16
// or 17 where 15 would not read back as the same double: a value 計算 derived keeps every digit it has (cut to 15
// digits, a survey saved and opened again derived other values from it). The empty number is written too
// ("1.6E-307") and reads back as empty.
QString exactNumberText(double value)
{
    for (int digits = 15; digits < 17; ++digits) {
        const QString text = QString::number(value, 'G', digits);
        if (readsBackAs(text, value))
            return text;
    }
    return QString::number(value, 'G', 17);
}

// A list entry in the fixed-point text of at most 8 decimals where that reads back as the same double, the general
// text otherwise (an E50 of 123456.7891 lost its last digit); an empty entry is an empty element, which keeps its
// place among the specimens.
QString listEntryText(double value)
{
    const QString text = zandrel::FloatToTextDot(value, -1, true);
    return text.isEmpty() || readsBackAs(text, value) ? text : exactNumberText(value);
}

void writeField(zandrel::TXmlNode &node, const Field &field, const TSoilPropertyData &sample)
{
    const QString name = key(field.key);
    std::visit(
        [&](const auto &member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, Depth>) {
                node.AddChild(name, DepthText(sample.*member)); // every digit held: cut, a reopen moved the chart
            } else if constexpr (std::is_same_v<M, Text>) {
                node.AddChild(name, sample.*member);
            } else if constexpr (std::is_same_v<M, Integer>) {
                node.AddChild(name, QString::number(sample.*member));
            } else if constexpr (std::is_same_v<M, Number>) {
                node.AddChild(name, exactNumberText(sample.*member));
            } else if constexpr (std::is_same_v<M, CodeText>) {
                const QString &code = sample.*(member.member);
                node.AddChild(name, code.isEmpty() ? kEmptyIntegerText : code);
            } else {
                zandrel::TXmlNode *list = node.AddChild(name);
                for (double value : sample.*member)
                    list->AddChild(key(field.itemKey), listEntryText(value));
            }
        },
        field.member);
}

// Reads the values of a list as the file states them, an empty value in its place so that each specimen's strength,
// strain and E50 stay together (a strength left empty between others, too); strains and E50 values are padded to
// the number of strengths. Entries beyond the strengths are kept (a strain typed without a strength, an empty
// entry): cut, a value the user typed was lost and a survey saved, opened and saved again changed.
void readList(zandrel::TXmlNode &node, const Field &field, TSoilPropertyData &sample)
{
    const List member = std::get<List>(field.member);
    std::vector<double> &values = sample.*member;
    values.clear();
    const bool isStrength = member == &S::uniaxial_compressions;
    zandrel::TXmlChildReader reader(&node);
    if (reader.Find(key(field.key))) {
        zandrel::TXmlChildReader items(reader.current);
        const QString itemKey = key(field.itemKey);
        for (bool found = items.FindNext(itemKey); found; found = items.FindNext(itemKey)) {
            values.push_back(items.ToDouble(zandrel::NoValueDouble));
        }
    }
    if (!isStrength && values.size() < sample.uniaxial_compressions.size())
        values.resize(sample.uniaxial_compressions.size(), zandrel::NoValueDouble);
}

void readField(zandrel::TXmlNode &node, const Field &field, TSoilPropertyData &sample)
{
    const QString name = key(field.key);
    zandrel::TXmlChildReader reader(&node);
    std::visit(
        [&](const auto &member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, Depth>) {
                sample.*member = zandrel::TDepth(reader.ReadText(name, QString()));
            } else if constexpr (std::is_same_v<M, Text>) {
                sample.*member = reader.ReadText(name, QString());
            } else if constexpr (std::is_same_v<M, Integer>) {
                sample.*member = reader.ReadInt(name, zandrel::NoValueInt);
            } else if constexpr (std::is_same_v<M, Number>) {
                sample.*member = reader.ReadDouble(name, zandrel::NoValueDouble);
            } else if constexpr (std::is_same_v<M, CodeText>) {
                const QString code = reader.ReadText(name, QString());
                sample.*(member.member) = code == kEmptyIntegerText ? QString() : code;
            } else {
                readList(node, field, sample);
            }
        },
        field.member);
}

} // namespace

bool WriteSampleXml(zandrel::TXmlNode &node, const TSoilPropertyData &sample)
{
    for (const Field &field : kFields)
        writeField(node, field, sample);
    return true;
}

bool ReadSampleXml(zandrel::TXmlNode &node, TSoilPropertyData &sample)
{
    for (const Field &field : kFields)
        readField(node, field, sample);
    // A porosity child stands in for the void ratio.
    zandrel::TXmlChildReader reader(&node);
    if (reader.Find(QStringLiteral("porosity")))
        sample.void_ratio = reader.ToDouble(zandrel::NoValueDouble);
    // The derived values stay as saved: an empty one is filled only by 計算, which the user chooses, so an open
    // gives back the sheet and the chart of the survey that was saved.
    return true;
}

} // namespace grundora
