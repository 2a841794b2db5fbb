#include "watermarkboxes.h"

#include <algorithm>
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

} // namespace grundora::test
