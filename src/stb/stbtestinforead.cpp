#include "stb/stbtestinfo.h"

#include "boringdata/mergetexts.h"
#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "exchange/depthtext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "stb/stbcontext.h"
#include "stb/stbnumberread.h"
#include "stb/stbsections.h"
#include "stb/stbspecimenmerge.h"

#include <QStringList>

#include <optional>
#include <utility>

using zandrel::NoValueDouble;
using zandrel::NoValueInt;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kSampleInfo = QStringLiteral("試料情報");
const QString kSampleName = QStringLiteral("試料番号");
const QString kUnconfinedTest = QStringLiteral("一軸圧縮");
const QString kStrength = QStringLiteral("一軸圧縮強さ");
const QString kStrain = QStringLiteral("破壊ひずみ");
const QString kE50 = QStringLiteral("E50");
const QString kCoefficient = QStringLiteral("透水係数");

void readInteger(TXmlChildReader &reader, const QString &name, std::int32_t &target, const QString &sample)
{
    if (target == NoValueInt && reader.Find(name))
        target = ReadStbInteger(reader, sample);
}

void readDepth(TXmlChildReader &reader, const QString &name, zandrel::TDepth &target, const QString &sample)
{
    if (!target.IsEmpty() || !reader.Find(name))
        return;
    target = zandrel::TDepth(reader.Text());
    if (target.IsEmpty())
        WarnStbNotNumber(reader, sample);
}

TXmlNode *child(TXmlNode &element, const TStbSection &section)
{
    return element.FindChild(QString::fromUtf16(section.name));
}

void fillTo(std::vector<double> &values, size_t count)
{
    if (values.size() < count)
        values.resize(count, NoValueDouble);
}

// The depths a test's "試料情報" states, as a sample takes them (a text that is no number is none).
struct TestDepths
{
    zandrel::TDepth top;
    zandrel::TDepth bottom;
};

TestDepths testDepths(TXmlNode &sampleInfo)
{
    TXmlChildReader reader(&sampleInfo);
    TestDepths depths;
    if (reader.Find(QStringLiteral("上端深度")))
        depths.top = zandrel::TDepth(reader.Text());
    if (reader.Find(QStringLiteral("下端深度")))
        depths.bottom = zandrel::TDepth(reader.Text());
    return depths;
}

enum class DepthMatch {
    Same,      // both depths alike, each stated or each empty
    Other,     // a depth both state differs
    Undecided, // no depth differs, but one side states a depth the other leaves empty
};

DepthMatch matchDepths(const TSoilPropertyData &sample, const TestDepths &depths)
{
    bool alike = true;
    for (const auto &[held, stated] : {std::pair{&sample.st_depth, &depths.top}, {&sample.ed_depth, &depths.bottom}}) {
        if (held->IsEmpty() != stated->IsEmpty())
            alike = false;
        else if (!held->IsEmpty() && !(*held == *stated))
            return DepthMatch::Other;
    }
    return alike ? DepthMatch::Same : DepthMatch::Undecided;
}

// "1.00～1.50", "1.005～1.50": every digit held, as the depth cells show them.
QString depthRange(const zandrel::TDepth &top, const zandrel::TDepth &bottom)
{
    return DepthText(top) + QStringLiteral("～") + DepthText(bottom);
}

// "試料「P-1」（深度1.00～1.50）" and what befell its test.
void warnStbSample(const QString &what, const QString &name, const TestDepths &depths,
                   zandrel::TEntryKind kind = zandrel::TEntryKind::NotCarried)
{
    zandrel::AddWarningOfKind(kind, StbSampleText(name, depths.top, depths.bottom) + what);
}

// In a merge a text of blanks states no value: a text field the test left blank gets back what it held.
void readTestSections(TStbContext &context, TXmlNode &element, TSoilPropertyData &sample,
                      TStbHeldSpecimens *heldSpecimens = nullptr)
{
    const std::vector<TStbHeldText> held = heldStbTexts(sample);
    ReadStbTestSections(context, element, sample, heldSpecimens);
    if (context.import == StbImport::Merge)
        restoreBlankStbTexts(sample, held);
}

