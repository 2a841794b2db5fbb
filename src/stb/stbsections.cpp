/*
 * Maps the sections of a soil test onto sample fields through tables of child name, member pointer
 * and number format, so that reading, comparing and writing walk the same rows. readStbSection
 * fills only the fields a sample leaves empty. appendStbValuesNotTaken then walks the section
 * again and lists what differs from the values kept, so it must run after the read. heldStbTexts
 * belongs before a read and restoreBlankStbTexts after it. For writing, presentStbFields makes
 * pairs of name and text, which appendStbSection adds to the test.
 */
#include "stb/stbsections.h"

#include "boringdata/mergetexts.h"
#include "boringdata/soilpropertydata.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "stb/stbnumberread.h"

#include <cmath>
#include <optional>

using S = TSoilPropertyData;
using F = StbNumberFormat;

namespace {

// Each row sets one of the two member pointers. The functions below test `number` first and
// otherwise use `text` without a check, so a row must not leave both null.
const TStbField kGeneral[] = {
    {u"湿潤密度", nullptr, &S::wet_density, F::Fixed, 3},
    {u"乾燥密度", nullptr, &S::dry_density, F::Fixed, 3},
    {u"土粒子密度", nullptr, &S::particle_density, F::Fixed, 3},
    {u"自然含水比", nullptr, &S::water_content_ratio, F::Fixed, 1},
    {u"間隙比", nullptr, &S::void_ratio, F::Fixed, 3},
    {u"飽和度", nullptr, &S::saturation, F::Fixed, 1},
};
const TStbField kGrainSizeFields[] = {
    {u"石分", nullptr, &S::stone, F::Fixed, 1},
    {u"礫分", nullptr, &S::gravel, F::Fixed, 1},
    {u"砂分", nullptr, &S::sand, F::Fixed, 1},
    {u"シルト分", nullptr, &S::silt, F::Fixed, 1},
    {u"粘土分", nullptr, &S::clay, F::Fixed, 1},
    {u"細粒分", nullptr, &S::fine_soil, F::Fixed, 1},
    {u"最大粒径", nullptr, &S::max_particle_size, F::Automatic},
    {u"均等係数", nullptr, &S::equal_coeff, F::Fixed, 1},
    {u"D50", nullptr, &S::d50, F::Automatic},
    {u"D10", nullptr, &S::d10, F::Automatic},
};
const TStbField kConsistencyFields[] = {
    {u"液性限界", nullptr, &S::liquid_limit, F::Limit, 1},
    {u"塑性限界", nullptr, &S::plastic_limit, F::Limit, 1},
    {u"塑性指数", nullptr, &S::plasticity_index, F::Limit, 1},
};
const TStbField kClassificationFields[] = {
    {u"地盤材料の分類名", &S::class_name},
    {u"分類記号", &S::symbol},
};
// The code row is a text; its F::Fixed and 0 only fill the places before the last flag and are not
// used.
const TStbField kConsolidationFields[] = {
    {u"圧密試験方法コード", &S::consolidation_test_code, nullptr, F::Fixed, 0, true},
    {u"圧密試験方法", &S::consolidation_test_method},
    {u"圧縮指数", nullptr, &S::consolidation_index, F::Fixed, 3},
    {u"圧密降伏応力", nullptr, &S::consolidation_yield_stress, F::Fixed, 1},
    {u"体積圧縮係数", nullptr, &S::consolidation_mass_compression_index, F::Exponent, 2},
    {u"圧密係数", nullptr, &S::consolidation_coefficient, F::Fixed, 0},
    {u"圧力範囲", &S::compression_range},
};
const TStbField kShearFields[] = {
    {u"せん断試験条件コード", &S::shear_test_code},
    {u"せん断試験条件", &S::shear_test_method},
    {u"せん断強さ_全応力", nullptr, &S::shear_total_strength, F::Fixed, 1},
    {u"せん断抵抗角_全応力", nullptr, &S::shear_total_angle, F::Fixed, 2},
    {u"せん断強さ_有効応力", nullptr, &S::shear_effective_strength, F::Fixed, 1},
    {u"せん断抵抗角_有効応力", nullptr, &S::shear_effective_angle, F::Fixed, 2},
};
const TStbField kPermeabilityFields[] = {
    {u"透水試験方法コード", &S::permeability_test_code},
    {u"透水試験方法", &S::permeability_test_method},
};

// What a code text holds when an empty integer was turned into text; it counts as nothing only in
// rows flagged for it.
const QString kEmptyIntegerText = QString::number(zandrel::NoValueInt);

} // namespace

namespace stbsections {
// The extern declarations in the header give these constants external linkage, which a
// namespace-scope const would otherwise lack. Their spans point into the tables above, which live
// as long as the program.
const TStbSection General{u"一般", kGeneral};
const TStbSection GrainSize{u"粒度", kGrainSizeFields};
const TStbSection Consistency{u"コンシステンシー特性", kConsistencyFields};
const TStbSection Classification{u"分類", kClassificationFields};
const TStbSection Consolidation{u"圧密", kConsolidationFields};
const TStbSection Shear{u"せん断", kShearFields};
const TStbSection Permeability{u"透水", kPermeabilityFields};
} // namespace stbsections

