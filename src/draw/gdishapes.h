#pragma once

#include <QPainterPath>
#include <QPolygon>
#include <QRectF>

#include <variant>

// The outlines of the canvas back-end's shapes as a device context gives them, free of any painter.
namespace zandrel::draw {

// A box given by its edges (left, top, right, bottom) as a rectangle; the edges may come in any order.
QRectF boxOf(int left, int top, int right, int bottom);

// A circle marker: above radius 49 the ellipse in (x - r + 1, y - r + 1, x + r, y + r); up to 49 an octagon
// through the eight points at r and 0.7071 r, each coordinate truncated toward zero.
std::variant<QRectF, QPolygon> circleMarker(int x, int y, int r);

// (x, y), (x + w/2, y - h), (x + w, y) and back to (x, y); w/2 truncated toward zero.
QPolygon trianglePoints(int x, int y, int w, int h);

// The counter-clockwise arc of the ellipse inscribed in the box from the ray through the start point to the ray
// through the end point; a whole ellipse when the two rays coincide.
QPainterPath arcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

} // namespace zandrel::draw
