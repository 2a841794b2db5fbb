/*
 * Writes borings in each version of the standard form and checks that the results are valid and
 * that no kind of record disappears silently. Both tests rest on a survey put together from many
 * files until its record lists are filled. The first test saves that survey and two samples to
 * disk, gathers the files and validates them against the DTDs in one run at the end. The second
 * writes the survey in memory, in the standard and the extended form, and looks for each record
 * list among the written elements or, failing that, among the warnings of the write. A record list
 * has to be known both to the survey builder and to the table of families to be covered.
 */
#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"
#include "dtdcheck.h"
#include "reportrowcheck.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using namespace grundora::test;

// Every version the standard form is written in.
constexpr std::array kWrittenVersions = {110, 200, 201, 210, 300, 400};

// Both tests write through this helper, so their target versions carry the same agency and differ
// only in the number.
zandrel::TBoringVersion validatedVersion(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

// Fills each of the lists that is empty in log from source.
template <typename... Lists>
void fillEmptyLists(TBoringLogData &log, const TBoringLogData &source, Lists... lists)
{
    // The lists are pointers to members of different types, hence the generic lambda; the fold
    // below calls it once for each of them.
    const auto fill = [&](auto list) {
        // A list that already has records is left alone, so the first source that offers some wins
        // and later ones cannot replace or extend them.
        if ((log.*list).empty())
            log.*list = source.*list;
    };
    (fill(lists), ...);
}

// A survey whose every record list holds records: the 4.00 sample's header and lists, each empty one taken from
// the first file of the folder under test that has records in it, and what none of them holds from the
// repository's own files (only the 1.10 sample holds soil test results).
TBoringLog madeSurvey()
{
    // The header and the first records come from the 4.00 sample. The checks are EXPECT because
    // ASSERT needs a function that returns void.
    const QDir samples(publicDataDir(QStringLiteral("boring-xml-samples")));
    TBoringLog survey;
    EXPECT_TRUE(LoadBedFile(samples.filePath(QStringLiteral("BED0400.XML")), survey));
    QStringList files = exchangeXmlFiles();
    // The public files go to the end, so they fill only what the files under test left empty. When
    // those are the public files already, adding them again would bring nothing new.
    if (!usingPublicExchangeFiles())
        files += publicExchangeXmlFiles();
    for (const QString &file : files) {
        TBoringLog read;
        zandrel::TErrorCapture errors;
        // A file that does not load is passed over without a failure; this function only gathers
        // records.
        if (!LoadBedFile(file, read))
            continue;
        using D = TBoringLogData;
        // Each list is judged by itself, so related lists may come from different files: the
        // penetration tests from one and their detail data from another. A list missing here stays
        // as the 4.00 sample has it, and the family test reports it if that is empty.
        fillEmptyLists(survey.data, read.data, &D::rockSoils, &D::colorTones, &D::observations, &D::observationLines,
                       &D::spts, &D::sptDetails, &D::lugeons, &D::lugeonDetails, &D::densityConsistencies,
                       &D::hardnessTable, &D::coreShapeTable, &D::crackTable, &D::weatheringTable,
                       &D::alterationTable, &D::fractureDegreeTables, &D::rockGradeTables, &D::hardnesses,
                       &D::coreShapes, &D::cracks, &D::weatherings, &D::alterations, &D::fractureDegrees,
                       &D::rockGrades, &D::poreLoadings, &D::permeabilities, &D::pWaves, &D::sWaves, &D::siteTests,
                       &D::samplings, &D::engineeringClasses, &D::geologicalAges, &D::stratumNames,
                       &D::poreWaterLevels, &D::drillingProcesses, &D::poreSizeProtections, &D::drillingCoreInfos,
                       &D::tubeBits, &D::pressingConditions, &D::rotations, &D::waterSupplies,
                       &D::faultFractureClasses, &D::coreLengthInfos, &D::coreMasses, &D::protectionTubes,
                       &D::measuringEquipments, &D::groundwaterFlows, &D::groundwaterFlowDetails,
                       &D::groundwaterFlowResults, &D::remarks, &D::freeInfos, &D::soilTestResults);
    }
    return survey;
}

// The public samples and a survey with every record list filled, written in every version of the standard form:
// each file is valid against its version's DTD.
TEST(VersionValidity, EveryVersionWritesAValidFile)
{
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    // With the variable set, the written files go to a "validity" folder below that path and stay
    // there for inspection; otherwise they go to the scratch folder and are removed with it.
    const QByteArray configured = qgetenv("GRUNDORA_TEST_OUT_DIR");
    const QString out = configured.isEmpty() ? scratch->path() : QFile::decodeName(configured) + QStringLiteral("/validity");
    const QString utf8 = scratch->filePath(QStringLiteral("utf8"));
    // mkpath also creates missing parents and succeeds when the folder exists, so the same output
    // folder can serve several runs.
    ASSERT_TRUE(QDir().mkpath(out) && QDir().mkpath(utf8));

    std::vector<std::pair<QString, TBoringLog>> surveys;
    const QDir samples(publicDataDir(QStringLiteral("boring-xml-samples")));
    for (const QString &name : {QStringLiteral("BED0110.XML"), QStringLiteral("BED0400.XML")}) {
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(samples.filePath(name), log));
        // The base name becomes part of the output name: "BED0110" written in 4.00 gives
        // "BED0110-400.xml".
        surveys.emplace_back(QFileInfo(name).completeBaseName(), log);
    }
    surveys.emplace_back(QStringLiteral("made"), madeSurvey());

    DtdCheck check;
    for (const auto &[name, survey] : surveys) {
        for (const int version : kWrittenVersions) {
            SCOPED_TRACE((name + u'-' + QString::number(version)).toStdString());
            // Each write starts from a fresh copy, so nothing a save may do to the log reaches the
            // next version.
            TBoringLog log = survey;
            const QString path = QDir(out).filePath(QStringLiteral("%1-%2.xml").arg(name).arg(version));
            // Warnings about records a version has no place for are expected here; this test
            // judges only the validity of the file.
            zandrel::TErrorCapture errors;
            ASSERT_TRUE(SaveBedFile(path, log, validatedVersion(version)));
            // The file is only registered with its version here. The check runs after the loops,
            // so the copies must stay in place until then, which the scratch folder's lifetime
            // ensures.
            check.add(utf8Copy(path, utf8), version);
        }
    }
    // Each entry returned counts as a failure of its own, so one run reports all the invalid files
    // instead of stopping at the first.
    for (const auto &[file, lines] : check.run())
        ADD_FAILURE() << lines.join(u'\n').toStdString();
}

