// Opening and saving a survey document of 100 borings (the tests' example survey with the shipped hatch set), the
// size engineers keep in one file; the goal is under a second for each. GRUNDORA_BENCH_BORINGS sets another count
// (a large road or river project holds a thousand). The save replaces the file each time, so
// its time includes the backup and flushing the file and its folder to the disk: run it on the disk the documents
// live on (GRUNDORA_BENCH_DIR, else the system's temporary folder). The counters give the file's size and the time
// per boring, whole and split into the file's own work and the conversion of the borings.
// The time per boring should not depend on the count (goal: within 1.3 times from 10 to 5,000 borings). Every
// count holds the same mix of borings (xml_bytes_per_boring). Beside the wall time per boring come the process's
// CPU time (every thread; it leaves out other processes on a shared machine and the wait for the disk) and the
// fastest run. What every open and save costs, whatever the survey holds, is measured once per process on the
// same document without borings (fixed_open_us, fixed_save_us: the fastest of 60 runs, and in mean CPU time); the
// cost per boring beyond it (open_per_boring_beyond_fixed_us, save_...) is what the count multiplies.
// BM_FixedOpen and BM_FixedSave run that document on their own. On a shared machine run the program pinned to one
// core with --benchmark_repetitions=3 or more and compare medians.
// Opening also reports its peak resident memory as a multiple of the survey's XML text (the inflated entry):
// peak_over_text, goal at most 1.5 for 300 borings; saving reports the same beyond the open document
// (save_peak_over_text, goal at most 1.5); BM_LongTextOpen opens a one-boring survey whose name is
// GRUNDORA_BENCH_TEXT_MB (default 100) megabytes of that text, goal at most 3.
// A user opens once per start of the program: BM_FirstOpen opens the survey in fresh processes (this program run
// again), through the program's file-work thread and in place, each first open beside the warm opens that follow
// it in the same process, with the page faults and system time of both (goal: first_over_warm at most 1.5).
#include "benchborings.h"
#include "freshprocess.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"
#include "foundation/errors/offthread.h"
#include "foundation/xml/xmldata.h"
#include "residentpeak.h"
#include "surveybuilder.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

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

// The example survey of borings borings saved once per process; its path is empty when it could not be saved.
SavedSurvey makeSurvey(int borings)
{
    SavedSurvey made;
    const QString base = qEnvironmentVariable("GRUNDORA_BENCH_DIR");
    made.folder = base.isEmpty() ? std::make_unique<QTemporaryDir>()
                                 : std::make_unique<QTemporaryDir>(base + QStringLiteral("/document_bench-XXXXXX"));
    made.path = made.folder->filePath(QStringLiteral("survey.gdx"));
    if (!grundora::test::fillExampleDocument(made.document, borings, QStringLiteral("A"))
        || !made.document.SaveToFile(made.path))
        made.path.clear();
    return made;
}

SavedSurvey &savedSurvey()
{
    static SavedSurvey survey = makeSurvey(boringCount());
    return survey;
}

// The same document without borings: what an open or save costs whatever the survey holds.
SavedSurvey &emptySurvey()
{
    static SavedSurvey survey = makeSurvey(0);
    return survey;
}

// The CPU time of the whole process (every thread), beside the wall time the user waits.
qint64 processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The time of the file's own work (reading, inflating and parsing; rendering, compressing and writing), which the
// main window runs on a worker thread; the rest is the conversion of the borings, which runs where the caller is
// (an open converts its borings during the parse: its file work holds them, the rest is the settings).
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

// The times of the iterations of one run, in nanoseconds.
struct IterationTimes
{
    std::vector<qint64> wall;
    qint64 wallTotal = 0;
    qint64 cpuTotal = 0;
    qint64 fileWork = 0;

    qint64 fastestWall() const { return wall.empty() ? 0 : *std::min_element(wall.begin(), wall.end()); }
};

using SurveyStep = std::function<bool(SavedSurvey &, const TFileJobRunner &)>;

// Runs step once on survey and adds its times; false when the step failed.
bool timeOnce(SavedSurvey &survey, const SurveyStep &step, FileWorkClock &fileWork, IterationTimes &times)
{
    const qint64 cpuStart = processCpuNanoseconds();
    QElapsedTimer wall;
    wall.start();
    const bool done = step(survey, fileWork.runner());
    const qint64 wallNanoseconds = wall.nsecsElapsed();
    times.cpuTotal += processCpuNanoseconds() - cpuStart;
    times.wall.push_back(wallNanoseconds);
    times.wallTotal += wallNanoseconds;
    return done;
}

