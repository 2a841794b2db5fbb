// Opening and saving a survey document of 100 borings (the tests' example survey with the shipped hatch set), the
// size engineers keep in one file; the goal is under a second for each. GRUNDORA_BENCH_BORINGS sets another count
// (a large road or river project holds a thousand). The save replaces the file each time, so
// its time includes the backup and flushing the file and its folder to the disk: run it on the disk the documents
// live on (GRUNDORA_BENCH_DIR, else the system's temporary folder). The counters give the file's size and the time
// per boring, whole and split into the file's own work and the conversion of the borings.
#include "benchborings.h"
#include "document/grundorasettingdata.h"
#include "surveybuilder.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

int boringCount()
{
    static const int count = benchBoringCount(100);
    return count;
}

struct SavedSurvey
{
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    TGrundoraSettingData document;
};

SavedSurvey &savedSurvey()
{
    static SavedSurvey survey = [] {
        SavedSurvey made;
        const QString base = qEnvironmentVariable("GRUNDORA_BENCH_DIR");
        made.folder = base.isEmpty() ? std::make_unique<QTemporaryDir>()
                                     : std::make_unique<QTemporaryDir>(base + QStringLiteral("/document_bench-XXXXXX"));
        made.path = made.folder->filePath(QStringLiteral("survey.gdx"));
        if (!grundora::test::fillExampleDocument(made.document, boringCount(), QStringLiteral("A"))
            || !made.document.SaveToFile(made.path))
            made.path.clear();
        return made;
    }();
    return survey;
}

// The time of the file's own work (reading, inflating and parsing; rendering, compressing and writing), which the
// main window runs on a worker thread; the rest is the conversion of the borings, which runs where the caller is.
struct FileWorkClock
{
    qint64 nanoseconds = 0;
    TFileJobRunner runner()
    {
        return [this](const std::function<void()> &job) {
            QElapsedTimer clock;
            clock.start();
            job();
            nanoseconds += clock.nsecsElapsed();
        };
    }
};

// Runs step on the saved survey once per iteration; a false step ends the benchmark with failure.
template <typename Step>
void measure(benchmark::State &state, const char *failure, Step step)
{
    SavedSurvey &survey = savedSurvey();
    if (survey.path.isEmpty()) {
        state.SkipWithError("the example survey could not be saved");
        return;
    }
    FileWorkClock fileWork;
    QElapsedTimer total;
    qint64 totalNanoseconds = 0;
    for (auto _ : state) {
        total.start();
        const bool done = step(survey, fileWork.runner());
        totalNanoseconds += total.nsecsElapsed();
        if (!done) {
            state.SkipWithError(failure);
            return;
        }
    }
    const qint64 size = QFileInfo(survey.path).size();
    state.counters["file_bytes"] = double(size);
    state.counters["borings"] = boringCount();
    // Seconds per boring (wall time), the figure that stays flat when open and save grow in proportion to the
    // survey; split into the file's own work and the conversion of the borings.
    state.counters["per_boring"] = benchmark::Counter(double(state.iterations()) * boringCount(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double borings = double(state.iterations()) * boringCount();
    state.counters["file_work_per_boring_us"] = double(fileWork.nanoseconds) / 1e3 / borings;
    state.counters["conversion_per_boring_us"] = double(totalNanoseconds - fileWork.nanoseconds) / 1e3 / borings;
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_SurveyOpen(benchmark::State &state)
{
    measure(state, "the example survey did not open", [](SavedSurvey &survey, const TFileJobRunner &runner) {
        TGrundoraSettingData opened;
        return opened.LoadFromFile(survey.path, {}, runner);
    });
}
BENCHMARK(BM_SurveyOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SurveySave(benchmark::State &state)
{
    measure(state, "the example survey could not be saved",
            [](SavedSurvey &survey, const TFileJobRunner &runner) {
                return survey.document.SaveToFile(survey.path, {}, runner);
            });
}
BENCHMARK(BM_SurveySave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
