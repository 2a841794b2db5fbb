// Opening a survey file reads its borings while the file is parsed: the document, the borings, the messages and
// the steps are what a reading of the whole tree gives, in place and on a worker thread as the main window runs it.

#include "document/bedimport.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"

#include "bedtestsupport.h"
#include "comparableboring.h"
#include "documenttestsupport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/errors/offthread.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "surveybuilder.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Steps = std::vector<std::pair<int, int>>;

// Hands the open's job to runOffThread, so the borings are read away from the thread that runs the
// test.
const TFileJobRunner kWorker = [](const std::function<void()> &job) { zandrel::runOffThread(job); };

struct Runner
{
    const char *label;
    TFileJobRunner run;
};
// An empty runner leaves the reading on the calling thread. Both entries go through the same
// checks, so a difference between the two ways shows under its label.
const Runner kRunners[] = {{"in place", {}}, {"worker thread", kWorker}};

// What an open said and left.
struct Opened
{
    bool loaded = false;
    QStringList reasons;
    QStringList messages;
    QStringList errors;
    QStringList warnings;
};

// Runs one open with its own recorders around it. They are set up before the call so that whatever
// the open says lands in them, and their texts are copied out before they go. Two opens, each run
// through here, can then be compared without one's messages mixing with the other's.
template <typename Open>
Opened openWith(Open open)
{
    Opened result;
    const platform::TFailureReasons reasons;
    const platform::MessageRecorder messages;
    const zandrel::TErrorCapture entries;
    result.loaded = open();
    result.reasons = reasons.texts();
    result.messages = messages.messages();
    result.errors = entries.errors();
    result.warnings = entries.warnings();
    return result;
}

// Uses EXPECT throughout, so one run reports every field in which the two opens differ. The order
// of the texts counts too, since whole lists are compared.
void expectSameOpen(const Opened &streamed, const Opened &tree)
{
    EXPECT_EQ(streamed.loaded, tree.loaded);
    EXPECT_EQ(streamed.reasons, tree.reasons);
    EXPECT_EQ(streamed.messages, tree.messages);
    EXPECT_EQ(streamed.errors, tree.errors);
    EXPECT_EQ(streamed.warnings, tree.warnings);
}

// An example survey of borings borings (depth 3 m) saved as name in a folder of its own, with its two entries.
struct SavedSurvey
{
    // Owns the folder that path lies in, so the struct has to be kept for as long as the file is
    // used.
    std::unique_ptr<QTemporaryDir> scratch = grundora::test::scratchFolder();
    QString path;
    // The container's entries in the order LoadFromEntries takes them: first the UTF-16
    // little-endian XML, then the JSON.
    QList<QByteArray> entries;
};

// A function that returns a value cannot use ASSERT, so a failure here is recorded but does not
// stop the test. Callers check the number of entries themselves before they index into them.
SavedSurvey savedExampleSurvey(int borings, const QString &name)
{
    SavedSurvey file;
    TGrundoraSettingData saved;
    saved.data = grundora::test::exampleSurvey(borings, QStringLiteral("A"), 3);
    file.path = file.scratch->filePath(name);
    EXPECT_TRUE(saved.SaveToFile(file.path));
    file.entries = grundora::test::containerEntries(file.path);
    EXPECT_EQ(file.entries.size(), 2);
    return file;
}

} // namespace

