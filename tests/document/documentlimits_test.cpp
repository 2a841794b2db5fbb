// What the survey document cannot take is told, never lost: a save that its own open would refuse is not written,
// and running out of memory while a survey is opened or saved is a reason like any other, with the document and
// the file on disk as they were.

#include "document/boring.h"
#include "document/grundorasettingdata.h"

#include "documenttestsupport.h"
#include "exchange/bdffile.h"
#include "platform/failurereasons.h"
#include "platform/memoryshortage.h"
#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <new>

namespace {

const QString kMemoryShortage = QStringLiteral("メモリが足りません");

// A step that runs out of memory at the second boring.
const grundora::TBoringStep kFailingAtSecondBoring = [](int done, int) {
    if (done == 2)
        throw std::bad_alloc();
};

// Text of length characters that compresses about as little as a survey's does.
QString variedText(qsizetype length)
{
    QString varied;
    varied.reserve(length + 8);
    for (qint64 i = 0; varied.size() < length; ++i)
        varied += QString::number(i * 7919 % 1000003);
    varied.truncate(length);
    return varied;
}

} // namespace

// A name of megabytes of one letter compresses beyond the ratio the open accepts; the same length of text that
// varies saves and opens.
TEST(DocumentLimits, ASurveyItsOpenWouldRefuseIsNotWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("survey.gdx"));
    TGrundoraSettingData earlier;
    grundora::test::fillSmallSurvey(earlier);
    ASSERT_TRUE(earlier.SaveToFile(path));
    const QByteArray onDisk = grundora::test::readFile(path);

    constexpr qsizetype kLength = 3 << 20;
    TGrundoraSettingData repetitive;
    repetitive.AddBoring()->log.info.surveyName = QString(kLength, QChar(u'ア'));
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(repetitive.SaveToFile(path));
        EXPECT_EQ(reasons.texts(),
                  QStringList{QStringLiteral("データの圧縮率が高すぎるため、保存すると開けなくなります")});
    }
    EXPECT_EQ(grundora::test::readFile(path), onDisk);
    EXPECT_TRUE(repetitive.fileName.isEmpty());

    QString varied;
    varied.reserve(kLength + 8);
    for (qint64 i = 0; varied.size() < kLength; ++i)
        varied += QString::number(i * 7919 % 1000003);
    TGrundoraSettingData large;
    large.AddBoring()->log.info.surveyName = varied;
    ASSERT_TRUE(large.SaveToFile(path));
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    ASSERT_EQ(opened.data.borings.size(), 1u);
    EXPECT_TRUE(opened.data.borings[0]->log.info.surveyName == varied);
}

TEST(DocumentLimits, RunningOutOfMemoryLeavesTheDocumentAndTheFileAsTheyWere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("survey.gdx"));
    TGrundoraSettingData saved;
    grundora::test::fillSmallSurvey(saved);
    ASSERT_TRUE(saved.SaveToFile(path));
    const QByteArray onDisk = grundora::test::readFile(path);

    TGrundoraSettingData holder;
    holder.AddBoring()->log.info.boringName = QStringLiteral("own");
    holder.AddRecentFile(QStringLiteral("/a.gdx"));
    const grundora::test::HolderState before = grundora::test::stateOf(holder);
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(holder.LoadFromFile(path, kFailingAtSecondBoring));
        EXPECT_EQ(reasons.texts(), QStringList{kMemoryShortage});
    }
    EXPECT_TRUE(grundora::test::stateOf(holder) == before);

    saved.data.borings[0]->log.info.boringName = QStringLiteral("changed");
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(saved.SaveToFile(path, kFailingAtSecondBoring));
        EXPECT_EQ(reasons.texts(), QStringList{kMemoryShortage});
    }
    EXPECT_EQ(grundora::test::readFile(path), onDisk);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("survey.gdx")});
}

// What a machine saves, it opens. Under the memory of a machine whose limit lies between two surveys, the smaller
// saves and opens; the larger is refused by the save, the file on disk as it was, with the reason its open on
// that machine gives.
TEST(DocumentLimits, ASurveySavedUnderAMemoryLimitOpensUnderIt)
{
    using zandrel::TBdfFile;
    constexpr qint64 kLimit = qint64(20) << 20; // bytes of the survey's text, two a character
    const qint64 machine = TBdfFile::kWorkingMemory + TBdfFile::kMemoryPerInflatedByte * kLimit;
    ASSERT_EQ(TBdfFile::memoryInflateLimit(machine, 0), kLimit);
    QTemporaryDir folder;
    const QString smallPath = folder.filePath(QStringLiteral("small.gdx"));
    const QString largePath = folder.filePath(QStringLiteral("large.gdx"));
    TGrundoraSettingData small;
    small.AddBoring()->log.info.surveyName = variedText(9 << 20);
    TGrundoraSettingData large;
    large.AddBoring()->log.info.surveyName = variedText(11 << 20);
    ASSERT_TRUE(large.SaveToFile(largePath)); // on this machine
    const QByteArray largeOnDisk = grundora::test::readFile(largePath);

    const platform::TUsableMemoryScope smallMachine(machine);
    ASSERT_TRUE(small.SaveToFile(smallPath));
    TGrundoraSettingData opened;
    EXPECT_TRUE(opened.LoadFromFile(smallPath));
    QStringList saveReasons;
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(large.SaveToFile(largePath));
        saveReasons = reasons.texts();
    }
    EXPECT_EQ(saveReasons, QStringList{kMemoryShortage});
    EXPECT_EQ(grundora::test::readFile(largePath), largeOnDisk);
    const platform::TFailureReasons reasons;
    TGrundoraSettingData refused;
    EXPECT_FALSE(refused.LoadFromFile(largePath));
    EXPECT_EQ(reasons.texts(), saveReasons);
}

