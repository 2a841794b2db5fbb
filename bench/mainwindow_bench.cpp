// The main window opening and saving a survey document of 100 borings (the tests' example survey) with the
// program's own progress dialog, on the offscreen platform. The file's work runs on a worker thread, the borings
// are read and written on the GUI thread, so what counts besides the time is how long the window stands without
// an event-loop turn: the counter longest_gap_ms (goal under
// 500 ms) is the longest stretch without one, from the command's start to its end. The program's folders point
// into a temporary home; GRUNDORA_BENCH_DIR names the disk the document is written to (else the temporary
// folder); GRUNDORA_BENCH_BORINGS sets another count of borings; GRUNDORA_BENCH_KEEP_SURVEY=<path> keeps a copy of
// the survey there (to open it in the program by hand). An open counts until the window has painted its boring
// tabs again: the tabs are laid out and painted after the command has returned, and a window that stands still
// there stands still for the user as well.
#include "app/mainwindow/grundoramainform.h"
#include "benchborings.h"
#include "gapmeter.h"
#include "mainwindowhome.h"
#include "paintcounter.h"
#include "platform/messages.h"
#include "qtbenchmain.h"
#include "surveybuilder.h"
#include "testenvironment.h"

#include "document/grundorasetting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

int boringCount()
{
    static const int count = benchBoringCount(100);
    return count;
}

struct Bench
{
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    std::unique_ptr<TGrundoraMainForm> form;
    PaintCounter tabPaints;
};

Bench &bench()
{
    static Bench made;
    return made;
}

bool prepare()
{
    prepareMainWindowHome();

    Bench &made = bench();
    const QString base = qEnvironmentVariable("GRUNDORA_BENCH_DIR");
    made.folder = base.isEmpty() ? std::make_unique<QTemporaryDir>()
                                 : std::make_unique<QTemporaryDir>(base + QStringLiteral("/mainwindow_bench-XXXXXX"));
    made.path = made.folder->filePath(QStringLiteral("survey.gdx"));
    TGrundoraSettingData survey;
    if (!grundora::test::fillExampleDocument(survey, boringCount(), QStringLiteral("A")) || !survey.SaveToFile(made.path))
        return false;
    const QString kept = qEnvironmentVariable("GRUNDORA_BENCH_KEEP_SURVEY");
    if (!kept.isEmpty()) {
        QFile::remove(kept);
        if (!QFile::copy(made.path, kept))
            return false;
    }
    made.form = std::make_unique<TGrundoraMainForm>();
    made.form->show();
    made.form->BoringTabs->installEventFilter(&made.tabPaints);
    if (made.form->OpenDocument(made.path))
        return true;
    made.form.reset(); // the application ends without the finish step
    return false;
}

template <typename Step> void measure(benchmark::State &state, const char *failure, Step step)
{
    TGrundoraMainForm &form = *bench().form;
    double longest = 0;
    for (auto _ : state) {
        GapMeter gaps;
        if (!step(form)) {
            state.SkipWithError(failure);
            return;
        }
        longest = std::max(longest, gaps.longestMs());
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["borings"] = double(form.settingData.data.borings.size());
    state.counters["per_boring"] = benchmark::Counter(double(state.iterations()) * boringCount(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WindowOpen(benchmark::State &state)
{
    measure(state, "the example survey did not open or its tabs were not painted", [](TGrundoraMainForm &form) {
        const int before = bench().tabPaints.paints;
        return form.OpenDocument(bench().path) && bench().tabPaints.untilPainted(before);
    });
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowSave(benchmark::State &state)
{
    measure(state, "the example survey could not be saved",
            [](TGrundoraMainForm &form) { return form.SaveDocument(bench().path); });
}
BENCHMARK(BM_WindowSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    return runQtBenchmarks<QApplication>(argc, argv, prepare, [] { bench().form.reset(); });
}
