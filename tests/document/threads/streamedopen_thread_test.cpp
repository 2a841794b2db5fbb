// A survey opened on a worker thread, as the main window opens it: the borings are read on the worker while the
// file is parsed, and the steps come back to the calling thread. Kept in an executable of its own, small enough to
// run under the thread sanitizer too.

#include "document/grundorasettingdata.h"

#include "foundation/errors/offthread.h"
#include "surveybuilder.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

const TFileJobRunner kWorker = [](const std::function<void()> &job) { zandrel::runOffThread(job); };

QByteArray savedXml(const TGrundoraSettingData &holder)
{
    QByteArray xml;
    QByteArray json;
    EXPECT_TRUE(holder.SaveToEntries(xml, json));
    return xml;
}

struct SurveyFile
{
    std::unique_ptr<QTemporaryDir> scratch = std::make_unique<QTemporaryDir>();
    QString path;
    QByteArray xml;
};

SurveyFile savedSurvey(int borings)
{
    SurveyFile file;
    TGrundoraSettingData saved;
    saved.data = grundora::test::exampleSurvey(borings, QStringLiteral("T"), 6);
    file.path = file.scratch->filePath(QStringLiteral("threads.gdx"));
    EXPECT_TRUE(saved.SaveToFile(file.path));
    file.xml = savedXml(saved);
    return file;
}

} // namespace

TEST(StreamedOpenThreads, AnOpenOnAWorkerGivesEveryBoringAndItsStepsOnTheCallingThread)
{
    constexpr int kBorings = 12;
    const SurveyFile file = savedSurvey(kBorings);
    TGrundoraSettingData opened;
    std::vector<std::pair<int, int>> steps;
    bool stepsOnCaller = true;
    QThread *const caller = QThread::currentThread();
    ASSERT_TRUE(opened.LoadFromFile(
        file.path,
        [&](int done, int total) {
            stepsOnCaller = stepsOnCaller && QThread::currentThread() == caller;
            steps.emplace_back(done, total);
        },
        kWorker));
    EXPECT_TRUE(stepsOnCaller);
    ASSERT_EQ(steps.size(), std::size_t(kBorings));
    EXPECT_EQ(steps.back(), std::make_pair(kBorings, kBorings));
    EXPECT_EQ(opened.data.borings.size(), std::size_t(kBorings));
    EXPECT_EQ(savedXml(opened), file.xml);
}
