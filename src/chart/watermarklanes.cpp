#include "chart/watermarklanes.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace graph_::grundora_graph {

namespace {

// A mark being placed: the readings it stands for and the lines of its count text.
struct WaterMarkDraft
{
    qint32 y = 0;
    TColor color = 0;
    std::vector<std::size_t> readings;
    int lines = 0;
};

// The size and apex of a mark in a lane, and the extent it covers with its count text.
struct WaterMarkSpan
{
    double scale = 1;
    double apex = 0;
    bool textAbove = false;
    double top = 0;
    double bottom = 0;
};

constexpr double NothingAbove = std::numeric_limits<double>::lowest();

// The scale at which marks fit lanes of that width, clear of each other and of the column's rules.
double laneScale(double laneWidth, qint32 markWidth)
{
    return markWidth <= 0 ? 1.0 : std::clamp((laneWidth - WaterMarkGap) / markWidth, 0.0, 1.0);
}

// One count line for each colour of a mark that stands for more than one reading.
int countLines(const std::vector<std::size_t> &indices, const std::vector<TWaterReading> &readings)
{
    if (indices.size() < 2)
        return 0;
    std::vector<TColor> colors;
    for (const std::size_t i : indices) {
        if (std::find(colors.begin(), colors.end(), readings[i].color) == colors.end())
            colors.push_back(readings[i].color);
    }
    return int(colors.size());
}

// A mark near the body's top is made smaller so as not to rise above it, and one near the bottom so that its lines
// stay above it, both down to the smallest size; a level nearer the edge than the smallest mark reaches has its
// mark stand as near to it as it fits. Near the bottom the count text goes above the triangle; the room for it is
// kept whether or not the mark has a count yet, since a mark may be joined by another while the marks are placed.
WaterMarkSpan spanOf(qint32 y, int lines, double laneSize, const TWaterMarkExtent &mark, const TWaterMarkRoom &room)
{
    const double smallest = std::min(MinimumWaterMarkScale, laneSize);
    WaterMarkSpan span;
    span.scale = laneSize;
    if (mark.above > 0 && y < mark.above * span.scale)
        span.scale = std::max(smallest, double(y) / mark.above);
    if (mark.below > 0 && y + mark.below * span.scale > room.bodyHeight)
        span.scale = std::min(span.scale, std::max(smallest, double(room.bodyHeight - y) / mark.below));
    span.apex = std::max<double>(y, mark.above * span.scale);
    span.apex = std::min(span.apex, room.bodyHeight - mark.below * span.scale);
    const double lowest = span.apex + mark.below * span.scale;
    const double textRoom = WaterCountGap + double(WaterCountLines) * room.textLine;
    span.textAbove = lowest + textRoom > room.bodyHeight;
    span.top = span.apex - mark.above * span.scale - (span.textAbove ? textRoom : 0);
    span.bottom = lowest + (!span.textAbove && lines > 0 ? WaterCountGap + double(lines) * room.textLine : 0);
    return span;
}

// The readings in depth and then stored order, those of one colour at one y drafted as one mark.
std::vector<WaterMarkDraft> draftsOf(const std::vector<TWaterReading> &readings)
{
    std::vector<std::size_t> order(readings.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return readings[a].y < readings[b].y; });
    std::vector<WaterMarkDraft> drafts;
    std::size_t levelStart = 0; // the first draft at the current y
    for (const std::size_t i : order) {
        if (!drafts.empty() && drafts.back().y != readings[i].y)
            levelStart = drafts.size();
        const auto same = std::find_if(drafts.begin() + std::ptrdiff_t(levelStart), drafts.end(),
                                       [&](const WaterMarkDraft &draft) { return draft.color == readings[i].color; });
        if (same != drafts.end())
            same->readings.push_back(i);
        else
            drafts.push_back({readings[i].y, readings[i].color, {i}, 0});
    }
    for (WaterMarkDraft &draft : drafts)
        draft.lines = countLines(draft.readings, readings);
    return drafts;
}

// The lane of each draft (the first lane whose last mark ends clear above it), or nothing when more than lanes
// are needed.
std::optional<std::vector<int>> assignLanes(const std::vector<WaterMarkDraft> &drafts, int lanes, double laneSize,
                                            const TWaterMarkExtent &mark, const TWaterMarkRoom &room)
{
    std::vector<int> lane;
    lane.reserve(drafts.size());
    std::vector<double> lastBottom(std::size_t(lanes), NothingAbove);
    for (const WaterMarkDraft &draft : drafts) {
        const WaterMarkSpan span = spanOf(draft.y, draft.lines, laneSize, mark, room);
        const auto free = std::find_if(lastBottom.begin(), lastBottom.end(),
                                       [&](double bottom) { return bottom + WaterMarkGap <= span.top; });
        if (free == lastBottom.end())
            return std::nullopt;
        *free = span.bottom;
        lane.push_back(int(free - lastBottom.begin()));
    }
    return lane;
}

// Marks placed, and the lowest point they and their counts reach.
struct WaterMarkCrowd
{
    std::vector<TWaterMarkPlace> places;
    double bottom = NothingAbove;
};