// The cost of one open or save of the survey without borings: the fastest of many runs in wall time and their
// mean CPU time (microseconds), measured once per process so that every count's figure beyond it subtracts the same.
struct FixedCost
{
    double wallUs = -1;
    double cpuUs = -1;
};

FixedCost measureFixed(const SurveyStep &step)
{
    SavedSurvey &survey = emptySurvey();
    if (survey.path.isEmpty())
        return {};
    constexpr int kWarmUp = 3;
    constexpr int kRuns = 60;
    FileWorkClock fileWork;
    IterationTimes warmUp;
    for (int i = 0; i < kWarmUp; ++i) {
        if (!timeOnce(survey, step, fileWork, warmUp))
            return {};
    }
    IterationTimes times;
    for (int i = 0; i < kRuns; ++i) {
        if (!timeOnce(survey, step, fileWork, times))
            return {};
    }
    return {double(times.fastestWall()) / 1e3, double(times.cpuTotal) / 1e3 / kRuns};
}

bool openSurvey(SavedSurvey &survey, const TFileJobRunner &runner)
{
    TGrundoraSettingData opened;
    return opened.LoadFromFile(survey.path, {}, runner);
}

bool saveSurvey(SavedSurvey &survey, const TFileJobRunner &runner)
{
    return survey.document.SaveToFile(survey.path, {}, runner);
}

const FixedCost &fixedOpen()
{
    static const FixedCost cost = measureFixed(openSurvey);
    return cost;
}

const FixedCost &fixedSave()
{
    static const FixedCost cost = measureFixed(saveSurvey);
    return cost;
}

// The names of the counters of the fixed cost and of the cost per boring beyond it, wall and CPU time.
struct FixedNames
{
    const char *fixed;
    const char *fixedCpu;
    const char *beyond;
    const char *beyondCpu;
};

constexpr FixedNames kOpenNames{"fixed_open_us", "fixed_open_cpu_us", "open_per_boring_beyond_fixed_us",
                                "open_per_boring_beyond_fixed_cpu_us"};
constexpr FixedNames kSaveNames{"fixed_save_us", "fixed_save_cpu_us", "save_per_boring_beyond_fixed_us",
                                "save_per_boring_beyond_fixed_cpu_us"};