// Each value a merge filled into a sample the boring held, as the file states it: the sample had none, so nothing
// of the user's went, but the user hears what came in. Values the read derives are no file's, and the specimens are
// named by their own merge.
void warnStbValuesFilled(TXmlNode &element, const TSoilPropertyData &before, const TSoilPropertyData &after,
                         const QString &name, const TestDepths &depths)
{
    const auto nameFilled = [&](TXmlNode *section, const QString &field, bool filled) {
        if (!filled || !section)
            return;
        TXmlChildReader reader(section);
        if (!reader.Find(field) || reader.Text().trimmed().isEmpty())
            return;
        warnStbSample(QStringLiteral("は%1が空のため、ファイルの「%2」を取り込みました").arg(field, reader.Text().trimmed()),
                      name, depths, zandrel::TEntryKind::TakenIn);
    };
    TXmlNode *sampleInfo = element.FindChild(kSampleInfo);
    for (const auto &[field, member] : {std::pair{QStringLiteral("試料連番"), &TSoilPropertyData::sample_number},
                                        {QStringLiteral("試料採取情報"), &TSoilPropertyData::sampling_info_code},
                                        {QStringLiteral("試料の状態"), &TSoilPropertyData::status}})
        nameFilled(sampleInfo, field, before.*member == NoValueInt && after.*member != NoValueInt);
    for (const TStbSection *section : {&stbsections::General, &stbsections::GrainSize, &stbsections::Consistency,
                                       &stbsections::Classification, &stbsections::Consolidation,
                                       &stbsections::Shear, &stbsections::Permeability}) {
        for (const TStbField &field : section->fields)
            nameFilled(child(element, *section), QString::fromUtf16(field.name),
                       isEmptyStbField(before, field) && !isEmptyStbField(after, field));
    }
    nameFilled(child(element, stbsections::Permeability), kCoefficient,
               zandrel::IsNoValueDouble(before.permeability) && !zandrel::IsNoValueDouble(after.permeability));
}

} // namespace

// A test is a sample of its own unless a sample of its number (blanks at the ends aside; the sample keeps its own
// text) states the same depths (a second test of that
// sample): real files hold two samples of one number at other depths, which a match by number alone folded into
// one. A sample whose depths neither agree nor differ (one of the two states a depth the other leaves empty)
// cannot be told from the test's, and a second test of one number and depths cannot be told from another sample:
// the test is read by the rule and the report names the sample.
bool ReadStbTestInfo(TStbContext &context, TXmlNode &element)
{
    TXmlNode *sampleInfo = element.FindChild(kSampleInfo);
    TXmlNode *nameElement = sampleInfo ? sampleInfo->FindChild(kSampleName) : nullptr;
    if (!nameElement)
        return false;
    const QString name = nameElement->text;
    const TestDepths depths = testDepths(*sampleInfo);
    std::vector<TSoilPropertyData> &samples = context.boring.samples;
    // The first sample of the number and depths that no test of the file went to yet, else the first of them.
    std::optional<std::size_t> same;
    std::optional<std::size_t> untested;
    bool undecided = false;
    QStringList heldElsewhere; // the depths of the boring's own samples of the number that differ
    for (std::size_t index = 0; index < samples.size() && !untested; ++index) {
        if (!AlikeTexts(samples[index].sample_name, name))
            continue;
        const DepthMatch match = matchDepths(samples[index], depths);
        if (match == DepthMatch::Same) {
            if (!same)
                same = index;
            if (!context.testedSamples.contains(index))
                untested = index;
        }
        undecided = undecided || match == DepthMatch::Undecided;
        if (match == DepthMatch::Other && index < context.heldSamples)
            heldElsewhere << depthRange(samples[index].st_depth, samples[index].ed_depth);
    }
    if (untested)
        same = untested;
    if (same) {
        TSoilPropertyData &sample = samples[*same];
        if (!context.testedSamples.insert(*same).second)
            warnStbSample(QStringLiteral("は試料番号と深度が同じ試験情報が複数あるため、同じ試料の試験として一つの試料に読み込みました"),
                          name, depths, zandrel::TEntryKind::TakenIn);
        else if (sample.SpecimenCount() > 0)
            context.heldSpecimens.emplace(*same, StbHeldSpecimens(sample));
        const auto held = context.heldSpecimens.find(*same);
        const TSoilPropertyData before = sample;
        ReadStbSampleInfo(*sampleInfo, sample);
        readTestSections(context, element, sample, held == context.heldSpecimens.end() ? nullptr : &held->second);
        if (context.import == StbImport::Merge && *same < context.heldSamples)
            warnStbValuesFilled(element, before, sample, name, depths);
        for (const TStbValueNotTaken &value : StbValuesNotTaken(context, element, sample))
            warnStbSample(QStringLiteral("は%1を既に「%2」で持っているため、ファイルの「%3」を取り込みませんでした")
                              .arg(value.field, value.held, value.stated),
                          name, depths);
        return true;
    }
    if (undecided)
        warnStbSample(QStringLiteral("は同じ試料番号の試料と深度で区別できないため、別の試料として読み込みました"), name,
                      depths, zandrel::TEntryKind::TakenIn);
    else if (!heldElsewhere.isEmpty())
        warnStbSample(QStringLiteral("は孔に同じ試料番号の試料が深度%1で既にあるため、別の試料として追加しました")
                          .arg(heldElsewhere.join(QStringLiteral("、"))),
                      name, depths, zandrel::TEntryKind::TakenIn);
    else if (context.import == StbImport::Merge)
        warnStbSample(QStringLiteral("を室内試験に追加しました"), name, depths, zandrel::TEntryKind::TakenIn);
    TSoilPropertyData sample;
    sample.sample_name = name;
    ReadStbSampleInfo(*sampleInfo, sample);
    readTestSections(context, element, sample);
    samples.push_back(sample);
    context.testedSamples.insert(samples.size() - 1);
    return true;
}

