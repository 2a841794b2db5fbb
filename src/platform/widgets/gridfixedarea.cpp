/*
 * Keeps a grid's fixed rows and columns in place while the other cells scroll, by laying three
 * extra table views over the grid's viewport: a top strip, a left strip and the corner where they
 * cross. The views share the grid's model and copy its section sizes and scroll values, so a
 * header stays in line with its cells. The event filter on their viewports maps mouse positions to
 * grid coordinates and hands them to the grid's own handlers. A drag on a column border is the
 * exception: it sets the width on the grid, whose header signal then carries it back to the views.
 */
#include "platform/widgets/gridfixedarea.h"

#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

namespace platform {

GridFixedArea::GridFixedArea(DataGrid *grid) : mGrid(grid)
{
    mTop = makeView();
    mLeft = makeView();
    mCorner = makeView();
    // The link runs one way, from the grid to the strips: the top strip follows sideways scrolling
    // only, the left one vertical scrolling only, and the corner neither.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, mTop->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, mLeft->verticalScrollBar(),
            &QScrollBar::setValue);
    // A scroll bar clamps a value to its range, so one that arrived while the strip's range was
    // still shorter was cut. Reading the grid's value again once the range changes brings the two
    // back in line.
    connect(mTop->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { mTop->horizontalScrollBar()->setValue(mGrid->horizontalScrollBar()->value()); });
    connect(mLeft->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { mLeft->verticalScrollBar()->setValue(mGrid->verticalScrollBar()->value()); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        for (QTableView *view : {mTop, mLeft, mCorner})
            view->setColumnWidth(column, size);
        relayout();
    });
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView *view : {mTop, mLeft, mCorner})
            view->setRowHeight(row, size);
        relayout();
    });
    // The grid must have its model by now: it is read here and in makeView.
    const QAbstractItemModel *model = grid->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &GridFixedArea::syncSizes);
    connect(model, &QAbstractItemModel::columnsInserted, this, &GridFixedArea::syncSizes);
    // After a removal the strips' headers drop the sections by themselves through the shared
    // model, so only the geometry is left to correct. Inserted sections still need their sizes
    // copied.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GridFixedArea::relayout);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &GridFixedArea::relayout);
}

GridFixedArea::~GridFixedArea() = default;

