/*
 * Checks the reports that the main window's commands hand to their scripted dialogs, and the tree
 * in which the report dialog shows such a report. The command tests queue the answers in dialogs,
 * run an import, export, open or save on form, and read dialogs->reports; clearing that list
 * between commands makes its size speak for the last command alone. Records without a name, which
 * the readers skip, supply the rows to report. The dialog tests need no main window: they fill a
 * TCommandReport by hand and walk the tree from headline to file to row.
 */
#include "app/dialogs/commandrun.h"
#include "app/dialogs/commandreport.h"
#include "app/dialogs/commandreportdialog.h"
#include "app/mainwindow/grundoramainform.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"

#include "bedtestsupport.h"
#include "commandtest.h"
#include "testenvironment.h"

#include <QFileInfo>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A 4.00 document with a good colour tone and two that lack their name, at 2.50 and 7.25 m.
QByteArray skippedTones()
{
    // The tone at 1.00 has its name, so kSkippedToneRows holds no row for it: a good record beside
    // two skipped ones must stay unmentioned.
    return standardDocument(400, QStringLiteral("<色調><色調_下端深度>1.00</色調_下端深度><色調_色調名>褐</色調_色調名></色調>"
                                                "<色調><色調_下端深度>2.50</色調_下端深度></色調>"
                                                "<色調><色調_下端深度>7.25</色調_下端深度></色調>"))
        .toUtf8();
}

// Joins element, depth and reason with bars, so that one comparison covers the number, order and
// contents of a file's rows. An empty field keeps its place: a row with a reason alone becomes
// "||reason".
QStringList rowTexts(const TFileReport &file)
{
    QStringList texts;
    for (const TReportRow &row : file.rows)
        texts += row.element + u'|' + row.depth + u'|' + row.reason;
    return texts;
}

// The document has no layers, which the reader says too.
const QStringList kSkippedToneRows = {
    QStringLiteral("||工学的地質区分名現場土質名がありません"),
    QStringLiteral("色調|2.50|色調を読み飛ばしました（色調_色調名がありません）"),
    QStringLiteral("色調|7.25|色調を読み飛ばしました（色調_色調名がありません）"),
};

using CommandReports = CommandTest;

