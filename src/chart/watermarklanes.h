#pragma once

#include "platform/color.h"

#include <QtGlobal>

#include <cstddef>
#include <utility>
#include <vector>

// Water-level marks whose depths lie close together would print on each other in the narrow column: readings the
// chart cannot tell apart share one mark that says how many it stands for, and marks that would still meet are set
// side by side in lanes across the column, made smaller when the lanes are narrower than a mark.
namespace graph_::grundora_graph {

// The extent of a full-size mark around its apex (page units): its width, how far it rises above the apex and
// reaches below it.
struct TWaterMarkExtent
{
    qint32 width = 0;
    qint32 above = 0;
    qint32 below = 0;
};

// Where the marks go: the column's width, the body's height (from its top at y 0), the pitch of one line of a
// mark's count text and the narrowest lane (less its gaps) a count can still be read in.
struct TWaterMarkRoom
{
    qint32 columnWidth = 0;
    qint32 bodyHeight = 0;
    qint32 textLine = 0;
    qint32 countWidth = 0;
};

// One shown reading: the y of its level in the body and the colour of its water's kind.
struct TWaterReading
{
    qint32 y = 0;
    TColor color = 0;
};

// One mark as drawn: its apex (x from the column's centre, y in the body), its size (1 full size), the width of its
// lane (which its count text may fill, clear of the lane's edges), the readings it stands for (indices into the
// readings, in depth and then stored order; the first gives the mark its colour) and whether its count text stands
// above the triangle rather than below its lines.
struct TWaterMarkPlace
{
    double x = 0;
    double y = 0;
    double scale = 1;
    double laneWidth = 0;
    std::vector<std::size_t> readings;
    bool textAbove = false;

    friend bool operator==(const TWaterMarkPlace &, const TWaterMarkPlace &) = default;
};

// What keeps two marks apart, the smallest size a mark is made to make room, the room between a mark and its count
// text, and how many lines that text reserves (one for each kind of water).
constexpr qint32 WaterMarkGap = 10;
constexpr double MinimumWaterMarkScale = 0.3;
constexpr qint32 WaterCountGap = 15;
constexpr int WaterCountLines = 2;

// The marks of the readings (none for no reading), each reading in exactly one mark. Readings of one colour at one y
// share a mark. A mark that reaches no other stands centred at full size (or the column's width, if narrower); a run of
// marks that reach each other goes into the fewest lanes in which none meets another, each in the first lane it fits
// in, as small as the lanes make them (and no more lanes than hold a count legibly where a mark of the run has one). A
// mark near the body's top or bottom is made smaller so as to stay inside it, down to the smallest size, and then
// stands as near to its level as it fits. When even the smallest marks would meet, the most lanes that hold a count
// legibly are used, and a mark that fits no lane joins the last mark of a lane (one of its colour first), which then
// stands for both: its readings lie under its apex, at most a mark's height below the foot of its count. Marks never
// meet and never leave the column or the body (a body or column too small for the smallest mark aside).
std::vector<TWaterMarkPlace> PlaceWaterMarks(const std::vector<TWaterReading> &readings,
                                             const TWaterMarkExtent &mark, const TWaterMarkRoom &room);

// How many readings of each colour a mark stands for, in the order the colours first occur; empty for a mark of
// one reading, which needs no count.
std::vector<std::pair<TColor, int>> WaterMarkCounts(const TWaterMarkPlace &place,
                                                    const std::vector<TWaterReading> &readings);

} // namespace graph_::grundora_graph
