// Selection, scrolling, editors, the text as shown, and the keyboard and mouse handling of the data grid.

#include "platform/text.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"
#include "platform/widgets/gridfixedarea.h"
#include "platform/widgets/imemode.h"
#include "platform/widgets/refusedfocuschange.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace platform {

// ---- selection and scrolling -----------------------------------------------------------------------------------

QRect DataGrid::selectedCells() const
{
    QRect cells;
    const QItemSelection ranges = selectionModel()->selection();
    for (const QItemSelectionRange &range : ranges)
        cells |= QRect(range.left(), range.top(), range.width(), range.height());
    if (!cells.isEmpty())
        return cells;
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return QRect(current.column(), current.row(), 1, 1);
    return QRect(mFixedCols, mFixedRows, 1, 1);
}

void DataGrid::setSelectedCells(const QRect &cells)
{
    const QRect area = cells & QRect(0, 0, columnCount(), rowCount());
    if (area.isEmpty())
        return;
    selectionModel()->setCurrentIndex(model()->index(area.top(), area.left()), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(model()->index(area.top(), area.left()),
                                            model()->index(area.bottom(), area.right())),
                             QItemSelectionModel::ClearAndSelect);
}

void DataGrid::selectRows(int row, int count)
{
    setSelectedCells(QRect(mFixedCols, row, columnCount() - mFixedCols, count));
}

void DataGrid::selectColumns(int column, int count)
{
    setSelectedCells(QRect(column, mFixedRows, count, rowCount() - mFixedRows));
}

void DataGrid::selectAll()
{
    const QRect normal = normalArea();
    if (normal.isEmpty())
        return;
    // The current cell stays where the user is.
    selectionModel()->select(QItemSelection(model()->index(normal.top(), normal.left()),
                                            model()->index(normal.bottom(), normal.right())),
                             QItemSelectionModel::ClearAndSelect);
}

void DataGrid::extendLineSelection(const GridCell &cell)
{
    const QRect lines = mLineSelection.linesTo(cell, gridShape());
    if (lines.isEmpty())
        return;
    selectionModel()->select(QItemSelection(model()->index(lines.top(), lines.left()),
                                            model()->index(lines.bottom(), lines.right())),
                             QItemSelectionModel::ClearAndSelect);
}

int DataGrid::leftCol() const
{
    const int column = columnAt(mFixedArea->fixedWidth());
    return column < mFixedCols ? qMin(mFixedCols, columnCount() - 1) : column;
}

void DataGrid::setLeftCol(int column)
{
    if (column < mFixedCols || column >= columnCount())
        return;
    const int contentX = columnViewportPosition(column) + horizontalScrollBar()->value();
    horizontalScrollBar()->setValue(contentX - mFixedArea->fixedWidth());
}

GridCell DataGrid::cellAt(const QPoint &position) const
{
    bool overFixedArea = false;
    const GridCell fixed = mFixedArea->cellAt(position, overFixedArea);
    if (overFixedArea)
        return fixed;
    const QRect port = viewport()->geometry();
    if (!port.contains(position))
        return {};
    const QModelIndex index = indexAt(position - port.topLeft());
    if (!index.isValid())
        return {};
    return {index.row(), index.column()};
}

void DataGrid::setHoverCursor(Qt::CursorShape shape)
{
    mHoverCursor = shape;
    viewport()->setCursor(shape);
    mFixedArea->setCursor(shape);
}

// ---- editors ---------------------------------------------------------------------------------------------------

GridEditor DataGrid::editorType(int row, int column) const
{
    if (!inGrid(row, column))
        return GridEditor::None;
    GridEditor editor = GridEditor::Normal;
    if (mEditorType)
        mEditorType(row, column, editor);
    return editor;
}

std::optional<NumberField> DataGrid::numberField(int row, int column) const
{
    if (!inGrid(row, column) || !mNumberField)
        return std::nullopt;
    return mNumberField(row, column);
}

