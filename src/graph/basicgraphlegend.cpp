#include "graph/basicgraph.h"

#include "draw/drawif.h"
#include "graph/textmeasure.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// The legend box: its metrics, its place beside the plot area and its drawing. Sizes, font heights and the
// legend's box come from files and may lie anywhere in the int range, so the arithmetic runs in 64 bits (the
// metrics are held at the drawing limit first, so no product leaves that range) and every stored or drawn value
// goes through the chart's drawing conversion.
namespace zandrel::graph {

namespace {

using Wide = std::int64_t;

constexpr int LegendTextAlign = 17; // left, middle

// ceil(a / b) for a >= 0 and b >= 1.
Wide ceilDiv(Wide a, Wide b)
{
    return (a + b - 1) / b;
}

qint32 gridCount(Wide count)
{
    return qint32(std::clamp<Wide>(count, 1, INT_MAX));
}

struct LegendMetrics
{
    Wide sample = 0;
    Wide text = 0;
    Wide row = 1; // at least the 100 units of the smallest sample, so it divides
};

LegendMetrics measured(const TBasicGraph &chart)
{
    int sample = 0;
    int text = 0;
    int row = 0;
    chart.MeasureLegend(sample, text, row);
    return {sample, text, std::max(1, row)};
}

} // namespace

void TBasicGraph::MeasureLegend(int &sampleWidth, int &textWidth, int &rowHeight) const
{
    const double fontHeight = legend.font.height;
    double sample = 100;
    int widest = 1;
    bool anyLine = false;
    const std::unique_ptr<TTextMeasure> measure = CreateTextMeasure(legend.font);
    if (measure)
        measure->Prepare();
    for (const TLegendEntry &entry : legend.entries) {
        sample = std::max(sample, std::trunc(1.5 * entry.symbolSize));
        if (measure)
            widest = std::max(widest, measure->TextWidth(entry.text));
        anyLine = anyLine || entry.showLine;
    }
    // Pixels become drawing units through the reference height; without one the captions take no room, as tick
    // labels do.
    const int reference = measure ? measure->ReferenceHeight() : 0;
    textWidth = reference > 0 ? toInt(std::trunc(widest * fontHeight / reference)) : 0;
    if (measure)
        measure->Release();
    rowHeight = toInt(std::max(fontHeight, sample));
    if (anyLine)
        sample = sample > 300 ? sample + 400 : 700;
    sampleWidth = toInt(sample);
}

// A legend that does not fit wraps: at the bottom into as many rows as the columns that fit need, on the right
// into as many columns as the rows that fit need; the box then keeps the sizes of one cell per column and one
// row pitch per row. At least one row and one column in every case.
void TBasicGraph::LayoutLegend()
{
    const ecLegendPos pos = legend.pos.value;
    if (pos == LegendUserDefined)
        return;
    if (pos == LegendBottom || pos == LegendRight) {
        const LegendMetrics m = measured(*this);
        const Wide n = std::max<Wide>(1, Wide(legend.entries.size()));
        const Wide width = size.x;
        const Wide height = size.y;
        Wide columns = 1;
        Wide rows = 1;
        if (pos == LegendBottom) {
            const Wide cell = m.sample + m.text + 700;
            columns = n;
            if ((width - 900) / n < cell) {
                const Wide fit = cell > 0 ? (width - 900) / cell : n;
                rows = ceilDiv(n, std::clamp<Wide>(fit, 1, n));
                columns = ceilDiv(n, rows);
            }
            double bandBottom = double(height);
            if (title.show.value && title.pos.value == GraphItemRightBottom)
                bandBottom -= double(title.font.height) + 300;
            const Wide boxWidth = cell * columns + 200;
            legend.size.x = toInt(double(boxWidth));
            legend.size.y = toInt(double(m.row * rows + 700));
            legend.org.x = toInt(double((width - boxWidth) / 2));
            legend.org.y = toInt(bandBottom - double(m.row * rows) - 1050);
        } else {
            const Wide rowMax = Wide(1.2 * double(m.row));
            const Wide available = height - 700 - m.row;
            Wide columnWidth = m.sample + m.text + 200;
            Wide pitch = std::min(m.row, rowMax);
            rows = n;
            if (n >= 2) {
                pitch = available / (n - 1);
                if (pitch >= m.row) {
                    pitch = std::min(pitch, rowMax);
                } else {
                    const Wide fit = std::clamp<Wide>(available / m.row + 1, 1, n);
                    columns = ceilDiv(n, fit);
                    rows = ceilDiv(n, columns);
                    columnWidth = (m.sample + m.text + 700) * columns - 500;
                    pitch = rows > 1 ? std::min(available / (rows - 1), rowMax) : std::min(m.row, rowMax);
                }
            }
            const Wide boxHeight = pitch * rows + 700;
            legend.size.x = toInt(double(columnWidth + 700));
            legend.size.y = toInt(double(boxHeight));
            legend.org.x = toInt(double(width - 1050 - columnWidth));
            legend.org.y = toInt(double((height - boxHeight) / 2));
        }
        legend.column_count = gridCount(columns);
        legend.row_count = gridCount(rows);
    }
    if (graph_pos_type.value == GraphPosAutomatic)
        ApplyPlotArea();
}

// Entries go into the grid cell by cell: on one row in list order, each in its own column even beyond the grid;
// on several rows row by row for a bottom legend and column by column otherwise.
bool TBasicGraph::DrawLegend()
{
    if (!mDrawIF || !legend.show.value || legend.entries.empty())
        return true;
    DrawLegendFrame();
    const LegendMetrics m = measured(*this);
    const Wide n = Wide(legend.entries.size());
    const Wide half = m.sample / 2;
    const double x0 = legend.org.x;
    const double y0 = double(legend.org.y) + 350;
    const Wide availableWidth = Wide(legend.size.x) - 200;
    const Wide availableHeight = Wide(legend.size.y) - 700;
    const double firstRow = std::trunc(double(m.row) / 2 + y0);

    Wide columns = std::max<qint32>(1, legend.column_count);
    Wide rows = std::max<qint32>(1, legend.row_count);
    if (legend.pos.value == LegendUserDefined) {
        const Wide cell = m.sample + m.text + 700;
        const Wide maxColumns = std::max<Wide>(1, cell > 0 ? availableWidth / cell : 1);
        const Wide maxRows = std::max<Wide>(1, availableHeight / m.row);
        columns = 1;
        rows = n;
        if (maxRows < n) {
            columns = ceilDiv(n, maxRows);
            rows = maxRows;
            if (columns > maxColumns) {
                columns = maxColumns;
                rows = ceilDiv(n, maxColumns);
            }
        }
        legend.column_count = gridCount(columns);
        legend.row_count = gridCount(rows);
    }

    const Wide columnPitch = availableWidth / columns;
    mDrawIF->SetFont(legend.font);
    mDrawIF->SetPenWidth(1);
    const auto drawAt = [&](const TLegendEntry &entry, Wide column, double y) {
        const double symbolX = x0 + 350 + double(half) + double(column) * double(columnPitch);
        DrawLegendEntry(toInt(symbolX), toInt(symbolX + double(half) + 200), toInt(y), int(half), entry);
    };
    if (rows == 1) {
        const double y = std::trunc(firstRow + double(availableHeight) / 2);
        for (Wide i = 0; i < n; ++i)
            drawAt(legend.entries[size_t(i)], i, y);
        return true;
    }
    const Wide rowPitch = (availableHeight - m.row) / (rows - 1);
    const bool rowByRow = legend.pos.value == LegendBottom;
    for (Wide k = 0; k < n; ++k) {
        const Wide entryRow = rowByRow ? k / columns : k % rows;
        const Wide entryColumn = rowByRow ? k % columns : k / rows;
        drawAt(legend.entries[size_t(k)], entryColumn, firstRow + double(entryRow) * double(rowPitch));
    }
    return true;
}

bool TBasicGraph::DrawLegendFrame()
{
    if (!mDrawIF)
        return true;
    const TPointParam &at = legend.org;
    const TPointParam &extent = legend.size;
    if (legend.show_background.value) {
        mDrawIF->SetFillColor(legend.background_color.color);
        if (legend.show_border.value) {
            mDrawIF->SetPen(legend.border_style, 100);
            mDrawIF->Rectangle(at.x, at.y, extent.x, extent.y, true);
        } else {
            mDrawIF->FillRect(TRect{at.x, at.y, toInt(double(at.x) + extent.x), toInt(double(at.y) + extent.y)});
        }
    } else if (legend.show_border.value) {
        mDrawIF->SetPen(legend.border_style, 100);
        mDrawIF->Rectangle(at.x, at.y, extent.x, extent.y, false);
    }
    return true;
}

bool TBasicGraph::DrawLegendEntry(int symbolX, int textX, int y, int half, const TLegendEntry &entry)
{
    if (!mDrawIF)
        return true;
    if (entry.showLine) {
        mDrawIF->SetPen(entry.linePen, 100);
        mDrawIF->HLine(toInt(double(symbolX) - half), y, toInt(2.0 * half));
    }
    mDrawIF->SetPenStyle(PenSolid, 100);
    mDrawIF->SetPenColor(entry.penColor);
    mDrawIF->SetFillColor(entry.fillColor);
    DrawSymbol(symbolX, y, entry.symbolSize, entry.symbol, entry.filled);
    mDrawIF->TextOut(textX, y, LegendTextAlign, entry.text);
    return true;
}

} // namespace zandrel::graph
