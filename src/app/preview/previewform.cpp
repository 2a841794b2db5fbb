/*
 * Keeps one preview window at a time and shows in it the chart of a boring chosen by tab or by
 * calling code. Either way showBoringAt notes the boring and asks for a drawing, which is queued
 * so that several requests in one turn of the event loop draw once. The drawing is recorded
 * through mDrawIF, and RenderPreviewBitmap then hands the recording to the view at the current
 * zoom and resolution. The shown boring is held weakly and looked up in the document again before
 * each drawing, since the document may drop or move it.
 */
#include "app/preview/previewform.h"

#include "app/preview/boringheadertext.h"
#include "app/dialogs/boringtabbar.h"
#include "app/dialogs/keptonscreen.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/dialogs/tabcaptions.h"
#include "app/dialogs/tabkeys.h"
#include "app/preview/previewformtext.h"
#include "app/preview/previewview.h"
#include "app/dialogs/qtmainformdialogs.h"
#include "app/preview/previewsetupdialog.h"
#include "document/boringgraphdata.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/printerhelper.h"
#include "platform/messages.h"
#include "platform/widgets/menubarfocus.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Null while no preview is open. QPointer clears itself when the window is destroyed, so a preview
// deleted along with its owner leaves no dangling pointer.
QPointer<TPreviewForm> &openPreview()
{
    static QPointer<TPreviewForm> form;
    return form;
}

} // namespace

TPreviewPrinterPaper CurrentPrinterPaper()
{
    return {[](int &width, int &height) { zandrel::draw::GetPrinterPaperSize(width, height); },
            [](int paperCode, bool portrait) { zandrel::draw::SetPrinterPaper(paperCode, portrait); }};
}

// The caller sets drawIF's target beforehand. Hatches and layout are settled before BeginDraw,
// with the facade already attached to the chart.
void DrawBoringChart(zandrel::TDrawIF &drawIF, graph_::TGrundoraGraph &chart, const THachSet &hatches,
                     TBoringGraphData &inputs, int pageHeight)
{
    chart.SetDrawIF(&drawIF);
    chart.PrepareHatchCorrection(hatches);
    chart.Layout(inputs.depth, pageHeight);
    drawIF.BeginDraw();
    chart.Draw(inputs.header, inputs.layers, inputs.points, inputs.samples, inputs.stress1, inputs.stress2,
               inputs.waterLevels, inputs.permeabilities);
    drawIF.EndDraw();
    // The chart outlives the facade: it keeps no pointer to it between drawings.
    chart.SetDrawIF(nullptr);
}

TPreviewForm::TPreviewForm(QWidget *owner, TGrundoraSettingData *document)
    : QMainWindow(owner, Qt::Window), mDrawIF(zandrel::draw::TargetMetafile, 0), mDocument(document),
      mDialogs(std::make_shared<TQtMainFormDialogs>()), mPrinterPaper(CurrentPrinterPaper())
{
    setObjectName(QStringLiteral("PreviewForm"));
    // Closing also deletes the window, so nothing may keep a plain pointer to the form past its
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(PreviewTitle(nullptr));
    QFont font(QStringLiteral("MS UI Gothic"));
    font.setPixelSize(13);
    setFont(font);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    mBoringTabs = new TBoringTabBar(client);
    mBoringTabs->setObjectName(QStringLiteral("BoringTabs"));
    mBoringTabs->setExpanding(false);
    mBoringTabs->setUsesScrollButtons(true);
    mViewBox = new QScrollArea(client);
    mViewBox->setObjectName(QStringLiteral("ViewBox"));
    mViewBox->setFrameShape(QFrame::NoFrame);
    mViewBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    mViewImage = new TPreviewView;
    mViewImage->setObjectName(QStringLiteral("ViewImage"));
    mViewBox->setWidget(mViewImage);
    // The page and the margin around it take the wheel alike.
    mViewImage->installEventFilter(this);
    mViewBox->viewport()->installEventFilter(this);
    layout->addWidget(mBoringTabs);
    layout->addWidget(mViewBox, 1);
    setCentralWidget(client);
    resize(695, 781);
    if (owner) {
        // Centred on the main window, but never off its screen (no window manager moves it back).
        const QRect centred(owner->geometry().center() - QPoint(width() / 2, height() / 2), size());
        // An owner centred at (800, 500) gives the top left corner (453, 110), from the halves 347
        // and 390 of 695 by 781. Without a screen that corner is used as it is.
        const QScreen *screen = owner->screen();
        move(screen ? KeptOnScreen(centred, screen->availableGeometry()) : centred.topLeft());
    }

    createMenus();
    mMenuBarFocus = std::make_unique<platform::MenuBarFocus>(*this);
    // Fills and selections made by this class run under a QSignalBlocker, so the slot is left for
    // tabs changed by mouse or key.
    connect(mBoringTabs, &QTabBar::currentChanged, this, &TPreviewForm::BoringTabsChange);
    AddTabKeys(*mBoringTabs);
}

