// An export to 4.00 carries every value 4.00 has a place for, converting the texts its number fields cannot take
// as they stand, and names in its report, by element and depth, every value it cannot carry.

#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "classification/convgeologicalage.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"
#include "qtprinters.h"
#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace grundora::test;

struct ExportCase
{
    const char *file;
    const char *what;
    const char *element;             // an element of the 4.00 export; null: none to look at
    const char *exported;            // one of its texts there
    const char *sameVersion;         // one of the source element's texts in a write in the file's version
    const char *sourceElement;       // that source element
    std::vector<const char *> named; // texts the export's warnings hold, each once
    const char *notNamed;            // a text no warning of the export holds; null: none
};

const ExportCase kExportCases[] = {
    {"BOREHOLE_FUKUI_BED10418000010122.xml", "a drilled depth with a leading point", "削孔工程_削孔深度", "0.70",
     ".70", "掘削工程_掘進深度", {}, "掘進深度"},
    {"BOREHOLE_FUKUI_18000231551100913-BED0001.xml", "a hole diameter written with decimals", "孔径孔壁保護_孔径", "86",
     "86.00", "孔径孔壁保護_孔径", {}, "孔径"},
    {"BOREHOLE_FUKUI_18000230961701174-BED0002.xml", "a total penetration in tenths of a centimetre",
     "標準貫入試験_合計貫入量", "208", "20.8", "標準貫入試験_合計貫入量", {}, "貫入量"},
    {"BOREHOLE_FUKUI_18000230961701174-BED0002.xml", "a penetration of an interval in tenths of a centimetre",
     "標準貫入試験_200_300貫入量", "8", "0.8", "標準貫入試験_20_30貫入量", {}, "貫入量"},
    {"BOREHOLE_FUKUI_18000103101203239-BED0001.xml", "the tools, which 4.00 has no place for", nullptr, nullptr,
     nullptr, nullptr,
     {"ハンマー落下用具_コードの「2」を書き出せませんでした", "ハンマー落下用具_名称の「半自動型」を書き出せませんでした",
      "N値記録用具_コードの「"},
     nullptr},
    {"BOREHOLE_FUKUI_18000230651916910-BED0001.xml", "a water-level kind code the list does not have", nullptr,
     nullptr, nullptr, nullptr, {"孔内水位_水位種別コードの「08」を書き出せませんでした"}, nullptr},
    {"CBRDB_BEDCB0585336020460010.xml", "a water-level kind code the list does not have", nullptr, nullptr, nullptr,
     nullptr, {"孔内水位_水位種別コードの「09」を書き出せませんでした"}, nullptr},
    {"BOREHOLE_K-NET_BED10118000010005.xml", "the second symbol of a 2.10 layer after FI",
     "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号",
     "FI", nullptr, nullptr, {"土質岩種区分_土質岩種記号2の「CS-B」を書き出せませんでした"}, nullptr},
};

QStringList textsIn(const QString &path, const QString &element)
{
    zandrel::TXmlData document;
    bool fromContainer = false;
    if (!OpenBedDocument(path, document, fromContainer)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    return elementTexts(document, element);
}

qsizetype holding(const QStringList &warnings, const QString &text)
{
    return std::count_if(warnings.begin(), warnings.end(), [&text](const QString &w) { return w.contains(text); });
}

TEST(Export400, CarriesWhat400HoldsAndNamesTheRest)
{
    const QDir input(publicDataDir(QStringLiteral("boring-xml-exports")));
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    for (const ExportCase &entry : kExportCases) {
        SCOPED_TRACE(entry.file);
        SCOPED_TRACE(entry.what);
        const QString file = QString::fromUtf8(entry.file);
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(input.filePath(file), log));
        ASSERT_EQ(log.version.version, 300 - (file.contains(u"K-NET") ? 90 : 0));

        const QString exported = scratch->filePath(QStringLiteral("400_") + file);
        QStringList warnings;
        {
            const zandrel::TErrorCapture capture;
            zandrel::TBoringVersion version400(400);
            version400.agency = 2;
            ASSERT_TRUE(SaveBedFile(exported, log, version400));
            warnings = capture.warnings();
        }
        if (entry.element) {
            EXPECT_TRUE(textsIn(exported, QString::fromUtf8(entry.element)).contains(QString::fromUtf8(entry.exported)))
                << textsIn(exported, QString::fromUtf8(entry.element)).join(u' ').toStdString();
        }
        for (const char *text : entry.named)
            EXPECT_EQ(holding(warnings, QString::fromUtf8(text)), 1) << text << "\n" << warnings.join(u'\n').toStdString();
        if (entry.notNamed) {
            EXPECT_EQ(holding(warnings, QString::fromUtf8(entry.notNamed)), 0) << warnings.join(u'\n').toStdString();
        }
        // 4.00's standards replace the 3.00 file's or stand where the 2.10 file stated none: said once.
        EXPECT_EQ(holding(warnings, QStringLiteral("適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました")),
                  1);
        // None of these files states a public flag, which 4.00 must: the flag written is named, once.
        EXPECT_EQ(holding(warnings, QStringLiteral("公開フラグ_コードを「1」と書き出しました")), 1);

        if (entry.sameVersion) {
            const QString same = scratch->filePath(QStringLiteral("same_") + file);
            ASSERT_TRUE(SaveBedFile(same, log, log.version));
            EXPECT_TRUE(textsIn(same, QString::fromUtf8(entry.sourceElement)).contains(QString::fromUtf8(entry.sameVersion)));
        }
    }
}

