// Opening and saving a survey document of 100 borings (the tests' example survey with the shipped hatch set), the
// size engineers keep in one file; the goal is under a second for each. GRUNDORA_BENCH_BORINGS sets another count
// (a large road or river project holds a thousand). The save replaces the file each time, so
// its time includes the backup and flushing the file and its folder to the disk: run it on the disk the documents
// live on (GRUNDORA_BENCH_DIR, else the system's temporary folder). The counters give the file's size and the time
// per boring, whole and split into the file's own work and the conversion of the borings.
// Opening also reports its peak resident memory as a multiple of the survey's XML text (the inflated entry):
// peak_over_text, goal at most 1.5 for 300 borings; BM_LongTextOpen opens a one-boring survey whose name is
// GRUNDORA_BENCH_TEXT_MB (default 100) megabytes of that text, goal at most 3.
#include "benchborings.h"
#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"
#include "foundation/xml/xmldata.h"
#include "residentpeak.h"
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

void BM_SurveyOpen(benchmark::State &state)
{
    countOpenMemory(state, savedSurvey().path);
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

BENCHMARK_MAIN();
