#include "document/widgets/particlesizecolorsetupdialog.h"

#include "chart/grundoragraph.h"
#include "document/particlesizeclasses.h"
#include "draw/qtcolor.h"
#include "foundation/widgets/colorpick.h"
#include "graph/widgets/basicgraphsettingmanager.h"
#include "platform/messages.h"
#include "platform/widgets/colorchoicedialog.h"
#include "platform/widgets/datagrid.h"

#include <QPushButton>

#include <optional>

#include <utility>

namespace graph_ {

using platform::DataGrid;

namespace {

constexpr int ColorColumn = 1;
constexpr int FirstClassRow = 1;

TParticleSizeColorDialogRunner &dialogRunner()
{
    static TParticleSizeColorDialogRunner runner = [](TParticleSizeColorSetupDialog &dialog) { return dialog.exec(); };
    return runner;
}

QPushButton *addButton(QWidget *parent, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(162, top, 75, 25);
    return button;
}

} // namespace

TParticleSizeColorSetupDialog::TParticleSizeColorSetupDialog(QWidget *owner)
    : QDialog(owner)
    , mColorSheet(new DataGrid(this))
    , mOkButton(addButton(this, QStringLiteral("設定"), 6))
    , mCancelButton(addButton(this, QStringLiteral("キャンセル"), 37))
    , mInitButton(addButton(this, QStringLiteral("標準設定"), 179))
    , mColorDialog(new platform::ColorChoiceDialog(this))
{
    setWindowTitle(QStringLiteral("粒度組成色分け設定"));
    setFixedSize(243, 210);
    mOkButton->setDefault(true);
    connect(mOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(mInitButton, &QPushButton::clicked, this, [this] { InitButtonClick(); });

    DataGrid &sheet = *mColorSheet;
    sheet.setGeometry(3, 3, 150, 204);
    sheet.setColumnCount(2);
    sheet.setRowCount(9);
    sheet.setFixedRows(1);
    sheet.setFixedCols(1);
    sheet.setColumnWidth(0, 80);
    sheet.setColumnWidth(ColorColumn, 64);
    sheet.setShowGrid(true);
    sheet.setCellText(0, 0, QStringLiteral("種別"));
    sheet.setCellText(0, ColorColumn, QStringLiteral("色"));
    sheet.setEditorTypeHandler([](int row, int column, platform::GridEditor &editor) {
        editor = row >= FirstClassRow && column == ColorColumn ? platform::GridEditor::ColorPicker
                                                               : platform::GridEditor::None;
    });
    connect(&sheet, &DataGrid::dblClickCell, this,
            [this](int row, int column) { ColorSheetDblClickCell(row, column); });
    sheet.setCellValidateHandler(
        [this](int row, int column, QString &value, bool &valid) { ColorSheetValidate(row, column, value, valid); });
    connect(&sheet, &DataGrid::clipboardPasteDone, this, [this] { TellPasteRefusals(); });
    zandrel::advstringgrid::SetGridColorPickerDiscrete(&sheet);
    zandrel::advstringgrid::FillGridColorPickerPalette(&sheet);
}

TParticleSizeColorSetupDialog::~TParticleSizeColorSetupDialog() = default;

// A list shorter than twelve (a chart whose colours could not be read) takes the default colours of the slots it
// lacks, so that every class row has a colour.
void TParticleSizeColorSetupDialog::SetupColors(const std::vector<TColor> &list, int type)
{
    mParticleSizeType = type;
    mColors = CompletedParticleSizeColors(list);
    const QList<TParticleSizeClass> classes = ParticleSizeClasses(type);
    if (classes.isEmpty())
        return;
    mColorSheet->setRowCount(FirstClassRow + int(classes.size()));
    for (int i = 0; i < classes.size(); ++i)
        mColorSheet->setCellText(FirstClassRow + i, 0, classes[i].caption);
    ShowColors();
}

void TParticleSizeColorSetupDialog::ShowColors()
{
    const QList<TParticleSizeClass> classes = ParticleSizeClasses(mParticleSizeType);
    for (int i = 0; i < classes.size(); ++i)
        mColorSheet->setCellColor(FirstClassRow + i, ColorColumn, zandrel::draw::toQColor(mColors[classes[i].index]));
}

void TParticleSizeColorSetupDialog::ReadColors()
{
    const QList<TParticleSizeClass> classes = ParticleSizeClasses(mParticleSizeType);
    for (int i = 0; i < classes.size(); ++i) {
        const QColor color = mColorSheet->cellColor(FirstClassRow + i, ColorColumn);
        if (color.isValid())
            mColors[classes[i].index] = zandrel::draw::fromQColor(color);
    }
}

// The drop-down that the same double click opened is closed first, so that it does not open over the dialog.
void TParticleSizeColorSetupDialog::ColorSheetDblClickCell(int row, int column)
{
    if (row < FirstClassRow || row >= mColorSheet->rowCount() || column != ColorColumn)
        return;
    mColorSheet->hideInplaceEdit();
    const QColor held = mColorSheet->cellColor(row, column);
    mColorDialog->setCurrentColor(held);
    // OK on the colour the cell shows leaves the cell as it was.
    if (zandrel::graph::RunColorDialog(*mColorDialog) && mColorDialog->currentColor() != held)
        mColorSheet->setCellColor(row, column, mColorDialog->currentColor());
}

// A colour cell shows its colour, never a text: a text that states a colour as HTML does becomes the cell's colour,
// an empty one leaves it, any other is refused with the class it was meant for.
void TParticleSizeColorSetupDialog::ColorSheetValidate(int row, int column, QString &value, bool &valid)
{
    if (row < FirstClassRow || column != ColorColumn)
        return;
    const QString typed = value;
    value.clear();
    if (typed.trimmed().isEmpty())
        return;
    if (const std::optional<QColor> color = platform::ColorChoiceDialog::htmlColor(typed)) {
        mColorSheet->setCellColor(row, column, *color);
        return;
    }
    valid = false;
    const QString message = mColorSheet->cellText(row, 0)
                            + QStringLiteral("の色には #RRGGBB または #RGB の形の色を入力してください");
    if (mColorSheet->isPasting())
        mColorSheet->tellPasteRefusal(message);
    else
        platform::showMessage(message);
}

// What a paste could not take, at once and in one message: each refused cell's reason, then what went beyond the
// last row or column.
void TParticleSizeColorSetupDialog::TellPasteRefusals()
{
    const DataGrid &sheet = *mColorSheet;
    QStringList parts = sheet.lastPasteRefusals();
    if (parts.isEmpty() && sheet.lastPasteRefusedCells() > 0)
        parts << QStringLiteral("入力できない値のため、%1個のセルは元の値のままです").arg(sheet.lastPasteRefusedCells());
    if (const QString leftOut = sheet.lastPasteLeftOutMessage(); !leftOut.isEmpty())
        parts << leftOut;
    if (!parts.isEmpty())
        platform::showMessage(parts.join(u'\n'));
}

void TParticleSizeColorSetupDialog::InitButtonClick()
{
    SetDefaultParticleSizeColors(mColors);
    ShowColors();
}

TParticleSizeColorDialogRunner SetParticleSizeColorDialogRunner(TParticleSizeColorDialogRunner runner)
{
    return std::exchange(dialogRunner(), std::move(runner));
}

bool ExecuteParticleSizeColorSetupDialog(std::vector<TColor> &colors, int type, QWidget *owner)
{
    TParticleSizeColorSetupDialog dialog(owner);
    dialog.SetupColors(colors, type);
    const TParticleSizeColorDialogRunner &run = dialogRunner();
    if (!run || run(dialog) != QDialog::Accepted)
        return false;
    dialog.ReadColors();
    return TakeChangedColors(colors, dialog.colors());
}

} // namespace graph_
