// The main window opening and saving a survey document of 100 borings (the tests' example survey) with the
// program's own progress dialog, on the offscreen platform. The file's work runs on a worker thread, the borings
// are read and written on the GUI thread, so what counts besides the time is how long the window stands without
// an event-loop turn: the counter longest_gap_ms (goal under
// 500 ms) is the longest stretch without one, from the command's start to its end. The program's folders point
// into a temporary home; GRUNDORA_BENCH_DIR names the disk the document is written to (else the temporary
// folder); GRUNDORA_BENCH_BORINGS sets another count of borings; GRUNDORA_BENCH_KEEP_SURVEY=<path> keeps a copy of
// the survey there (to open it in the program by hand); GRUNDORA_BENCH_KEEP_EXCHANGE=<folder> writes the exchange
// files of BM_FreshImport there (they are written at every start) and keeps them. An open counts until the window
// has painted its boring tabs again: the tabs are laid out and painted after the command has returned, and a
// window that stands still there stands still for the user as well.
// A user meets each command first in a program just started, which still has its first fonts, tabs, sheets and
// chart to make: BM_FreshOpen, BM_FreshImport (a new survey from one exchange file per boring) and
// BM_FreshPreviewOpen (the preview's first opening after an open) run this program again,
// GRUNDORA_BENCH_FRESH_RUNS times (3 unless set), each a fresh process with a window as the program starts it;
// longest_gap_ms is the longest of the runs (goal under 200 ms), with the median beside it.
#include "app/dialogs/qtmainformdialogs.h"
#include "app/mainwindow/grundoramainform.h"
#include "app/mainwindow/idlesteps.h"
#include "app/mainwindow/startupwarmup.h"
#include "app/preview/previewform.h"
#include "benchborings.h"
#include "document/bedimport.h"
#include "freshprocess.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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
    // One exchange file per boring of the survey.
    QString exchange;
    std::unique_ptr<TGrundoraMainForm> form;
    PaintCounter tabPaints;
};

Bench &bench()
{
    static Bench made;
    return made;
}

