#include "chart/watermarklanes.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace graph_::grundora_graph {

namespace {

// The scale at which marks fit lanes of that width, clear of each other and of the column's rules.
double laneScale(double laneWidth, qint32 markWidth)
{
    return markWidth <= 0 ? 1.0 : std::min(1.0, (laneWidth - WaterMarkGap) / markWidth);
}

// A mark near the body's top is kept below it.
double topScale(qint32 apex, const TWaterMarkExtent &mark, double scale)
{
    return mark.above <= 0 ? scale : std::clamp(double(apex) / mark.above, 0.0, scale);
}

// The lane of each mark (in depth order, the first lane whose last mark ends clear above it), or nothing when
// more than lanes are needed.
std::optional<std::vector<int>> assignLanes(const std::vector<qint32> &apexes, const std::vector<std::size_t> &order,
                                            const TWaterMarkExtent &mark, double scale, int lanes)
{
    std::vector<int> lane(apexes.size(), 0);
    std::vector<double> lastBottom(std::size_t(lanes), -1e300);
    for (const std::size_t i : order) {
        const double size = topScale(apexes[i], mark, scale);
        const double top = apexes[i] - mark.above * size;
        const auto free = std::find_if(lastBottom.begin(), lastBottom.end(),
                                       [&](double bottom) { return bottom + WaterMarkGap <= top; });
        if (free == lastBottom.end())
            return std::nullopt;
        *free = apexes[i] + mark.below * size;
        lane[i] = int(free - lastBottom.begin());
    }
    return lane;
}

} // namespace

std::vector<TWaterMarkPlace> PlaceWaterMarks(const std::vector<qint32> &apexes, const TWaterMarkExtent &mark,
                                             qint32 columnWidth)
{
    std::vector<std::size_t> order(apexes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return apexes[a] < apexes[b]; });

    const auto placed = [&](int lanes, double scale, const std::vector<int> &lane) {
        const double laneWidth = double(columnWidth) / lanes;
        std::vector<TWaterMarkPlace> places;
        places.reserve(apexes.size());
        for (std::size_t i = 0; i < apexes.size(); ++i) {
            const double x = lanes == 1 ? 0 : laneWidth * (lane[i] + 0.5) - columnWidth / 2.0;
            places.push_back({x, topScale(apexes[i], mark, scale)});
        }
        return places;
    };
    const auto scaleOf = [&](int lanes) { return std::max(0.0, laneScale(double(columnWidth) / lanes, mark.width)); };
    int lanes = 1;
    for (;;) {
        if (const std::optional<std::vector<int>> lane = assignLanes(apexes, order, mark, scaleOf(lanes), lanes))
            return placed(lanes, scaleOf(lanes), *lane);
        if (std::size_t(lanes) >= apexes.size() || scaleOf(lanes + 1) < MinimumWaterMarkScale)
            break;
        ++lanes;
    }
    // Too many marks too close: the narrowest lanes, each mark in the lane where it meets least.
    const double scale = scaleOf(lanes);
    std::vector<int> lane(apexes.size(), 0);
    std::vector<double> lastBottom(std::size_t(lanes), -1e300);
    for (const std::size_t i : order) {
        const auto least = std::min_element(lastBottom.begin(), lastBottom.end());
        *least = apexes[i] + mark.below * topScale(apexes[i], mark, scale);
        lane[i] = int(least - lastBottom.begin());
    }
    return placed(lanes, scale, lane);
}

} // namespace graph_::grundora_graph
