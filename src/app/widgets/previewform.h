#pragma once

#include "draw/drawif.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QScrollArea;
class QTabBar;
class TGrundoraSettingData;

namespace grundora {
class TBoring;
}

// The chart preview: the soil property chart of one boring of the open survey, one tab per boring, drawn once per
// change into the facade's recorded picture and shown as an image of it at the zoom. Modeless, at most one open
// (ShowPreviewForm); it works on the main window's document in place and tells the main window when the user picks
// another boring on its tabs.
class TPreviewForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int InitialZoomPercent = 80;

    // A hidden window owned by owner (null in tests), centred on it, showing no boring yet.
    TPreviewForm(QWidget *owner, TGrundoraSettingData *document);
    ~TPreviewForm() override;

    // One tab per boring of the survey, captioned with its name or "(名称未設定)"; no tab handler runs.
    void FillBoringTabs();
    // Shows boring index (tabs re-filled first when they are out of step with the survey) and draws it; false
    // for an index outside the survey or without a document, the shown boring kept while it is in the survey.
    bool SetBoringIndex(int index);
    // Draws the shown boring into the picture on the printer's page and renders it; nothing without one.
    void DrawChart();
    // The image of the picture at the zoom and the screen's resolution, white where nothing is shown.
    void RenderPreviewBitmap();

    // -1 while no boring is shown.
    int boringIndex() const { return mBoringIndex; }
    int zoomPercent() const { return mZoomPercent; }
    zandrel::TDrawIF &drawIF() { return mDrawIF; }

protected:
    // The window goes when closed and is no longer the open preview from then on.
    void closeEvent(QCloseEvent *event) override;

private:
    void BoringTabsChange(int index);
    // The boring shown, or null when none is or it has left the survey since (it is then forgotten).
    grundora::TBoring *shownBoring();
    void showBoringAt(int index);
    // Without running BoringTabsChange.
    void selectTab(int index);
    bool tabsInStep() const;

    zandrel::TDrawIF mDrawIF;
    TGrundoraSettingData *mDocument;
    // Weak: the survey owns its borings, and one deleted while shown must never be drawn.
    std::weak_ptr<grundora::TBoring> mBoring;
    int mBoringIndex = -1;
    int mZoomPercent = InitialZoomPercent;
    QTabBar *mBoringTabs;
    QScrollArea *mViewBox;
    QLabel *mViewImage;
};

// The open preview, or null.
TPreviewForm *PreviewForm();
// Opens the preview on boring index of document's survey, or brings the open one to it. False, and no new window
// left, for an empty survey or an index outside it.
bool ShowPreviewForm(QWidget *owner, TGrundoraSettingData *document, int index);
// The open preview's SetBoringIndex; false when none is open.
bool UpdatePreviewForm(int index);
// Closes the open preview, if any.
void ClosePreviewForm();