// One report per command, naming only the files that had something to say; nothing when all was read.
TEST_F(CommandReports, EachImportCommandShowsOneReportOfTheFilesWithSkippedRecords)
{
    const QString skipped = folder.filePath(QStringLiteral("skipped.xml"));
    ASSERT_TRUE(writeFile(skipped, skippedTones()));
    const QString clean = exchangeFile(kShigaFile);

    // The cases run in this order on one window, and the last one relies on the imports before it
    // having changed the survey.
    const struct
    {
        const char *name;
        QStringList files;
        std::function<void()> run;
    } cases[] = {
        {"import of one clean file", {clean}, [&] { dialogs->importAnswers << 1; form->mfImportClick(); }},
        {"import of several", {clean, skipped, clean}, [&] { answerQuestions({platform::Answer::Ok}); form->mfImportClick(); }},
        // The imports before left the survey changed: its changes are discarded first.
        {"new from import", {skipped}, [&] {
             answerQuestions({platform::Answer::Discard});
             dialogs->initAnswers << 1;
             form->mfNewClick();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Reports of the case before would otherwise be counted in the sizes checked below.
        dialogs->reports.clear();
        // Queued before the command runs, since the command asks for its files while it runs.
        dialogs->openAnswers << c.files;
        c.run();
        // With nothing skipped, no report at all may be shown, not even an empty one.
        if (!c.files.contains(skipped)) {
            EXPECT_TRUE(dialogs->reports.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs->reports.size(), 1);
        const TCommandReport &report = dialogs->reports.front();
        EXPECT_EQ(report.kind, TCommandReport::Import);
        // The case of several files chooses clean, skipped, clean: the two clean ones leave no
        // entry, so the size is 1 and not 3.
        ASSERT_EQ(report.files.size(), 1u);
        EXPECT_EQ(report.files[0].path, skipped);
        EXPECT_EQ(rowTexts(report.files[0]), kSkippedToneRows);
    }
}

// A 4.00 file exported as 4.00: every value has its place. (A 3.00 file's hammer and N-value tools have none in
// 4.00, which its export names.)
TEST_F(CommandReports, AnExportThatCarriesEverythingShowsNoReport)
{
    dialogs->openAnswers << QStringList{exchangeFile(QStringLiteral("BOREHOLE_SHIGA_VER4_201835400415-BED0008.xml"))};
    dialogs->importAnswers << 1;
    form->mfImportClick();
    // The import's own report (persons this file names under 3.00's elements) is not the export's.
    dialogs->reports.clear();
    dialogs->saveAnswers << folder.filePath(QStringLiteral("out.xml"));
    form->mfExportClick();
    // Shows that the export really ran; one that did nothing would show no report either and pass
    // the next check.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("out.xml"))));
    EXPECT_TRUE(dialogs->reports.isEmpty());
}

// Gives ExportWithReport a writer that writes nothing and only adds one record warning, so the
// path is just the name the report is made for.
TEST_F(CommandReports, AnExportReportsWhatItsWriterCouldNotCarry)
{
    ExportWithReport(*dialogs, form.get(), QStringLiteral("/x/out.xml"), [] {
        // The four texts are message, element, detail and depth. The row puts the detail in
        // brackets behind the message and the depth in its own field: "載荷試験|3.00|…（試験方法コード 77）".
        zandrel::AddRecordWarning(QStringLiteral("載荷試験を書き出せませんでした"), QStringLiteral("載荷試験"),
                                  QStringLiteral("試験方法コード 77"), QStringLiteral("3.00"));
    });
    ASSERT_EQ(dialogs->reports.size(), 1);
    EXPECT_EQ(dialogs->reports.front().kind, TCommandReport::Export);
    ASSERT_EQ(dialogs->reports.front().files.size(), 1u);
    EXPECT_EQ(rowTexts(dialogs->reports.front().files[0]),
              QStringList{QStringLiteral("載荷試験|3.00|載荷試験を書き出せませんでした（試験方法コード 77）")});
    // The warning list belongs to no single command, so warnings left in it could turn up in the
    // report of the next one.
    EXPECT_TRUE(zandrel::WarningList().empty()) << "the command's messages are its own";
}

// Opening a survey document tells what its borings' readers skipped, once, after the document is shown; a save
// that carries everything says nothing.
TEST_F(CommandReports, OpeningASurveyDocumentReportsWhatItsReadersSkipped)
{
    const QString path = folder.filePath(QStringLiteral("skipped.gdx"));
    ASSERT_TRUE(WriteSurveyWithSkippedTone(path));
    ASSERT_TRUE(form->OpenDocument(path));
    ASSERT_EQ(dialogs->reports.size(), 1);
    const TCommandReport &report = dialogs->reports.front();
    EXPECT_EQ(report.kind, TCommandReport::Open);
    ASSERT_EQ(report.files.size(), 1u);
    EXPECT_EQ(report.files[0].path, path);
    EXPECT_EQ(rowTexts(report.files[0]),
              QStringList{QStringLiteral("色調|2.50|色調を読み飛ばしました（色調_色調名がありません）")});
    EXPECT_TRUE(zandrel::WarningList().empty()) << "the command's messages are its own";

    dialogs->reports.clear();
    ASSERT_TRUE(form->SaveDocument(folder.filePath(QStringLiteral("saved.gdx"))));
    EXPECT_TRUE(dialogs->reports.isEmpty());
    // Reads back what the save wrote: a nameless tone still in the file would be reported again,
    // as at the first open.
    ASSERT_TRUE(form->OpenDocument(folder.filePath(QStringLiteral("saved.gdx"))));
    EXPECT_TRUE(dialogs->reports.isEmpty()) << "the skipped record was not saved, and nothing else is said";
}

// The one rule of headlines: by the command's direction and the kind of rows, each headline over its own rows only,
// in the order not carried, changed, taken in.
TEST(CommandReportDialog, TitleAndHeadlinesByCommand)
{
    using zandrel::TEntryKind;
    // Import and Open both read and share their three headlines, as Export and Save, which both
    // write, share theirs; the titles differ in all four.
    const struct
    {
        TCommandReport::Kind kind;
        const char *title;
        const char *notCarried;
        const char *changed;
        const char *takenIn;
    } cases[] = {
        {TCommandReport::Import, "インポートの結果", "次のファイルで読み込めなかった内容があります",
         "次の内容をファイルのものに置き換えました", "次の内容をファイルから取り込みました"},
        {TCommandReport::Export, "エクスポートの結果", "次の内容はファイルに書き出せませんでした",
         "次の内容はファイルに合わせて書き出しました", "次の内容はデータにないため補って書き出しました"},
        {TCommandReport::Open, "読み込みの結果", "次のファイルで読み込めなかった内容があります",
         "次の内容をファイルのものに置き換えました", "次の内容をファイルから取り込みました"},
        {TCommandReport::Save, "保存の結果", "次の内容はファイルに書き出せませんでした",
         "次の内容はファイルに合わせて書き出しました", "次の内容はデータにないため補って書き出しました"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        TCommandReport report{c.kind, {}, {}};
        // The kinds are mixed on purpose: the rows come as taken in, not carried, changed, not
        // carried, so the grouping has to follow the kind and not the order of the rows. The two
        // rows given no kind count as not carried.
        report.files.push_back({QStringLiteral("/data/a.gdx"),
                                {{"適用規格", "", "補った", TEntryKind::TakenIn},
                                 {"色調", "2.50", "読めない"},
                                 {"文字", "", "変えた", TEntryKind::Changed},
                                 {"色調", "7.25", "読めない2"}}});
        // This file has a taken-in row alone, so it may appear under the third headline only,
        // while a.gdx appears under all three.
        report.files.push_back({QStringLiteral("/data/b.gdx"), {{"標高", "", "補った2", TEntryKind::TakenIn}}});
        const TCommandReportDialog dialog(nullptr, report);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        ASSERT_EQ(dialog.ReportTree->topLevelItemCount(), 3);
        const struct
        {
            const char *headline;
            QStringList rows; // "<file>|<reason>"
        } expected[] = {{c.notCarried, {"a.gdx|読めない", "a.gdx|読めない2"}},
                        {c.changed, {"a.gdx|変えた"}},
                        {c.takenIn, {"a.gdx|補った", "b.gdx|補った2"}}};
        for (int i = 0; i < 3; ++i) {
            const QTreeWidgetItem *headline = dialog.ReportTree->topLevelItem(i);
            EXPECT_EQ(headline->text(0), QString::fromUtf8(expected[i].headline));
            QStringList rows;
            for (int f = 0; f < headline->childCount(); ++f) {
                // A file is repeated under each headline it has rows for, so its name is read from
                // the file item and the reason from column 2 of the row item.
                for (int r = 0; r < headline->child(f)->childCount(); ++r)
                    rows << headline->child(f)->text(0) + u'|' + headline->child(f)->child(r)->text(2);
            }
            EXPECT_EQ(rows, expected[i].rows) << expected[i].headline;
        }
    }
}

// Uses one report, changed step by step, and builds a new dialog from it after each change.
TEST(CommandReportDialog, ListsEachFileWithItsRows)
{
    // The kind is left at its default, which gives the headline of a reading command.
    TCommandReport report;
    // The second row has neither element nor depth and must still be listed for its reason.
    report.files.push_back({QStringLiteral("/data/a.xml"), {{"色調", "2.50", "理由1"}, {"", "", "理由2"}}});
    report.files.push_back({QStringLiteral("/data/b.xml"), {{"孔内水位", "30.4", "理由3"}}});
    TCommandReportDialog dialog(nullptr, report);
    ASSERT_EQ(dialog.ReportTree->topLevelItemCount(), 1);
    const QTreeWidgetItem *headline = dialog.ReportTree->topLevelItem(0);
    EXPECT_EQ(headline->text(0), QStringLiteral("次のファイルで読み込めなかった内容があります"));
    ASSERT_EQ(headline->childCount(), 2);
    const QTreeWidgetItem *first = headline->child(0);
    EXPECT_EQ(first->text(0), QStringLiteral("a.xml"));
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(0)->text(0), QStringLiteral("色調"));
    EXPECT_EQ(first->child(0)->text(1), QStringLiteral("2.50"));
    EXPECT_EQ(first->child(0)->text(2), QStringLiteral("理由1"));
    EXPECT_EQ(first->child(1)->text(2), QStringLiteral("理由2"));
    // The depth is shown as the text it was given: "30.4" is not filled up to "30.40".
    EXPECT_EQ(headline->child(1)->child(0)->text(1), QStringLiteral("30.4"));

    // Lists follow the headlines, each under its title; a report of lists alone has no headline about contents.
    report.lists.push_back({QStringLiteral("読み込まなかったファイル"), {"c.xml", "d.xml"}});
    const TCommandReportDialog withList(nullptr, report);
    ASSERT_EQ(withList.ReportTree->topLevelItemCount(), 2);
    const QTreeWidgetItem *list = withList.ReportTree->topLevelItem(1);
    EXPECT_EQ(list->text(0), QStringLiteral("読み込まなかったファイル"));
    ASSERT_EQ(list->childCount(), 2);
    // The entries of a list hang directly under its title, with no file level between.
    EXPECT_EQ(list->child(1)->text(0), QStringLiteral("d.xml"));
    TCommandReport listsOnly;
    listsOnly.lists = report.lists;
    const TCommandReportDialog listsOnlyDialog(nullptr, listsOnly);
    ASSERT_EQ(listsOnlyDialog.ReportTree->topLevelItemCount(), 1);
    EXPECT_EQ(listsOnlyDialog.ReportTree->topLevelItem(0)->text(0), QStringLiteral("読み込まなかったファイル"));
    // Lists count as content: a report without files still has something to tell.
    EXPECT_FALSE(listsOnly.empty());
    report.lists.clear();

    // The same rows under another kind: they have no kind of their own, so they move to the
    // export's headline for what was not carried.
    report.kind = TCommandReport::Export;
    const TCommandReportDialog exportDialog(nullptr, report);
    EXPECT_EQ(exportDialog.ReportTree->topLevelItem(0)->text(0), QStringLiteral("次の内容はファイルに書き出せませんでした"));
}

} // namespace
