#pragma once

// The one way a chart turns a computed position or length (a double) into the integer the drawing facade takes.
// Values come from files and laboratory data (1e300, NaN), so the integer is held well inside the int range: the
// facade then multiplies it by its multiplier m and adds its origin without overflow, and a point far off the
// page stays far off the page. No real chart comes near the limit: a 300 m boring at 1:100 in the DXF unit
// mode is 300,000 units, the limit there 10,737,418.
namespace zandrel {
class TDrawIF;
}

namespace zandrel::graph {

// 2^30: the largest magnitude, in back-end units, that a chart hands the facade.
inline constexpr int DrawingIntLimit = 1 << 30;

// The facade's multiplier m (TDrawIF::GetMultiplier); 1 without a facade.
int drawingMultiplier(const TDrawIF *draw);

// value truncated toward zero and held at +-(DrawingIntLimit / multiplier); NaN gives 0. A multiplier below 1
// counts as 1.
int drawingInt(double value, int multiplier);
// drawingInt with the multiplier of the facade (1 without one).
int drawingInt(double value, const TDrawIF *draw);

} // namespace zandrel::graph