TPreviewForm::~TPreviewForm() = default;

void TPreviewForm::FillBoringTabs()
{
    // Without the blocker, the first tab put into an empty bar would become current and
    // BoringTabsChange would show a boring nobody chose. Callers select the tab they want after
    // the fill.
    const QSignalBlocker blocker(mBoringTabs);
    QStringList captions;
    if (mDocument) {
        captions.reserve(qsizetype(mDocument->data.borings.size()));
        for (const auto &boring : mDocument->data.borings)
            captions << BoringTabCaption(boring->log.info.boringName);
    }
    // Thousands of tabs take a while: the event loop turns meanwhile, and progress shows once it lasts. Small
    // surveys make no progress at all.
    std::unique_ptr<TProgress> progress;
    setTabCaptions(*mBoringTabs, captions, [&](int done, int total) {
        if (!progress) {
            // On the first fill the preview is still hidden, so the progress belongs to the main
            // window instead.
            QWidget *owner = isVisible() || !parentWidget() ? static_cast<QWidget *>(this) : parentWidget();
            progress = mDialogs->startProgress(owner, {QStringLiteral("プレビューを準備しています"), total, false});
        }
        progress->setValue(done);
    });
}

// Needs a document, but index may be out of range. A different number of tabs and borings means a
// full refill; with equal numbers the captions are compared, for the whole bar or for two tabs as
// which says. A refill goes back to mBoringIndex, which SetBoringIndex has just brought up to
// date.
void TPreviewForm::bringTabsInStep(int index, PreviewTabs which)
{
    const auto &borings = mDocument->data.borings;
    if (std::size_t(mBoringTabs->count()) != borings.size()) {
        FillBoringTabs();
        selectTab(mBoringIndex);
        return;
    }
    const auto captionOf = [&](int tab) { return BoringTabCaption(borings[std::size_t(tab)]->log.info.boringName); };
    if (which == PreviewTabs::All) {
        for (int tab = 0; tab < mBoringTabs->count(); ++tab) {
            // One difference is enough to refill the whole bar, as renaming tab by tab would lay
            // it out for each renamed tab.
            if (mBoringTabs->tabText(tab) != captionOf(tab)) {
                FillBoringTabs();
                selectTab(mBoringIndex);
                return;
            }
        }
        return;
    }
    // Only the boring shown and the one asked for can have been renamed since: each renamed tab lays the bar out
    // once.
    for (const int tab : {mBoringIndex, index}) {
        // mBoringIndex is -1 when nothing is shown, and index has not been checked yet.
        if (tab < 0 || tab >= mBoringTabs->count())
            continue;
        const QString caption = captionOf(tab);
        if (mBoringTabs->tabText(tab) != caption) {
            const QSignalBlocker blocker(mBoringTabs);
            mBoringTabs->setTabText(tab, caption);
        }
    }
}

bool TPreviewForm::SetBoringIndex(int index)
{
    return SetBoringIndex(index, PreviewTabs::Shown);
}

bool TPreviewForm::SetBoringIndex(int index, PreviewTabs which)
{
    if (!mDocument)
        return false;
    // Read before shownBoring(), which sets mBoringIndex to -1 when the boring is gone. With the
    // boring at 1 deleted and an index out of range asked for, wasShowing is true and showing
    // false, so the page is emptied.
    const bool wasShowing = mBoringIndex >= 0;
    const bool showing = shownBoring() != nullptr;
    bringTabsInStep(index, which);
    if (index < 0 || std::size_t(index) >= mDocument->data.borings.size()) {
        // A boring deleted since it was shown leaves an empty page, never a drawing of it.
        if (wasShowing && !showing)
            DrawChart();
        return false;
    }
    mBoringIndex = -1;
    selectTab(index);
    showBoringAt(index);
    return true;
}