struct KindCase
{
    const char *code;
    const char *remark;
    const char *named; // the warning's text, null when the keywords carry the code
    int back;          // the code a read of the export gives where none is named
};

// The 4.00 standard form tells a water level's kind by keywords only: what they cannot tell is named, and what
// they carry reads back as the code written.
TEST(Export400, WaterLevelKindCodesTheKeywordsCannotTellAreNamed)
{
    const KindCase cases[] = {
        {"12", "", nullptr, 12},
        {"25", "", nullptr, 25},
        {"91", "", nullptr, 91},
        {"12", "泥水", nullptr, 12},
        {"19", "清水位", nullptr, 19},
        // A remark of its kind's words alone comes back as that remark.
        {"92", "不圧", nullptr, 92},
        {"91", "水位なし", nullptr, 91},
        // 4.00 has no level without a kind: the remark goes out as it stands and names it, as in any 4.00 file.
        {"", "清水位、不圧", nullptr, 12},
        {"", "", nullptr, zandrel::NoValueInt},
        {"99", "", "孔内水位_水位種別コードの「99」を書き出せませんでした", 0},
        {"08", "", "孔内水位_水位種別コードの「08」を書き出せませんでした", 0},
        {"18", "", "孔内水位_水位種別コードの「18」を書き出せませんでした", 0},
        // The remark names a part the keywords leave open: "清水,不圧" would read as 12, "水位なし,清水" as 11.
        {"19", "不圧", "孔内水位_水位種別コードの「19」を書き出せませんでした", 0},
        {"91", "清水", "孔内水位_水位種別コードの「91」を書き出せませんでした", 0},
    };
    for (const KindCase &entry : cases) {
        SCOPED_TRACE(std::string(entry.code) + " " + entry.remark);
        const QString core = QStringLiteral("<孔内水位><孔内水位_測定年月日>2001-01-01</孔内水位_測定年月日>"
                                            "<孔内水位_掘削状況コード>1</孔内水位_掘削状況コード><孔内水位_掘削状況/>"
                                            "<孔内水位_孔内水位>1.50</孔内水位_孔内水位><孔内水位_水位種別コード>%1"
                                            "</孔内水位_水位種別コード><孔内水位_水位種別備考>%2</孔内水位_水位種別備考>"
                                            "</孔内水位>")
                                 .arg(QString::fromUtf8(entry.code), QString::fromUtf8(entry.remark));
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(standardDocument(300, core), log));
        const zandrel::TErrorCapture capture;
        zandrel::TBoringVersion version(400);
        version.agency = 2;
        const QString text = writtenText(log, version, false);
        const QStringList warnings = capture.warnings();
        if (!entry.named) {
            EXPECT_EQ(holding(warnings, QStringLiteral("水位種別")), 0) << warnings.join(u'\n').toStdString();
            TBoringLog back;
            ASSERT_TRUE(readDocumentText(text, back));
            ASSERT_EQ(back.data.poreWaterLevels.size(), 1u);
            EXPECT_EQ(back.data.poreWaterLevels[0].levelKindCode.value, entry.back);
            const QString remark = back.data.poreWaterLevels[0].levelKindRemark;
            EXPECT_TRUE(remark == QString::fromUtf8(entry.remark) || remark.endsWith(QString::fromUtf8(entry.remark)))
                << remark.toStdString();
            continue;
        }
        ASSERT_EQ(holding(warnings, QString::fromUtf8(entry.named)), 1) << warnings.join(u'\n').toStdString();
        // By element and depth, for the export report.
        const std::vector<zandrel::TErrorObject> &list = zandrel::WarningList();
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const zandrel::TErrorObject &w) {
            return w.secondArgument == QStringLiteral("孔内水位_水位種別コード") && w.depth == QStringLiteral("1.50");
        }));
    }
}

