#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// The ten stored values of a window's placement and the rule that keeps a restored window on a monitor; the
// widget side that reads and applies them is foundation/widgets/windowplacement.h.
namespace zandrel {

class TProgramCache;

// A rectangle as left, top, right and bottom edges; right and bottom lie just outside it (width = right - left).
struct TWindowRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    friend bool operator==(const TWindowRect &, const TWindowRect &) = default;
};

// Show commands as stored in "wp_show_cmd".
enum TShowCommand : qint32 {
    ShowHideCommand = 0,
    ShowNormalCommand = 1,
    ShowMinimizedCommand = 2,
    ShowMaximizedCommand = 3,
    MinimizeCommand = 6,
    ShowMinimizedNoActivateCommand = 7,
};

// Placement flag in "wp_flags": a minimized window goes back to the maximized state when restored.
constexpr qint32 RestoreToMaximizedFlag = 2;

struct TWindowPlacementRecord
{
    qint32 flags = 0;
    qint32 showCmd = ShowNormalCommand;
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    TWindowRect normalPosition;

    friend bool operator==(const TWindowPlacementRecord &, const TWindowPlacementRecord &) = default;
};

// Opens the sub key (its result is not looked at) and writes "wp_flags" .. "wp_norm_pos_bottom" in that order;
// false when a write failed.
bool WriteWindowPlacementValues(TProgramCache &cache, const QString &subKey, const TWindowPlacementRecord &record);

// Opens the sub key and reads the ten values; none when any of them is missing or not an integer.
std::optional<TWindowPlacementRecord> ReadWindowPlacementValues(TProgramCache &cache, const QString &subKey);

// The monitor that holds the point, else the one nearest to it; none without monitors. Monitors are given by
// their full bounds.
std::optional<QRect> NearestMonitor(QPoint point, const QList<QRect> &monitors);

// Pulls a right edge beyond the monitor back to it, then keeps the window at least 1024 wide by moving its left
// edge; the same for the bottom edge with 768. Left and top edges are never compared with the monitor.
TWindowRect ClampToMonitor(const TWindowRect &normal, const QRect &monitor);

// Where a restored window goes: ClampToMonitor() on the monitor nearest to its top-left corner; a result that
// meets no monitor at all is moved onto that monitor. None without monitors.
std::optional<TWindowRect> PlaceOnMonitors(const TWindowRect &normal, const QList<QRect> &monitors);

} // namespace zandrel
