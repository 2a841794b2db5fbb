/*
 * Rebuilds water-level marks from the bare lines and texts of a recorded page and checks that they
 * can be told apart and read. Slanting lines are grouped by their lower end into marks; count
 * texts then go to the marks beside them, and shared taken flags keep a text from being added
 * twice. The sum must match the number the caller expects, which shownWaterReadings can work out
 * from the chart's levels.
 */
#include "watermarkboxes.h"

#include "chart/chartliterals.h"
#include "chart/chartpaper.h"
#include "chart/watermarklanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace grundora::test {

namespace {

QString pointText(QPoint point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

// The readings of the count lines that stand beside mark, which takes them: the first just under its lines (or,
// near the body's bottom, just above its triangle), each next one a line further on, at most one line a kind of
// water; lines another mark took are passed by. Ink is measured, not cells: the middles of "×4" and "×12" lie a
// few units apart, so a line belongs to the mark whose width its middle stands in.
int takeCountLines(const DrawnWaterMark &mark, const std::vector<DrawnText> &counts, std::vector<bool> &taken,
                   bool above)
{
    using namespace graph_::grundora_graph;
    int readings = 0;
    std::optional<QRect> last;
    for (int line = 0; line < WaterCountLines; ++line) {
        std::optional<std::size_t> nearest;
        int nearestStep = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const QRect &box = counts[i].box;
            const int height = counts[i].height;
            if (taken[i] || box.center().x() < mark.box.left() || box.center().x() > mark.box.right())
                continue;
            // From the mark to the first line's ink, from one line's top to the next one's.
            const int step = !last ? (above ? mark.box.top() - box.bottom() : box.top() - mark.box.bottom())
                                   : (above ? last->top() - box.top() : box.top() - last->top());
            // The first line may start up to half a text height beyond the usual gap. A further
            // one must lie one to two heights on: with a height of 200, tops 200 to 400 apart are
            // accepted.
            const bool beside = !last ? step >= 0 && step <= WaterCountGap + height / 2
                                      : step >= height && step <= 2 * height;
            if (beside && (!nearest || step < nearestStep)) {
                nearest = i;
                nearestStep = step;
            }
        }
        // A missing line ends the stack, since the next step is measured from the last line found.
        if (!nearest)
            break;
        taken[*nearest] = true;
        last = counts[*nearest].box;
        readings += counts[*nearest].text.mid(WaterCountPrefix.size()).toInt();
    }
    return readings;
}

} // namespace

std::vector<DrawnWaterMark> waterMarksIn(const DrawnPage &page, const QRect &area, int fullHeight, int fullBelow)
{
    // Ordered by x, then y, so marks come out from left to right, not by depth. Two marks drawn at
    // one apex fall into one entry, which then has four sides.
    std::map<std::pair<int, int>, DrawnWaterMark> byApex;
    for (const QLine &line : page.lines) {
        // With dy other than 0 the ends differ in height, so the choice of the lower one as apex
        // has no tie.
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
        // The level lines below the apex were skipped, so their reach is scaled from the
        // triangle's height and rounded up: for 100 over 45 at full size, a height of 50 gives (45
        // * 50 + 99) / 100 = 23.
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
    // Searched a mark's height beyond the body at top and bottom, so that a mark that strayed out
    // is found and fails the check below instead of being missed.
    const std::vector<DrawnWaterMark> drawn =
        waterMarksIn(page, column.adjusted(0, -sizes.waterMarkHeight, 0, sizes.waterMarkHeight),
                     sizes.waterMarkHeight, sizes.shortWaterLineDy);
    EXPECT_EQ(meetingWaterMarks(drawn), QStringList());
    for (const DrawnWaterMark &mark : drawn) {
        // Four sides mean two marks on one apex, which the check for meeting boxes cannot see
        // because they share an entry.
        EXPECT_EQ(mark.sides, 2) << mark.apex.x() << "," << mark.apex.y();
        EXPECT_TRUE(column.contains(mark.box)) << mark.apex.x() << "," << mark.apex.y();
    }
    std::vector<DrawnText> counts;
    for (const DrawnText &text : page.texts) {
        // The wide margin gathers counts that strayed out of the column too, so that they fail
        // below.
        if (text.text.startsWith(graph_::grundora_graph::WaterCountPrefix)
            && column.adjusted(-1000, -1000, 1000, 1000).intersects(text.box))
            counts.push_back(text);
    }
    EXPECT_EQ(overlappingTexts(counts), QStringList());
    for (const DrawnText &count : counts) {
        EXPECT_TRUE(column.contains(count.box)) << count.text.toStdString();
        for (const DrawnWaterMark &mark : drawn)
            EXPECT_FALSE(mark.box.intersects(count.box)) << count.text.toStdString() << " " << mark.apex.y();
    }
    // Each mark's counts beside it, under it first; a mark without one stands for one reading.
    std::vector<bool> taken(counts.size(), false);
    std::vector<int> readingsOfMark(drawn.size(), 0);
    // The pass below finishes for the whole column before the one above starts: a count that fits
    // between two marks goes to the upper one. Marks that already have counts are passed by.
    for (const bool above : {false, true}) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (readingsOfMark[i] == 0)
                readingsOfMark[i] = takeCountLines(drawn[i], counts, taken, above);
        }
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_TRUE(taken[i]) << counts[i].text.toStdString() << " at " << pointText(counts[i].box.center()).toStdString()
                              << " stands beside no mark";
    }
    // Marks with counts of 5, none and 2 stand for 5 + 1 + 2 = 8 readings.
    int readings = 0;
    for (const int counted : readingsOfMark)
        readings += counted == 0 ? 1 : counted;
    EXPECT_EQ(readings, shownReadings);
    return {int(drawn.size()), int(counts.size())};
}

} // namespace grundora::test
