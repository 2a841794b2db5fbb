/*
 * Exercises the document holder TGrundoraSettingData: saving to and opening from a container file,
 * starting a new document, replacing the hatch set, the list of recent files, the values given to
 * a new boring, pressure text and the warnings a load or save leaves behind. Most tests fill a
 * holder with the survey helpers, send it through a file in a temporary folder and compare the
 * result by field, by container entry or through stateOf. The failure tests take the state before
 * the call and require the same state after it. SaveToFile and LoadFromFile accept a step callback
 * and a job runner, both optional, so several tests repeat one call in place and on a worker
 * thread and expect the same outcome.
 */
#include "document/grundorasettingdata.h"

#include "document/grundorasetting.h"
#include "document/settingcontainer.h"
#include "documenttestsupport.h"
#include "surveybuilder.h"
#include "testenvironment.h"

#include "exchange/bdffile.h"
#include "exchange/zlibstreamthread_p.h"
#include "foundation/errors/errorlist.h"
#include "foundation/errors/offthread.h"
#include "foundation/values/novalue.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The smallest round trip: one chart value, one boring and one sample go through the file, and the
// container is also opened directly to count its entries.
TEST(DocumentHolder, SavedDocumentHasTwoEntriesAndReopensWithPathFirstInRecentList)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.gdx"));
    TGrundoraSettingData saved;
    saved.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    // One boring with one sample gives the reopened document a count to compare at both levels.
    saved.AddBoring()->samples.emplace_back();
    ASSERT_TRUE(saved.SaveToFile(path));
    EXPECT_EQ(saved.fileName, path);
    zandrel::TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    EXPECT_EQ(container.Entries.size(), 2);

    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    EXPECT_EQ(opened.fileName, path);
    // The holder was new, so the path just opened is the whole list: a successful load adds the
    // file by itself.
    EXPECT_EQ(opened.recentFiles, QStringList({path}));
    EXPECT_EQ(opened.chart.pressure_unit.value, zandrel::PressureKiloNewton);
    // An assertion rather than an expectation, because the next line reads element 0 and would run
    // past the end of an empty list.
    ASSERT_EQ(opened.data.borings.size(), 1u);
    EXPECT_EQ(opened.data.borings[0]->samples.size(), 1u);
}