// A survey that opened opens again on the same machine, in its place and after 新規作成: what the program holds
// beyond what it held before the survey (the survey, the memory the heap keeps from it) is what the open replaces
// or takes again, not memory it lacks. The save between counts the same.
TEST(DocumentLimits, ASurveyThatOpenedOpensAgainInItsPlace)
{
    using zandrel::TBdfFile;
    constexpr qint64 kLimit = qint64(20) << 20; // bytes of the survey's text, two a character
    constexpr qint64 kBeforeTheSurvey = qint64(100) << 20;
    const qint64 machine = kBeforeTheSurvey + TBdfFile::kWorkingMemory + TBdfFile::kMemoryPerInflatedByte * kLimit;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("survey.gdx"));
    const QString surveyName = variedText(9 << 20);
    {
        TGrundoraSettingData made;
        made.AddBoring()->log.info.surveyName = surveyName;
        ASSERT_TRUE(made.SaveToFile(path));
    }
    TGrundoraSettingData holder;
    {
        const platform::TUsableMemoryScope beforeTheSurvey(machine, kBeforeTheSurvey);
        ASSERT_TRUE(holder.LoadFromFile(path));
    }
    // The open's peak stays with the heap.
    const platform::TUsableMemoryScope holdingIt(machine, kBeforeTheSurvey + 2 * kLimit, kBeforeTheSurvey);
    const platform::TFailureReasons reasons;
    EXPECT_TRUE(holder.SaveToFile(path));
    EXPECT_TRUE(holder.LoadFromFile(path));
    holder.New();
    EXPECT_TRUE(holder.LoadFromFile(path));
    EXPECT_EQ(reasons.texts(), QStringList());
    ASSERT_EQ(holder.data.borings.size(), 1u);
    EXPECT_TRUE(holder.data.borings[0]->log.info.surveyName == surveyName);
}

// The example survey of 5,000 borings (about 560 MB of text) opens, and so saves, on a laptop of 8 GiB and under
// an address-space limit of 6 GiB; a machine of 2 GiB still opens a survey of 300 borings (about 34 MB). The
// program holding some 300 MiB when it opens them.
TEST(DocumentLimits, TheMemoryLimitLetsAMachineOpenWhatItHolds)
{
    using zandrel::TBdfFile;
    constexpr qint64 kGiB = qint64(1) << 30;
    constexpr qint64 kInUse = qint64(300) << 20;
    EXPECT_GE(TBdfFile::memoryInflateLimit(8 * kGiB, kInUse), 600'000'000);
    EXPECT_GE(TBdfFile::memoryInflateLimit(6 * kGiB, kInUse), 600'000'000);
    EXPECT_GE(TBdfFile::memoryInflateLimit(2 * kGiB, kInUse), 40'000'000);
    // With too little to tell or none at all, a survey of a hundred borings still opens.
    EXPECT_GE(TBdfFile::memoryInflateLimit(0, 0), 12'000'000);
}

// The allowance follows what the program has in use, not a fixed figure. The example survey of 1,000 borings (a
// file of 4.9 MiB, 112 MB of text) was refused under every address-space limit up to 1,000 MiB, 1 GiB being kept
// for the program whatever it held; it opens where its open fits beside what the program holds (some 80 MiB of
// address space in a program without windows), and is refused where it does not, as before.
TEST(DocumentLimits, TheAllowanceFollowsWhatTheProgramHasInUse)
{
    using zandrel::TBdfFile;
    constexpr qint64 kMiB = qint64(1) << 20;
    constexpr qint64 kSurveyText = 112'081'778;
    const struct
    {
        qint64 limitMiB;
        qint64 inUseMiB;
        bool fits;
    } cases[] = {
        {1000, 80, true}, {600, 80, true}, {400, 80, true}, {350, 80, false},
        {300, 80, false}, {1200, 1000, false}, {1200, 700, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limitMiB << " MiB, " << c.inUseMiB << " in use");
        const qint64 allowance = TBdfFile::memoryInflateLimit(c.limitMiB * kMiB, c.inUseMiB * kMiB);
        EXPECT_EQ(allowance >= kSurveyText, c.fits) << allowance;
        // What the open needs, and what the program needs beside it, always fit the limit together.
        if (allowance > TBdfFile::kMinimumInflateLimit) {
            EXPECT_LE(c.inUseMiB * kMiB + TBdfFile::kWorkingMemory + TBdfFile::kMemoryPerInflatedByte * allowance,
                      c.limitMiB * kMiB);
        }
    }
}
