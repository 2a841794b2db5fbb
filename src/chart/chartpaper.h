#pragma once

#include <QtGlobal>

#include <array>

// The page geometry of the soil property chart on its two papers, in 0.01 mm; indexed by the chart's paper
// index (0 A4 portrait, 1 A3 portrait).
namespace graph_::grundora_graph {

struct TPaperMetrics
{
    qint32 paperWidth;        // the chart's size width
    qint32 topMargin;         // graph_org y
    qint32 chartLeft;         // graph_org x
    qint32 titleGap;          // above the title block
    qint32 titleBlockHeight;  // without its rows
    qint32 titleRowHeight;    // one row; two with the survey row
    qint32 headerRowHeight;   // the column header row
    qint32 bottomMargin;
    qint32 columnsWidth;      // what the shown columns fill
    qint32 belowBody;         // counted into the total height
    qint32 fixedChartHeight;  // the part of a chart's height that does not grow with depth
    qint32 narrowSepHeight;   // upper header part of a column whose lower graph is E50 or cohesion
    qint32 sepHeight;         // upper header part of any other column with a lower graph
};

inline constexpr std::array<TPaperMetrics, 2> PaperMetrics = {{
    {21000, 500, 2000, 100, 700, 400, 2100, 800, 18200, 200, 4700, 1050, 1500},
    {29700, 2500, 1000, 100, 1200, 500, 3000, 800, 27000, 220, 5200, 1500, 2000},
}};

} // namespace graph_::grundora_graph