// Each way of spoiling a file is tried with both runners. A load has to return false and leave
// document, unit and recent list as they were, whether it fails at the container, at the XML or
// halfway through the borings.
TEST(DocumentHolder, BadFilesFailAndLeaveTheHolderUntouched)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.gdx"));
    TGrundoraSettingData saved;
    grundora::test::fillSmallSurvey(saved);
    ASSERT_TRUE(saved.SaveToFile(good));
    const QByteArray bytes = grundora::test::readFile(good);
    const QList<QByteArray> entries = grundora::test::containerEntries(good);
    // Entry 0 is the XML text in UTF-16LE and entry 1 the JSON. The cases below spoil entry 0 or
    // leave out entry 1, so both have to be there.
    ASSERT_EQ(entries.size(), 2);
    const QString xml = grundora::test::fromUtf16le(entries[0]);
    // Of the cases below, the one whose text is not well-formed XML expects this message; the
    // others expect a refusal without any message.
    const QString parseFailure = QStringLiteral("XMLファイルの解析に失敗しました");

    const struct
    {
        const char *name;
        std::function<bool(const QString &path)> make; // nothing made: no file
        QStringList messages;
    } cases[] = {
        {"missing", nullptr, {}},
        {"no_container", [&](const QString &path) { return grundora::test::writeFile(path, "not a container"); }, {}},
        {"cut_at_half",
         [&](const QString &path) { return grundora::test::writeFile(path, bytes.left(bytes.size() / 2)); },
         {}},
        {"two_bytes_short", [&](const QString &path) { return grundora::test::writeFile(path, bytes.chopped(2)); }, {}},
        {"one_entry", [&](const QString &path) { return grundora::test::writeContainer(path, {entries[0]}); }, {}},
        {"entry0_not_xml",
         [&](const QString &path) {
             // The closing tag does not match the opening one, so the XML parser itself refuses
             // the text.
             return grundora::test::writeContainer(path, {grundora::test::utf16le("<root></other>"), entries[1]});
         },
         {parseFailure}},
        {"no_root",
         [&](const QString &path) {
             // Both tags are renamed together, so the text stays well-formed. The load has to
             // refuse it for lacking the root element, not for its syntax, and hence without the
             // parser's message.
             QString other = xml;
             other.replace(QStringLiteral("<root>"), QStringLiteral("<other>"));
             other.replace(QStringLiteral("</root>"), QStringLiteral("</other>"));
             return grundora::test::writeContainer(path, {grundora::test::utf16le(other), entries[1]});
         },
         {}},
        {"boring_without_basic_info",
         [&](const QString &path) {
             // Index 1 counts from zero and takes the element out of the second boring. The first
             // boring is still complete, so the load fails after it has already read something,
             // which is where a half-taken document would show.
             const QString cut = grundora::test::withoutElement(xml, QStringLiteral("基礎情報"), 1);
             return grundora::test::writeContainer(path, {grundora::test::utf16le(cut), entries[1]});
         },
         {}},
    };
    // The file's work in place and on a worker thread, as the main window runs it.
    const TFileJobRunner runners[] = {{}, [](const std::function<void()> &job) { zandrel::runOffThread(job); }};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".gdx"));
        // The "missing" case has no maker, so nothing exists at its path when the load runs.
        if (c.make) {
            ASSERT_TRUE(c.make(path));
        }
        for (const TFileJobRunner &runner : runners) {
            SCOPED_TRACE(runner ? "worker thread" : "in place");
            // A new holder for each runner, filled with borings, a unit and a recent file, so that
            // a load that took over any of these before failing would differ from the state taken
            // below.
            TGrundoraSettingData holder;
            grundora::test::fillSmallSurvey(holder);
            holder.chart.pressure_unit.value = zandrel::PressureMegaNewton;
            holder.AddRecentFile(QStringLiteral("/a.gdx"));
            const grundora::test::HolderState before = grundora::test::stateOf(holder);
            // Created inside the loop, so the messages of one run are not counted for the next.
            platform::MessageRecorder messages;
            EXPECT_FALSE(holder.LoadFromFile(path, {}, runner));
            EXPECT_EQ(messages.messages(), c.messages);
            EXPECT_TRUE(grundora::test::stateOf(holder) == before);
        }
    }
}

// The main window saves and opens with the file's work on a worker thread: the same file, the same document.
TEST(DocumentHolder, FileWorkOnAWorkerThreadSavesAndOpensTheSameDocument)
{
    QTemporaryDir folder;
    const TFileJobRunner worker = [](const std::function<void()> &job) { zandrel::runOffThread(job); };
    TGrundoraSettingData saved;
    grundora::test::fillSmallSurvey(saved);
    const QString inPlace = folder.filePath(QStringLiteral("in_place.gdx"));
    const QString aside = folder.filePath(QStringLiteral("aside.gdx"));
    ASSERT_TRUE(saved.SaveToFile(inPlace));
    // The empty braces stand for the step callback, which this call does without; the runner comes
    // after it.
    ASSERT_TRUE(saved.SaveToFile(aside, {}, worker));
    // The name follows the last successful save, here the second one.
    EXPECT_EQ(saved.fileName, aside);
    // The entries are compared and not the files as a whole, since the container's index also
    // holds a timestamp for an entry.
    EXPECT_EQ(grundora::test::containerEntries(aside), grundora::test::containerEntries(inPlace));

    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(aside, {}, worker));
    EXPECT_EQ(opened.fileName, aside);
    TGrundoraSettingData openedInPlace;
    ASSERT_TRUE(openedInPlace.LoadFromFile(aside));
    // Guards the comparison below: two documents that both came back empty would be equal too.
    EXPECT_FALSE(openedInPlace.data.borings.empty());
    const grundora::test::HolderState read = grundora::test::stateOf(opened);
    const grundora::test::HolderState expected = grundora::test::stateOf(openedInPlace);
    // An empty string means that no difference was found; otherwise the failure prints the place
    // where the two texts part.
    EXPECT_EQ(grundora::test::firstEntryDifference(read.xml, expected.xml), QString());
    EXPECT_EQ(read.json, expected.json);

    // A save that cannot write says why on the calling thread and leaves the path as it was.
    const platform::TFailureReasons reasons;
    // in_place.gdx is a regular file by now, so nothing can be created beneath it as if it were a
    // folder, and the write is bound to fail.
    EXPECT_FALSE(saved.SaveToFile(folder.filePath(QStringLiteral("in_place.gdx/x.gdx")), {}, worker));
    EXPECT_FALSE(reasons.texts().isEmpty());
    EXPECT_EQ(saved.fileName, aside);
}

