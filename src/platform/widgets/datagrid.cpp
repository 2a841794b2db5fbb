/*
 * Sets up a QTableWidget as a grid and handles its cell contents, merged blocks, line changes and
 * bulk updates. What a cell holds is stored as data roles of its table item, which is made at the
 * first write that needs one, while buttons are widgets placed over the cell. Merged blocks live
 * in mMerges, and applySpans copies them to the view and to the fixed area after a change.
 * Inserting or removing lines goes through the model, whose signals lead back to shiftMerges, so
 * blocks follow however the lines were changed. Long loops run under an UpdateGuard, which
 * silences the grid's signals and repaints once at the end.
 */
#include "platform/widgets/datagrid.h"

#include "platform/widgets/gridcolorpicker.h"
#include "platform/widgets/griddelegate.h"
#include "platform/widgets/gridfixedarea.h"
#include "platform/widgets/popupfocus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace platform {

namespace {
const QColor kDefaultCommentColor(0xe0, 0x20, 0x20);
} // namespace

DataGrid::DataGrid(QWidget *parent) : QTableWidget(parent), mColorPicker(std::make_unique<GridColorPicker>())
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With a minimum of 0 a section can be made as narrow as wanted; otherwise the header enforces
    // a minimum taken from the style and font.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(22);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    // Without tracking, move events arrive only while a button is held, and the pointer could not
    // be followed as it passes over the cells.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    mDelegate = new GridDelegate(this);
    setItemDelegate(mDelegate);
    mFixedArea = std::make_unique<GridFixedArea>(this);
    followLineValues();
    // Text an input method commits after any menu (the window's, a popup, an editor's own) reaches the cell.
    returnFocusAfterMenus();

    // These are the model's signals, not the grid's, so they still arrive between beginUpdate and
    // endUpdate, when blockSignals silences the grid itself. Both ends of the reported range are
    // included: rows 3 to 5 give first 3 and a count of 5 - 3 + 1 = 3.
    const QAbstractItemModel *itemModel = model();
    connect(itemModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { shiftMerges(Qt::Vertical, first, last - first + 1, true); });
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { shiftMerges(Qt::Vertical, first, last - first + 1, false); });
    connect(itemModel, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        shiftMerges(Qt::Horizontal, first, last - first + 1, true);
    });
    connect(itemModel, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex &, int first, int last) {
        shiftMerges(Qt::Horizontal, first, last - first + 1, false);
    });
    // The table reports -1 for row and column when no cell is current; selectCell is emitted for
    // real cells only.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row >= 0 && column >= 0)
            emit selectCell(row, column);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { mFixedArea->update(); });
    connect(qApp, &QApplication::focusChanged, this, &DataGrid::onFocusChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { snapScroll(Qt::Horizontal, value); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { snapScroll(Qt::Vertical, value); });
}

DataGrid::~DataGrid()
{
    // The application outlives the grid, and the focus can still move while the base classes are
    // torn down; a call to onFocusChanged then would touch members already destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &DataGrid::onFocusChanged);
    // The table empties its model after this grid's members are gone.
    disconnect(model(), nullptr, this, nullptr);
}

// ---- fixed area ------------------------------------------------------------------------------------------------

void DataGrid::setFixedRows(int count)
{
    mFixedRows = qMax(0, count);
    mFixedArea->syncSizes();
    viewport()->update();
}

void DataGrid::setFixedCols(int count)
{
    mFixedCols = qMax(0, count);
    mFixedArea->syncSizes();
    viewport()->update();
}