bool DataGrid::isEditing() const
{
    return state() == EditingState && mDelegate->openEditor() != nullptr;
}

bool DataGrid::isInplaceEditorActive() const
{
    if (!isEditing())
        return false;
    switch (mDelegate->openEditorKind()) {
    case GridEditor::ComboList:
    case GridEditor::ComboEdit:
    case GridEditor::Date:
    case GridEditor::Time:
    case GridEditor::Spin:
    case GridEditor::ColorPicker: return true;
    default: return false;
    }
}

QWidget *DataGrid::inplaceEditor() const
{
    return isEditing() ? mDelegate->openEditor() : nullptr;
}

GridCell DataGrid::editingCell() const
{
    const QModelIndex index = isEditing() ? mDelegate->openEditorIndex() : QModelIndex();
    return index.isValid() ? GridCell{index.row(), index.column()} : GridCell{};
}

void DataGrid::placeCurrentCell(const GridCell &cell, const QRect &selection)
{
    if (isEditing()) {
        mPlacedAfterEdit = {cell, selection};
        return;
    }
    mPlacedAfterEdit.reset();
    setSelectedCells(selection);
    selectionModel()->setCurrentIndex(model()->index(cell.row, cell.column), QItemSelectionModel::NoUpdate);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableWidget::closeEditor(editor, hint);
    if (!mPlacedAfterEdit || isEditing())
        return;
    const auto [cell, selection] = *std::exchange(mPlacedAfterEdit, std::nullopt);
    if (inGrid(cell.row, cell.column))
        placeCurrentCell(cell, selection);
}

bool DataGrid::hideInplaceEdit()
{
    QWidget *editor = inplaceEditor();
    if (!editor)
        return true;
    mCommitRefused = false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool taken = !mCommitRefused;
    // A commit by a key or a command comes with no press: it leaves nothing for a later one.
    mCommitRefused = false;
    mRowsMovedByCommit.reset();
    mScrollAtCommit.reset();
    return taken;
}

