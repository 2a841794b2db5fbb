// The preview beside the main window on a survey of GRUNDORA_BENCH_BORINGS borings of 60 m (10 unless set; run at
// 10, 1,000 and 5,000), on the offscreen platform; the program's folders point into a temporary home.
// - BM_PreviewOpen: the preview command until the preview has painted its first chart; longest_gap_ms is the
//   longest stretch without an event-loop turn meanwhile (goal under 200 ms at 5,000 borings).
// - BM_EditToPreview: an accepted cell edit renaming the first layer in the layer sheet until the preview has
//   painted the new chart (goal: within 25 ms, and at 5,000 borings within 1.5 times the time at 10).
// - BM_KeystrokeToPreview: the boring name edit's text changed by one character, as a keystroke does, until the
//   preview has painted (both windows' tabs take the new caption).
// - BM_TabKeyToPreview: Ctrl+Tab, Ctrl+Shift+Tab, End and Home in turn on the main window's boring tabs until the
//   preview has painted the boring the key led to.
#include "app/mainwindow/grundoramainform.h"
#include "benchborings.h"
#include "gapmeter.h"
#include "mainwindowhome.h"
#include "paintcounter.h"
#include "app/preview/previewform.h"
#include "platform/messages.h"
#include "qtbenchmain.h"
#include "surveybuilder.h"
#include "testenvironment.h"

#include "document/grundorasetting.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int LayerNameColumn = 2;
constexpr int FirstLayerRow = 1;

int boringCount()
{
    static const int count = benchBoringCount(10);
    return count;
}

struct Bench
{
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TGrundoraMainForm> form;
    PaintCounter counter;
};

Bench &bench()
{
    static Bench made;
    return made;
}

// Runs the event loop until the preview's page painted once more than before; false after a minute without.
bool untilPainted(int before)
{
    return bench().counter.untilPainted(before);
}

// Opens the preview from the main window and counts its page's paints; false when it did not open.
bool openPreview()
{
    bench().form->mpGrundoraClick();
    TPreviewForm *preview = PreviewForm();
    QWidget *view = preview ? preview->findChild<QWidget *>(QStringLiteral("ViewImage")) : nullptr;
    if (!view)
        return false;
    bench().counter.paints = 0;
    view->installEventFilter(&bench().counter);
    return true;
}

void closePreview()
{
    const QPointer<TPreviewForm> preview = PreviewForm();
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (preview)
        QCoreApplication::processEvents();
}

bool prepare()
{
    prepareMainWindowHome();

    Bench &made = bench();
    made.folder = std::make_unique<QTemporaryDir>();
    const QString path = made.folder->filePath(QStringLiteral("survey.gdx"));
    TGrundoraSettingData survey;
    if (!grundora::test::fillExampleDocument(survey, boringCount(), QStringLiteral("A"), 60)
        || !survey.SaveToFile(path))
        return false;
    made.form = std::make_unique<TGrundoraMainForm>();
    made.form->show();
    if (!made.form->OpenDocument(path) || !openPreview()) {
        made.form.reset();
        return false;
    }
    untilPainted(0);
    return true;
}

void BM_PreviewOpen(benchmark::State &state)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closePreview();
        state.ResumeTiming();
        GapMeter gaps;
        if (!openPreview() || !untilPainted(0)) {
            state.SkipWithError("the preview did not open and paint");
            return;
        }
        longest = std::max(longest, gaps.longestMs());
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["borings"] = boringCount();
}
BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditToPreview(benchmark::State &state)
{
    TGrundoraMainForm &form = *bench().form;
    int edit = 0;
    for (auto _ : state) {
        const int before = bench().counter.paints;
        QString name = QStringLiteral("砂質シルト %1").arg(++edit % 2);
        form.RunCellEdit(form.SoilSheet, FirstLayerRow, LayerNameColumn, name, &TGrundoraMainForm::StoreSoilSheet);
        if (!untilPainted(before)) {
            state.SkipWithError("the preview did not repaint");
            return;
        }
    }
    state.counters["borings"] = boringCount();
}
BENCHMARK(BM_EditToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeystrokeToPreview(benchmark::State &state)
{
    TGrundoraMainForm &form = *bench().form;
    const QString name = form.BoringEdit->text();
    int edit = 0;
    for (auto _ : state) {
        const int before = bench().counter.paints;
        form.BoringEdit->setText(++edit % 2 ? name + QLatin1Char('x') : name);
        if (!untilPainted(before)) {
            state.SkipWithError("the preview did not repaint");
            return;
        }
    }
    form.BoringEdit->setText(name);
    state.counters["borings"] = boringCount();
}
BENCHMARK(BM_KeystrokeToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// The keys that switch borings in the main window's tab bar (the next, the previous, the last, the first), one a
// round, until the preview has painted the boring the key led to.
void BM_TabKeyToPreview(benchmark::State &state)
{
    TGrundoraMainForm &form = *bench().form;
    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_Tab, Qt::ControlModifier},
                        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                        {Qt::Key_End, Qt::NoModifier},
                        {Qt::Key_Home, Qt::NoModifier}};
    std::size_t round = 0;
    for (auto _ : state) {
        const Key &key = keys[round++ % std::size(keys)];
        const int before = bench().counter.paints;
        const int shown = form.BoringTabs->currentIndex();
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers);
        QCoreApplication::sendEvent(form.BoringTabs, &press);
        if (form.BoringTabs->currentIndex() == shown) {
            // A survey of one boring has nowhere to go.
            state.SkipWithError("the key changed no tab");
            return;
        }
        if (!untilPainted(before)) {
            state.SkipWithError("the preview did not repaint");
            return;
        }
    }
    form.SelectBoringTab(0);
    state.counters["borings"] = boringCount();
}
BENCHMARK(BM_TabKeyToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    return runQtBenchmarks<QApplication>(argc, argv, prepare, [] {
        ClosePreviewForm();
        bench().form.reset();
    });
}
