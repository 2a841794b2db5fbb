// An edit in a sheet reaching the preview (goal: within 25 ms): the main window holds the tests' example survey
// of one 60 m boring with its preview open beside it, on the offscreen platform; each iteration renames the first
// layer in the layer sheet, as an accepted cell edit does, and runs the event loop until the preview's page has
// painted the new chart. The program's folders point into a temporary home.
#include "app/mainwindow/grundoramainform.h"
#include "mainwindowhome.h"
#include "app/preview/previewform.h"
#include "platform/messages.h"
#include "qtbenchmain.h"
#include "surveybuilder.h"
#include "testenvironment.h"

#include "document/grundorasetting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int LayerNameColumn = 2;
constexpr int FirstLayerRow = 1;

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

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

// Runs the event loop until the preview's page painted once more than before; false after two seconds without.
bool untilPainted(int before)
{
    QElapsedTimer waited;
    waited.start();
    while (bench().counter.paints <= before) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (waited.elapsed() > 2000)
            return false;
    }
    return true;
}

bool prepare()
{
    prepareMainWindowHome();

    Bench &made = bench();
    made.folder = std::make_unique<QTemporaryDir>();
    const QString path = made.folder->filePath(QStringLiteral("survey.gdx"));
    TGrundoraSettingData survey;
    if (!grundora::test::fillExampleDocument(survey, 1, QStringLiteral("A"), 60) || !survey.SaveToFile(path))
        return false;
    made.form = std::make_unique<TGrundoraMainForm>();
    made.form->show();
    if (!made.form->OpenDocument(path)) {
        made.form.reset();
        return false;
    }
    made.form->mpGrundoraClick();
    TPreviewForm *preview = PreviewForm();
    QWidget *view = preview ? preview->findChild<QWidget *>(QStringLiteral("ViewImage")) : nullptr;
    if (!view) {
        made.form.reset();
        return false;
    }
    view->installEventFilter(&made.counter);
    untilPainted(0);
    return true;
}

void BM_EditToPreview(benchmark::State &state)
{
    TGrundoraMainForm &form = *bench().form;
    int edit = 0;
    for (auto _ : state) {
        const int before = bench().counter.paints;
        form.RunCellEdit(form.SoilSheet, FirstLayerRow, LayerNameColumn,
                         QStringLiteral("砂質シルト %1").arg(++edit % 2), &TGrundoraMainForm::StoreSoilSheet);
        if (!untilPainted(before)) {
            state.SkipWithError("the preview did not repaint");
            return;
        }
    }
    state.counters["paints"] = bench().counter.paints;
}
BENCHMARK(BM_EditToPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    return runQtBenchmarks<QApplication>(argc, argv, prepare, [] {
        ClosePreviewForm();
        bench().form.reset();
    });
}