QTableView *GridFixedArea::makeView()
{
    // The grid is the parent and so deletes the views, which leaves the destructor nothing to do.
    // It also makes their geometry count in grid coordinates, as relayout and cellAt expect.
    auto *view = new QTableView(mGrid);
    view->setModel(mGrid->model());
    view->setItemDelegate(new GridDelegate(mGrid)); // its own, so editor signals reach the grid only
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // With a larger minimum the header would widen a narrow section, and the strip would drift out
    // of line with the grid; sizeColumn allows widths down to 4.
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setDefaultSectionSize(mGrid->horizontalHeader()->defaultSectionSize());
    view->verticalHeader()->setDefaultSectionSize(mGrid->verticalHeader()->defaultSectionSize());
    view->setShowGrid(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's scroll values are copied over unchanged, so both sides must count in the same
    // unit, pixels.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    // Mouse events of a scroll area go to its viewport, so the filter sits there and not on the
    // view.
    view->viewport()->installEventFilter(this);
    view->hide();
    return view;
}

QTableView *GridFixedArea::viewOf(QObject *viewport) const
{
    for (QTableView *view : {mTop, mLeft, mCorner}) {
        if (view && view->viewport() == viewport)
            return view;
    }
    return nullptr;
}

int GridFixedArea::fixedHeight() const
{
    int height = 0;
    // More rows may be declared fixed than exist: with 2 fixed rows and 1 row in the grid, one
    // height is summed.
    const int rows = qMin(mGrid->fixedRows(), mGrid->rowCount());
    for (int r = 0; r < rows; ++r)
        height += mGrid->rowHeight(r);
    return height;
}

int GridFixedArea::fixedWidth() const
{
    int width = 0;
    const int columns = qMin(mGrid->fixedCols(), mGrid->columnCount());
    for (int c = 0; c < columns; ++c)
        width += mGrid->columnWidth(c);
    return width;
}

void GridFixedArea::syncSizes()
{
    const int rows = mGrid->rowCount();
    const int columns = mGrid->columnCount();
    // The defaults come before the loops, because setting a default size resizes the existing
    // sections and would wipe out single sizes copied earlier.
    for (QTableView *view : {mTop, mLeft, mCorner}) {
        view->horizontalHeader()->setDefaultSectionSize(mGrid->horizontalHeader()->defaultSectionSize());
        view->verticalHeader()->setDefaultSectionSize(mGrid->verticalHeader()->defaultSectionSize());
    }
    for (int r = 0; r < rows; ++r) {
        const int h = mGrid->rowHeight(r);
        // The left strip scrolls through every row and needs all the heights, but only the fixed
        // columns' widths; the top strip is the reverse. The corner needs just the fixed sections.
        if (mLeft->rowHeight(r) != h)
            mLeft->setRowHeight(r, h);
        if (r < mGrid->fixedRows()) {
            mTop->setRowHeight(r, h);
            mCorner->setRowHeight(r, h);
        }
    }
    for (int c = 0; c < columns; ++c) {
        const int w = mGrid->columnWidth(c);
        if (mTop->columnWidth(c) != w)
            mTop->setColumnWidth(c, w);
        if (c < mGrid->fixedCols()) {
            mLeft->setColumnWidth(c, w);
            mCorner->setColumnWidth(c, w);
        }
    }
    relayout();
}

void GridFixedArea::setSpans(const QList<QRect> &blocks)
{
    for (QTableView *view : {mTop, mLeft, mCorner}) {
        view->clearSpans();
        // A block holds columns in x and rows in y, while setSpan takes the row first: QRect(2, 0,
        // 3, 1) becomes row 0, column 2, 1 row high, 3 columns wide.
        for (const QRect &block : blocks)
            view->setSpan(block.top(), block.left(), block.height(), block.width());
    }
}

void GridFixedArea::relayout()
{
    const QRect port = mGrid->viewport()->geometry();
    const int height = qMin(fixedHeight(), port.height());
    const int width = qMin(fixedWidth(), port.width());
    const bool rows = mGrid->fixedRows() > 0 && height > 0;
    const bool columns = mGrid->fixedCols() > 0 && width > 0;
    // The strips run the full width or height of the viewport, beneath the corner too, so that
    // their scroll ranges match the grid's. The corner is raised last to cover the part where they
    // overlap.
    mTop->setGeometry(port.left(), port.top(), port.width(), height);
    mLeft->setGeometry(port.left(), port.top(), width, port.height());
    mCorner->setGeometry(port.left(), port.top(), width, height);
    mTop->setVisible(rows);
    mLeft->setVisible(columns);
    mCorner->setVisible(rows && columns);
    mTop->raise();
    mLeft->raise();
    mCorner->raise();
    mTop->horizontalScrollBar()->setValue(mGrid->horizontalScrollBar()->value());
    mLeft->verticalScrollBar()->setValue(mGrid->verticalScrollBar()->value());
}

void GridFixedArea::setCursor(Qt::CursorShape shape)
{
    for (QTableView *view : {mTop, mLeft, mCorner})
        view->viewport()->setCursor(shape);
}

void GridFixedArea::update()
{
    for (QTableView *view : {mTop, mLeft, mCorner})
        view->viewport()->update();
}

GridCell GridFixedArea::cellAt(const QPoint &gridPosition, bool &overFixedArea) const
{
    overFixedArea = false;
    // The corner is asked first because both strips also contain its area, and they may be
    // scrolled there. A point past the last cell still sets overFixedArea, but yields an invalid
    // cell.
    for (QTableView *view : {mCorner, mLeft, mTop}) {
        if (!view->isVisible() || !view->geometry().contains(gridPosition))
            continue;
        overFixedArea = true;
        const QModelIndex index = view->indexAt(gridPosition - view->geometry().topLeft());
        if (!index.isValid())
            return {};
        return {index.row(), index.column()};
    }
    return {};
}

// Finds the column whose right border lies within 3 pixels of x, or -1. With unscrolled columns 50
// wide, x = 47 and x = 53 both give column 0, while 46 and 54 give -1.
int GridFixedArea::borderAt(const QTableView *view, int x) const
{
    constexpr int reach = 3;
    const int column = view->columnAt(x);
    if (column < 0)
        return -1;
    const int left = view->columnViewportPosition(column);
    if (left + view->columnWidth(column) - x <= reach)
        return column;
    if (x - left <= reach && column > 0)
        return column - 1;
    return -1;
}

// Returns true when the event belongs to a resize and must go no further. mSizedColumn holds the
// column from press to release and is -1 once the drag ends.
bool GridFixedArea::sizeColumn(QTableView *view, QEvent *event)
{
    if (!mGrid->columnSizing() || (view != mTop && view != mCorner))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    const int x = view->viewport()->mapTo(mGrid, at).x();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const int column = borderAt(view, at.x());
        if (mouse->button() != Qt::LeftButton || column < 0)
            return false;
        mSizedColumn = column;
        mSizingFrom = x;
        mSizingWidth = mGrid->columnWidth(column);
        return true;
    }
    case QEvent::MouseMove:
        if (mSizedColumn >= 0) {
            // The width is reckoned from the press, not from the last move, so stopping at the
            // minimum leaves no drift. Pressed at 150 on a width of 50, a move to 180 gives 80 and
            // one to 90 gives 4.
            mGrid->setColumnWidth(mSizedColumn, qMax(4, mSizingWidth + x - mSizingFrom));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (mSizedColumn < 0)
            return false;
        mSizedColumn = -1;
        return true;
    default: return false;
    }
}

