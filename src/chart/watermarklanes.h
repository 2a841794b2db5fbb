#pragma once

#include <QtGlobal>

#include <vector>

// Water-level marks whose depths lie close together would print on each other in the narrow column: they are set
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

// Where one mark is drawn: its apex's x from the column's centre, and its size (1 full size).
struct TWaterMarkPlace
{
    double x = 0;
    double scale = 1;

    friend bool operator==(const TWaterMarkPlace &, const TWaterMarkPlace &) = default;
};

// What keeps two marks apart, and the smallest size a mark is made to make room.
constexpr qint32 WaterMarkGap = 10;
constexpr double MinimumWaterMarkScale = 0.3;

// The places of marks with their apexes at the body's ys, in the column of columnWidth: all centred at full size
// (or the column's width, if narrower) when none meets another; else in the fewest lanes in which none does, each mark in the first lane it fits in,
// the marks as small as the lanes make them. Near the body's top (y 0) a mark is made smaller so as not to rise
// above it. When even the smallest marks would meet, the lanes that fit the smallest marks are used nonetheless.
std::vector<TWaterMarkPlace> PlaceWaterMarks(const std::vector<qint32> &apexes, const TWaterMarkExtent &mark,
                                             qint32 columnWidth);

} // namespace graph_::grundora_graph
