#pragma once

#include "draw/drawif.h"
#include "drawrecorder.h"
#include "graph/basicgraph.h"
#include "graph/textmeasure.h"

#include <QStringList>

#include <memory>

// Charts drawn on the recording back-end with fixed text metrics, so that logs do not depend on installed fonts.
namespace grundora::test {

// While it lives, chart layouts measure texts as characterWidth pixels per character with the reference height
// given; the texts measured are collected in order.
class FixedTextMeasures
{
public:
    FixedTextMeasures(int characterWidth, int referenceHeight);
    ~FixedTextMeasures();
    FixedTextMeasures(const FixedTextMeasures &) = delete;
    FixedTextMeasures &operator=(const FixedTextMeasures &) = delete;

    QStringList measured;

private:
    zandrel::graph::TTextMeasureFactory mPrevious;
};

// A chart with the default settings attached to a facade of the metafile target (unit mode 0, scale 1, origin 0)
// over a recording back-end whose texts measure 100 units per character.
class RecordedChart
{
public:
    explicit RecordedChart(int target = 2, int scale = 1);

    // The calls since the last look.
    QStringList calls() { return backends.takeCalls(); }

    RecordingBackends backends;
    std::unique_ptr<zandrel::TDrawIF> draw;
    zandrel::graph::TBasicGraph chart{QStringLiteral("graph")};
};

// The log with each stroked straight line (MoveTo, LineTo, StrokePath(false, false, true)) as one entry
// "Line(x1, y1, x2, y2)".
QStringList withLines(const QStringList &calls);
// The entries whose operation is one of names ("Line" for the joined lines).
QStringList only(const QStringList &calls, const QStringList &names);

} // namespace grundora::test
