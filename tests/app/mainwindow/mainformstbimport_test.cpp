// The import of soil test result tables: a file merged into the shown boring or read as a new one, several files
// as new ones under a progress dialog, and a file that does not read.

#include "commandtest.h"

#include "boringdata/soilpropertydata.h"
#include "testenvironment.h"

#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using grundora::test::tabTexts;

const QString kStbSeveralFiles = QStringLiteral("複数選択されたため、全て新規のデータとしてインポートします");

QString stbFile(const char *name)
{
    return QStringLiteral(GRUNDORA_STB_FIXTURE_DIR "/") + QString::fromUtf8(name);
}

using StbImportCommand = grundora::test::CommandTest;

TEST_F(StbImportCommand, OneFileAsNewTakesItsPublicFlagAndPrecision)
{
    loadBorings({"A"});
    dialogs->openAnswers << QStringList{stbFile("full_400.xml")};
    dialogs->importAnswers << 1;
    form->mfStbImpotClick();
    ASSERT_EQ(tabTexts(*form), QStringList({"A", "No.3", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    const grundora::TBoring &added = *form->settingData.data.borings[1];
    EXPECT_EQ(added.samples.size(), 3u);
    EXPECT_EQ(added.log.info.publicFlag, 0);
    EXPECT_EQ(added.log.info.coordinates.front().precision, 3);
    EXPECT_EQ(added.folder.value, QStringLiteral("BRG0003"));
    EXPECT_EQ(dialogs->fileDialogs.front().filter,
              QStringLiteral("土質試験結果一覧表(STB????.xml)|STB????.xml|全てのファイル(*.*)|*.*"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StbImportCommand, MergingKeepsTheBoringsOwnValues)
{
    loadBorings({"A", "B"});
    form->SelectBoringTab(1);
    dialogs->openAnswers << QStringList{stbFile("full_400.xml")};
    dialogs->importAnswers << 0;
    form->mfStbImpotClick();
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    const grundora::TBoring &merged = *form->settingData.data.borings[1];
    EXPECT_EQ(merged.log.info.boringName, QStringLiteral("B"));
    EXPECT_EQ(merged.samples.size(), 3u);
    EXPECT_EQ(merged.log.info.publicFlag, 1);
    // The boring held no coordinates: the file's came in with their reading precision.
    EXPECT_EQ(merged.log.info.coordinates.front().precision, 3);
    EXPECT_TRUE(form->settingData.data.borings[0]->samples.empty());
}

// A file merged again into the boring that holds its results restates specimens the samples hold: it adds none and
// names none (it doubled every specimen once). A specimen that differs is added and named (StbSpecimenMerge).
TEST_F(StbImportCommand, AMergeOfTheSpecimensASampleHoldsAddsNone)
{
    loadBorings({"A"});
    const auto merge = [this] {
        dialogs->openAnswers << QStringList{stbFile("full_400.xml")};
        dialogs->importAnswers << 0;
        dialogs->reports.clear();
        form->mfStbImpotClick();
        QStringList named;
        for (const TCommandReport &report : dialogs->reports) {
            for (const TFileReport &file : report.files) {
                for (const TReportRow &row : file.rows) {
                    if (row.reason.contains(u"供試体"))
                        named += row.reason;
                }
            }
        }
        return named;
    };
    EXPECT_EQ(merge(), QStringList()) << "the samples come new from the file";
    EXPECT_EQ(merge(), QStringList()) << "the same specimens again";
    const grundora::TBoring &merged = *form->settingData.data.borings[0];
    ASSERT_EQ(merged.samples.size(), 3u);
    EXPECT_EQ(merged.samples[0].uniaxial_compressions, (std::vector<double>{45.2, 48.1, 50.3}));
}

// The report of a merge names each header value it filled or left (the boring holding another), by its element, and
// each value of a sample it left because the sample holds another.
TEST_F(StbImportCommand, AMergeNamesWhatItFillsAndWhatItLeaves)
{
    loadBorings({"A"});
    const auto merge = [this] {
        dialogs->openAnswers << QStringList{stbFile("full_400.xml")};
        dialogs->importAnswers << 0;
        dialogs->reports.clear();
        form->mfStbImpotClick();
        std::vector<TReportRow> rows;
        for (const TCommandReport &report : dialogs->reports) {
            for (const TFileReport &file : report.files)
                rows.insert(rows.end(), file.rows.begin(), file.rows.end());
        }
        return rows;
    };
    const std::vector<TReportRow> first = merge();
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const TReportRow &row) {
        return row.element == u"調査名"
            && row.reason == u"調査名が空のため、ファイルの「東山川改修工事に伴う地質調査」を取り込みました";
    }));
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const TReportRow &row) {
        return row.element == u"孔番"
            && row.reason == u"孔番を既に「A」で持っているため、ファイルの「No.3」を取り込みませんでした";
    })) << "the boring's own name stays, and the file's other name is named";

    form->settingData.data.borings[0]->samples[0].wet_density = 1.7;
    form->RefreshDocumentView(); // as the sheet shows it, which the command stores first
    const std::vector<TReportRow> second = merge();
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const TReportRow &row) {
        return row.reason == u"試料「T-1」（深度2.00～2.80）は湿潤密度を既に「1.700」で持っているため、"
                             u"ファイルの「1.652」を取り込みませんでした";
    }));
    EXPECT_EQ(form->settingData.data.borings[0]->samples[0].wet_density, 1.7);
}