QString formatStbNumber(double stored, StbNumberFormat format, int decimals)
{
    const std::optional<double> held = zandrel::HeldDouble(stored);
    // A derived value can overflow on extreme inputs; the file has no text for it.
    if (!held || !std::isfinite(*held))
        return {};
    const double value = *held;
    switch (format) {
    case F::Limit:
        // Without this case -1 would take the row's decimals and be written as "-1.0".
        if (value == -1.0)
            return QStringLiteral("-1");
        return zandrel::FloatToTextDot(value, decimals, false);
    case F::Fixed:
        return zandrel::FloatToTextDot(value, decimals, false);
    case F::Automatic:
        // The -1 asks for as many decimals as the value needs; the row's own count plays no part
        // here.
        return zandrel::FloatToTextDot(value, -1, false);
    case F::Exponent:
        return zandrel::ToDotDecimal(zandrel::FloatToTextTrim(value, decimals));
    }
    return {};
}

bool isEmptyStbField(const TSoilPropertyData &sample, const TStbField &field)
{
    if (field.number)
        return zandrel::IsNoValueDouble(sample.*field.number) || !std::isfinite(sample.*field.number);
    const QString &text = sample.*field.text;
    return text.isEmpty() || (field.emptyIntegerTextIsEmpty && text == kEmptyIntegerText);
}

bool readStbSection(zandrel::TXmlNode *section, TSoilPropertyData &sample, const TStbSection &fields)
{
    if (!section)
        return false;
    zandrel::TXmlChildReader reader(section);
    for (const TStbField &field : fields.fields) {
        // Emptiness is tested before the search, so a field that already has a value keeps it, and
        // an unreadable number in its child raises no warning.
        if (!isEmptyStbField(sample, field) || !reader.Find(QString::fromUtf16(field.name)))
            continue;
        if (field.number)
            sample.*field.number = ReadStbDouble(reader, sample.sample_name);
        else
            sample.*field.text = reader.Text();
    }
    return true;
}

bool isSameStbNumber(double held, double stated, StbNumberFormat format, int decimals)
{
    // Equal doubles pass at once; otherwise the written texts decide. With F::Fixed and 3 decimals
    // a held 1.8004 and a stated 1.8 both give "1.800" and are the same, while 1.8006 gives
    // "1.801" and is not.
    return held == stated || formatStbNumber(held, format, decimals) == formatStbNumber(stated, format, decimals);
}

// Compared after the read: a field that was empty took the file's value and is the same.
void appendStbValuesNotTaken(zandrel::TXmlNode *section, const TSoilPropertyData &sample, const TStbSection &fields,
                             std::vector<TStbValueNotTaken> &notTaken)
{
    if (!section)
        return;
    zandrel::TXmlChildReader reader(section);
    for (const TStbField &field : fields.fields) {
        const QString name = QString::fromUtf16(field.name);
        if (isEmptyStbField(sample, field) || !reader.Find(name))
            continue;
        const QString stated = reader.Text().trimmed();
        // A blank child states nothing, and neither does the empty integer's text in a flagged
        // row, so neither can conflict with the sample.
        if (stated.isEmpty() || (field.emptyIntegerTextIsEmpty && stated == kEmptyIntegerText))
            continue;
        if (field.number) {
            const double held = sample.*field.number;
            // Converted directly and not through ReadStbDouble, as this pass only compares and
            // should add no warning. A text that is no number still counts as different and is
            // listed as the file states it.
            const double value = reader.ToDouble(zandrel::NoValueDouble);
            if (!zandrel::IsNoValueDouble(value) && isSameStbNumber(held, value, field.format, field.decimals))
                continue;
            notTaken.push_back({name, formatStbNumber(held, field.format, field.decimals), stated});
        } else if (!AlikeTexts(sample.*field.text, stated)) {
            notTaken.push_back({name, sample.*field.text, reader.Text()});
        }
    }
}

std::vector<TStbHeldText> heldStbTexts(const TSoilPropertyData &sample)
{
    std::vector<TStbHeldText> held;
    for (const TStbSection *section : {&stbsections::General, &stbsections::GrainSize, &stbsections::Consistency,
                                       &stbsections::Classification, &stbsections::Consolidation,
                                       &stbsections::Shear, &stbsections::Permeability}) {
        for (const TStbField &field : section->fields) {
            // Each text kept here is therefore "" or, in the flagged consolidation code, the empty
            // integer's text.
            if (field.text && isEmptyStbField(sample, field))
                held.push_back({field.text, sample.*field.text});
        }
    }
    return held;
}

void restoreBlankStbTexts(TSoilPropertyData &sample, const std::vector<TStbHeldText> &held)
{
    for (const TStbHeldText &text : held) {
        // Matters for a consolidation code holding the empty integer's text: it counts as empty,
        // so the read replaces it even with a blank child, and here it gets its old text back. A
        // field that took a real text is not blank and stays as read.
        if (sample.*text.field != text.text && IsBlankText(sample.*text.field))
            sample.*text.field = text.text;
    }
}

std::vector<std::pair<QString, QString>> presentStbFields(const TSoilPropertyData &sample, const TStbSection &fields)
{
    std::vector<std::pair<QString, QString>> present;
    for (const TStbField &field : fields.fields) {
        // A missing value leaves its child out instead of writing a blank one; a section with no
        // values then gives an empty list, for which appendStbSection adds no element.
        if (isEmptyStbField(sample, field))
            continue;
        const QString text = field.number ? formatStbNumber(sample.*field.number, field.format, field.decimals)
                                          : sample.*field.text;
        present.emplace_back(QString::fromUtf16(field.name), text);
    }
    return present;
}

void appendStbSection(zandrel::TXmlNode &test, const QString &name,
                      const std::vector<std::pair<QString, QString>> &children)
{
    if (children.empty())
        return;
    zandrel::TXmlNode *section = test.AddChild(name);
    for (const auto &[child, text] : children)
        section->AddChild(child, text);
}