void DataGrid::cancelInplaceEdit()
{
    if (QWidget *editor = inplaceEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool DataGrid::editorHoldsChange() const
{
    return isEditing() && mDelegate->openEditorHoldsChange();
}

void DataGrid::setComboIndex(int row, int column, int index)
{
    if (mEditorProp)
        mEditorProp(row, column);
    if (index >= 0 && index < mComboItems.size())
        setCellText(row, column, mComboItems[index]);
}

void DataGrid::setImeMode(ImeMode mode)
{
    mImeMode = mode;
    applyImeMode(this);
    if (QWidget *editor = inplaceEditor())
        applyImeMode(editor);
}

void DataGrid::applyImeMode(QWidget *widget) const
{
    platform::applyImeMode(widget, mImeMode);
}

void DataGrid::validateEdit(int row, int column, QString &value)
{
    bool valid = true;
    if (mCellValidate)
        mCellValidate(row, column, value, valid);
    if (valid) {
        setCellText(row, column, value);
    } else if (!mPasting) {
        mCommitRefused = true;
        forgetCommitLater();
        // The focus, already given to another widget of the window, comes back to the cell the user is told about.
        QWidget *focus = QApplication::focusWidget();
        if (focus && owningGrid(focus) != this && focus->window() == window()) {
            if (mRefusedFocusChange)
                mRefusedFocusChange->deleteLater();
            mRefusedFocusChange = new RefusedFocusChange(*this);
        }
    }
}

void DataGrid::pickColor(int row, int column, QColor color)
{
    if (mColorSelected)
        mColorSelected(row, column, color);
    setCellColor(row, column, color);
}

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Without a trigger the call only offers the event to the delegate (check box clicks).
    if (trigger == NoEditTriggers || !index.isValid())
        return QTableWidget::edit(index, trigger, event);
    // Only a click on the current cell waits; a double-click, a change of the current cell, or the wait's end
    // (the view then asks for every trigger) ends the wait.
    mClickEditPending = false;
    const int row = index.row();
    const int column = index.column();
    if (isFixedCell(row, column))
        return false;
    const GridEditor kind = editorType(row, column);
    if (kind == GridEditor::None || kind == GridEditor::Button || kind == GridEditor::CheckBox)
        return false;
    // A place asked for while an earlier editor was open is no longer the user's.
    mPlacedAfterEdit.reset();
    mDelegate->setDropDownOnOpen(trigger == DoubleClicked || trigger == SelectedClicked);
    const bool opened = QTableWidget::edit(index, trigger, event);
    mDelegate->setDropDownOnOpen(false);
    mClickEditPending = opened && trigger == SelectedClicked && state() != EditingState;
    return opened;
}

void DataGrid::settleClickEdit()
{
    if (!std::exchange(mClickEditPending, false) || state() == EditingState)
        return;
    // A change of the current cell is how the view ends the wait; with no such trigger allowed it opens nothing.
    QTableWidget::edit(currentIndex(), CurrentChanged, nullptr);
}

// ---- text of cells as shown ------------------------------------------------------------------------------------

namespace {
bool readNumber(const QString &text, double &value)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    if (!ok && localeDecimalSeparator() != QLatin1Char('.')) {
        QString swapped = t;
        swapped.replace(localeDecimalSeparator(), QLatin1Char('.'));
        value = swapped.toDouble(&ok);
    }
    return ok && qIsFinite(value);
}

// The decimals a format shows: "0.00" two, "0" and "0." none; "0.00###" at least two and up to five (a "#" is a
// decimal shown only where it is not a trailing zero).
struct Decimals
{
    int least = 0;
    int most = 0;
};

Decimals decimalsOf(const QString &format)
{
    Decimals decimals;
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    if (point < 0)
        return decimals;
    qsizetype i = point + 1;
    for (; i < format.size() && format[i] == QLatin1Char('0'); ++i)
        ++decimals.least;
    decimals.most = decimals.least;
    for (; i < format.size() && format[i] == QLatin1Char('#'); ++i)
        ++decimals.most;
    return decimals;
}

QString formatted(double value, const Decimals &decimals)
{
    QString text = QString::number(value, 'f', decimals.most);
    qsizetype end = text.size();
    for (int dropped = 0; dropped < decimals.most - decimals.least && text[end - 1] == QLatin1Char('0'); ++dropped)
        --end;
    if (end > 0 && text[end - 1] == QLatin1Char('.'))
        --end;
    text.truncate(end);
    return text;
}
} // namespace

QString DataGrid::displayText(int row, int column) const
{
    const QString text = cellText(row, column);
    if (!mFloatFormatHandler || text.isEmpty())
        return text;
    bool isFloat = false;
    QString format = mFloatFormat;
    mFloatFormatHandler(row, column, isFloat, format);
    double value = 0;
    if (!isFloat || !readNumber(text, value))
        return text;
    return formatted(value, decimalsOf(format));
}

Qt::Alignment DataGrid::cellAlignment(int row, int column) const
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    double value = 0;
    if (mAutoNumAlign && !isFixedCell(row, column) && readNumber(cellText(row, column), value))
        horizontal = Qt::AlignRight;
    if (mAlignment)
        mAlignment(row, column, horizontal, vertical);
    return horizontal | vertical;
}

QString DataGrid::toolTipFor(int row, int column) const
{
    QString hint;
    if (mHint)
        mHint(row, column, hint);
    const QString comment = cellComment(row, column);
    if (comment.isEmpty())
        return hint;
    return hint.isEmpty() ? comment : comment + QLatin1Char('\n') + hint;
}

// ---- focus, keys and mouse -------------------------------------------------------------------------------------