// One exchange file per boring of data in folder, named by its place; false when one could not be written.
bool writeExchangeFiles(const grundora::TData &data, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    int number = 0;
    for (const auto &boring : data.borings) {
        const QString file = QDir(folder).filePath(QStringLiteral("%1.xml").arg(++number, 5, 10, QLatin1Char('0')));
        if (!ExportBoringToBed(file, boring->log))
            return false;
    }
    return true;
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
    const QString keptExchange = qEnvironmentVariable("GRUNDORA_BENCH_KEEP_EXCHANGE");
    made.exchange = keptExchange.isEmpty() ? made.folder->filePath(QStringLiteral("exchange")) : keptExchange;
    if (!writeExchangeFiles(survey.data, made.exchange))
        return false;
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

constexpr char kFreshArgument[] = "--fresh";

// The dialogs of a user who starts a new survey from all the exchange files of a folder and reads no report.
class FolderImportDialogs : public TQtMainFormDialogs
{
public:
    explicit FolderImportDialogs(QStringList files)
        : mFiles(std::move(files))
    {
    }
    QStringList openFileNames(QWidget *, const TFileDialogSetup &) override { return mFiles; }
    int initSelect(QWidget *) override { return 1; }
    void showReport(QWidget *, const TCommandReport &) override {}

private:
    QStringList mFiles;
};

// Turns the event loop for a while, as a window does while the user reaches for the next command.
void idleFor(int milliseconds)
{
    QElapsedTimer idle;
    idle.start();
    while (!idle.hasExpired(milliseconds))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The fresh process: the window as the program starts it, then one command ("open" the survey at path, "import"
// every exchange file of the folder at path into a new survey, or "preview" after opening the survey at path)
// until the window it fills has painted, and a while after it; writes the longest gap and the time until painted,
// in milliseconds.
int runFresh(int argc, char **argv)
{
    platform::settleHeap();
    grundora::test::isolateHome();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareMainWindowHome();
    // As the program's main: the window's face is stood in for by the IPA face.
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"));
    const QByteArray what = argv[2];
    const QString path = QString::fromLocal8Bit(argv[3]);
    TGrundoraMainForm form;
    PaintCounter tabPaints;
    form.BoringTabs->installEventFilter(&tabPaints);
    form.show();
    // As the program's main: its start-up work is done in the first idle second.
    TIdleSteps::start(StartUpWarmUpSteps(form.settingData), &form);
    if (!tabPaints.untilPainted(0))
        return 1;
    idleFor(1000);
    PaintCounter pagePaints;
    QElapsedTimer wall;
    double longest = 0;
    double untilPainted = 0;
    {
        if (what == "preview" && (!form.OpenDocument(path) || !tabPaints.untilPainted(tabPaints.paints)))
            return 1;
        idleFor(what == "preview" ? 1000 : 0);
        GapMeter gaps;
        wall.start();
        const int before = tabPaints.paints;
        if (what == "open") {
            if (!form.OpenDocument(path) || !tabPaints.untilPainted(before))
                return 1;
        } else if (what == "import") {
            QStringList files;
            const QDir folder(path);
            for (const QString &name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
                files << folder.filePath(name);
            form.SetDialogs(std::make_shared<FolderImportDialogs>(files));
            form.mfNewClick();
            if (form.settingData.data.borings.size() != std::size_t(files.size()) || !tabPaints.untilPainted(before))
                return 1;
        } else if (what == "preview") {
            form.mpGrundoraClick();
            TPreviewForm *preview = PreviewForm();
            QWidget *page = preview ? preview->findChild<QWidget *>(QStringLiteral("ViewImage")) : nullptr;
            if (!page)
                return 1;
            page->installEventFilter(&pagePaints);
            if (!pagePaints.untilPainted(0))
                return 1;
        } else {
            return 1;
        }
        untilPainted = double(wall.nsecsElapsed()) / 1e6;
        // Work the command left to later turns counts as well.
        idleFor(1000);
        longest = gaps.longestMs();
    }
    std::printf("%.3f %.3f\n", longest, untilPainted);
    return 0;
}

// What the fresh processes measured: the longest gap of all runs, the median of the runs' longest gaps and of
// their times until painted.
void measureFresh(benchmark::State &state, const char *what, const QString &path)
{
    if (path.isEmpty()) {
        state.SkipWithError("nothing to work on");
        return;
    }
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("GRUNDORA_BENCH_FRESH_RUNS", &ok);
    const int runs = ok && asked > 0 ? asked : 3;
    std::vector<double> gaps;
    std::vector<double> times;
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const std::optional<QByteArray> said =
                runThisProgramAgain({QByteArray(kFreshArgument), QByteArray(what), path.toLocal8Bit()});
            const QList<QByteArray> numbers = said ? said->trimmed().split(' ') : QList<QByteArray>();
            if (numbers.size() != 2) {
                state.SkipWithError("the command did not run in a fresh process");
                return;
            }
            gaps.push_back(numbers[0].toDouble());
            times.push_back(numbers[1].toDouble());
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["longest_gap_ms"] = *std::max_element(gaps.begin(), gaps.end());
    state.counters["median_gap_ms"] = median(gaps);
    state.counters["until_painted_ms"] = median(times);
    state.counters["borings"] = boringCount();
    state.counters["runs"] = runs;
}

void BM_FreshOpen(benchmark::State &state)
{
    measureFresh(state, "open", bench().path);
}
BENCHMARK(BM_FreshOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FreshImport(benchmark::State &state)
{
    measureFresh(state, "import", bench().exchange);
}
BENCHMARK(BM_FreshImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FreshPreviewOpen(benchmark::State &state)
{
    measureFresh(state, "preview", bench().path);
}
BENCHMARK(BM_FreshPreviewOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], kFreshArgument) == 0)
        return runFresh(argc, argv);
    grundora::test::isolateHome();
    return runQtBenchmarks<QApplication>(argc, argv, prepare, [] { bench().form.reset(); });
}
