/*
 * Builds the test points, sets up the drawers and filters the recorded calls for the graph tests.
 * The fixture owns one facade whose back-end calls are collected, and takeCalls hands them over
 * and empties the log. drawn therefore empties it after the set-up, so that what it returns comes
 * from Draw alone.
 */
#include "sptgraphtestsupport.h"

#include "draw/backendfactory.h"

namespace grundora::test {

TSPTGraphPoint sptPoint(qint32 blows, qint32 penetration, const char *depth)
{
    TSPTGraphPoint point;
    point.blows = blows;
    point.penetration = penetration;
    // Without the check for 0 this would divide by zero. 50 blows in 280 mm give 53.57, so N is
    // 53; 99 blows over the empty penetration give a tiny negative number, which N truncates to 0.
    point.convertedN = penetration == 0 ? 1500.0 : blows * 300.0 / penetration;
    point.N = qint32(point.convertedN);
    point.depth = zandrel::TDepth(QString::fromLatin1(depth));
    return point;
}

SPTGraphTest::SPTGraphTest()
    : draw(std::make_unique<zandrel::TDrawIF>(zandrel::draw::TargetMetafile, 0))
{
    draw->SetScale(100);
    backends.takeCalls();
}

void SPTGraphTest::setUp(zandrel::draw::TBasicDrawSPTGraph &graph, const SPTOptions &options)
{
    TSPTGraphSetting setting;
    setting.over50.value = options.over50;
    setting.sixty_line.value = options.sixtyLine;
    setting.arrow.value = options.arrow;
    setting.fix_pitch.value = options.fixPitch;
    setting.circle_size.value = options.circleSize;
    graph.Setup(draw.get(), 100, false, options.textHeight, options.labels, options.maximum, setting);
}

QStringList SPTGraphTest::drawn(std::vector<TSPTGraphPoint> &points, const SPTOptions &options)
{
    TDrawGrundoraSPTGraph graph;
    setUp(graph, options);
    backends.takeCalls();
    graph.Draw(points, 0, 0, 2500);
    return calls();
}

QStringList pathCalls(const QStringList &calls)
{
    QStringList result;
    for (const QString &call : calls) {
        if (call.startsWith(u"MoveTo(") || call.startsWith(u"LineTo("))
            result << call;
    }
    return result;
}

QStringList drawingCalls(const QStringList &calls)
{
    QStringList result;
    for (const QString &call : calls) {
        if (call.startsWith(u"MoveTo(") || call.startsWith(u"LineTo(") || call.startsWith(u"Circle(") ||
            call.startsWith(u"TextOut("))
            result << call;
    }
    return result;
}

} // namespace grundora::test