QString StbSampleText(const QString &name, const zandrel::TDepth &top, const zandrel::TDepth &bottom)
{
    const QString depth =
        top.IsEmpty() && bottom.IsEmpty() ? QStringLiteral("深度なし") : QStringLiteral("深度") + depthRange(top, bottom);
    // A test whose sample number is empty: named as such, not as an empty quote.
    if (name.isEmpty())
        return QStringLiteral("試料番号のない試料（%1）").arg(depth);
    return QStringLiteral("試料「%1」（%2）").arg(name, depth);
}

// After the test is read into a sample the boring held: every value the file states that the sample keeps another
// of. The depths chose the sample and the unconfined compression specimens were added, so neither differs.
std::vector<TStbValueNotTaken> StbValuesNotTaken(const TStbContext &context, TXmlNode &element,
                                                 const TSoilPropertyData &sample)
{
    std::vector<TStbValueNotTaken> notTaken;
    if (TXmlNode *sampleInfo = element.FindChild(kSampleInfo)) {
        TXmlChildReader reader(sampleInfo);
        for (const auto &[name, held] : {std::pair{QStringLiteral("試料連番"), sample.sample_number},
                                         {QStringLiteral("試料採取情報"), sample.sampling_info_code},
                                         {QStringLiteral("試料の状態"), sample.status}}) {
            if (held == NoValueInt || !reader.Find(name))
                continue;
            const QString stated = reader.Text().trimmed();
            if (!stated.isEmpty() && zandrel::TextToIntDef(stated, NoValueInt, 0) != held)
                notTaken.push_back({name, QString::number(held), stated});
        }
    }
    for (const TStbSection *section : {&stbsections::General, &stbsections::GrainSize, &stbsections::Consistency,
                                       &stbsections::Classification, &stbsections::Consolidation,
                                       &stbsections::Shear, &stbsections::Permeability})
        appendStbValuesNotTaken(child(element, *section), sample, *section, notTaken);
    TXmlNode *permeability = child(element, stbsections::Permeability);
    TXmlChildReader reader(permeability);
    if (!permeability || zandrel::IsNoValueDouble(sample.permeability) || !reader.Find(kCoefficient))
        return notTaken;
    const zandrel::TExponential coefficient = reader.ToExponential();
    const QString stated = reader.Text().trimmed();
    // Compared in the file's unit: centimetres per second before 4.00.
    const double held = context.version < StbVersion400 ? sample.permeability * 100 : sample.permeability;
    if (stated.isEmpty()
        || (!coefficient.IsEmpty() && isSameStbNumber(held, coefficient.AsDouble(), StbNumberFormat::Exponent, 2)))
        return notTaken;
    notTaken.push_back({kCoefficient, formatStbNumber(held, StbNumberFormat::Exponent, 2), stated});
    return notTaken;
}

bool ReadStbSampleInfo(TXmlNode &element, TSoilPropertyData &sample)
{
    TXmlChildReader reader(&element);
    const QString &name = sample.sample_name;
    readInteger(reader, QStringLiteral("試料連番"), sample.sample_number, name);
    readInteger(reader, QStringLiteral("試料採取情報"), sample.sampling_info_code, name);
    readInteger(reader, QStringLiteral("試料の状態"), sample.status, name);
    readDepth(reader, QStringLiteral("上端深度"), sample.st_depth, name);
    readDepth(reader, QStringLiteral("下端深度"), sample.ed_depth, name);
    return true;
}