// A family of the survey's lists: whether the survey holds records of it, and every name its records go out under
// in some version or form.
struct HeldFamily
{
    // Used only in failure messages.
    const char *list;
    // A std::function hides the record type, so that lists of different types fit into one vector.
    std::function<bool(const TBoringLogData &)> holds;
    QStringList elements;
};

// The member pointer is captured by value, so the predicate stays usable after this call and can
// be asked about any boring's data.
template <typename List>
HeldFamily heldFamily(const char *name, List TBoringLogData::*list, QStringList elements)
{
    return {name, [list](const TBoringLogData &data) { return !(data.*list).empty(); }, std::move(elements)};
}

// A name missing here makes a write that uses it look like a loss. The drilling processes, for
// instance, need both 掘削工程 and 削孔工程, as the name depends on the version.
std::vector<HeldFamily> heldFamilies()
{
    using D = TBoringLogData;
    // Generic in the list because each member pointer has its own type. The names come as UTF-16
    // literals and are converted once here.
    const auto f = [](const char *name, auto list, std::initializer_list<const char16_t *> elements) {
        QStringList names;
        for (const char16_t *element : elements)
            names.append(QString::fromUtf16(element));
        return heldFamily(name, list, names);
    };
    return {
        f("rockSoils", &D::rockSoils, {u"地質区分", u"土質岩種区分", u"岩石土区分", u"工学的地質区分名現場土質名"}),
        f("colorTones", &D::colorTones, {u"色調"}),
        f("observations", &D::observations, {u"観察記事"}),
        f("observationLines", &D::observationLines, {u"観察記事枠線"}),
        f("spts", &D::spts, {u"標準貫入試験"}),
        f("sptDetails", &D::sptDetails, {u"標準貫入試験詳細データ"}),
        f("lugeons", &D::lugeons, {u"ルジオン試験"}),
        f("lugeonDetails", &D::lugeonDetails, {u"ルジオン試験詳細データ"}),
        f("densityConsistencies", &D::densityConsistencies, {u"相対密度稠度"}),
        f("hardnessTable", &D::hardnessTable, {u"硬軟区分判定表"}),
        f("hardnesses", &D::hardnesses, {u"硬軟区分"}),
        f("coreShapeTable", &D::coreShapeTable, {u"コア形状区分判定表", u"ボーリングコアの形状区分判定表"}),
        f("coreShapes", &D::coreShapes, {u"コア形状区分", u"ボーリングコアの形状区分"}),
        f("crackTable", &D::crackTable, {u"割れ目区分判定表", u"割れ目の状態区分判定表"}),
        f("cracks", &D::cracks, {u"割れ目区分", u"割れ目の状態区分"}),
        f("weatheringTable", &D::weatheringTable, {u"風化区分判定表", u"風化の程度区分判定表"}),
        f("weatherings", &D::weatherings, {u"風化区分", u"風化の程度区分"}),
        f("alterationTable", &D::alterationTable, {u"変質区分判定表", u"熱水変質の程度区分判定表"}),
        f("alterations", &D::alterations, {u"変質区分", u"熱水変質の程度区分"}),
        f("fractureDegreeTables", &D::fractureDegreeTables, {u"破砕度判定表"}),
        f("fractureDegrees", &D::fractureDegrees, {u"破砕度"}),
        f("rockGradeTables", &D::rockGradeTables, {u"岩級区分判定表"}),
        f("rockGrades", &D::rockGrades, {u"岩級区分"}),
        f("poreLoadings", &D::poreLoadings, {u"孔内水平載荷試験", u"孔内載荷試験"}),
        f("permeabilities", &D::permeabilities, {u"透水試験"}),
        f("pWaves", &D::pWaves, {u"P波試験"}),
        f("sWaves", &D::sWaves, {u"S波試験"}),
        f("siteTests", &D::siteTests, {u"その他原位置試験"}),
        f("samplings", &D::samplings, {u"採取試料", u"試料採取"}),
        f("soilTestResults", &D::soilTestResults, {u"土質試験結果"}),
        f("engineeringClasses", &D::engineeringClasses, {u"地盤分類", u"地盤材料の工学的分類"}),
        f("geologicalAges", &D::geologicalAges, {u"地質時代"}),
        f("stratumNames", &D::stratumNames, {u"地層区分", u"地層岩体区分"}),
        f("poreWaterLevels", &D::poreWaterLevels, {u"孔内水位"}),
        f("drillingProcesses", &D::drillingProcesses, {u"掘削工程", u"削孔工程"}),
        f("poreSizeProtections", &D::poreSizeProtections, {u"孔径孔壁保護"}),
        // The standard form carries the drilling and core length lists as families of single values.
        f("drillingCoreInfos", &D::drillingCoreInfos, {u"コア掘進情報", u"掘進速度", u"削孔速度", u"コア採取率"}),
        f("tubeBits", &D::tubeBits, {u"コアチューブビット"}),
        f("pressingConditions", &D::pressingConditions, {u"給圧条件"}),
        f("rotations", &D::rotations, {u"回転数"}),
        f("waterSupplies", &D::waterSupplies, {u"送水条件"}),
        f("faultFractureClasses", &D::faultFractureClasses, {u"断層区分", u"断層破砕帯区分"}),
        f("coreLengthInfos", &D::coreLengthInfos, {u"コア長情報", u"最大コア長", u"RQD"}),
        f("coreMasses", &D::coreMasses, {u"コア質量"}),
        f("protectionTubes", &D::protectionTubes, {u"保孔管"}),
        f("measuringEquipments", &D::measuringEquipments, {u"計測機器"}),
        f("groundwaterFlows", &D::groundwaterFlows, {u"地下水検層試験", u"トレーサーによる地下水流動層検層"}),
        f("groundwaterFlowDetails", &D::groundwaterFlowDetails,
          {u"地下水検層試験詳細データ", u"トレーサーによる地下水流動層検層詳細データ"}),
        f("groundwaterFlowResults", &D::groundwaterFlowResults,
          {u"地下水検層試験判定結果", u"トレーサーによる地下水流動層検層判定結果"}),
        f("remarks", &D::remarks, {u"備考"}),
        f("freeInfos", &D::freeInfos, {u"フリー情報"}),
    };
}

