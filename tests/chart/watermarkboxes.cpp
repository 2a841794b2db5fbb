#include "watermarkboxes.h"

#include "chart/chartliterals.h"
#include "chart/chartpaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace grundora::test {

namespace {

QString pointText(QPoint point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

} // namespace

std::vector<DrawnWaterMark> waterMarksIn(const DrawnPage &page, const QRect &area, int fullHeight, int fullBelow)
{
    std::map<std::pair<int, int>, DrawnWaterMark> byApex;
    for (const QLine &line : page.lines) {
        if (line.dx() == 0 || line.dy() == 0)
            continue;
        const QPoint apex = line.y1() > line.y2() ? line.p1() : line.p2();
        const QPoint corner = line.y1() > line.y2() ? line.p2() : line.p1();
        if (!area.contains(apex))
            continue;
        DrawnWaterMark &mark = byApex[{apex.x(), apex.y()}];
        mark.apex = apex;
        mark.box = mark.box.isNull() ? QRect(apex, corner).normalized() : mark.box.united(QRect(apex, corner).normalized());
        ++mark.sides;
    }
    std::vector<DrawnWaterMark> marks;
    for (auto &[apex, mark] : byApex) {
        const int height = mark.box.height() - 1;
        const int below = fullHeight > 0 ? (fullBelow * height + fullHeight - 1) / fullHeight : 0;
        mark.box.setBottom(mark.apex.y() + below);
        marks.push_back(mark);
    }
    return marks;
}

QStringList meetingWaterMarks(const std::vector<DrawnWaterMark> &marks)
{
    QStringList meeting;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            if (marks[i].box.intersects(marks[j].box))
                meeting << pointText(marks[i].apex) + QStringLiteral(" / ") + pointText(marks[j].apex);
        }
    }
    return meeting;
}

int shownWaterReadings(const graph_::TGrundoraGraph &chart, const std::vector<TPoreWaterLevel> &levels)
{
    return int(std::count_if(levels.begin(), levels.end(), [&](const TPoreWaterLevel &level) {
        const qint32 y = level.waterLevel.value / chart.DrawingScale();
        return level.draw && !level.waterLevel.IsEmpty() && y >= 0 && y <= chart.BodyHeight();
    }));
}

WaterColumnSeen expectLegibleWaterColumn(const DrawnPage &page, const QRect &column, int shownReadings)
{
    const graph_::grundora_graph::TBodyPaperMetrics &sizes = graph_::grundora_graph::BodyPaperMetrics[0];
    const std::vector<DrawnWaterMark> drawn =
        waterMarksIn(page, column.adjusted(0, -sizes.waterMarkHeight, 0, sizes.waterMarkHeight),
                     sizes.waterMarkHeight, sizes.shortWaterLineDy);
    EXPECT_EQ(meetingWaterMarks(drawn), QStringList());
    for (const DrawnWaterMark &mark : drawn) {
        EXPECT_EQ(mark.sides, 2) << mark.apex.x() << "," << mark.apex.y();
        EXPECT_TRUE(column.contains(mark.box)) << mark.apex.x() << "," << mark.apex.y();
    }
    std::vector<DrawnText> counts;
    for (const DrawnText &text : page.texts) {
        if (text.text.startsWith(graph_::grundora_graph::WaterCountPrefix)
            && column.adjusted(-1000, -1000, 1000, 1000).intersects(text.box))
            counts.push_back(text);
    }
    EXPECT_EQ(overlappingTexts(counts), QStringList());
    // A mark with readings of both kinds has a line for each, one under the other: one mark.
    std::sort(counts.begin(), counts.end(), [](const DrawnText &a, const DrawnText &b) {
        return std::pair(a.box.center().x(), a.box.top()) < std::pair(b.box.center().x(), b.box.top());
    });
    int readings = int(drawn.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const DrawnText &count = counts[i];
        EXPECT_TRUE(column.contains(count.box)) << count.text.toStdString();
        for (const DrawnWaterMark &mark : drawn)
            EXPECT_FALSE(mark.box.intersects(count.box)) << count.text.toStdString() << " " << mark.apex.y();
        const bool underAnother = i > 0 && std::abs(counts[i - 1].box.center().x() - count.box.center().x()) <= 5
                                  && count.box.top() - counts[i - 1].box.top() <= 2 * count.height;
        readings += count.text.mid(graph_::grundora_graph::WaterCountPrefix.size()).toInt() - (underAnother ? 0 : 1);
    }
    EXPECT_EQ(readings, shownReadings);
    return {int(drawn.size()), int(counts.size())};
}

} // namespace grundora::test