// A focus change to no widget is the program losing the keyboard, not the user leaving the grid.
void DataGrid::onFocusChanged(QWidget *, QWidget *now)
{
    // A menu bar opened by its keys holds the focus only while its menu is up, as a menu of the mouse does without
    // taking it: the grid is left when the focus goes from there to another widget.
    if (!now || qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
        return;
    const bool inside = owningGrid(now) == this;
    if (inside && !mHasFocus) {
        mHasFocus = true;
        emit gridEnter();
    } else if (!inside && mHasFocus) {
        mHasFocus = false;
        emit gridExit();
    }
}

bool DataGrid::dispatchKeyDown(QKeyEvent *event)
{
    if (!mKeyDown)
        return false;
    int key = event->key();
    mKeyDown(key, event->modifiers());
    if (key != 0)
        return false;
    event->accept();
    return true;
}

bool DataGrid::dispatchKeyPress(QWidget *sender, QKeyEvent *event)
{
    if (!mKeyPress)
        return false;
    int key = event->key();
    mKeyPress(sender, key, event->modifiers());
    if (key != 0)
        return false;
    event->accept();
    return true;
}

bool DataGrid::event(QEvent *event)
{
    // Keys typed into an editor reached the handler in the editor already and arrive here only when the editor
    // left them unused.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        QWidget *focus = QApplication::focusWidget();
        const bool fromEditor = focus && focus != this && isAncestorOf(focus);
        // A key after a click on the current cell is the next thing done there: the editor the click would open
        // later opens with a key that edits, and does not open after any other key (a command's shortcut too).
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool modifierAlone = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
                                   || key == Qt::Key_Meta || key == Qt::Key_AltGr;
        if (!fromEditor && !modifierAlone)
            settleClickEdit();
        if (event->type() == QEvent::KeyPress && !fromEditor && dispatchKeyDown(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QTableWidget::event(event);
}

void DataGrid::keyboardSearch(const QString &) {}

void DataGrid::inputMethodEvent(QInputMethodEvent *event)
{
    settleClickEdit();
    const bool text = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (state() == EditingState || !text) {
        QTableWidget::inputMethodEvent(event);
        return;
    }
    // The view opens the current cell's editor for such text without handing the text to it: it goes on to the
    // editor here, as a key that opens one does.
    if (!edit(currentIndex(), AnyKeyPressed, nullptr)) {
        // The cell takes no typing (a fixed, read-only, button or check-box cell): no editor shows the text, so the
        // user hears that it was not taken rather than losing it unnoticed.
        if (!event->commitString().isEmpty())
            QApplication::beep();
        event->ignore();
        return;
    }
    QWidget *target = inplaceEditor();
    while (target && target->focusProxy())
        target = target->focusProxy();
    if (target)
        QCoreApplication::sendEvent(target, event);
    event->accept();
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    if (state() == EditingState) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid()
        && hasCheckBox(current.row(), current.column()) && !isFixedCell(current.row(), current.column())) {
        toggleCheckBox(current.row(), current.column());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copySelectionToClipboard();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelectionToClipboard();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteSelectionFromClipboard();
    } else {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DataGrid::handleMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position)
{
    // The owner hears of the press first: a press on a header may turn on the selection of whole lines, which the
    // press then begins and a drag over the headers extends.
    emit gridMouseDown(button, modifiers, position);
    if (mLineSelection.isOn() && button == Qt::LeftButton) {
        const GridCell cell = cellAt(position);
        const QModelIndex current = currentIndex();
        if (cell.isValid() && modifiers.testFlag(Qt::ShiftModifier) && current.isValid()) {
            // Shift extends the lines from the current cell's, which stays where it is.
            mLineSelection.press({current.row(), current.column()}, gridShape());
            extendLineSelection(cell);
        } else if (cell.isValid()) {
            const GridCell first = mLineSelection.press(cell, gridShape());
            if (first.isValid()) {
                selectionModel()->setCurrentIndex(model()->index(first.row, first.column),
                                                  QItemSelectionModel::NoUpdate);
            }
            extendLineSelection(cell);
        }
    }
}

void DataGrid::handleMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &position)
{
    if (mLineSelection.isDragging() && (buttons & Qt::LeftButton)) {
        const GridCell cell = cellAt(position);
        if (cell.isValid())
            extendLineSelection(cell);
    }
    emit gridMouseMove(modifiers, position);
}

void DataGrid::handleMouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position)
{
    mLineSelection.release();
    emit gridMouseUp(button, modifiers, position);
    const GridCell cell = cellAt(position);
    if (cell.isValid())
        emit clickCell(cell.row, cell.column);
}

void DataGrid::followRowsMovedByCommit(std::vector<int> movedTo)
{
    mRowsMovedByCommit = std::move(movedTo);
    // The cell the owner then makes current may scroll the view before the press arrives: the press is read
    // against the view the user clicked into.
    mScrollAtCommit = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    forgetCommitLater();
}

void DataGrid::forgetCommitLater()
{
    // A commit without a press (a key, a command, the focus going elsewhere) leaves nothing for a later one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            mRowsMovedByCommit.reset();
            mScrollAtCommit.reset();
            mCommitRefused = false;
        },
        Qt::QueuedConnection);
}

