#include "app/preview/previewsetupdialog.h"

#include "app/preview/previewform.h"
#include "chart/grundoragraph.h"
#include "foundation/widgets/advstringgridhelper.h"
#include "foundation/widgets/colorpick.h"
#include "platform/widgets/closerule.h"
#include "platform/widgets/colorchoicedialog.h"
#include "platform/widgets/datagrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace {

QPointer<TPreviewSetupDialog> &openDialog()
{
    static QPointer<TPreviewSetupDialog> dialog;
    return dialog;
}

} // namespace

TPreviewSetupDialog::TPreviewSetupDialog(QWidget *owner)
    : QDialog(owner), mPreviewForm(qobject_cast<TPreviewForm *>(owner))
{
    setObjectName(QStringLiteral("PreviewSetupDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("土性図の設定"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(12);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mParameterTabs = new QTabBar(this);
    mParameterTabs->setObjectName(QStringLiteral("ParameterTabs"));
    mParameterTabs->setExpanding(false);
    for (const QString &caption : {QStringLiteral("全般"), QStringLiteral("表示・罫線"), QStringLiteral("項目")})
        mParameterTabs->addTab(caption);
    mParamSheet = new platform::DataGrid(this);
    mParamSheet->setObjectName(QStringLiteral("ParamSheet"));
    mParamSheet->setColumnCount(3);
    mParamSheet->setRowCount(2);
    mParamSheet->setFixedRows(1);
    mParamSheet->setFixedCols(1);
    mParamSheet->setColumnWidth(0, 10);
    mParamSheet->setColumnWidth(1, 140);
    mParamSheet->setColumnWidth(2, 84);
    mParamSheet->setRowHeight(0, 10);
    mParamSheet->setShowGrid(true);
    mParamSheet->setColumnSizing(true);
    mParamSheet->setFloatFormat(QStringLiteral("0.00"));
    zandrel::advstringgrid::SetGridColorPickerDiscrete(mParamSheet);
    zandrel::advstringgrid::FillGridColorPickerPalette(mParamSheet);
    layout->addWidget(mParameterTabs);
    layout->addWidget(mParamSheet, 1);
    mSelColorDialog = new platform::ColorChoiceDialog(this);
    mSelColorDialog->setObjectName(QStringLiteral("SelColorDialog"));
    setFixedSize(ClientWidth, ClientHeight);

    // The grid's handlers and signals reach the sheet's handlers of the same events from now on.
    mSettingManager.ConnectGrid(*mParamSheet);
    connect(mParameterTabs, &QTabBar::currentChanged, this, &TPreviewSetupDialog::ParameterTabsChange);
}

TPreviewSetupDialog::~TPreviewSetupDialog() = default;

int TPreviewSetupDialog::pageIndex() const
{
    return mParameterTabs->currentIndex();
}

void TPreviewSetupDialog::setPageIndex(int index)
{
    mParameterTabs->setCurrentIndex(index);
}

void TPreviewSetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window brought back from the task bar is shown by the system, not by the program: nothing to bind.
    if (!event->spontaneous())
        FormShow();
}

void TPreviewSetupDialog::FormShow()
{
    placeBesidePreview();
    if (mChart)
        mSettingManager.SetPressureDecimals(mChart->pressure_unit.value);
    mSettingManager.SetGrid(mParamSheet);
    mSettingManager.SetViewControl(mPreviewForm ? mPreviewForm->findChild<QWidget *>(QStringLiteral("ViewImage"))
                                                : nullptr,
                                   false);
    mSettingManager.SetColorDialog(mSelColorDialog);
    mSettingManager.SetOnChange([preview = mPreviewForm](QObject *, int, int) {
        // The chart settings are saved with the document: a change is a change of the document.
        if (preview)
            preview->ChartChanged();
    });
    mSettingManager.SetGraph(mChart, true);
    mSettingManager.ShowPage(pageIndex());
    zandrel::advstringgrid::SetFocusedImeMode(platform::ImeMode::Close);
}

void TPreviewSetupDialog::placeBesidePreview()
{
    if (!mPreviewForm)
        return;
    const QRect preview = mPreviewForm->frameGeometry();
    const QRect monitor = mPreviewForm->screen()->geometry();
    const int monitorRight = monitor.x() + monitor.width();
    const int width = frameGeometry().width();
    int left = preview.right() + 1;
    if (monitorRight - left < width)
        left = monitorRight - width;
    move(left, preview.top());
}

void TPreviewSetupDialog::ParameterTabsChange(int index)
{
    mSettingManager.ShowPage(index);
}

// A value still being typed belongs to the chart: it goes through its cell's checks before the window goes, and a
// text they refuse keeps the window open on that cell with the cell's message, as in the main window.
bool TPreviewSetupDialog::commitOpenEdit()
{
    return platform::closeRuleLets(*this, mLeavingTold);
}

// Closed by the user (its close box, Alt+F4), the dialog commits the open cell first; closed with its preview or
// its document, it only goes: what it edits may be going too.
void TPreviewSetupDialog::closeEvent(QCloseEvent *event)
{
    if (!std::exchange(mClosingWithPreview, false) && !commitOpenEdit()) {
        event->ignore();
        return;
    }
    mSettingManager.Clear();
    if (openDialog() == this)
        openDialog() = nullptr;
    QDialog::closeEvent(event);
}

void TPreviewSetupDialog::closeWithPreview()
{
    mClosingWithPreview = true;
    close();
    mClosingWithPreview = false;
}

void TPreviewSetupDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

TPreviewSetupDialog *PreviewSetupDialog()
{
    return openDialog();
}

bool ShowPreviewSetupDialog(TPreviewForm *owner, graph_::TGrundoraGraph *chart)
{
    if (!openDialog()) {
        openDialog() = new TPreviewSetupDialog(owner);
        openDialog()->setChart(chart);
    }
    TPreviewSetupDialog *dialog = openDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

void UpdatePreviewSetupDialog()
{
    if (TPreviewSetupDialog *dialog = openDialog(); dialog && dialog->pageIndex() == 2)
        dialog->settingManager().ShowPage(2);
}

void ClosePreviewSetupDialog()
{
    if (TPreviewSetupDialog *dialog = openDialog())
        dialog->closeWithPreview();
}