bool GridFixedArea::eventFilter(QObject *object, QEvent *event)
{
    QTableView *view = viewOf(object);
    if (!view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Resizing is tried before anything else, so a press on a border neither takes the focus
        // nor starts a gesture in the grid.
        if (sizeColumn(view, event))
            return true;
        auto *mouse = static_cast<QMouseEvent *>(event);
        QPoint position = view->viewport()->mapTo(mGrid, mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
            // The focus commits an open editor; rows its store moved take the gesture to the row that was under
            // it, a refused text keeps it from taking another row.
            mGrid->setFocus(Qt::MouseFocusReason);
            mGrid->takeGesture(position, mouse->timestamp());
        }
        // Only a drag belongs to the gesture; a pointer moved without a button is where it is shown.
        const bool hover = mouse->buttons() == Qt::NoButton && event->type() == QEvent::MouseMove;
        if (!hover && mGrid->gestureRefused())
            return true;
        if (!hover)
            position = mGrid->meantPosition(position);
        if (event->type() == QEvent::MouseButtonPress) {
            mGrid->handleMousePress(mouse->button(), mouse->modifiers(), position);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const GridCell cell = mGrid->cellAt(position);
            if (cell.isValid())
                emit mGrid->dblClickCell(cell.row, cell.column);
        } else if (event->type() == QEvent::MouseMove) {
            mGrid->handleMouseMove(mouse->buttons(), mouse->modifiers(), position);
            // The border's cursor wins over whatever the grid's owner chose for the header.
            if (mGrid->columnSizing() && (view == mTop || view == mCorner)) {
                const bool border = borderAt(view, mouse->position().toPoint().x()) >= 0;
                view->viewport()->setCursor(border ? Qt::SplitHCursor : mGrid->hoverCursor());
            }
        } else {
            mGrid->handleMouseRelease(mouse->button(), mouse->modifiers(), position);
        }
        return true;
    }
    case QEvent::Wheel:
        // The grid does the scrolling, and the strips follow through the scroll bar connections.
        QApplication::sendEvent(mGrid->viewport(), event);
        return true;
    case QEvent::ContextMenu: {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        // A false result lets the view go on with its own handling of the event.
        return mGrid->redirectContextMenu(menu, view->viewport()->mapTo(mGrid, menu->pos()));
    }
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        const QPoint position = view->viewport()->mapTo(mGrid, help->pos());
        const GridCell cell = mGrid->cellAt(position);
        const QString tip = cell.isValid() ? mGrid->toolTipFor(cell.row, cell.column) : QString();
        // An empty tip hides the one still showing from a neighbouring cell. The event counts as
        // handled either way, so the view adds no tip of its own.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, view->viewport());
        return true;
    }
    default: return false;
    }
}

} // namespace platform
