/*
 * Builds the preview's menus and carries out their commands along with the mouse wheel's. Zoom
 * changes from menu and wheel meet in setZoom, which sizes the view again without asking for a new
 * drawing, while a newly loaded hatch set goes through ChartChanged. The DXF export borrows the
 * facade and the chart that the screen uses, so a scope object switches both over and gives them
 * back on each way out. Commands that need a boring ask shownBoring for it at the moment of use,
 * because the survey may drop it in between.
 */
#include "app/preview/previewform.h"

#include "app/dialogs/commandreport.h"
#include "app/dialogs/filedialogsetup.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/preview/previewsetupdialog.h"
#include "app/preview/previewview.h"
#include "app/print/printersetup.h"
#include "app/dialogs/shellexecute.h"
#include "document/boringgraphdata.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/printerhelper.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// While it lives the chart is drawn for a file at a fixed scale: automatic scaling off at 1:100 when it was on.
// Whatever happens meanwhile, the chart's settings come back, the facade returns to the picture and the preview
// is drawn again.
class TDxfDrawing
{
public:
    // Remembers both settings before touching them. An automatic chart whose scale holds 250 is
    // exported with 100 and gets 250 back; a chart already fixed at 50 is left alone and exported
    // at 50.
    TDxfDrawing(TPreviewForm &form, graph_::TGrundoraGraph &chart)
        : mForm(form), mChart(chart), mWasAutoScale(chart.auto_scale.value), mScale(chart.scale.value)
    {
        // The switch is not checked here: saveDxf reads the target back before it draws.
        mForm.drawIF().SetTarget(zandrel::draw::TargetDxf, -1);
        if (mWasAutoScale) {
            mChart.auto_scale.value = false;
            mChart.scale.value = 100;
        }
    }

    // Runs on every return from saveDxf, the failed ones included, so no exit there has to restore
    // anything itself.
    ~TDxfDrawing()
    {
        mChart.SetDrawIF(nullptr);
        if (mWasAutoScale) {
            mChart.scale.value = mScale;
            mChart.auto_scale.value = true;
        }
        mForm.drawIF().SetTarget(zandrel::draw::TargetMetafile, -1);
        // This only queues a drawing, which runs from the event loop and so finds the settings and
        // the target already restored.
        mForm.DrawChart();
    }

    // A copy would restore the settings and the target a second time.
    TDxfDrawing(const TDxfDrawing &) = delete;
    TDxfDrawing &operator=(const TDxfDrawing &) = delete;

private:
    TPreviewForm &mForm;
    graph_::TGrundoraGraph &mChart;
    bool mWasAutoScale;
    // Read back only when mWasAutoScale is set; otherwise the chart's scale was never changed.
    qint32 mScale;
};

} // namespace