bool ReadStbTestSections(TStbContext &context, TXmlNode &element, TSoilPropertyData &sample, TStbHeldSpecimens *held)
{
    ReadStbGeneral(child(element, stbsections::General), sample);
    ReadStbGrainSize(child(element, stbsections::GrainSize), sample);
    ReadStbConsistency(child(element, stbsections::Consistency), sample);
    ReadStbClassification(child(element, stbsections::Classification), sample);
    ReadStbConsolidation(child(element, stbsections::Consolidation), sample);
    // A second test of the same sample adds its specimens after those read before.
    std::vector<TXmlNode *> specimens;
    for (const zandrel::TXmlNodePtr &section : element.children) {
        if (section->kind == TXmlNode::Element && section->name == kUnconfinedTest)
            specimens.push_back(section.get());
    }
    if (held) {
        ReadStbMergedSpecimens(specimens, sample, *held);
    } else {
        size_t specimen = sample.SpecimenCount();
        for (TXmlNode *section : specimens)
            ReadStbUnconfinedCompression(section, sample, specimen++);
    }
    ReadStbShear(child(element, stbsections::Shear), sample);
    // Compaction, CBR, cone index and the other tests have nothing in a sample to go to.
    ReadStbPermeability(context, child(element, stbsections::Permeability), sample);
    sample.ComputeDerived();
    return true;
}

bool ReadStbGeneral(TXmlNode *element, TSoilPropertyData &sample)
{
    return readStbSection(element, sample, stbsections::General);
}

bool ReadStbGrainSize(TXmlNode *element, TSoilPropertyData &sample)
{
    return readStbSection(element, sample, stbsections::GrainSize);
}

bool ReadStbConsistency(TXmlNode *element, TSoilPropertyData &sample)
{
    return readStbSection(element, sample, stbsections::Consistency);
}

bool ReadStbClassification(TXmlNode *element, TSoilPropertyData &sample)
{
    return readStbSection(element, sample, stbsections::Classification);
}

bool ReadStbConsolidation(TXmlNode *element, TSoilPropertyData &sample)
{
    return readStbSection(element, sample, stbsections::Consolidation);
}

// The three lists run by specimen, as the survey file keeps them: the specimen's place is the element's, so a
// value first brings its list up to the specimens before it. A strength, when the specimen has one, takes the
// strain and E50 the element states even when they are empty; a specimen without a strength keeps only the values
// it states, so that a strain beyond the strengths stays one, and one that states nothing leaves no trace.
bool ReadStbUnconfinedCompression(TXmlNode *element, TSoilPropertyData &sample, size_t specimen)
{
    if (!element)
        return false;
    TXmlChildReader reader(element);
    const double strength = reader.Find(kStrength) ? ReadStbDouble(reader, sample.sample_name) : NoValueDouble;
    const bool hasStrength = !zandrel::IsNoValueDouble(strength);
    if (hasStrength) {
        fillTo(sample.uniaxial_compressions, specimen);
        sample.AddQu(strength);
    }
    const auto readValue = [&](const QString &name, std::vector<double> &values) {
        if (!reader.Find(name))
            return;
        const double value = ReadStbDouble(reader, sample.sample_name);
        if (!hasStrength && zandrel::IsNoValueDouble(value))
            return;
        fillTo(values, specimen);
        values.push_back(value);
    };
    readValue(kStrain, sample.fracture_strains);
    readValue(kE50, sample.e50s);
    return true;
}

bool ReadStbShear(TXmlNode *element, TSoilPropertyData &sample)
{
    if (!readStbSection(element, sample, stbsections::Shear))
        return false;
    const bool total = !zandrel::IsNoValueDouble(sample.shear_total_angle);
    const bool effective = !zandrel::IsNoValueDouble(sample.shear_effective_angle);
    if (zandrel::IsNoValueDouble(sample.shear_resistance_angle) && total != effective)
        sample.shear_resistance_angle = total ? sample.shear_total_angle : sample.shear_effective_angle;
    return true;
}

bool ReadStbPermeability(TStbContext &context, TXmlNode *element, TSoilPropertyData &sample)
{
    if (!readStbSection(element, sample, stbsections::Permeability))
        return false;
    TXmlChildReader reader(element);
    if (!zandrel::IsNoValueDouble(sample.permeability) || !reader.Find(kCoefficient))
        return true;
    const zandrel::TExponential coefficient = ReadStbExponential(reader, sample.sample_name);
    if (coefficient.IsEmpty())
        return true;
    // Files before 4.00 give centimetres per second.
    sample.permeability = context.version < StbVersion400 ? coefficient.AsDouble() * 0.01 : coefficient.AsDouble();
    return true;
}