// A 4.00 standard reading whose remark names no kind states none: it keeps none through a read, a write in every
// version and a read of that, and no write names a kind for it.
TEST(Export400, AReadingWithoutKindKeywordsKeepsNoKind)
{
    const struct
    {
        const char *what;
        const char *remark; // the remark element; null: none
    } cases[] = {
        {"no remark", nullptr},
        {"an empty remark", ""},
        {"a remark without keywords", "観測孔"},
    };
    const struct
    {
        int version;
        int agency;
        bool extended;
    } writes[] = {{110, 2, false}, {200, 2, false}, {210, 2, false}, {300, 2, false},
                  {400, 2, false}, {400, 2, true},  {300, 2, true}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        const QString remark = entry.remark ? QStringLiteral("<孔内水位_水位種別備考>%1</孔内水位_水位種別備考>")
                                                  .arg(QString::fromUtf8(entry.remark))
                                            : QString();
        const QString core = QStringLiteral("<孔内水位><孔内水位_測定年月日>2001-01-01</孔内水位_測定年月日>"
                                            "<孔内水位_削孔状況コード>1</孔内水位_削孔状況コード>"
                                            "<孔内水位_孔内水位>1.50</孔内水位_孔内水位>%1</孔内水位>")
                                 .arg(remark);
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(standardDocument(400, core), log));
        ASSERT_EQ(log.data.poreWaterLevels.size(), 1u);
        EXPECT_TRUE(log.data.poreWaterLevels[0].levelKindCode.IsEmpty());
        for (const auto &write : writes) {
            SCOPED_TRACE(std::to_string(write.version) + (write.extended ? " extended" : " standard"));
            zandrel::TBoringVersion version(write.version);
            version.agency = write.agency;
            QString text;
            QStringList warnings;
            {
                const zandrel::TErrorCapture capture;
                text = writtenText(log, version, write.extended);
                warnings = capture.warnings();
            }
            EXPECT_EQ(holding(warnings, QStringLiteral("水位種別")), 0) << warnings.join(u'\n').toStdString();
            TBoringLog back;
            ASSERT_TRUE(readDocumentText(text, back, write.extended));
            ASSERT_EQ(back.data.poreWaterLevels.size(), 1u);
            EXPECT_TRUE(back.data.poreWaterLevels[0].levelKindCode.IsEmpty())
                << back.data.poreWaterLevels[0].levelKindCode.value;
            if (write.version >= 400 && !write.extended) {
                EXPECT_EQ(back.data.poreWaterLevels[0].levelKindRemark, QString::fromUtf8(entry.remark));
            }
        }
    }
}

// Every 4.00 file the project carries, exported again as 4.00 (in its own edition and in the one the survey's
// export writes), names nothing it carries: none of them loses a value on that route.
TEST(Export400, A400FileExportedAs400NamesNothingItCarries)
{
    QStringList files;
    if (usingPublicExchangeFiles()) {
        // Every folder of borings read as they are.
        for (const char *folder : {"boring-xml", "boring-xml-fidelity", "boring-xml-silent", "boring-xml-exports",
                                   "boring-xml-edits", "boring-xml-charts", "boring-xml-header",
                                   "boring-xml-samples"}) {
            const QDir dir(publicDataDir(QString::fromUtf8(folder)));
            for (const QString &name : dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files))
                files += dir.filePath(name);
        }
    } else {
        files = exchangeXmlFiles();
    }
    files.sort();
    zandrel::TBoringVersion survey400(400);
    survey400.agency = 2;
    int read400 = 0;
    for (const QString &path : files) {
        TBoringLog log;
        {
            const zandrel::TErrorCapture capture;
            if (!LoadBedFile(path, log) || log.version.version < 400)
                continue;
        }
        SCOPED_TRACE(path.toStdString());
        ++read400;
        for (const zandrel::TBoringVersion &version : {log.version, survey400}) {
            SCOPED_TRACE(version.agency);
            const zandrel::TErrorCapture capture;
            writtenText(log, version, false);
            QStringList lost;
            for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
                if (warning.message.contains(QStringLiteral("書き出せませんでした")))
                    lost += warning.depth + u' ' + warning.message;
            }
            EXPECT_EQ(lost, QStringList());
        }
    }
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(read400, 11);
    }
}