// Moves the current tab without running BoringTabsChange, so boringChosen is not emitted for a
// choice the program made.
void TPreviewForm::selectTab(int index)
{
    const QSignalBlocker blocker(mBoringTabs);
    mBoringTabs->setCurrentIndex(index);
}

// The index must be in range, which both callers check. The same boring chosen again is still
// redrawn, since its data may have changed.
void TPreviewForm::showBoringAt(int index)
{
    mBoring = mDocument->data.borings[std::size_t(index)];
    mBoringIndex = index;
    DrawChart();
    UpdatePreviewSetupDialog();
}

void TPreviewForm::BoringTabsChange(int index)
{
    if (!mDocument || mDocument->data.borings.empty())
        return;
    if (index >= 0 && std::size_t(index) < mDocument->data.borings.size())
        showBoringAt(index);
    else
        DrawChart();
    // Emitted for an index out of range too, such as -1, so receivers have to allow for one.
    emit boringChosen(index);
}

// Besides finding the boring this corrects mBoringIndex: shown at 3, with an earlier boring
// deleted, it is no longer at borings[3], the search finds it at 2, and mBoringIndex becomes 2.
// The pointer returned lasts only as long as the boring has an owner.
grundora::TBoring *TPreviewForm::shownBoring()
{
    const std::shared_ptr<grundora::TBoring> boring = mBoring.lock();
    if (boring && mDocument) {
        const auto &borings = mDocument->data.borings;
        // Where it was last time, as a rule: only a boring added or deleted before it moves it.
        const std::size_t last = std::size_t(mBoringIndex);
        if (mBoringIndex >= 0 && last < borings.size() && borings[last] == boring)
            return boring.get();
        const auto found = std::find(borings.begin(), borings.end(), boring);
        if (found != borings.end()) {
            mBoringIndex = int(found - borings.begin());
            return boring.get();
        }
    }
    // A boring taken out of the document counts as gone even if something else still holds it.
    // Both fields are cleared together, so that RenderPreviewBitmap can go by the index alone.
    mBoring.reset();
    mBoringIndex = -1;
    return nullptr;
}

void TPreviewForm::ChartChanged()
{
    emit documentChanged();
    DrawChart();
}

// The title changes at once, the drawing later. Three calls before the event loop turns give one
// drawing, made from the state at that time.
void TPreviewForm::DrawChart()
{
    setWindowTitle(PreviewTitle(shownBoring()));
    if (mDrawPending)
        return;
    mDrawPending = true;
    // Queued on this window: a window closed meanwhile draws nothing.
    QMetaObject::invokeMethod(this, &TPreviewForm::drawRequested, Qt::QueuedConnection);
}

void TPreviewForm::drawRequested()
{
    // Cleared before drawing, so that a change asked for while drawNow runs queues another drawing
    // instead of being lost.
    mDrawPending = false;
    drawNow();
}

void TPreviewForm::drawNow()
{
    const grundora::TBoring *boring = shownBoring();
    setWindowTitle(PreviewTitle(boring));
    // mBoringIndex is -1 here, so the view is given no picture. Past this point a document is
    // certain, since shownBoring finds a boring only in one.
    if (!boring) {
        RenderPreviewBitmap();
        return;
    }
    TBoringGraphData inputs;
    ExtractBoringGraphData(*boring, inputs);
    mDrawIF.SetTarget(zandrel::draw::TargetMetafile, -1);
    int pageWidth = 0;
    int pageHeight = 0;
    checkedPaperSize(pageWidth, pageHeight);

    DrawBoringChart(mDrawIF, mDocument->chart, mDocument->hatchSet, inputs, pageHeight);
    if (mDrawIF.GetTarget() == zandrel::draw::TargetMetafile)
        RenderPreviewBitmap();
}