// A process at its limit of threads gets none to compress with: the save compresses where it runs and stores what
// it stores with them, on the calling thread and on the file-work thread alike.
TEST(DocumentHolder, WithoutCompressingThreadsTheSaveStillStoresTheWholeDocument)
{
    QTemporaryDir folder;
    TGrundoraSettingData document;
    ASSERT_TRUE(grundora::test::fillExampleDocument(document, 40, QStringLiteral("B"), 12));
    QByteArray wholeXml;
    QByteArray wholeJson;
    // The reference is taken before any thread is refused, from the call that returns the two
    // entries in memory.
    ASSERT_TRUE(document.SaveToEntries(wholeXml, wholeJson));
    const TFileJobRunner worker = [](const std::function<void()> &job) { zandrel::runOffThread(job); };
    for (const TFileJobRunner &runner : {TFileJobRunner(), worker}) {
        SCOPED_TRACE(runner ? "on the file-work thread" : "in place");
        const QString path = folder.filePath(runner ? QStringLiteral("aside.gdx") : QStringLiteral("in_place.gdx"));
        const platform::TFailureReasons reasons;
        {
            // The refusal holds until the end of this block, so it covers the save and is gone
            // when the file is read back.
            const zandrel::zlibstream::TBackgroundDeflater::TThreadRefusal refusal(0);
            ASSERT_TRUE(document.SaveToFile(path, {}, runner));
        }
        // Compressing without threads is an ordinary way to finish the save, so no failure reason
        // may be left behind.
        EXPECT_EQ(reasons.texts(), QStringList());
        QByteArray savedXml;
        QByteArray savedJson;
        ASSERT_TRUE(ReadSettingEntries(path, savedXml, savedJson));
        // Compared inside EXPECT_TRUE, so a mismatch does not print two whole documents.
        EXPECT_TRUE(savedXml == wholeXml);
        EXPECT_TRUE(savedJson == wholeJson);
    }
}

// The save makes the survey's text boring by boring; what it stores is, byte for byte, the text of the whole
// document's tree, from the empty survey to one whose text goes out in many pieces.
TEST(DocumentHolder, TheSavedEntriesAreThoseOfTheWholeTree)
{
    QTemporaryDir folder;
    // No boring, a single one, and enough of them for the text to leave in several pieces.
    for (const int borings : {0, 1, 40}) {
        SCOPED_TRACE(borings);
        TGrundoraSettingData document;
        ASSERT_TRUE(grundora::test::fillExampleDocument(document, borings, QStringLiteral("B"), 12));
        QByteArray wholeXml;
        QByteArray wholeJson;
        ASSERT_TRUE(document.SaveToEntries(wholeXml, wholeJson));
        const QString path = folder.filePath(QStringLiteral("survey%1.gdx").arg(borings));
        int steps = 0;
        ASSERT_TRUE(document.SaveToFile(path, [&](int, int) { ++steps; }));
        // The number of steps equals the number of borings, so the empty survey reports none.
        EXPECT_EQ(steps, borings);
        QByteArray savedXml;
        QByteArray savedJson;
        ASSERT_TRUE(ReadSettingEntries(path, savedXml, savedJson));
        EXPECT_TRUE(savedXml == wholeXml);
        EXPECT_TRUE(savedJson == wholeJson);
    }
}