// Runs step on survey once per iteration; a false step ends the benchmark with failure. borings is the number of
// borings the survey holds (0 for the empty survey: no figures per boring); fixed, the cost of the empty survey.
void measure(benchmark::State &state, SavedSurvey &survey, int borings, const char *failure, const SurveyStep &step,
             const FixedCost &fixed = {}, const FixedNames &names = kOpenNames)
{
    if (survey.path.isEmpty()) {
        state.SkipWithError("the example survey could not be saved");
        return;
    }
    FileWorkClock fileWork;
    IterationTimes times;
    for (auto _ : state) {
        if (!timeOnce(survey, step, fileWork, times)) {
            state.SkipWithError(failure);
            return;
        }
    }
    const qint64 size = QFileInfo(survey.path).size();
    state.counters["file_bytes"] = double(size);
    state.counters["borings"] = borings;
    state.SetBytesProcessed(state.iterations() * size);
    const double iterations = double(state.iterations());
    if (fixed.wallUs >= 0) {
        state.counters[names.fixed] = fixed.wallUs;
        state.counters[names.fixedCpu] = fixed.cpuUs;
    }
    if (borings == 0) {
        state.counters["fastest_us"] = double(times.fastestWall()) / 1e3;
        state.counters["cpu_us"] = double(times.cpuTotal) / 1e3 / iterations;
        return;
    }
    // Seconds per boring (wall time), the figure that stays flat when open and save grow in proportion to the
    // survey; split into the file's own work and the conversion of the borings.
    state.counters["per_boring"] =
        benchmark::Counter(iterations * borings, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double boringRuns = iterations * borings;
    state.counters["file_work_per_boring_us"] = double(fileWork.nanoseconds) / 1e3 / boringRuns;
    state.counters["conversion_per_boring_us"] = double(times.wallTotal - fileWork.nanoseconds) / 1e3 / boringRuns;
    // The same with less of the machine's noise: the process's CPU time (every thread) and the fastest run.
    state.counters["per_boring_cpu_us"] = double(times.cpuTotal) / 1e3 / boringRuns;
    const double fastestUs = double(times.fastestWall()) / 1e3;
    state.counters["per_boring_fastest_us"] = fastestUs / borings;
    // What a boring adds beyond the cost of the empty survey (fastest runs of both; and in CPU time).
    if (fixed.wallUs >= 0) {
        state.counters[names.beyond] = (fastestUs - fixed.wallUs) / borings;
        state.counters[names.beyondCpu] = (double(times.cpuTotal) / 1e3 / iterations - fixed.cpuUs) / borings;
    }
}

// The size of the XML entry of the document at path, inflated; 0 when it cannot be read.
qint64 xmlTextBytes(const QString &path)
{
    QByteArray xmlEntry;
    QByteArray jsonEntry;
    return ReadSettingEntries(path, xmlEntry, jsonEntry) ? xmlEntry.size() : 0;
}

// One open of the document at path outside the timed loop: its peak resident memory over the XML text size.
void countOpenMemory(benchmark::State &state, const QString &path)
{
    const qint64 textBytes = xmlTextBytes(path);
    bool opened = false;
    const qint64 peak = residentpeak::growthDuring([&] {
        TGrundoraSettingData document;
        opened = document.LoadFromFile(path);
    });
    state.counters["xml_text_bytes"] = double(textBytes);
    state.counters["open_peak_bytes"] = double(peak);
    if (opened && peak >= 0 && textBytes > 0)
        state.counters["peak_over_text"] = double(peak) / double(textBytes);
    // How much of the peak the parsed tree holds: what stays resident while only the tree is kept.
    zandrel::TXmlData tree;
    const qint64 treeBytes = residentpeak::heldAfter([&] {
        QByteArray xmlEntry;
        QByteArray jsonEntry;
        return ReadSettingEntries(path, xmlEntry, jsonEntry) && ParseSettingXml(xmlEntry, tree);
    });
    if (treeBytes >= 0 && textBytes > 0)
        state.counters["tree_over_text"] = double(treeBytes) / double(textBytes);
    // And what the opened document itself holds.
    TGrundoraSettingData document;
    const qint64 documentBytes = residentpeak::heldAfter([&] { return document.LoadFromFile(path); });
    if (documentBytes >= 0 && textBytes > 0)
        state.counters["document_over_text"] = double(documentBytes) / double(textBytes);
}

// One save of the survey outside the timed loop, to a file of its own: its peak resident memory beyond the open
// document's, over the XML text size (goal: at most 1.5).
void countSaveMemory(benchmark::State &state, SavedSurvey &survey)
{
    const qint64 textBytes = xmlTextBytes(survey.path);
    const QString path = survey.folder->filePath(QStringLiteral("save-memory.gdx"));
    bool saved = false;
    const qint64 peak = residentpeak::growthDuring([&] { saved = survey.document.SaveToFile(path); });
    state.counters["save_peak_bytes"] = double(peak);
    if (saved && peak >= 0 && textBytes > 0)
        state.counters["save_peak_over_text"] = double(peak) / double(textBytes);
}

// The survey's XML text per boring beyond the empty survey's: the same at every count, as every count repeats
// the same mix of borings.
void countTextPerBoring(benchmark::State &state)
{
    const qint64 text = xmlTextBytes(savedSurvey().path);
    const qint64 emptyText = xmlTextBytes(emptySurvey().path);
    if (text > 0 && emptyText > 0)
        state.counters["xml_bytes_per_boring"] = double(text - emptyText) / boringCount();
}

void BM_SurveyOpen(benchmark::State &state)
{
    countOpenMemory(state, savedSurvey().path);
    countTextPerBoring(state);
    measure(state, savedSurvey(), boringCount(), "the example survey did not open", openSurvey, fixedOpen(),
            kOpenNames);
}
BENCHMARK(BM_SurveyOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_SurveySave(benchmark::State &state)
{
    countSaveMemory(state, savedSurvey());
    measure(state, savedSurvey(), boringCount(), "the example survey could not be saved", saveSurvey, fixedSave(),
            kSaveNames);
}
BENCHMARK(BM_SurveySave)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The survey without borings on its own (settings, hatch set, recent files): what every open and save costs.
void BM_FixedOpen(benchmark::State &state)
{
    measure(state, emptySurvey(), 0, "the empty survey did not open", openSurvey);
}
BENCHMARK(BM_FixedOpen)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_FixedSave(benchmark::State &state)
{
    measure(state, emptySurvey(), 0, "the empty survey could not be saved", saveSurvey);
}
BENCHMARK(BM_FixedSave)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

// 1,000 opens of a survey of 10 borings in one process, each through the main window's runner (the file's work on
// the program's file-work thread): the last hundred should cost what the first hundred do (goal: last_over_first at
// most 1.2), as what a parse keeps per thread serves every open.
void BM_ThousandOpens(benchmark::State &state)
{
    constexpr int kOpens = 1000;
    constexpr int kCompared = 100;
    static SavedSurvey survey = makeSurvey(10);
    if (survey.path.isEmpty()) {
        state.SkipWithError("the example survey could not be saved");
        return;
    }
    const TFileJobRunner aside = [](const std::function<void()> &job) { zandrel::runOffThread(job); };
    for (auto _ : state) {
        std::vector<qint64> times;
        times.reserve(kOpens);
        for (int i = 0; i < kOpens; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (!openSurvey(survey, aside)) {
                state.SkipWithError("the example survey did not open");
                return;
            }
            times.push_back(clock.nsecsElapsed());
        }
        // Medians, so that a moment of the shared machine's noise does not decide; and the fastest tenth, which
        // other programs' load (it only ever adds time) moves least.
        const auto quantileUs = [](std::vector<qint64> part, double quantile) {
            const auto at = part.begin() + qsizetype(double(part.size()) * quantile);
            std::nth_element(part.begin(), at, part.end());
            return double(*at) / 1e3;
        };
        const std::vector<qint64> firstHundred(times.begin(), times.begin() + kCompared);
        const std::vector<qint64> lastHundred(times.end() - kCompared, times.end());
        const double first = quantileUs(firstHundred, 0.5);
        const double last = quantileUs(lastHundred, 0.5);
        state.counters["first_hundred_median_us"] = first;
        state.counters["last_hundred_median_us"] = last;
        state.counters["last_over_first"] = last / first;
        state.counters["last_over_first_fastest_tenth"] =
            quantileUs(lastHundred, 0.1) / quantileUs(firstHundred, 0.1);
    }
}
BENCHMARK(BM_ThousandOpens)->Unit(benchmark::kMillisecond)->Iterations(1);

// What one open in a fresh process cost: wall time, page faults and system time, for the first open and for the
// median of the warm opens after it.
struct FreshOpen
{
    struct Cost
    {
        qint64 wallNs = 0;
        qint64 faults = 0;
        qint64 systemNs = 0;
    };
    Cost first;
    Cost warm;
};

constexpr char kFreshOpenArgument[] = "--fresh-open";
constexpr int kWarmOpensAfterFirst = 3;

qint64 nanoseconds(const timeval &time)
{
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_usec) * 1000;
}

// One open of path through runner with its costs; false when it failed.
bool timedOpen(const QString &path, const TFileJobRunner &runner, FreshOpen::Cost &cost)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    TGrundoraSettingData opened;
    const bool done = opened.LoadFromFile(path, {}, runner);
    cost.wallNs = wall.nsecsElapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    cost.faults = after.ru_minflt + after.ru_majflt - before.ru_minflt - before.ru_majflt;
    cost.systemNs = nanoseconds(after.ru_stime) - nanoseconds(before.ru_stime);
    return done;
}