void DataGrid::takeGesture(const QPoint &position, std::uint64_t time)
{
    const std::optional<std::vector<int>> moved = std::exchange(mRowsMovedByCommit, std::nullopt);
    const std::optional<QPoint> scroll = std::exchange(mScrollAtCommit, std::nullopt);
    const bool refused = std::exchange(mCommitRefused, false);
    if (!moved && !refused) {
        // The second press of a double-click, where the window system hands it on, is the gesture's own.
        if (!mGesture || !mGesture->continuedBy(position, time, QApplication::doubleClickInterval()))
            mGesture.reset();
        return;
    }
    mGesture.reset();
    // The view as the user clicked into it: the row under the pointer is the one seen there. The values go back
    // as they were, not snapped: after rows were inserted the view may stand where the end of its range was, between
    // two row boundaries, and rounding it on would put the next row under the pointer.
    if (scroll) {
        const bool snapping = std::exchange(mSnapping, true);
        horizontalScrollBar()->setValue(scroll->x());
        verticalScrollBar()->setValue(scroll->y());
        mSnapping = snapping;
    }
    const QPoint inViewport = viewport()->mapFrom(this, position);
    const int row = rowAt(inViewport.y());
    const int top = row < 0 ? position.y() : position.y() - (inViewport.y() - rowViewportPosition(row));
    const int bottom = row < 0 ? position.y() : top + rowHeight(row) - 1;
    if (refused) {
        mGesture = CommitGesture::refused(top, bottom, time);
        return;
    }
    if (row < 0 || row >= int(moved->size()))
        return;
    const int to = (*moved)[std::size_t(row)];
    if (to == row || to < 0 || to >= rowCount())
        return;
    const int clickedTop = rowViewportPosition(row);
    scrollTo(model()->index(to, std::max(columnAt(inViewport.x()), mFixedCols)));
    mGesture = CommitGesture::followed(top, bottom, rowViewportPosition(to) - clickedTop, time);
}

QPoint DataGrid::meantPosition(const QPoint &position) const
{
    return mGesture ? mGesture->meant(position) : position;
}

QMouseEvent DataGrid::meantMouseEvent(const QMouseEvent &event) const
{
    const QPoint given = viewport()->mapTo(this, event.position().toPoint());
    const QPointF shift = meantPosition(given) - given;
    // Ctrl adds no cells to a selection here, which is one block: the view would take the cells from the current
    // one to the one pressed, a range the user never pointed at. A press with Ctrl is a plain press, as Ctrl with
    // a header is a plain header click; Shift still extends.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeyboardModifiers(Qt::ControlModifier);
    return QMouseEvent(event.type(), event.position() + shift, event.scenePosition() + shift,
                       event.globalPosition() + shift, event.button(), event.buttons(), modifiers,
                       event.pointingDevice());
}