void TPreviewForm::createMenus()
{
    // Passing this as the receiver ends each connection with the window. The object name is a
    // fixed handle to the action, independent of its caption.
    const auto add = [this](QMenu *menu, const QString &name, const QString &caption, void (TPreviewForm::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    add(file, QStringLiteral("mfSave"), QStringLiteral("図を保存(&S)"), &TPreviewForm::mfSaveClick);
    file->addSeparator();
    add(file, QStringLiteral("mfPrint"), QStringLiteral("印刷(&P)"), &TPreviewForm::mfPrintClick);
    add(file, QStringLiteral("mfPrinterSetup"), QStringLiteral("プリンターの設定(&R)"),
        &TPreviewForm::mfPrinterSetupClick);
    file->addSeparator();
    add(file, QStringLiteral("mfLoadHach"), QStringLiteral("ハッチの読み込み(&H)"), &TPreviewForm::mfLoadHachClick);
    file->addSeparator();
    add(file, QStringLiteral("mfClose"), QStringLiteral("閉じる(&C)"), &TPreviewForm::mfCloseClick);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集・表示(&E)"));
    add(edit, QStringLiteral("meCopy"), QStringLiteral("クリップボードにコピー(&C)"), &TPreviewForm::meCopyClick);
    edit->addSeparator();
    add(edit, QStringLiteral("meZoomUp"), QStringLiteral("拡大(&U)"), &TPreviewForm::meZoomUpClick);
    me100 = add(edit, QStringLiteral("me100"), QStringLiteral("100%"), &TPreviewForm::me100Click);
    me100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    add(edit, QStringLiteral("meZoomDown"), QStringLiteral("縮小(&D)"), &TPreviewForm::meZoomDownClick);

    QMenu *setup = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    add(setup, QStringLiteral("msSetup"), QStringLiteral("表示設定(&S)"), &TPreviewForm::msSetupClick);
    setup->addSeparator();
    add(setup, QStringLiteral("msDefaultHach"), QStringLiteral("標準ハッチにする(&H)"),
        &TPreviewForm::msDefaultHachClick);

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction *manual = help->addAction(QStringLiteral("マニュアル(&M)"));
    manual->setObjectName(QStringLiteral("mhManual"));
    // The same manual as the main window's.
    connect(manual, &QAction::triggered, this, [] { zandrel::OpenManual(zandrel::ProgramManualName); });
}

void TPreviewForm::setZoom(int zoomPercent)
{
    // A step that leaves the zoom where it is costs no repaint.
    if (zoomPercent == mZoomPercent)
        return;
    mZoomPercent = zoomPercent;
    RenderPreviewBitmap();
}

void TPreviewForm::meZoomUpClick()
{
    setZoom(ZoomStepUp(mZoomPercent));
}

void TPreviewForm::meZoomDownClick()
{
    setZoom(ZoomStepDown(mZoomPercent));
}

void TPreviewForm::me100Click()
{
    setZoom(100);
}

void TPreviewForm::setWheelClock(TMillisecondClock clock)
{
    mWheel = TWheelThrottle(std::move(clock));
}

// Only the sign of delta counts: 120 and 15 both move one step. A delta of 0 would pass as a notch
// towards the user, so eventFilter holds those back.
void TPreviewForm::DoMouseWheel(Qt::KeyboardModifiers modifiers, int delta)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // The throttle is asked before anything moves and told by handled() only after a notch has
    // acted; a refused notch leaves without that call.
    if (!mWheel.admit(ctrl))
        return;
    if (ctrl) {
        setZoom(delta > 0 ? ZoomStepUp(mZoomPercent) : ZoomStepDown(mZoomPercent));
    } else {
        QScrollBar *bar = mViewBox->verticalScrollBar();
        // The scroll bar keeps the value within its range, so no check is needed at either end.
        // With a single step of 20, a notch away from the user takes 100 to 80.
        bar->setValue(delta > 0 ? bar->value() - bar->singleStep() : bar->value() + bar->singleStep());
    }
    mWheel.handled();
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == mViewImage || watched == mViewBox->viewport()) && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Touchpads also send events that move nothing (scrolling begins or ends): they are no notch.
        if (const int delta = wheel->angleDelta().y(); delta != 0)
            DoMouseWheel(wheel->modifiers(), delta);
        // Taken here even when nothing moved; passed on, the scroll area would scroll by its own
        // rule on top of this one.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TPreviewForm::mfSaveClick()
{
    // Checked before the file dialog, so that nobody picks a name for a chart that cannot be
    // drawn.
    if (!shownBoring()) {
        platform::showMessage(QStringLiteral("データが指定されていません"));
        return;
    }
    const QString path = mDialogs->saveFileName(this, SaveGraphDialog());
    // An empty path means the dialog was cancelled, which needs no message.
    if (path.isEmpty())
        return;
    saveDxf(path);
}

void TPreviewForm::saveDxf(const QString &path)
{
    // Looked up again rather than handed over by mfSaveClick: the boring is held weakly and may
    // have gone while the file dialog was open.
    const grundora::TBoring *boring = shownBoring();
    if (!boring)
        return;
    TBoringGraphData inputs;
    ExtractBoringGraphData(*boring, inputs);
    graph_::TGrundoraGraph &chart = mDocument->chart;
    const QString failure = path + QStringLiteral("の保存に失敗しました");
    const TDxfDrawing drawing(*this, chart);
    // Any other target would save nothing and still report success.
    if (mDrawIF.GetTarget() != zandrel::draw::TargetDxf) {
        platform::showMessage(failure);
        return;
    }
    chart.SetDrawIF(&mDrawIF);
    chart.PrepareHatchCorrection(mDocument->hatchSet);
    // The height comes from the chart for this depth, not from the printer's page. It is asked for
    // after the guard has fixed the scale.
    chart.Layout(inputs.depth, chart.GetChartHeight(inputs.depth));
    mDrawIF.BeginDraw();
    chart.Draw(inputs.header, inputs.layers, inputs.points, inputs.samples, inputs.stress1, inputs.stress2,
               inputs.waterLevels, inputs.permeabilities);
    mDrawIF.EndDraw();
    // The writer keeps an existing file when it cannot write the new one.
    const platform::TFailureReasons reasons;
    if (!mDrawIF.SaveToFile(path)) {
        platform::showMessage(reasons.message(failure));
        return;
    }
    // Characters code page 932 lacks went out as "?": the export report names each, with its text.
    TCommandReport report{TCommandReport::Export, {}, {}};
    RunReported(report, path, [this] {
        for (const zandrel::draw::TUnmappedText &unmapped : mDrawIF.UnmappedTexts()) {
            // One warning per character: a text with two such characters gives two entries.
            for (const QString &character : unmapped.characters) {
                // The two-argument arg fills both places in one pass, so a "%2" inside the
                // boring's own text is not taken for a place to fill.
                zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                          QStringLiteral("文字「%1」の「%2」はShift_JISにない文字のため「?」と書き出しました")
                                              .arg(unmapped.text, character),
                                          QStringLiteral("文字"));
            }
        }
    });
    if (mDialogs)
        ShowReportIfAny(*mDialogs, this, report);
}