TFileJobRunner fileWorkThread()
{
    return [](const std::function<void()> &job) { zandrel::runOffThread(job); };
}

// The fresh process: the heap set as the program sets it, then the first open and the warm ones, written to the
// standard output as six numbers (first wall, faults, system time; the same for the median warm open).
int openAsFreshProcess(const char *path, const char *where)
{
    platform::settleHeap();
    const QString file = QString::fromLocal8Bit(path);
    const TFileJobRunner runner = std::strcmp(where, "worker") == 0 ? fileWorkThread() : TFileJobRunner();
    FreshOpen result;
    if (!timedOpen(file, runner, result.first))
        return 1;
    std::vector<FreshOpen::Cost> warm(kWarmOpensAfterFirst);
    for (FreshOpen::Cost &cost : warm) {
        if (!timedOpen(file, runner, cost))
            return 1;
    }
    std::sort(warm.begin(), warm.end(), [](const auto &a, const auto &b) { return a.wallNs < b.wallNs; });
    result.warm = warm[warm.size() / 2];
    std::printf("%lld %lld %lld %lld %lld %lld\n", qlonglong(result.first.wallNs), qlonglong(result.first.faults),
                qlonglong(result.first.systemNs), qlonglong(result.warm.wallNs), qlonglong(result.warm.faults),
                qlonglong(result.warm.systemNs));
    return 0;
}