bool DataGrid::redirectContextMenu(QContextMenuEvent *event, const QPoint &position)
{
    if (event->reason() != QContextMenuEvent::Mouse || !mGesture)
        return false;
    if (!mGesture->isRefused()) {
        const QPoint meant = mGesture->meant(position);
        if (meant == position)
            return false;
        // The popup still opens under the pointer; the point it is about is the one the press went to.
        QContextMenuEvent moved(QContextMenuEvent::Mouse, meant, event->globalPos(), event->modifiers());
        QCoreApplication::sendEvent(this, &moved);
    }
    event->accept();
    return true;
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    // The press the view makes of a double-click that found another cell pressed is where the gesture means it.
    if (mDoubleClicking) {
        QTableWidget::mousePressEvent(event);
        handleMousePress(event->button(), event->modifiers(), viewport()->mapTo(this, event->position().toPoint()));
        return;
    }
    takeGesture(viewport()->mapTo(this, event->position().toPoint()), event->timestamp());
    if (gestureRefused()) {
        event->accept();
        return;
    }
    QMouseEvent meant = meantMouseEvent(*event);
    const QPoint position = viewport()->mapTo(this, meant.position().toPoint());
    // A press on a normal cell chooses that cell, whatever lines a header click selected before: the lines are
    // let go first, so that the view neither keeps them nor takes the cell for one already selected (whose click
    // would open its editor). With Shift it extends the lines to the cell's, as Shift with a header does.
    if (mLineSelection.isOn() && event->button() == Qt::LeftButton) {
        const GridCell cell = cellAt(position);
        if (cell.isValid() && cell.row >= mFixedRows && cell.column >= mFixedCols
            && !event->modifiers().testFlag(Qt::ShiftModifier)) {
            mLineSelection.setRows(false);
            mLineSelection.setColumns(false);
            selectionModel()->clearSelection();
        }
    }
    if (!(mLineSelection.isOn() && event->button() == Qt::LeftButton))
        QTableWidget::mousePressEvent(&meant);
    handleMousePress(event->button(), event->modifiers(), position);
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag belongs to the gesture; a pointer moved without a button is where it is shown.
    const bool dragged = event->buttons() != Qt::NoButton;
    if (dragged && gestureRefused()) {
        event->accept();
        return;
    }
    if (!dragged) {
        if (!mLineSelection.isDragging())
            QTableWidget::mouseMoveEvent(event);
        handleMouseMove(event->buttons(), event->modifiers(), viewport()->mapTo(this, event->position().toPoint()));
        return;
    }
    QMouseEvent meant = meantMouseEvent(*event);
    const QPoint position = viewport()->mapTo(this, meant.position().toPoint());
    if (!mLineSelection.isDragging())
        QTableWidget::mouseMoveEvent(&meant);
    handleMouseMove(event->buttons(), event->modifiers(), position);
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (gestureRefused()) {
        event->accept();
        return;
    }
    QMouseEvent meant = meantMouseEvent(*event);
    const QPoint position = viewport()->mapTo(this, meant.position().toPoint());
    if (!mLineSelection.isDragging())
        QTableWidget::mouseReleaseEvent(&meant);
    handleMouseRelease(event->button(), event->modifiers(), position);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (gestureRefused()) {
        event->accept();
        return;
    }
    QMouseEvent meant = meantMouseEvent(*event);
    mDoubleClicking = true;
    QTableWidget::mouseDoubleClickEvent(&meant);
    mDoubleClicking = false;
    const GridCell cell = cellAt(viewport()->mapTo(this, meant.position().toPoint()));
    if (cell.isValid())
        emit dblClickCell(cell.row, cell.column);
}