// Imports each public file as one boring of a single survey, saves that survey, and reads it once
// from its entries. That reading is the yardstick for a streamed open of the same file with each
// runner.
TEST(StreamedOpen, EveryPublicBoringOpensAsTheTreeOpenGivesIt)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"));
    const QStringList names = grundora::test::xmlFilesIn(folder);
    const platform::MessageRecorder importMessages;
    const platform::QuestionRecorder questions;
    TGrundoraSettingData survey;
    for (const QString &name : names) {
        zandrel::ClearErrors();
        ASSERT_TRUE(ImportBedFileIntoBoring(folder.filePath(name), *survey.AddBoring(), QString(), QString()))
            << name.toStdString();
    }
    const std::unique_ptr<QTemporaryDir> scratch = grundora::test::scratchFolder();
    const QString path = scratch->filePath(QStringLiteral("public.gdx"));
    ASSERT_TRUE(survey.SaveToFile(path));
    const QList<QByteArray> entries = grundora::test::containerEntries(path);
    ASSERT_EQ(entries.size(), 2);

    // The reading of the whole tree is made once, outside the runner loop, because both runners
    // are measured against it.
    TGrundoraSettingData tree;
    const Opened treeOpen = openWith([&] { return tree.LoadFromEntries(entries[0], entries[1], path); });
    ASSERT_TRUE(treeOpen.loaded);
    // One boring per imported file, in the order of names. The loop below relies on this when it
    // labels boring i with names[i].
    ASSERT_EQ(tree.data.borings.size(), std::size_t(names.size()));
    // The opened documents are compared by what they save again. Saving the tree's document here
    // gives the expected entries for both runners.
    QByteArray treeSaved[2];
    ASSERT_TRUE(tree.SaveToEntries(treeSaved[0], treeSaved[1]));

    for (const Runner &runner : kRunners) {
        SCOPED_TRACE(runner.label);
        TGrundoraSettingData streamed;
        Steps steps;
        bool stepOffThread = false;
        // The callback captures by reference, so even a copy of it adds to these same steps. The
        // flag latches: one step off the application's thread keeps it true whatever thread later
        // steps come on.
        const auto step = [&](int done, int total) {
            steps.emplace_back(done, total);
            stepOffThread = stepOffThread || QThread::currentThread() != qApp->thread();
        };
        const Opened streamedOpen = openWith([&] { return streamed.LoadFromFile(path, step, runner.run); });
        expectSameOpen(streamedOpen, treeOpen);
        ASSERT_EQ(streamed.data.borings.size(), tree.data.borings.size());
        // Going boring by boring names the source file and the first line that differs, which a
        // comparison of the whole saved XML could not do as clearly.
        for (std::size_t i = 0; i < tree.data.borings.size(); ++i) {
            SCOPED_TRACE(names[qsizetype(i)].toStdString());
            const grundora::TBoring &read = *streamed.data.borings[i];
            const grundora::TBoring &expected = *tree.data.borings[i];
            EXPECT_EQ(grundora::test::firstLineDifference(grundora::test::comparableLog(read.log),
                                                         grundora::test::comparableLog(expected.log)),
                      QString());
            EXPECT_EQ(grundora::test::firstLineDifference(grundora::test::samplesText(read),
                                                         grundora::test::samplesText(expected)),
                      QString());
        }
        // Catches differences outside the logs and samples compared above, such as settings held
        // beside the borings.
        QByteArray saved[2];
        ASSERT_TRUE(streamed.SaveToEntries(saved[0], saved[1]));
        EXPECT_EQ(grundora::test::firstEntryDifference(saved[0], treeSaved[0]), QString());
        EXPECT_EQ(saved[1], treeSaved[1]);
        // A step per boring, on this thread.
        Steps expectedSteps;
        // With three files the steps are {1, 3}, {2, 3}, {3, 3}: the count starts at one, rises in
        // file order, and the total is known from the first step.
        for (int i = 1; i <= int(names.size()); ++i)
            expectedSteps.emplace_back(i, int(names.size()));
        EXPECT_EQ(steps, expectedSteps);
        EXPECT_FALSE(stepOffThread);
    }
}

// A boring in the middle that cannot be read fails the open for the same reason as a reading of the tree, and the
// document stays as it was.
TEST(StreamedOpen, AFailingBoringInTheMiddleLeavesTheDocumentAsItWas)
{
    const SavedSurvey file = savedExampleSurvey(5, QStringLiteral("broken.gdx"));
    const QString &path = file.path;
    const QList<QByteArray> &entries = file.entries;
    ASSERT_EQ(entries.size(), 2);
    // The occurrence is counted from zero, so 2 takes the element out of the third boring, which
    // the expected reason calls 3番目. The text is turned back into UTF-16 because the entry is
    // stored that way.
    const QByteArray broken = grundora::test::utf16le(
        grundora::test::withoutElement(grundora::test::fromUtf16le(entries[0]), QStringLiteral("コア情報"), 2));
    // The file gets the same broken bytes that the tree open is given directly, so both opens meet
    // the same fault.
    ASSERT_TRUE(grundora::test::writeContainer(path, {broken, entries[1]}));

    TGrundoraSettingData tree;
    const Opened treeOpen = openWith([&] { return tree.LoadFromEntries(broken, entries[1], path); });
    ASSERT_FALSE(treeOpen.loaded);
    EXPECT_TRUE(treeOpen.reasons.contains(QStringLiteral("3番目の孔（要素boring）を読み込めません")))
        << treeOpen.reasons.join(u'\n').toStdString();

    for (const Runner &runner : kRunners) {
        SCOPED_TRACE(runner.label);
        TGrundoraSettingData holder;
        // The holder starts with a survey and a recent file of its own. An open that replaced part
        // of it before failing would then change the state compared below; an empty holder could
        // hide that.
        grundora::test::fillSmallSurvey(holder);
        holder.AddRecentFile(QStringLiteral("/a.gdx"));
        const grundora::test::HolderState before = grundora::test::stateOf(holder);
        Steps steps;
        const Opened streamedOpen = openWith([&] {
            return holder.LoadFromFile(path, [&](int done, int total) { steps.emplace_back(done, total); },
                                       runner.run);
        });
        expectSameOpen(streamedOpen, treeOpen);
        EXPECT_TRUE(grundora::test::stateOf(holder) == before);
        // Two borings are read and reported before the third fails. The failing one gives no step,
        // and neither do the two after it.
        EXPECT_EQ(steps, (Steps{{1, 5}, {2, 5}}));
    }
}

