#pragma once

#include "app/preview/previewzoom.h"
#include "draw/drawif.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QScrollArea;
class QTabBar;
class TGrundoraSettingData;
class TMainFormDialogs;
class TPreviewView;
class THachSet;
struct TBoringGraphData;

namespace grundora {
class TBoring;
}
namespace graph_ {
class TGrundoraGraph;
}
namespace platform {
class MenuBarFocus;
}

// Where the preview reads the printer's page (width and height in 0.01 mm as the page lies) and sets its paper
// (a paper code, portrait or not). The program's are the current printer's; tests put in their own.
struct TPreviewPrinterPaper
{
    std::function<void(int &width, int &height)> read;
    std::function<void(int paperCode, bool portrait)> set;
};
TPreviewPrinterPaper CurrentPrinterPaper();

// The chart of a boring's inputs drawn through drawIF, laid out into pageHeight (0.01 mm), with the hatch set.
void DrawBoringChart(zandrel::TDrawIF &drawIF, graph_::TGrundoraGraph &chart, const THachSet &hatches,
                     TBoringGraphData &inputs, int pageHeight);

// Which tab captions may be out of step with the survey's names besides the count of tabs: only those of the
// boring shown and the boring asked for (an edit of the shown boring), or any (a command that changed many).
enum class PreviewTabs { Shown, All };

// The chart preview: the soil property chart of one boring of the open survey, one tab per boring, drawn once per
// change into the facade's recorded picture and shown from it at the zoom. Modeless, at most one open
// (ShowPreviewForm); it works on the main window's document in place and tells whoever opened it, by its signals,
// when the user picks another boring on its tabs and when it changed the document. The chart leaves the program only
// from here: as DXF, on the clipboard and printed.
class TPreviewForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int InitialZoomPercent = 80;

    // A hidden window owned by owner (null in tests), centred on it, showing no boring yet.
    TPreviewForm(QWidget *owner, TGrundoraSettingData *document);
    ~TPreviewForm() override;

    // One tab per boring of the survey, captioned with its name or "(名称未設定)", laid out once; no tab handler
    // runs. The event loop turns while thousands are made, under progress once it lasts.
    void FillBoringTabs();
    // Shows boring index and draws it, the tabs brought in step with the survey first (re-filled when their count
    // differs, else the captions which names); false for an index outside the survey or without a document, the
    // shown boring kept while it is in the survey.
    bool SetBoringIndex(int index);
    bool SetBoringIndex(int index, PreviewTabs which);
    // Asks for a drawing of the shown boring: the caption follows at once, the drawing itself once the event
    // loop turns, however many times it was asked for until then.
    void DrawChart();
    // Sizes the view to the chart at the zoom and the screen's resolution and repaints it.
    void RenderPreviewBitmap();
    // Puts the printer's paper in line with the chart's paper before printing; always true.
    bool MatchPrinterPaper();
    // The document's chart settings or hatch set changed here or in the chart settings dialog: documentChanged, then
    // a new drawing.
    void ChartChanged();

    // The menu commands.
    void mfSaveClick();
    void mfPrintClick();
    void mfPrinterSetupClick();
    void mfLoadHachClick();
    void mfCloseClick();
    void meCopyClick();
    void meZoomUpClick();
    void me100Click();
    void meZoomDownClick();
    void msSetupClick();
    void msDefaultHachClick();
    // One wheel notch: delta above 0 is away from the user. Plain notches scroll the page by a line, Ctrl+wheel
    // zooms one step (at most one step per 200 ms).
    void DoMouseWheel(Qt::KeyboardModifiers modifiers, int delta);

    // -1 while no boring is shown.
    int boringIndex() const { return mBoringIndex; }
    int zoomPercent() const { return mZoomPercent; }
    zandrel::TDrawIF &drawIF() { return mDrawIF; }
    // The screen's pixels per inch the view is sized with: the screen's logical resolution unless set.
    double pixelsPerInch() const;
    void setPixelsPerInch(double dpi);
    // Replaces the wheel's clock (tests), the dialogs the commands run and where the printer's paper is read.
    void setWheelClock(TMillisecondClock clock);
    void setDialogs(std::shared_ptr<TMainFormDialogs> dialogs);
    void setPrinterPaper(TPreviewPrinterPaper paper);
    // Runs the printer set-up; the program's shows the print dialog of the platform on the printer.
    void setPrinterSetup(std::function<void(QWidget *owner, QPrinter &printer)> setup);

signals:
    // The user picked the boring of tab index on the preview's tabs (an index outside the survey too).
    void boringChosen(int index);
    // The preview changed what the document saves.
    void documentChanged();

protected:
    // The window goes when closed and is no longer the open preview from then on.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus();
    void BoringTabsChange(int index);
    // The boring shown, or null when none is or it has left the survey since (it is then forgotten).
    grundora::TBoring *shownBoring();
    void showBoringAt(int index);
    // Without running BoringTabsChange.
    void selectTab(int index);
    void bringTabsInStep(int index, PreviewTabs which);
    // The drawing DrawChart asked for.
    void drawRequested();
    void drawNow();
    // The printer's page width after the paper check, and its height.
    void checkedPaperSize(int &width, int &height);
    void setZoom(int zoomPercent);
    void saveDxf(const QString &path);
    void hatchSetLoaded(bool loaded);

    zandrel::TDrawIF mDrawIF;
    TGrundoraSettingData *mDocument;
    // Weak: the survey owns its borings, and one deleted while shown must never be drawn.
    std::weak_ptr<grundora::TBoring> mBoring;
    int mBoringIndex = -1;
    int mZoomPercent = InitialZoomPercent;
    bool mDrawPending = false;
    double mPixelsPerInch = 0;
    TWheelThrottle mWheel;
    std::shared_ptr<TMainFormDialogs> mDialogs;
    TPreviewPrinterPaper mPrinterPaper;
    std::function<void(QWidget *owner, QPrinter &printer)> mPrinterSetup;
    QTabBar *mBoringTabs;
    QScrollArea *mViewBox;
    TPreviewView *mViewImage;
    QAction *me100 = nullptr;
    // The keys a menu takes come back by the main window's rule (one Escape; Alt alone takes none).
    std::unique_ptr<platform::MenuBarFocus> mMenuBarFocus;
};

// The open preview, or null.
TPreviewForm *PreviewForm();
// Opens the preview on boring index of document's survey, or brings the open one to it. False, and no new window
// left, for an empty survey or an index outside it. A new window runs dialogs (its progress and file dialogs) when
// given, else the program's own.
bool ShowPreviewForm(QWidget *owner, TGrundoraSettingData *document, int index,
                     std::shared_ptr<TMainFormDialogs> dialogs = {});
// The open preview's SetBoringIndex; false when none is open.
bool UpdatePreviewForm(int index, PreviewTabs which = PreviewTabs::Shown);
// Closes the open preview, if any.
void ClosePreviewForm();
