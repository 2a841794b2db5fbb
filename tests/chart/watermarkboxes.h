#pragma once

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

} // namespace grundora::test
