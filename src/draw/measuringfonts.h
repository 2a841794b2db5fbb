#pragma once

#include <QFontMetricsF>

struct TFontRecord;

namespace zandrel::draw {

// Metrics of the font that a record makes at a width ratio, for measuring outside a drawing. Charts measure every
// label, so the metrics of a font are kept for the next measurement with the same face, height, ratio and style
// (the angle does not change a measurement).
QFontMetricsF measuringMetrics(const TFontRecord &record, int widthRatio);

} // namespace zandrel::draw