bool DataGrid::inGrid(int row, int column) const
{
    return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

bool DataGrid::isFixedCell(int row, int column) const
{
    // Positions outside the grid are answered here, so the owner's handler is never asked about a
    // cell that does not exist.
    if (!inGrid(row, column))
        return false;
    bool fixed = row < mFixedRows || column < mFixedCols;
    if (mIsFixedCell)
        mIsFixedCell(row, column, fixed);
    return fixed;
}

// Sizes are what remains after the fixed lines: 10 columns with 1 fixed give x = 1 and a width of
// 9. When the fixed lines take up everything, the width or height is 0 or less and QRect counts as
// empty.
QRect DataGrid::normalArea() const
{
    return QRect(mFixedCols, mFixedRows, columnCount() - mFixedCols, rowCount() - mFixedRows);
}

GridShape DataGrid::gridShape() const
{
    return {rowCount(), columnCount(), mFixedRows, mFixedCols};
}

// ---- cells -----------------------------------------------------------------------------------------------------

QTableWidgetItem *DataGrid::itemForWrite(int row, int column)
{
    if (!inGrid(row, column))
        return nullptr;
    QTableWidgetItem *cell = item(row, column);
    // Cells start without an item. setItem hands the new one to the table, which deletes it.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

void DataGrid::setItemData(int row, int column, int role, const QVariant &value)
{
    if (!inGrid(row, column))
        return;
    // An invalid value means "remove this role"; a cell without an item has nothing to remove, so
    // none is created for it.
    if (!value.isValid() && !item(row, column))
        return;
    itemForWrite(row, column)->setData(role, value);
}

// A cell without an item, or outside the grid, yields an invalid QVariant. The readers below rely
// on its conversions: an empty string, an invalid colour, or 0, which is not Qt::Checked.
QVariant DataGrid::itemData(int row, int column, int role) const
{
    const QTableWidgetItem *cell = inGrid(row, column) ? item(row, column) : nullptr;
    return cell ? cell->data(role) : QVariant();
}

QString DataGrid::cellText(int row, int column) const
{
    return itemData(row, column, Qt::DisplayRole).toString();
}

void DataGrid::setCellText(int row, int column, const QString &text)
{
    if (!inGrid(row, column))
        return;
    QTableWidgetItem *cell = item(row, column);
    if (!cell && text.isEmpty())
        return;
    // Writing an equal text is skipped, so it raises no change notice from the table.
    if (cell && cell->text() == text)
        return;
    itemForWrite(row, column)->setText(text);
}

QColor DataGrid::cellColor(int row, int column) const
{
    return itemData(row, column, Qt::BackgroundRole).value<QColor>();
}

void DataGrid::setCellColor(int row, int column, const QColor &color)
{
    // A QVariant wrapping an invalid colour would itself be valid and make setItemData create an
    // item, so such a colour is turned into an empty QVariant.
    setItemData(row, column, Qt::BackgroundRole, color.isValid() ? QVariant(color) : QVariant());
}

bool DataGrid::hasComment(int row, int column) const
{
    // Presence depends on the role being set, not on its text: a comment added with an empty
    // string still counts.
    return itemData(row, column, CommentRole).isValid();
}

QString DataGrid::cellComment(int row, int column) const
{
    return itemData(row, column, CommentRole).toString();
}

QColor DataGrid::commentColor(int row, int column) const
{
    if (!hasComment(row, column))
        return {};
    return itemData(row, column, CommentColorRole).value<QColor>();
}

void DataGrid::addComment(int row, int column, const QString &comment)
{
    addColorComment(row, column, comment, kDefaultCommentColor);
}

void DataGrid::addColorComment(int row, int column, const QString &comment, const QColor &color)
{
    setItemData(row, column, CommentRole, comment);
    setItemData(row, column, CommentColorRole, color);
}

void DataGrid::removeComment(int row, int column)
{
    setItemData(row, column, CommentRole, QVariant());
    setItemData(row, column, CommentColorRole, QVariant());
}

bool DataGrid::hasCheckBox(int row, int column) const
{
    // An unchecked box stores a valid value, which is what tells it from a cell with no box.
    return itemData(row, column, Qt::CheckStateRole).isValid();
}

bool DataGrid::isChecked(int row, int column) const
{
    return itemData(row, column, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void DataGrid::addCheckBox(int row, int column, bool checked)
{
    setItemData(row, column, Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

void DataGrid::removeCheckBox(int row, int column)
{
    setItemData(row, column, Qt::CheckStateRole, QVariant());
}

// Changes the state without emitting checkBoxChange; only toggleCheckBox emits that.
void DataGrid::setChecked(int row, int column, bool checked)
{
    if (hasCheckBox(row, column))
        addCheckBox(row, column, checked);
}

void DataGrid::addCheckBoxColumn(int column, bool checked)
{
    UpdateGuard guard(*this);
    for (int row = mFixedRows; row < rowCount(); ++row)
        addCheckBox(row, column, checked);
}

void DataGrid::toggleCheckBox(int row, int column)
{
    if (!hasCheckBox(row, column))
        return;
    const bool checked = !isChecked(row, column);
    // Stored before the signal, so a listener that calls isChecked sees the new state.
    addCheckBox(row, column, checked);
    emit checkBoxChange(row, column, checked);
}

void DataGrid::addButton(int row, int column, const QString &caption)
{
    if (!inGrid(row, column))
        return;
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *button = new QPushButton(caption, holder);
    // Clicking the button leaves the keyboard focus where it is.
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
    // A persistent index follows its cell: with the button in row 4 and two rows inserted above, a
    // click reports row 6. Once the cell is removed the index is invalid and nothing is emitted.
    const QPersistentModelIndex place(model()->index(row, column));
    connect(button, &QPushButton::clicked, this, [this, place] {
        if (place.isValid())
            emit buttonClick(place.row(), place.column());
    });
    // The view takes ownership of holder and deletes a widget set earlier for the same cell.
    setIndexWidget(model()->index(row, column), holder);
}

void DataGrid::removeButton(int row, int column)
{
    if (hasButton(row, column))
        setIndexWidget(model()->index(row, column), nullptr);
}

bool DataGrid::hasButton(int row, int column) const
{
    return inGrid(row, column) && indexWidget(model()->index(row, column)) != nullptr;
}

// ---- merged blocks ---------------------------------------------------------------------------------------------

void DataGrid::mergeCells(int row, int column, int rowSpan, int columnSpan)
{
    if (!inGrid(row, column))
        return;
    // Spans are cut at the grid's edge: in 5 columns, a span of 4 from column 3 becomes min(4, 5 -
    // 3) = 2.
    const QRect block(column, row, qMin(columnSpan, columnCount() - column), qMin(rowSpan, rowCount() - row));
    if (mMerges.merge(block))
        applySpans();
}

void DataGrid::splitCells(int row, int column)
{
    if (mMerges.split(row, column))
        applySpans();
}

void DataGrid::splitAllCells()
{
    if (mMerges.clear())
        applySpans();
}

QRect DataGrid::mergedBlock(int row, int column) const
{
    return mMerges.blockAt(row, column);
}

bool DataGrid::isMergedCell(int row, int column) const
{
    return mMerges.isMerged(row, column);
}

bool DataGrid::isBaseCell(int row, int column) const
{
    return mMerges.isBase(row, column);
}

void DataGrid::applySpans()
{
    // All spans are rebuilt from mMerges, so those of blocks that are gone must be cleared first.
    // QRect holds x = column and y = row, while setSpan wants row first: QRect(2, 1, 3, 2) becomes
    // setSpan(1, 2, 2, 3).
    clearSpans();
    for (const QRect &block : mMerges.blocks())
        setSpan(block.top(), block.left(), block.height(), block.width());
    mFixedArea->setSpans(mMerges.blocks());
}

void DataGrid::shiftMerges(Qt::Orientation orientation, int first, int count, bool inserted)
{
    // Tested before the change, so a removal that leaves no block still reaches applySpans and
    // clears the old spans.
    if (mMerges.isEmpty())
        return;
    if (inserted)
        mMerges.insertLines(orientation, first, count);
    else
        mMerges.removeLines(orientation, first, count);
    applySpans();
}

// ---- clearing, rows and columns --------------------------------------------------------------------------------

void DataGrid::clearCellTexts(const QRect &cells)
{
    const QRect area = cells & QRect(0, 0, columnCount(), rowCount());
    if (area.isEmpty())
        return;
    // While the guard lives, the table's own change signals are silenced too, so listeners are not
    // told of each emptied cell.
    UpdateGuard guard(*this);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            if (QTableWidgetItem *cell = item(row, column); cell && !cell->text().isEmpty())
                cell->setText(QString());
        }
    }
}

bool DataGrid::isEditableCell(int row, int column) const
{
    if (!inGrid(row, column) || isFixedCell(row, column) || editorType(row, column) == GridEditor::None)
        return false;
    const QRect block = mergedBlock(row, column);
    // A null block means the cell is not merged; within a block only the top left cell qualifies.
    return block.isNull() || (block.top() == row && block.left() == column);
}

void DataGrid::clearEditableCells(const QRect &cells)
{
    const QRect area = cells & QRect(0, 0, columnCount(), rowCount());
    if (area.isEmpty())
        return;
    UpdateGuard guard(*this);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            QTableWidgetItem *cell = item(row, column);
            // The text is tested first because isEditableCell can call the owner's handlers; empty
            // cells are passed over without asking.
            if (cell && !cell->text().isEmpty() && isEditableCell(row, column))
                cell->setText(QString());
        }
    }
}

void DataGrid::clearNormalCells()
{
    clearCellTexts(normalArea());
}

void DataGrid::clearNormalRows(int row, int count)
{
    // Here row counts from the top of the grid, fixed rows included; only the fixed columns are
    // left out. clearCellTexts cuts off rows past the end.
    clearCellTexts(QRect(mFixedCols, row, columnCount() - mFixedCols, count));
}

void DataGrid::insertRows(int row, int count)
{
    // A row equal to rowCount() is allowed and appends.
    if (count > 0 && row >= 0 && row <= rowCount())
        model()->insertRows(row, count);
}

void DataGrid::removeRows(int row, int count)
{
    // Of 10 rows, removing 5 from row 8 becomes min(5, 10 - 8) = 2. A row past the end makes the
    // count 0 or less, and nothing is removed.
    count = qMin(count, rowCount() - row);
    if (count > 0 && row >= 0)
        model()->removeRows(row, count);
}

void DataGrid::insertColumns(int column, int count)
{
    if (count > 0 && column >= 0 && column <= columnCount())
        model()->insertColumns(column, count);
}

void DataGrid::removeColumns(int column, int count)
{
    count = qMin(count, columnCount() - column);
    if (count > 0 && column >= 0)
        model()->removeColumns(column, count);
}

void DataGrid::appendRowByNavigation()
{
    insertRows(rowCount(), 1);
    // Read after the insertion, rowCount() - 1 is the new row: 10 rows become 11 and the signal
    // carries 10.
    emit autoAddRow(rowCount() - 1);
}

// ---- bulk updates ----------------------------------------------------------------------------------------------

void DataGrid::beginUpdate()
{
    // Only the outermost call saves the blocking state, so signals the caller had already blocked
    // stay blocked after endUpdate.
    if (mUpdateDepth++ == 0) {
        mSignalsWereBlocked = blockSignals(true);
        setUpdatesEnabled(false);
    }
}

void DataGrid::endUpdate()
{
    // A call without a matching beginUpdate does nothing, and an inner one only lowers the depth:
    // from 2 to 1 it returns, from 1 to 0 it goes on to restore and repaint.
    if (mUpdateDepth == 0 || --mUpdateDepth > 0)
        return;
    blockSignals(mSignalsWereBlocked);
    setUpdatesEnabled(true);
    viewport()->update();
    mFixedArea->update();
}

DataGrid *DataGrid::owningGrid(QWidget *widget)
{
    // The walk starts at the widget itself and the nearest grid wins. parentWidget also crosses
    // window borders, so a popup parented to an editor is found; a null widget gives null.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<DataGrid *>(w))
            return grid;
    }
    return nullptr;
}

} // namespace platform