// This program run again to open path as a fresh process would; nothing when it could not run or open.
std::optional<FreshOpen> openInFreshProcess(const QString &path, bool onWorker)
{
    const std::optional<QByteArray> said = runThisProgramAgain(
        {QByteArray(kFreshOpenArgument), path.toLocal8Bit(), onWorker ? QByteArray("worker") : QByteArray("inline")});
    if (!said)
        return std::nullopt;
    const QList<QByteArray> numbers = said->trimmed().split(' ');
    if (numbers.size() != 6)
        return std::nullopt;
    FreshOpen result;
    qint64 *fields[] = {&result.first.wallNs, &result.first.faults, &result.first.systemNs,
                        &result.warm.wallNs,  &result.warm.faults,  &result.warm.systemNs};
    for (int i = 0; i < 6; ++i)
        *fields[i] = numbers[i].toLongLong();
    return result;
}

// The survey opened in GRUNDORA_BENCH_FRESH_RUNS (default 5) fresh processes each way: medians of the first open
// and of the warm opens after it, in milliseconds, with their page faults and system time.
void BM_FirstOpen(benchmark::State &state)
{
    SavedSurvey &survey = savedSurvey();
    if (survey.path.isEmpty()) {
        state.SkipWithError("the example survey could not be saved");
        return;
    }
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("GRUNDORA_BENCH_FRESH_RUNS", &ok);
    const int runs = ok && asked > 0 ? asked : 5;
    for (auto _ : state) {
        for (const bool onWorker : {true, false}) {
            std::vector<FreshOpen> opens;
            for (int i = 0; i < runs; ++i) {
                const std::optional<FreshOpen> open = openInFreshProcess(survey.path, onWorker);
                if (!open) {
                    state.SkipWithError("the survey did not open in a fresh process");
                    return;
                }
                opens.push_back(*open);
            }
            const auto median = [&opens](auto field) {
                std::vector<qint64> values;
                for (const FreshOpen &open : opens)
                    values.push_back(field(open));
                std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
                return double(values[values.size() / 2]);
            };
            const std::string where = onWorker ? "worker_" : "inline_";
            const double first = median([](const FreshOpen &o) { return o.first.wallNs; }) / 1e6;
            const double warm = median([](const FreshOpen &o) { return o.warm.wallNs; }) / 1e6;
            state.counters[where + "first_ms"] = first;
            state.counters[where + "warm_ms"] = warm;
            state.counters[where + "first_over_warm"] = first / warm;
            state.counters[where + "first_faults"] = median([](const FreshOpen &o) { return o.first.faults; });
            state.counters[where + "warm_faults"] = median([](const FreshOpen &o) { return o.warm.faults; });
            state.counters[where + "first_sys_ms"] = median([](const FreshOpen &o) { return o.first.systemNs; }) / 1e6;
            state.counters[where + "warm_sys_ms"] = median([](const FreshOpen &o) { return o.warm.systemNs; }) / 1e6;
        }
    }
    state.counters["borings"] = boringCount();
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// A survey of one boring whose name fills GRUNDORA_BENCH_TEXT_MB megabytes (default 100) of the XML text: kana,
// digits and letters in an order that deflate cannot squeeze past the container's inflate ratio.
void BM_LongTextOpen(benchmark::State &state)
{
    bool ok = false;
    const int megabytes = qEnvironmentVariableIntValue("GRUNDORA_BENCH_TEXT_MB", &ok);
    const qsizetype characters = qsizetype(ok && megabytes > 0 ? megabytes : 100) * 1024 * 1024 / 2;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("longtext.gdx"));
    {
        TGrundoraSettingData document;
        if (!grundora::test::fillExampleDocument(document, 1, QStringLiteral("A"))) {
            state.SkipWithError("the example survey could not be made");
            return;
        }
        QString name(characters, Qt::Uninitialized);
        quint32 seed = 12345;
        for (QChar &c : name) {
            seed = seed * 1664525u + 1013904223u;
            const uint pick = (seed >> 24) % 90;
            c = pick < 80 ? QChar(char16_t(u'\u3041' + pick)) : QChar(char16_t(u'0' + pick - 80));
        }
        document.data.borings.front()->log.info.surveyName = name;
        if (!document.SaveToFile(path)) {
            state.SkipWithError("the long-text survey could not be saved");
            return;
        }
    }
    countOpenMemory(state, path);
    for (auto _ : state) {
        TGrundoraSettingData opened;
        if (!opened.LoadFromFile(path)) {
            state.SkipWithError("the long-text survey did not open");
            return;
        }
    }
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_LongTextOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], kFreshOpenArgument) == 0)
        return openAsFreshProcess(argv[2], argv[3]);
    return runBenchmarks(argc, argv);
}
