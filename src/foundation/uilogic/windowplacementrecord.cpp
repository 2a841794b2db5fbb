/*
 * Stores a window placement as ten integers in a settings cache, reads it back, and computes where
 * the restored window goes. Names and values are matched by index, so writing and reading must
 * agree on the order. For placing, far edges that stick out of the monitor nearest the top-left
 * corner are pulled back, and a window that still meets no monitor is moved onto that one. Edge
 * sums use 64 bits and are clamped when stored in 32.
 */
#include "foundation/uilogic/windowplacementrecord.h"

#include "foundation/settings/programcache.h"

#include <QString>

#include <algorithm>
#include <array>
#include <limits>

namespace zandrel {

namespace {
// The stored value names, in the order they are written and read.
const std::array<QString, 10> valueNames = {
    QStringLiteral("wp_flags"),         QStringLiteral("wp_show_cmd"),      QStringLiteral("wp_min_pos_x"),
    QStringLiteral("wp_min_pos_y"),     QStringLiteral("wp_max_pos_x"),     QStringLiteral("wp_max_pos_y"),
    QStringLiteral("wp_norm_pos_left"), QStringLiteral("wp_norm_pos_top"),  QStringLiteral("wp_norm_pos_right"),
    QStringLiteral("wp_norm_pos_bottom"),
};

// Index i must match valueNames[i] and the v[i] that ReadWindowPlacementValues assigns; swapping
// two entries would store them under each other's name.
std::array<qint32, 10> valuesOf(const TWindowPlacementRecord &r)
{
    return {r.flags,
            r.showCmd,
            r.minPosition.x(),
            r.minPosition.y(),
            r.maxPosition.x(),
            r.maxPosition.y(),
            r.normalPosition.left,
            r.normalPosition.top,
            r.normalPosition.right,
            r.normalPosition.bottom};
}

qint32 toInt32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// One past the last pixel, as in TWindowRect; QRect::right() would be one less. The 64-bit sum
// cannot overflow.
qint64 monitorRight(const QRect &m)
{
    return qint64(m.x()) + m.width();
}

qint64 monitorBottom(const QRect &m)
{
    return qint64(m.y()) + m.height();
}

// Strict comparisons, since far edges are exclusive: a window whose left is 1920 does not meet a
// monitor spanning 0 to 1920.
bool meets(const TWindowRect &r, const QRect &m)
{
    return r.left < monitorRight(m) && r.right > m.x() && r.top < monitorBottom(m) && r.bottom > m.y();
}

// Moves an edge pair onto [low, high): the same extent where it fits, at most the monitor's extent.
void moveInto(qint32 &first, qint32 &second, qint64 low, qint64 high)
{
    // With bounds 0 and 1920, the pair 3000, 3500 keeps its extent of 500 and becomes 1420, 1920.
    // A reversed pair gets extent 0.
    const qint64 extent = std::clamp<qint64>(qint64(second) - first, 0, high - low);
    const qint64 start = std::clamp<qint64>(first, low, high - extent);
    first = toInt32(start);
    second = toInt32(start + extent);
}
} // namespace

bool WriteWindowPlacementValues(TProgramCache &cache, const QString &subKey, const TWindowPlacementRecord &record)
{
    cache.OpenSubKey(subKey);
    const std::array<qint32, 10> values = valuesOf(record);
    // A failed write does not stop the loop: WriteInteger stands before the && and so still runs.
    bool written = true;
    for (size_t i = 0; i < values.size(); ++i)
        written = cache.WriteInteger(valueNames[i], values[i]) && written;
    return written;
}

std::optional<TWindowPlacementRecord> ReadWindowPlacementValues(TProgramCache &cache, const QString &subKey)
{
    cache.OpenSubKey(subKey);
    std::array<qint32, 10> v{};
    for (size_t i = 0; i < v.size(); ++i) {
        const std::optional<qint32> value = cache.ReadInteger(valueNames[i], 0);
        if (!value)
            return std::nullopt;
        v[i] = *value;
    }
    TWindowPlacementRecord record;
    record.flags = v[0];
    record.showCmd = v[1];
    record.minPosition = QPoint(v[2], v[3]);
    record.maxPosition = QPoint(v[4], v[5]);
    record.normalPosition = TWindowRect{v[6], v[7], v[8], v[9]};
    return record;
}

std::optional<QRect> NearestMonitor(QPoint point, const QList<QRect> &monitors)
{
    std::optional<QRect> nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect &m : monitors) {
        // Zero while the point is within the monitor's columns, otherwise the distance to the
        // nearest edge pixel: for columns 0 to 1919, x = 2000 gives 81.
        const qint64 dx = std::max<qint64>({qint64(m.x()) - point.x(), 0, qint64(point.x()) - (monitorRight(m) - 1)});
        const qint64 dy =
            std::max<qint64>({qint64(m.y()) - point.y(), 0, qint64(point.y()) - (monitorBottom(m) - 1)});
        const qint64 distance = dx * dx + dy * dy;
        // Strictly less, so the first monitor in the list wins a tie.
        if (distance < best) {
            best = distance;
            nearest = m;
        }
    }
    return nearest;
}

TWindowRect ClampToMonitor(const TWindowRect &normal, const QRect &monitor)
{
    TWindowRect r = normal;
    const qint64 right = monitorRight(monitor);
    // With the monitor's right edge at 1920, a window from 1500 to 2500 gets right 1920; the
    // remaining 420 is below 1024, so left becomes 896.
    if (r.right > right) {
        r.right = toInt32(right);
        if (right - r.left < 1024)
            r.left = toInt32(right - 1024);
    }
    const qint64 bottom = monitorBottom(monitor);
    if (r.bottom > bottom) {
        r.bottom = toInt32(bottom);
        if (bottom - r.top < 768)
            r.top = toInt32(bottom - 768);
    }
    return r;
}

std::optional<TWindowRect> PlaceOnMonitors(const TWindowRect &normal, const QList<QRect> &monitors)
{
    const std::optional<QRect> monitor = NearestMonitor(QPoint(normal.left, normal.top), monitors);
    if (!monitor)
        return std::nullopt;
    TWindowRect r = ClampToMonitor(normal, *monitor);
    // A window that would lie wholly off every monitor could not be reached by the user.
    if (std::none_of(monitors.begin(), monitors.end(), [&](const QRect &m) { return meets(r, m); })) {
        // ClampToMonitor acts only on right and bottom edges that stick out, so a window spanning
        // -2000 to -1000 beside a monitor starting at 0 arrives here unchanged.
        moveInto(r.left, r.right, monitor->x(), monitorRight(*monitor));
        moveInto(r.top, r.bottom, monitor->y(), monitorBottom(*monitor));
    }
    return r;
}

} // namespace zandrel