// The marks of drafts that reach each other, by way of others perhaps: centred at full size when none meets
// another, else in lanes.
WaterMarkCrowd placeCrowd(std::vector<WaterMarkDraft> drafts, const std::vector<TWaterReading> &readings,
                          const TWaterMarkExtent &mark, const TWaterMarkRoom &room)
{
    const auto sizeOf = [&](int lanes) { return laneScale(double(room.columnWidth) / lanes, mark.width); };
    const auto placed = [&](int lanes, const std::vector<WaterMarkDraft> &marks, const std::vector<int> &lane) {
        const double laneWidth = double(room.columnWidth) / lanes;
        WaterMarkCrowd crowd;
        crowd.places.reserve(marks.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const WaterMarkSpan span = spanOf(marks[i].y, marks[i].lines, sizeOf(lanes), mark, room);
            const double x = lanes == 1 ? 0 : laneWidth * (lane[i] + 0.5) - room.columnWidth / 2.0;
            crowd.places.push_back({x, span.apex, span.scale, laneWidth, marks[i].readings, span.textAbove});
            crowd.bottom = std::max(crowd.bottom, span.bottom);
        }
        return crowd;
    };
    // The most lanes in which a count can be read.
    const int countLanes = std::max(1, int(room.columnWidth / (double(room.countWidth) + 2 * WaterMarkGap)));
    const bool counted = std::any_of(drafts.begin(), drafts.end(), [](const WaterMarkDraft &d) { return d.lines > 0; });
    int lanes = 1;
    for (;;) {
        if (const std::optional<std::vector<int>> lane = assignLanes(drafts, lanes, sizeOf(lanes), mark, room))
            return placed(lanes, drafts, *lane);
        if (std::size_t(lanes) >= drafts.size() || sizeOf(lanes + 1) < MinimumWaterMarkScale
            || (counted && lanes + 1 > countLanes))
            break;
        ++lanes;
    }
    // Too many marks too close: in the most lanes that hold a count legibly, a mark that fits none joins the last
    // mark of a lane, of its own colour where one is last, else the lane that ends highest. The joined mark keeps
    // its place and grows only downwards (its count), so it stays clear of the marks above it.
    lanes = std::min(lanes, countLanes);
    const double size = sizeOf(lanes);
    std::vector<WaterMarkDraft> kept;
    std::vector<int> lane;
    std::vector<double> lastBottom(std::size_t(lanes), NothingAbove);
    std::vector<std::size_t> lastMark(std::size_t(lanes), 0);
    for (WaterMarkDraft &draft : drafts) {
        const WaterMarkSpan span = spanOf(draft.y, draft.lines, size, mark, room);
        auto target = std::find_if(lastBottom.begin(), lastBottom.end(),
                                   [&](double bottom) { return bottom + WaterMarkGap <= span.top; });
        if (target != lastBottom.end()) {
            *target = span.bottom;
            lastMark[std::size_t(target - lastBottom.begin())] = kept.size();
            lane.push_back(int(target - lastBottom.begin()));
            kept.push_back(std::move(draft));
            continue;
        }
        std::optional<std::size_t> join;
        for (std::size_t l = 0; l < lastBottom.size(); ++l) {
            const bool sameColor = kept[lastMark[l]].color == draft.color;
            const bool joinSameColor = join && kept[lastMark[*join]].color == draft.color;
            if (!join || (sameColor && !joinSameColor)
                || (sameColor == joinSameColor && lastBottom[l] < lastBottom[*join]))
                join = l;
        }
        WaterMarkDraft &joined = kept[lastMark[*join]];
        joined.readings.insert(joined.readings.end(), draft.readings.begin(), draft.readings.end());
        joined.lines = countLines(joined.readings, readings);
        lastBottom[*join] = spanOf(joined.y, joined.lines, size, mark, room).bottom;
    }
    return placed(lanes, kept, lane);
}

} // namespace

std::vector<TWaterMarkPlace> PlaceWaterMarks(const std::vector<TWaterReading> &readings,
                                             const TWaterMarkExtent &mark, const TWaterMarkRoom &room)
{
    // Marks are set apart only where they crowd: a run of marks that reach each other at full size goes into lanes
    // of its own, and a mark that reaches none stays centred. Smaller marks reach less far, but a mark that has
    // others join it grows by its count: a run ends only where the next mark stays clear of it as placed.
    const double fullSize = laneScale(room.columnWidth, mark.width);
    std::vector<TWaterMarkPlace> places;
    std::vector<WaterMarkDraft> crowd;
    double crowdBottom = NothingAbove; // of the run at full size
    for (WaterMarkDraft &draft : draftsOf(readings)) {
        const WaterMarkSpan span = spanOf(draft.y, draft.lines, fullSize, mark, room);
        if (!crowd.empty() && crowdBottom + WaterMarkGap <= span.top) {
            const WaterMarkCrowd placed = placeCrowd(crowd, readings, mark, room);
            if (placed.bottom + WaterMarkGap <= span.top) {
                places.insert(places.end(), placed.places.begin(), placed.places.end());
                crowd.clear();
                crowdBottom = NothingAbove;
            }
        }
        crowdBottom = std::max(crowdBottom, span.bottom);
        crowd.push_back(std::move(draft));
    }
    if (!crowd.empty()) {
        const WaterMarkCrowd last = placeCrowd(std::move(crowd), readings, mark, room);
        places.insert(places.end(), last.places.begin(), last.places.end());
    }
    return places;
}

std::vector<std::pair<TColor, int>> WaterMarkCounts(const TWaterMarkPlace &place,
                                                    const std::vector<TWaterReading> &readings)
{
    std::vector<std::pair<TColor, int>> counts;
    if (place.readings.size() < 2)
        return counts;
    for (const std::size_t i : place.readings) {
        const TColor color = readings[i].color;
        const auto found = std::find_if(counts.begin(), counts.end(), [&](const auto &count) {
            return count.first == color;
        });
        if (found != counts.end())
            ++found->second;
        else
            counts.emplace_back(color, 1);
    }
    return counts;
}

} // namespace graph_::grundora_graph