// New has to give the same document as an untouched holder into which the default hatch file was
// loaded by hand. The second half removes that file and checks that New still empties the survey
// but keeps the hatch set it had.
TEST(DocumentHolder, NewStartsAnEmptyDocumentWithTheDefaultHatchSet)
{
    // The place in the user's product folder from which New takes the default set. The test puts
    // the shipped file there itself.
    const QString hatchFile =
        QDir(TGrundoraSetting::Instance().GetUserProductFolder()).filePath(QStringLiteral("default.tvhach"));
    // QFile::copy does not create folders, so the target folder has to exist first. It does not
    // overwrite either: a file already at the target would make the next assertion fail.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(hatchFile).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach"), hatchFile));
    // The expected document: default values plus the hatch set, with no survey ever filled in.
    TGrundoraSettingData fresh;
    ASSERT_TRUE(fresh.LoadHatchFile(hatchFile));

    TGrundoraSettingData holder;
    grundora::test::fillSmallSurvey(holder);
    holder.AddRecentFile(QStringLiteral("/a.gdx"));
    holder.New();
    EXPECT_TRUE(holder.fileName.isEmpty());
    // The recent files belong to the user and not to the document, so New leaves them alone.
    EXPECT_EQ(holder.recentFiles, QStringList({"/a.gdx"}));
    EXPECT_TRUE(holder.data.borings.empty());
    const grundora::test::HolderState state = grundora::test::stateOf(holder);
    const grundora::test::HolderState expected = grundora::test::stateOf(fresh);
    EXPECT_EQ(grundora::test::firstEntryDifference(state.xml, expected.xml), QString()) << "default chart, no borings";
    EXPECT_EQ(state.json, expected.json);

    // Without the default file the hatch set stays.
    ASSERT_TRUE(QFile::remove(hatchFile));
    // Filled again, because the first New emptied the holder and a second one would otherwise have
    // nothing to remove.
    grundora::test::fillSmallSurvey(holder);
    // Of the state, the JSON entry alone is kept for comparison: the borings are about to go, so
    // the XML is expected to change.
    const QByteArray kept = grundora::test::stateOf(holder).json;
    platform::MessageRecorder messages;
    holder.New();
    EXPECT_TRUE(holder.data.borings.empty());
    EXPECT_EQ(grundora::test::stateOf(holder).json, kept);
}

// The hatch load of the commands names the set it replaced, and nothing where the file holds the very set held.
TEST(DocumentHolder, AHatchFileNamesTheSetItReplacesUnlessItIsTheSameSet)
{
    const QString shipped = QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach");
    const QString other = QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default_e.tvhach");
    const struct
    {
        const char *name;
        QString file;
        // The number of warnings expected from the replacement.
        int rows;
    } cases[] = {{"the_same_set", shipped, 0}, {"another_set", other, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGrundoraSettingData holder;
        // Both cases start from the shipped set, so the first one replaces it with itself.
        ASSERT_TRUE(holder.LoadHatchFile(shipped));
        // The capture begins after the first load, so what is counted comes from
        // ReplaceHatchFromFile.
        const zandrel::TErrorCapture report;
        ASSERT_TRUE(holder.ReplaceHatchFromFile(c.file));
        EXPECT_EQ(report.warnings().size(), c.rows) << report.warnings().join(u'\n').toStdString();
    }
}

// The callback receives the borings done so far and their total. Saving and loading must report
// the same sequence, a failing load stops it at the last good boring, and a document without
// borings does not call it.
TEST(DocumentHolder, LoadAndSaveTakeOneStepPerBoring)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("steps.gdx"));
    TGrundoraSettingData saved;
    for (int i = 0; i < 3; ++i)
        saved.AddBoring();
    std::vector<std::pair<int, int>> steps;
    const auto record = [&](int done, int total) { steps.emplace_back(done, total); };
    // The first number counts from 1 and reaches the total: three borings give 1, 2 and 3 of 3.
    const std::vector<std::pair<int, int>> all{{1, 3}, {2, 3}, {3, 3}};
    ASSERT_TRUE(saved.SaveToFile(path, record));
    EXPECT_EQ(steps, all);

    steps.clear();
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path, record));
    EXPECT_EQ(steps, all);
    EXPECT_EQ(opened.data.borings.size(), 3u);

    // The second boring fails: one step, then nothing is taken.
    const QList<QByteArray> entries = grundora::test::containerEntries(path);
    ASSERT_EQ(entries.size(), 2);
    const QString broken =
        grundora::test::withoutElement(grundora::test::fromUtf16le(entries[0]), QStringLiteral("基礎情報"), 1);
    ASSERT_TRUE(grundora::test::writeContainer(path, {grundora::test::utf16le(broken), entries[1]}));
    steps.clear();
    // The holder still has the three borings of the good load, so a failed load that emptied it
    // would be noticed.
    const grundora::test::HolderState before = grundora::test::stateOf(opened);
    EXPECT_FALSE(opened.LoadFromFile(path, record));
    // The step comes after a boring has been read: the first is reported as 1 of 3, and the second
    // fails before its own step.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(grundora::test::stateOf(opened) == before);

    steps.clear();
    TGrundoraSettingData empty;
    // This overwrites the broken container, so the load that follows reads a valid file without
    // borings.
    ASSERT_TRUE(empty.SaveToFile(path, record));
    ASSERT_TRUE(empty.LoadFromFile(path, record));
    EXPECT_TRUE(steps.empty()) << "no boring, no step";
}