// The resolution is rounded to a whole number, 143.5 giving 144. The zoom is not passed.
void TPreviewForm::meCopyClick()
{
    // Both forms at once: the picture as SVG and a 24-bit image of it at the screen's resolution.
    mDrawIF.CopyToClipboard(true, qRound(pixelsPerInch()));
}

void TPreviewForm::setDialogs(std::shared_ptr<TMainFormDialogs> dialogs)
{
    mDialogs = std::move(dialogs);
}

void TPreviewForm::setPrinterPaper(TPreviewPrinterPaper paper)
{
    mPrinterPaper = std::move(paper);
}

void TPreviewForm::setPrinterSetup(std::function<void(QWidget *owner, QPrinter &printer)> setup)
{
    mPrinterSetup = std::move(setup);
}

void TPreviewForm::mfPrinterSetupClick()
{
    // An empty function, as before any setPrinterSetup call, falls back to the program's own
    // set-up.
    if (mPrinterSetup)
        mPrinterSetup(this, zandrel::draw::CurrentPrinter());
    else
        RunPrinterSetup(this, zandrel::draw::CurrentPrinter());
}

void TPreviewForm::mfLoadHachClick()
{
    const QStringList chosen = mDialogs->openFileNames(this, OpenHachDialog());
    if (chosen.isEmpty() || !mDocument)
        return;
    // The survey's hatch set goes: the report says so, with both counts.
    TCommandReport report;
    bool loaded = false;
    // Only the first chosen file is loaded. The result leaves the callback through the captured
    // variable.
    RunReported(report, chosen.first(), [&] { loaded = mDocument->ReplaceHatchFromFile(chosen.first()); });
    hatchSetLoaded(loaded);
    if (loaded)
        ShowReportIfAny(*mDialogs, this, report);
}

// The hatch set is saved with the document: a loaded set changes the document and the chart.
void TPreviewForm::hatchSetLoaded(bool loaded)
{
    // A failed load ends here, so the document is not announced as changed.
    if (!loaded) {
        platform::showMessage(QStringLiteral("ハッチの読み込みに失敗しました"));
        return;
    }
    ChartChanged();
}

void TPreviewForm::msDefaultHachClick()
{
    // Asked first because the present hatch set is replaced; any answer but Yes leaves it as it
    // is.
    if (platform::askQuestion(QStringLiteral("標準ハッチを読み込みします"), platform::QuestionButtons::YesNo)
        != platform::Answer::Yes)
        return;
    if (!mDocument)
        return;
    hatchSetLoaded(mDocument->LoadDefaultHatch());
}

void TPreviewForm::msSetupClick()
{
    // The dialog is modeless and edits this chart in place, so the pointer is used long after this
    // call and the document has to outlive the dialog's use of it.
    if (mDocument)
        ShowPreviewSetupDialog(this, &mDocument->chart);
}

void TPreviewForm::mfCloseClick()
{
    // Goes through closeEvent, just as the window's close box does.
    close();
}
