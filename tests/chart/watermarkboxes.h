#pragma once

#include "boringdata/porewaterlevel.h"
#include "chart/grundoragraph.h"
#include "textboxrecorder.h"

#include <QRect>

#include <vector>

// The water-level marks of a recorded page, told apart by the apex their two slanting sides meet at.
namespace grundora::test {

struct DrawnWaterMark
{
    QPoint apex;
    QRect box;     // the triangle and the lines below its apex
    int sides = 0; // slanting sides that meet at the apex: 2 for one mark
};

// The marks whose apex lies inside area, with the lines below each apex as far as a mark of that size reaches
// (fullHeight high over fullBelow below, at full size).
std::vector<DrawnWaterMark> waterMarksIn(const DrawnPage &page, const QRect &area, int fullHeight, int fullBelow);

// The pairs of marks whose boxes meet, as "x,y / x,y" of their apexes.
QStringList meetingWaterMarks(const std::vector<DrawnWaterMark> &marks);

// How many of the levels the chart has room for: shown, with a depth, and in the body at its scale.
int shownWaterReadings(const graph_::TGrundoraGraph &chart, const std::vector<TPoreWaterLevel> &levels);

// What a water column holds: its marks and its count texts ("×8").
struct WaterColumnSeen
{
    int marks = 0;
    int counts = 0;
};

// The test's expectations on a drawn A4 water column (column: its body's rectangle on the page): every mark stands
// apart from the others, inside the column and the body, with its two sides; every count stays in the column
// clear of marks and other counts, beside a mark of its own; and each mark's counts (one reading for a mark
// without) add up to shownReadings.
WaterColumnSeen expectLegibleWaterColumn(const DrawnPage &page, const QRect &column, int shownReadings);

} // namespace grundora::test