void TPreviewForm::checkedPaperSize(int &width, int &height)
{
    mPrinterPaper.read(width, height);
    const std::optional<TPaperChange> change = PaperCheck(mDocument->chart.paper_size_a3.value, width);
    if (!change)
        return;
    platform::showMessage(change->message);
    mPrinterPaper.set(change->paperCode, true);
    // Both sizes still hold the old paper's values, and the chart's layout takes its page height
    // from here. The result is not checked again: whatever the printer now reports is used.
    mPrinterPaper.read(width, height);
}

// A positive mPixelsPerInch overrides the screen's resolution; zero or less falls back to the
// screen, and to 96 without one.
double TPreviewForm::pixelsPerInch() const
{
    if (mPixelsPerInch > 0)
        return mPixelsPerInch;
    const QScreen *monitor = screen();
    return monitor ? monitor->logicalDotsPerInchY() : 96.0;
}

// Shows the recorded drawing at the new size without drawing the chart again.
void TPreviewForm::setPixelsPerInch(double dpi)
{
    mPixelsPerInch = dpi;
    RenderPreviewBitmap();
}

void TPreviewForm::RenderPreviewBitmap()
{
    const zandrel::draw::TDisplayList *picture = mDrawIF.GetMetafile();
    if (!picture || !mDocument)
        return;
    const graph_::TGrundoraGraph &chart = mDocument->chart;
    const QSize size = PreviewViewSize(chart.size.x, chart.size.y, mZoomPercent, pixelsPerInch());
    using Drawing = std::optional<zandrel::draw::TDisplayList>;
    // The recording may still hold the last boring drawn, so the index decides whether it is
    // shown.
    mViewImage->showPicture(mBoringIndex >= 0 ? Drawing(*picture) : std::nullopt, size);
}

// The page has no use for Ctrl+Tab: it goes to the boring tabs wherever the focus is.
void TPreviewForm::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) && MoveByTabKey(*mBoringTabs, *event))
        return;
    QMainWindow::keyPressEvent(event);
}

void TPreviewForm::closeEvent(QCloseEvent *event)
{
    // Closed by the user, the page first takes what is being typed into its settings: a text refused there keeps
    // both windows open. Closed by the program, its document may be going: the settings only close.
    if (TPreviewSetupDialog *settings = PreviewSetupDialog();
        settings && event->spontaneous() && !settings->commitOpenEdit()) {
        event->ignore();
        return;
    }
    ClosePreviewSetupDialog();
    // Forgotten now because the deletion comes later: a ShowPreviewForm called in between must
    // build a new window, not raise the closing one. A form that is not the registered one leaves
    // the entry alone.
    if (openPreview() == this)
        openPreview() = nullptr;
    QMainWindow::closeEvent(event);
}

TPreviewForm *PreviewForm()
{
    return openPreview();
}

// With a preview already open, owner, document and dialogs go unused: index then counts in the
// open window's own document, and an index it refuses leaves the window unraised.
bool ShowPreviewForm(QWidget *owner, TGrundoraSettingData *document, int index,
                     std::shared_ptr<TMainFormDialogs> dialogs)
{
    if (TPreviewForm *open = openPreview()) {
        if (!open->SetBoringIndex(index))
            return false;
        open->show();
        open->raise();
        open->activateWindow();
        return true;
    }
    if (!document || index < 0 || std::size_t(index) >= document->data.borings.size())
        return false;
    // Owned here until it is shown; the owner window (or its own closing) takes it over then.
    auto form = std::make_unique<TPreviewForm>(owner, document);
    // Set before the tabs are filled, because the fill may ask the dialogs for a progress display.
    if (dialogs)
        form->setDialogs(std::move(dialogs));
    form->FillBoringTabs();
    form->SetBoringIndex(index);
    openPreview() = form.release();
    openPreview()->show();
    return true;
}

// Returns false when no preview is open or the index is out of range; it neither opens a window
// nor raises one.
bool UpdatePreviewForm(int index, PreviewTabs which)
{
    TPreviewForm *open = openPreview();
    return open && open->SetBoringIndex(index, which);
}

void ClosePreviewForm()
{
    // This close is not spontaneous, so closeEvent does not ask for the open edit to be committed
    // and a refused text cannot hold the window open.
    if (TPreviewForm *open = openPreview())
        open->close();
}