// Files edited by hand, with borings where the tree open does not look or with elements it reads first: the
// streamed open reads what the tree open reads, and fails for the same reasons.
TEST(StreamedOpen, HandEditedFilesOpenOrFailAsTheTreeOpenDoes)
{
    const SavedSurvey file = savedExampleSurvey(2, QStringLiteral("edited.gdx"));
    const QString &path = file.path;
    const QList<QByteArray> &entries = file.entries;
    ASSERT_EQ(entries.size(), 2);
    const QString text = grundora::test::fromUtf16le(entries[0]);
    // The edits below replace every occurrence of a text, so these tags must each stand exactly
    // once for a case to change just one place.
    ASSERT_EQ(text.count(QStringLiteral("<borings>")), 1);
    ASSERT_EQ(text.count(QStringLiteral("</borings>")), 1);
    ASSERT_EQ(text.count(QStringLiteral("</root>")), 1);

    // Only the first borings list of the first data in the first root counts. An empty list put
    // first therefore gives 0 borings although the full one follows, and a second list, data or
    // root adds nothing to the 2. Where loads is false, borings is 0 because the new document
    // stays empty.
    const struct
    {
        const char *label;
        const char *from;
        const char *to;
        bool loads;
        std::size_t borings;
    } cases[] = {
        {"a_second_borings_list", "</borings>", "</borings><borings><boring/></borings>", true, 2},
        {"a_second_data", "</root>", "<data><borings><boring/></borings></data></root>", true, 2},
        {"a_second_root", "</root>", "</root><root><data><borings><boring/></borings></data></root>", true, 2},
        {"an_empty_borings_list_first", "<borings>", "<borings/><borings>", true, 0},
        {"a_boring_that_cannot_be_read_first", "<borings>", "<borings><boring/>", false, 0},
        {"boring_elements_elsewhere", "<borings>", "<boring/><borings>", true, 2},
        {"no_root", "root>", "rooot>", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString edited = text;
        // Text just inserted is not searched again, so a replacement may contain what it replaces.
        // For no_root the pattern matches the opening and the closing tag alike, which keeps the
        // XML well formed under another name.
        edited.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        const QByteArray entry = grundora::test::utf16le(edited);
        ASSERT_TRUE(grundora::test::writeContainer(path, {entry, entries[1]}));
        TGrundoraSettingData tree;
        const Opened treeOpen = openWith([&] { return tree.LoadFromEntries(entry, entries[1], path); });
        EXPECT_EQ(treeOpen.loaded, c.loads) << treeOpen.reasons.join(u'\n').toStdString();
        TGrundoraSettingData streamed;
        const Opened streamedOpen = openWith([&] { return streamed.LoadFromFile(path); });
        expectSameOpen(streamedOpen, treeOpen);
        EXPECT_EQ(streamed.data.borings.size(), c.borings);
        // The parts are compared one at a time so that a failure tells which of them differs.
        const grundora::test::HolderState read = grundora::test::stateOf(streamed);
        const grundora::test::HolderState expected = grundora::test::stateOf(tree);
        EXPECT_EQ(read.fileName, expected.fileName);
        EXPECT_EQ(grundora::test::firstEntryDifference(read.xml, expected.xml), QString());
        EXPECT_EQ(read.json, expected.json);
    }
}

// Running out of memory while the borings are read on a worker leaves the document as it was and says why.
TEST(StreamedOpen, RunningOutOfMemoryOnAWorkerLeavesTheDocumentAsItWas)
{
    const SavedSurvey file = savedExampleSurvey(4, QStringLiteral("short.gdx"));
    const QString &path = file.path;
    TGrundoraSettingData holder;
    grundora::test::fillSmallSurvey(holder);
    const grundora::test::HolderState before = grundora::test::stateOf(holder);
    const Opened opened = openWith([&] {
        return holder.LoadFromFile(
            path,
            [](int done, int) {
                // Throwing from the step callback stands in for a real shortage, at a fixed point:
                // two of the four borings are already read. The exception must end as a failed
                // open with a reason and must not reach the test.
                if (done == 2)
                    throw std::bad_alloc();
            },
            kWorker);
    });
    EXPECT_FALSE(opened.loaded);
    EXPECT_EQ(opened.reasons, QStringList{QStringLiteral("メモリが足りません")});
    EXPECT_TRUE(grundora::test::stateOf(holder) == before);
}
