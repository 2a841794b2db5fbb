#pragma once

#include "document/widgets/grundoragraphsettingmanager.h"
#include "platform/leavingtold.h"

#include <QDialog>
#include <QPointer>

class QColorDialog;
class QTabBar;
class TPreviewForm;

namespace platform {
class DataGrid;
}

// The settings of the document's chart, edited beside the preview: three tabs ("全般", "表示・罫線", "項目") over
// one grid that holds the chart settings sheet; every accepted change redraws the preview. Modeless, fixed in
// size, owned by the preview and at most one open (ShowPreviewSetupDialog).
class TPreviewSetupDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 294;
    static constexpr int ClientHeight = 647;

    // A hidden dialog over owner (the preview when it is one), editing no chart yet.
    explicit TPreviewSetupDialog(QWidget *owner);
    ~TPreviewSetupDialog() override;

    // Null when the owner is no preview or has gone.
    TPreviewForm *previewForm() const { return mPreviewForm; }
    graph_::TGrundoraGraph *chart() const { return mChart; }
    void setChart(graph_::TGrundoraGraph *chart) { mChart = chart; }
    graph_::TGrundoraGraphSettingManager &settingManager() { return mSettingManager; }
    // The selected tab: 0 general, 1 display and ruled lines, 2 items.
    int pageIndex() const;
    // Selects a tab, which shows its page.
    void setPageIndex(int index);
    // The close rule (platform/widgets/closerule.h): commits every editor left open; false when a text was refused
    // (the user is told, the cell kept).
    bool commitOpenEdit();
    // Closes the dialog as its preview or document goes: an editor left open is dropped, never committed.
    void closeWithPreview();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape never hides the dialog: hidden it would stay bound, and it has nothing to cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void ParameterTabsChange(int index);
    // Beside the preview's right edge, within the right edge of the preview's screen, frame tops level.
    void placeBesidePreview();

    QPointer<TPreviewForm> mPreviewForm;
    graph_::TGrundoraGraph *mChart = nullptr;
    QTabBar *mParameterTabs;
    platform::DataGrid *mParamSheet;
    QColorDialog *mSelColorDialog;
    graph_::TGrundoraGraphSettingManager mSettingManager;
    bool mClosingWithPreview = false;
    platform::LeavingTold mLeavingTold;
};

// The open dialog, or null.
TPreviewSetupDialog *PreviewSetupDialog();
// Opens the dialog over owner on chart, or brings the open one up (chart then unused). True.
bool ShowPreviewSetupDialog(TPreviewForm *owner, graph_::TGrundoraGraph *chart);
// Rebuilds the items page of the open dialog when that page is shown; nothing otherwise.
void UpdatePreviewSetupDialog();
// Closes the open dialog, if any, with its preview (see closeWithPreview).
void ClosePreviewSetupDialog();
