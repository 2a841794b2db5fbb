// A survey of 5,000 borings, as a large road or river project holds, made of the public boring exchange files
// repeated: far more XML nodes and inflated bytes than a fixed limit against hostile files once allowed. It saves
// and opens with every boring as it was. Each file is read once and its boring shared by every copy, so the
// survey costs no more than the public files themselves until it is written. A ctest entry of its own.

#include "document/bedimport.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"

#include "bedtestsupport.h"
#include "comparableboring.h"
#include "documenttestsupport.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kBorings = 5000;

} // namespace

TEST(LargeSurvey, FiveThousandPublicBoringsSaveAndOpenWithEveryBoringEqual)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml")));
    const QStringList names = grundora::test::xmlFilesIn(folder);
    ASSERT_FALSE(names.isEmpty());
    const platform::MessageRecorder messages;
    const platform::QuestionRecorder questions;
    std::vector<std::shared_ptr<grundora::TBoring>> imported;
    for (const QString &name : names) {
        auto boring = std::make_shared<grundora::TBoring>();
        ASSERT_TRUE(ImportBedFileIntoBoring(folder.filePath(name), *boring, QString(), QString()))
            << name.toStdString();
        imported.push_back(std::move(boring));
    }
    TGrundoraSettingData survey;
    for (std::size_t i = 0; i < kBorings; ++i)
        survey.data.borings.push_back(imported[i % imported.size()]);

    const std::unique_ptr<QTemporaryDir> scratch = grundora::test::scratchFolder();
    const QString path = scratch->filePath(QStringLiteral("large.gdx"));
    const platform::TFailureReasons reasons;
    ASSERT_TRUE(survey.SaveToFile(path)) << reasons.texts().join(u'\n').toStdString();
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path)) << reasons.texts().join(u'\n').toStdString();
    ASSERT_EQ(opened.data.borings.size(), kBorings);

    std::vector<QString> logs;
    std::vector<QString> samples;
    for (const auto &boring : imported) {
        logs.push_back(grundora::test::comparableLog(boring->log));
        samples.push_back(grundora::test::samplesText(*boring));
    }
    int unequal = 0;
    for (std::size_t i = 0; i < kBorings && unequal < 5; ++i) {
        const grundora::TBoring &reopened = *opened.data.borings[i];
        const std::size_t source = i % imported.size();
        const QString logDifference =
            grundora::test::firstLineDifference(grundora::test::comparableLog(reopened.log), logs[source]);
        const QString samplesDifference =
            grundora::test::firstLineDifference(grundora::test::samplesText(reopened), samples[source]);
        EXPECT_EQ(logDifference, QString()) << "boring " << i << ", " << names[qsizetype(source)].toStdString();
        EXPECT_EQ(samplesDifference, QString()) << "boring " << i << ", " << names[qsizetype(source)].toStdString();
        unequal += !logDifference.isEmpty() || !samplesDifference.isEmpty();
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
    EXPECT_TRUE(questions.questions().isEmpty());
}
