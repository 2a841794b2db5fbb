#pragma once

#include "platform/widgets/gridtypes.h"

#include <QList>
#include <QObject>
#include <QRect>

class QTableView;

namespace platform {

class DataGrid;

// The frozen fixed rows and columns of a DataGrid: three views of the grid's own cells laid over the top and left
// edges of its scrolling area (the fixed rows, the fixed columns and their corner). They follow the grid's
// scrolling, sizes and merged blocks, and hand their mouse events to the grid in its coordinates, so the headers
// stay in place while the cells scroll under them.
class GridFixedArea : public QObject
{
    Q_OBJECT

public:
    explicit GridFixedArea(DataGrid *grid);
    ~GridFixedArea() override;

    // Places the views over the grid's viewport and scrolls them with it.
    void relayout();
    void setSpans(const QList<QRect> &blocks);
    void syncSizes();
    void setCursor(Qt::CursorShape shape);
    void update();

    // Height of the fixed rows and width of the fixed columns, in pixels.
    int fixedHeight() const;
    int fixedWidth() const;
    // The cell of a fixed view under a point of the grid widget; invalid when no fixed view is there.
    GridCell cellAt(const QPoint &gridPosition, bool &overFixedArea) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QTableView *makeView();
    QTableView *viewOf(QObject *viewport) const;
    // The column whose right border lies within reach of x in a view of the fixed rows; -1 for none.
    int borderAt(const QTableView *view, int x) const;
    // Column sizing by dragging a border; true when the event was used for it.
    bool sizeColumn(QTableView *view, QEvent *event);

    DataGrid *mGrid;
    // Null until made: a view already filters its viewport's events while the next one is being made.
    QTableView *mTop = nullptr;    // fixed rows, scrolled sideways with the grid
    QTableView *mLeft = nullptr;   // fixed columns, scrolled up and down with the grid
    QTableView *mCorner = nullptr; // where both meet; never scrolls
    int mSizedColumn = -1; // the column whose border is being dragged
    int mSizingFrom = 0;   // where the drag began, in grid coordinates
    int mSizingWidth = 0;  // the column's width then
};

} // namespace platform