// The newest file stands first, a file added again moves up instead of appearing twice, and the
// list ends at twenty.
TEST(DocumentHolder, RecentFilesMoveToTheTopAndKeepTwenty)
{
    TGrundoraSettingData holder;
    for (int i = 0; i < 21; ++i)
        holder.AddRecentFile(QStringLiteral("/f%1.gdx").arg(i));
    // Files f0 to f20 make 21 entries. The oldest, f0, falls off the end, which leaves f20 first
    // and f1 last.
    ASSERT_EQ(holder.recentFiles.size(), 20);
    EXPECT_EQ(holder.recentFiles.first(), "/f20.gdx");
    EXPECT_EQ(holder.recentFiles.last(), "/f1.gdx");
    // Already in the list, so it moves to the top and the size stays 20.
    holder.AddRecentFile(QStringLiteral("/f5.gdx"));
    EXPECT_EQ(holder.recentFiles.first(), "/f5.gdx");
    EXPECT_EQ(holder.recentFiles.size(), 20);
    // Paths are compared with regard to case: /F5.gdx is a new entry above /f5.gdx and does not
    // replace it.
    holder.AddRecentFile(QStringLiteral("/F5.gdx"));
    EXPECT_EQ(holder.recentFiles.mid(0, 2), QStringList({"/F5.gdx", "/f5.gdx"}));
}

TEST(DocumentHolder, AddBoringCopiesSurveyValuesFromTheFirstBoring)
{
    TGrundoraSettingData holder;
    auto first = holder.AddBoring();
    // The first boring has no other to copy from and starts empty.
    EXPECT_TRUE(first->log.info.surveyName.isEmpty());
    first->log.info.surveyName = QStringLiteral("調査");
    first->log.info.heightDatum = QStringLiteral("T.P.");
    first->log.info.tpCorrection.SetDouble(1.5);
    // The second boring gets a different name, which tells apart a copy from the first boring and
    // a copy from the one before: the third must get the first one's.
    holder.AddBoring()->log.info.surveyName = QStringLiteral("other");
    auto third = holder.AddBoring();
    EXPECT_EQ(third->log.info.surveyName, "調査");
    EXPECT_EQ(third->log.info.heightDatum, "T.P.");
    EXPECT_EQ(third->log.info.tpCorrection, first->log.info.tpCorrection);
}

// Pressures are held in kN/m2 and converted for text: in MN/m2 they are divided by 1000 and shown
// with three decimals, in kN/m2 they are shown as whole numbers.
TEST(DocumentHolder, PressureTextInBothUnits)
{
    TGrundoraSettingData holder;
    holder.chart.pressure_unit.value = zandrel::PressureMegaNewton;
    EXPECT_EQ(holder.PressureToText(2500), "2.500");
    // 12.6 kN/m2 is 0.0126 MN/m2, rounded to three decimals.
    EXPECT_EQ(holder.PressureToText(12.6), "0.013");
    // Zero is written without decimals in either unit.
    EXPECT_EQ(holder.PressureToText(0), "0");
    EXPECT_EQ(holder.TextToPressure("1.5"), 1500);
    EXPECT_EQ(holder.TextToPressure(""), zandrel::NoValueDouble);
    // A number that is finite in MN/m2 but not in kN/m2 is no pressure.
    EXPECT_EQ(holder.TextToPressure("1e308"), zandrel::NoValueDouble);
    // Times 1000 this passes the range of a double on the negative side, and it has to end as the
    // empty value too, not as an infinity.
    EXPECT_EQ(holder.TextToPressure("-1e308"), zandrel::NoValueDouble);
    holder.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    EXPECT_EQ(holder.PressureToText(2500), "2500");
    EXPECT_EQ(holder.PressureToText(12.6), "13");
    EXPECT_EQ(holder.PressureToText(0), "0");
    EXPECT_EQ(holder.PressureToText(zandrel::NoValueDouble), "");
    // Rounding belongs to the display: typed text keeps its fraction, although 1.5 would be shown
    // as a whole number.
    EXPECT_EQ(holder.TextToPressure("1.5"), 1.5);
}

