// What the survey document cannot take is told, never lost: a save that its own open would refuse is not written,
// and running out of memory while a survey is opened or saved is a reason like any other, with the document and
// the file on disk as they were.

#include "document/boring.h"
#include "document/grundorasettingdata.h"

#include "documenttestsupport.h"
#include "platform/failurereasons.h"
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