bool DataGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (redirectContextMenu(menu, viewport()->mapTo(this, menu->pos())))
            return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const GridCell cell = cellAt(viewport()->mapTo(this, help->pos()));
        const QString tip = cell.isValid() ? toolTipFor(cell.row, cell.column) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

// Keyboard moves never end in the fixed area.
QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!next.isValid() || (next.row() >= mFixedRows && next.column() >= mFixedCols))
        return next;
    const int row = qMax(next.row(), mFixedRows);
    const int column = qMax(next.column(), mFixedCols);
    return inGrid(row, column) ? model()->index(row, column) : currentIndex();
}

// Mouse selections never take in fixed cells, even when dragged over the headers.
void DataGrid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    QTableWidget::setSelection(rect, command);
    const QItemSelection ranges = selectionModel()->selection();
    QItemSelection clamped;
    bool changed = false;
    for (const QItemSelectionRange &range : ranges) {
        const int top = qMax(range.top(), mFixedRows);
        const int left = qMax(range.left(), mFixedCols);
        changed = changed || top != range.top() || left != range.left();
        if (top <= range.bottom() && left <= range.right())
            clamped.select(model()->index(top, left), model()->index(range.bottom(), range.right()));
    }
    if (changed)
        selectionModel()->select(clamped, QItemSelectionModel::ClearAndSelect);
}

// Scrolls a normal cell clear of the frozen rows and columns that lie over the top and left of the viewport.
void DataGrid::scrollTo(const QModelIndex &index, ScrollHint)
{
    if (!index.isValid() || !mFixedArea)
        return;
    const QRect cell = visualRect(index);
    const QRect port = viewport()->rect();
    if (index.row() >= mFixedRows) {
        const int top = mFixedArea->fixedHeight();
        QScrollBar *bar = verticalScrollBar();
        if (cell.top() < top)
            bar->setValue(bar->value() - (top - cell.top()));
        else if (cell.bottom() > port.bottom())
            bar->setValue(bar->value() + qMin(cell.bottom() - port.bottom(), cell.top() - top));
    }
    if (index.column() >= mFixedCols) {
        const int left = mFixedArea->fixedWidth();
        QScrollBar *bar = horizontalScrollBar();
        if (cell.left() < left)
            bar->setValue(bar->value() - (left - cell.left()));
        else if (cell.right() > port.right())
            bar->setValue(bar->value() + qMin(cell.right() - port.right(), cell.left() - left));
    }
}

// Scrolling goes by whole rows and columns, as in a spreadsheet: a position between two boundaries moves on to
// the next boundary in the direction of the scroll, so the target of a scroll is never left half hidden; only the
// end of the range, where the last row or column shows in full, may leave a partial one at the top or left.
void DataGrid::snapScroll(Qt::Orientation orientation, int value)
{
    const int slot = orientation == Qt::Horizontal ? 0 : 1;
    const int previous = mScrollValue[slot];
    mScrollValue[slot] = value;
    QScrollBar *bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    if (mSnapping || !mFixedArea || value >= bar->maximum())
        return;
    const QHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    const int fixed = orientation == Qt::Horizontal ? mFixedArea->fixedWidth() : mFixedArea->fixedHeight();
    const int count = header->count();
    const int first = orientation == Qt::Horizontal ? mFixedCols : mFixedRows;
    int start = fixed;
    const int wanted = value + fixed;
    for (int section = first; section < count; ++section) {
        const int size = header->sectionSize(section);
        if (wanted < start + size) {
            const int boundary = wanted == start || value < previous ? start : start + size;
            const int snapped = qBound(0, boundary - fixed, bar->maximum());
            if (snapped != value) {
                mSnapping = true;
                bar->setValue(snapped);
                mSnapping = false;
                mScrollValue[slot] = snapped;
            }
            return;
        }
        start += size;
    }
}

void DataGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (mFixedArea)
        mFixedArea->relayout();
}

} // namespace platform
