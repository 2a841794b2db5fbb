#pragma once

#include "chart/drawgrundorasptgraph.h"
#include "chart/sptgraphpoint.h"
#include "draw/drawif.h"
#include "drawrecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QStringList>

// N-value graphs drawn on the recording back-end: a facade of the metafile target at 1:100, so that a depth of
// 1 m is 1000 units down.
namespace grundora::test {

// A test as the survey document passes it: N = blows x 300 / penetration truncated, 1500 without penetration,
// and what the empty integer gives (blows or penetration may be it). An empty depth text gives the empty depth.
TSPTGraphPoint sptPoint(qint32 blows, qint32 penetration, const char *depth);

// The graph's own drawing options on top of the defaults.
struct SPTOptions
{
    ecSPTOver50 over50 = SPTOver50Normal;
    int maximum = 50;
    ecSPT60Line sixtyLine = SPT60LineJust50;
    ecSPTArrow arrow = SPTArrowInside;
    qint32 fixPitch = 0;
    qint32 circleSize = 50;
    bool labels = false;
    int textHeight = 8;
};

class SPTGraphTest : public ::testing::Test
{
protected:
    SPTGraphTest();

    // The graph set up as the chart does (scale 100, text height 8 unless told) with the options.
    void setUp(zandrel::draw::TBasicDrawSPTGraph &graph, const SPTOptions &options);
    // The points drawn in a column of width 2500 at the origin; the calls since the last look.
    QStringList drawn(std::vector<TSPTGraphPoint> &points, const SPTOptions &options = {});
    QStringList calls() { return backends.takeCalls(); }

    RecordingBackends backends;
    std::unique_ptr<zandrel::TDrawIF> draw;
};

// Only the MoveTo and LineTo calls of a log.
QStringList pathCalls(const QStringList &calls);
// Only the calls that draw: paths, circles and texts.
QStringList drawingCalls(const QStringList &calls);

} // namespace grundora::test