TEST_F(StbImportCommand, AFileThatDoesNotReadIsToldAndLeavesTheDocument)
{
    loadBorings({"A"});
    const QString refused = stbFile("refused_dtd_version_3.0.xml");
    dialogs->openAnswers << QStringList{refused, stbFile("full_300.xml")};
    form->mfStbImpotClick();
    // Of several files, the one refused is in the report with its reason, not in a box of its own.
    EXPECT_EQ(messages.messages(), QStringList({kStbSeveralFiles}));
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "B-12", "(孔の追加+)"}));
    ASSERT_EQ(dialogs->reports.size(), 1);
    ASSERT_EQ(dialogs->reports[0].lists.size(), 1u);
    EXPECT_EQ(dialogs->reports[0].lists[0].lines,
              QStringList({QStringLiteral("refused_dtd_version_3.0.xml: 対応していないバージョンです(3.0)")}));

    // A single file keeps its message, and no report tells it again.
    const QString refusal = refused + QStringLiteral("の読み込みに失敗しました\n対応していないバージョンです(3.0)");
    dialogs->reports.clear();

    dialogs->openAnswers << QStringList{refused};
    dialogs->importAnswers << 0;
    messages.clear();
    form->mfStbImpotClick();
    EXPECT_EQ(messages.messages(), QStringList({refusal}));
    EXPECT_TRUE(dialogs->reports.isEmpty());
    EXPECT_EQ(form->settingData.data.borings[1]->samples.size(), 2u) << "the merged boring is as it was";
}

// The parser's own box does not come up before the command's: one message names the file and says why.
TEST_F(StbImportCommand, AFileThatDoesNotParseIsToldInOneMessage)
{
    const QString cut = folder.filePath(QStringLiteral("STB0001.xml"));
    ASSERT_TRUE(grundora::test::writeFile(cut, "<?xml version=\"1.0\"?><SOILTESTLIST DTD_version=\"4.00\">"));
    const QString missing = folder.filePath(QStringLiteral("STB0002.xml"));
    const struct
    {
        QString path;
        QString reasons; // under the headline
    } cases[] = {
        {stbFile("refused_not_well_formed.xml"), QStringLiteral("\n終了タグが一致しません(標題)")},
        {cut, QStringLiteral("\nファイルが途中で終わっています(SOILTESTLIST)")},
        {missing, QString()},
    };
    loadBorings({"A"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        messages.clear();
        dialogs->openAnswers << QStringList{c.path};
        dialogs->importAnswers << 1;
        form->mfStbImpotClick();
        EXPECT_EQ(messages.messages(), QStringList{c.path + QStringLiteral("の読み込みに失敗しました") + c.reasons});
        EXPECT_EQ(tabTexts(*form), QStringList({"A", "(孔の追加+)"}));
    }
}

TEST_F(StbImportCommand, CancelAfterTheFirstFileKeepsItAndReadsNoOther)
{
    loadBorings({"A"});
    dialogs->cancelAtValue = 1;
    dialogs->openAnswers << QStringList{stbFile("full_400.xml"), stbFile("full_300.xml"), stbFile("full_400_utf8.xml")};
    form->mfStbImpotClick();
    EXPECT_EQ(messages.messages(), QStringList({kStbSeveralFiles}));
    EXPECT_EQ(tabTexts(*form), QStringList({"A", "No.3", "(孔の追加+)"}));
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(form->BoringEdit->text(), QStringLiteral("No.3"));
    EXPECT_EQ(form->settingData.data.borings[1]->samples.size(), 3u);
    ASSERT_EQ(dialogs->progresses.size(), 1);
    EXPECT_EQ(dialogs->progresses[0]->labels, QStringList({QStringLiteral("full_400.xmlを読み込んでいます (1 / 3)")}));
    EXPECT_TRUE(dialogs->progresses[0]->setup.cancellable);
}

} // namespace