// 2.10 layers whose second entry has a code and a symbol but no name: 4.00 gets each first name as the file states
// it, with nothing after it (no "・" left hanging, no second "互層" after an alternation's name), and the report names
// each second symbol 4.00 has no place for, by its layer's depth.
TEST(Export400, A210LayerWithASymbolButNoSecondNameKeepsItsNameAndNamesTheSymbol)
{
    const struct
    {
        const char *file;
        const char *what;
        QStringList layerWarnings;
    } cases[] = {
        {"BOREHOLE_KIK-NET_BED10121000020007.xml",
         "second codes of another component",
         {"76.20 土質岩種区分_土質岩種記号2の「Ss」を書き出せませんでした",
          "88.70 土質岩種区分_土質岩種記号2の「Sl」を書き出せませんでした",
          "99.20 土質岩種区分_土質岩種記号2の「Ss」を書き出せませんでした",
          "103.00 土質岩種区分_土質岩種記号2の「Sl」を書き出せませんでした"}},
        // "砂岩泥岩互層" whose codes are of one component: its symbols go out joined, "Ss・Ms".
        {"BOREHOLE_KIK-NET_BED10118000020007.xml", "a second code of the same component", {}},
    };
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        const QString path = QDir(publicDataDir(QStringLiteral("boring-xml-exports"))).filePath(QString::fromUtf8(entry.file));
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(path, log));
        ASSERT_EQ(log.version.version, 210);
        const QString exported = scratch->filePath(QStringLiteral("400_") + QString::fromUtf8(entry.file));
        QStringList layerWarnings;
        {
            const zandrel::TErrorCapture capture;
            zandrel::TBoringVersion version400(400);
            version400.agency = 2;
            ASSERT_TRUE(SaveBedFile(exported, log, version400));
            for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
                if (warning.message.contains(u"土質岩種区分"))
                    layerWarnings += warning.depth + u' ' + warning.message;
            }
        }
        EXPECT_EQ(textsIn(exported, QStringLiteral("工学的地質区分名現場土質名_工学的地質区分名現場土質名")),
                  textsIn(path, QStringLiteral("土質岩種区分_土質岩種区分1")));
        EXPECT_EQ(layerWarnings, entry.layerWarnings);
    }
}

// The age codes of the public files before 3.00 go out to 4.00 as nine-digit limits that convert back to them:
// nothing is named, and the 4.00 file written in the version read gives the file's codes again, not "00000".
TEST(Export400, ThePublicFilesAgeCodesGoOutAsLimitsAndComeBack)
{
    QStringList files = exchangeXmlFiles();
    const QDir exports(publicDataDir(QStringLiteral("boring-xml-exports")));
    for (const QString &name : exports.entryList({QStringLiteral("*.xml")}, QDir::Files))
        files += exports.filePath(name);
    zandrel::TBoringVersion version400(400);
    version400.agency = 2;
    int coded = 0;
    for (const QString &path : files) {
        TBoringLog log;
        if (!LoadBedFile(path, log) || log.version.version >= 300)
            continue;
        SCOPED_TRACE(path.toStdString());
        QStringList named;
        TBoringLog back;
        {
            const zandrel::TErrorCapture capture;
            const QString text = writtenText(log, version400, false);
            for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
                if (warning.secondArgument == QStringLiteral("地質時代_コード"))
                    named += warning.message;
            }
            ASSERT_TRUE(readDocumentText(text, back));
        }
        EXPECT_EQ(named, QStringList());
        ASSERT_EQ(back.data.geologicalAges.size(), log.data.geologicalAges.size());
        for (std::size_t i = 0; i < log.data.geologicalAges.size(); ++i) {
            const zandrel::TGeologicalAge &age = log.data.geologicalAges[i];
            if (age.code.IsEmpty() || age.code.value == 0)
                continue;
            ++coded;
            QString scratchName;
            const int upper = back.data.geologicalAges[i].formationUpper.value;
            EXPECT_EQ(log.version.version == 110 ? ConvGeologicalAgeCodeToClass(upper, scratchName)
                                                 : ConvGeologicalAgeCodeToOld(upper, scratchName),
                      age.code.value)
                << age.topDepth.ToString(2).toStdString();
        }
        zandrel::TXmlData again;
        {
            const zandrel::TErrorCapture capture;
            writeDocument(back, log.version, false, again);
        }
        // 4.00's "000000000" (no age of the table, as "99999" says) comes back as the none of a record without a
        // code: the two cannot be told apart there.
        QStringList expected = textsIn(path, QStringLiteral("地質時代_コード"));
        expected.replaceInStrings(QStringLiteral("99999"), QStringLiteral("00000"));
        EXPECT_EQ(elementTexts(again, QStringLiteral("地質時代_コード")), expected);
    }
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(coded, 18); // 16 in the KiK-net 2.10 files, 2 in the 1.10 sample
    }
}

} // namespace
