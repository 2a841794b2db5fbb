/*
 * Converts a window's state and normal rectangle into a placement record and back, with the
 * program cache holding the record in between. Loading finishes every step that can fail before it
 * touches the window, so an early return leaves the window unchanged.
 */
#include "foundation/widgets/windowplacement.h"

#include "foundation/settings/programcache.h"
#include "foundation/uilogic/windowplacementrecord.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zandrel {

namespace {
TWindowPlacementRecord placementOf(const QWidget &window)
{
    TWindowPlacementRecord record;
    const Qt::WindowStates state = window.windowState();
    // Qt's states are combinable flags, so minimized is tested first; a window that was maximized
    // before being minimized keeps that fact in flags, which stateOf turns back into both states.
    // Full screen alone leaves showCmd at the record's default.
    if (state & Qt::WindowMinimized) {
        record.showCmd = ShowMinimizedCommand;
        if (state & Qt::WindowMaximized)
            record.flags = RestoreToMaximizedFlag;
    } else if (state & Qt::WindowMaximized) {
        record.showCmd = ShowMaximizedCommand;
    }
    QRect normal = (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
                       ? window.normalGeometry()
                       : window.geometry();
    if (normal.isNull())
        normal = window.geometry();
    // Right and bottom are exclusive edges: x 100 with width 800 stores 900, where QRect::right()
    // would give 899. LoadWindowPlacement relies on this when it subtracts the edges to get the
    // size.
    record.normalPosition = TWindowRect{normal.x(), normal.y(), normal.x() + normal.width(),
                                        normal.y() + normal.height()};
    return record;
}

Qt::WindowStates stateOf(const TWindowPlacementRecord &record)
{
    switch (record.showCmd) {
    case ShowMaximizedCommand:
        return Qt::WindowMaximized;
    case ShowMinimizedCommand:
    case MinimizeCommand:
    case ShowMinimizedNoActivateCommand:
        return (record.flags & RestoreToMaximizedFlag) ? (Qt::WindowMinimized | Qt::WindowMaximized)
                                                        : Qt::WindowStates(Qt::WindowMinimized);
    default:
        // Hiding is not restored: the window is shown as a normal one.
        return Qt::WindowNoState;
    }
}
} // namespace

bool SaveWindowPlacement(QWidget *window, const std::shared_ptr<TProgramCache> &cache, const QString &subKey)
{
    if (window && cache)
        WriteWindowPlacementValues(*cache, subKey, placementOf(*window));
    return true;
}

bool LoadWindowPlacement(QWidget *window, const std::shared_ptr<TProgramCache> &cache, const QString &subKey)
{
    if (!window || !cache)
        return true;
    const std::optional<TWindowPlacementRecord> record = ReadWindowPlacementValues(*cache, subKey);
    if (!record)
        return true;
    QList<QRect> monitors;
    for (const QScreen *screen : QGuiApplication::screens())
        monitors.append(screen->geometry());
    const std::optional<TWindowRect> placed = PlaceOnMonitors(record->normalPosition, monitors);
    if (!placed)
        return true;
    // The state is cleared first so that the geometry set next is the normal one, which the window
    // returns to after the saved state is applied.
    window->setWindowState(Qt::WindowNoState);
    // Subtracting in 64 bits keeps extreme stored edges from overflowing; reversed edges such as
    // 900 to 100 give -800, clamped to 0.
    auto extent = [](qint32 from, qint32 to) { return int(std::clamp<qint64>(qint64(to) - from, 0, QWIDGETSIZE_MAX)); };
    window->setGeometry(placed->left, placed->top, extent(placed->left, placed->right),
                        extent(placed->top, placed->bottom));
    window->setWindowState(stateOf(*record));
    return true;
}

} // namespace zandrel