TEST(DocumentHolder, LastSettingKeepsRecentListInOrder)
{
    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so the save has to create it.
    const QString path = folder.filePath(QStringLiteral("sub/last_setting.dat"));
    TGrundoraSettingData saved;
    // Appended directly, because AddRecentFile puts the newest first and would turn the order
    // round.
    for (int i = 0; i < 20; ++i)
        saved.recentFiles.append(QStringLiteral("/f%1.gdx").arg(i));
    ASSERT_TRUE(saved.SaveLastSetting(path, true));
    TGrundoraSettingData read;
    ASSERT_TRUE(read.LoadLastSetting(path, true));
    EXPECT_EQ(read.recentFiles, saved.recentFiles);

    // Saved with false, the file carries no recent list. Loading it with true then finds none and
    // must keep the list the holder has instead of clearing it.
    ASSERT_TRUE(saved.SaveLastSetting(path, false));
    TGrundoraSettingData kept;
    kept.recentFiles = {QStringLiteral("/keep.gdx")};
    ASSERT_TRUE(kept.LoadLastSetting(path, true));
    EXPECT_EQ(kept.recentFiles, QStringList({"/keep.gdx"}));

    TGrundoraSettingData missing;
    // A file that is not there is reported by the return value.
    EXPECT_FALSE(missing.LoadLastSetting(folder.filePath(QStringLiteral("none.dat")), true));
}

// Open and save own their messages: what the exchange readers skip reaches the command that opened the file, and a
// message left from before is not taken for one of theirs.
TEST(DocumentHolder, OpenAndSaveHoldTheirOwnMessages)
{
    TGrundoraSettingData saved;
    saved.AddBoring()->log.info.boringName = QStringLiteral("B-1");
    QByteArray xmlEntry;
    QByteArray jsonEntry;
    ASSERT_TRUE(saved.SaveToEntries(xmlEntry, jsonEntry));
    // A colour tone without its name, at 2.50 m, which the reader skips.
    QString xml = grundora::test::fromUtf16le(xmlEntry);
    const QString emptyCore = QStringLiteral("<コア情報 />");
    // Makes sure that there is an empty element to replace; without it indexOf would give -1 and
    // the replacement would have no valid position.
    ASSERT_TRUE(xml.contains(emptyCore));
    xml.replace(xml.indexOf(emptyCore), emptyCore.size(),
                QStringLiteral("<コア情報><色調><色調_下端深度>2.50</色調_下端深度></色調></コア情報>"));
    const QByteArray skipping = grundora::test::utf16le(xml);
    const QString skipped = QStringLiteral("色調を読み飛ばしました");

    const struct
    {
        const char *name;
        std::function<bool()> run;
        // The warnings expected from the run itself, without the one planted before it.
        QStringList warnings;
    } cases[] = {
        {"open",
         [&] {
             TGrundoraSettingData opened;
             return opened.LoadFromEntries(skipping, jsonEntry, QStringLiteral("/s.gdx"));
         },
         {skipped}},
        {"save", [&] { return saved.SaveToEntries(xmlEntry, jsonEntry); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            const zandrel::TErrorCapture capture;
            // A warning from before the run. It must not appear in the capture afterwards, neither
            // beside the warnings of an open nor after a save that has none.
            zandrel::AddWarning(QStringLiteral("前の警告"));
            ASSERT_TRUE(c.run());
            EXPECT_EQ(capture.warnings(), c.warnings);
        }
        // A command's scope receives them.
        zandrel::TErrorLists received;
        {
            zandrel::TErrorScope command;
            ASSERT_TRUE(c.run());
            // The lists are taken out while the scope still exists and are examined after it has
            // ended.
            received = command.take();
        }
        QStringList messages;
        for (const zandrel::TErrorObject &entry : received.warnings)
            messages << entry.message;
        EXPECT_EQ(messages, c.warnings);
        if (!received.warnings.empty()) {
            // The warning carries the depth of the skipped tone as it was written in the XML, so
            // the user can find the place.
            EXPECT_EQ(received.warnings.front().depth, QStringLiteral("2.50"));
        }
    }
}