// The names of the elements under the core element of a written document.
QSet<QString> coreElementNames(const zandrel::TXmlNode &root)
{
    // A set is enough, as the test asks whether a family appears and not how many records it has.
    QSet<QString> names;
    for (const zandrel::TXmlNodePtr &child : root.children) {
        // Text nodes and other parts of the document, such as the header, are passed over, so a
        // name counts only below the core element.
        if (child->kind != zandrel::TXmlNode::Element || child->name != u"コア情報")
            continue;
        // Looks one level down only; the children of a record are not collected.
        for (const zandrel::TXmlNodePtr &element : child->children) {
            if (element->kind == zandrel::TXmlNode::Element)
                names.insert(element->name);
        }
    }
    return names;
}

// The survey with every list filled, written in every version and form: each family it holds goes out under one
// of its names or the write's report names it (a version without the family's element loses it with a word), in
// rows that show no stored mark and no empty quote.
TEST(VersionValidity, EveryFamilyHeldIsWrittenOrNamed)
{
    const TBoringLog survey = madeSurvey();
    const std::vector<HeldFamily> families = heldFamilies();
    // Comes before the writes because a family without records can neither be written nor named,
    // and would show up below as a loss in the writer. The check does not end the test, so all the
    // empty lists are listed.
    for (const HeldFamily &family : families)
        EXPECT_TRUE(family.holds(survey.data)) << family.list << " is empty in the made survey";
    for (const int version : kWrittenVersions) {
        // Both forms are needed, since some families change their name with the form: the drilling
        // list is one record in one and separate value families in the other.
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::to_string(version) + (extended ? " bdf" : " xml"));
            TBoringLog log = survey;
            // Set up before the write and kept until the end of the pass, because the loops below
            // read the warning list.
            zandrel::TErrorCapture errors;
            zandrel::TXmlData document;
            writeDocument(log, validatedVersion(version), extended, document);
            const QSet<QString> written = coreElementNames(*document.GetRootElement());
            QSet<QString> named;
            // The second argument of a warning holds the name of the element concerned, which is
            // what the family names are compared with.
            for (const zandrel::TErrorObject &warning : zandrel::WarningList())
                named.insert(warning.secondArgument);
            EXPECT_EQ(faultyReportRows(zandrel::WarningList()), QStringList());
            for (const HeldFamily &family : families) {
                // One name is enough, written or warned about. The rock and soil list passes in a
                // version that writes any of its four names, and a list the version has no element
                // for passes only if a warning carries one of its names.
                const bool carried = std::ranges::any_of(family.elements, [&](const QString &element) {
                    return written.contains(element) || named.contains(element);
                });
                EXPECT_TRUE(carried) << family.list << " is neither written nor named";
            }
        }
    }
}

} // namespace
