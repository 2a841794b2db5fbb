/*
 * Flattens the field test, sampling, equipment and groundwater logging lists of a boring into
 * text, one record after another, so that two sets of data can be compared as strings. Each list
 * goes through dumpList with a label and a function that picks the record's fields. The families
 * follow a fixed order and records keep their stored order, so a changed order shows as a
 * difference.
 */
#include "fieldrecorddump.h"

#include "boringdata/boringlogdata.h"
#include "foundation/values/numbertext.h"

#include <QStringList>

namespace grundora::test {

namespace {

QString depth(const zandrel::TDepth &value)
{
    return value.ToString(5);
}

// Joins with commas, because "|" already separates the fields of a line. An entry whose text is
// empty keeps its place: 5, an empty one and 30 give "5,,30".
QString integers(const std::vector<std::int32_t> &values)
{
    QStringList texts;
    for (std::int32_t value : values)
        texts += zandrel::IntToTextOrEmpty(value);
    return texts.join(u',');
}

// fields is called once per record and must return a QStringList, which is put behind the label.
// An empty list leaves out untouched, so its label does not appear.
template <typename Record, typename Fields>
void dumpList(QString &out, const char *label, const std::vector<Record> &list, Fields fields)
{
    for (const Record &record : list)
        out += (QStringList{QString::fromUtf8(label)} + fields(record)).join(u'|') + u'\n';
}

} // namespace

QString dumpFieldRecords(const TBoringLogData &data)
{
    using namespace zandrel;
    QString out;
    dumpList(out, "loading", data.poreLoadings, [](const TPoreLoading &r) {
        return QStringList{depth(r.depth),         QString::number(r.methodCode),   r.method,
                           r.loadingPattern,       r.initialPressure.ToString(),    r.yieldPressure.ToString(),
                           r.deformationModulus.ToString(), r.secantModulus.ToString(), r.tangentModulus.ToString()};
    });
    dumpList(out, "permeability", data.permeabilities, [](const TPermeability &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), QString::number(r.testCode), r.method,
                           r.coefficient.ToString()};
    });
    // Shared by the two wave lists, whose records have the same type. The labels passed below are
    // then all that tells a P-wave line from an S-wave line.
    const auto wave = [](const TPSWave &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), r.excitationMethod, r.velocity.ToString()};
    };
    dumpList(out, "p-wave", data.pWaves, wave);
    dumpList(out, "s-wave", data.sWaves, wave);
    dumpList(out, "site test", data.siteTests, [](const TSiteTest &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), r.testName, r.result};
    });
    // The test names are joined into one field, so each sampling line has the same number of
    // fields however many tests it lists.
    dumpList(out, "sampling", data.samplings, [](const TSampling &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), r.sampleNumber, QString::number(r.methodCode), r.method,
                           r.testNames.join(u',')};
    });
    dumpList(out, "tube", data.protectionTubes, [](const TProtectionTube &r) {
        return QStringList{depth(r.depth), QString::number(r.kindCode), r.remark};
    });
    dumpList(out, "equipment", data.measuringEquipments, [](const TMeasuringEquipment &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), r.equipmentKind, r.remark};
    });
    dumpList(out, "logging", data.groundwaterFlows, [](const TGroundwaterFlow &r) {
        return QStringList{r.number.ToString(),   depth(r.topDepth),       depth(r.depth),
                           depth(r.drillingDepth), depth(r.waterLevel),     QString::number(r.methodCode),
                           r.electrolyteConcentration.ToString(), integers(r.measuringTimes)};
    });
    // Rows are dumped apart from their logging test; the number in the first field is what links
    // the two.
    dumpList(out, "logging row", data.groundwaterFlowDetails, [](const TGroundwaterFlowDetail &r) {
        return QStringList{r.number.ToString(), depth(r.depth), integers(r.resistivities)};
    });
    dumpList(out, "logging result", data.groundwaterFlowResults, [](const TRangeDepthTextObject &r) {
        return QStringList{depth(r.topDepth), depth(r.depth), r.text};
    });
    return out;
}

} // namespace grundora::test
