#pragma once

#include <Qt>

#include <optional>

class QKeyEvent;
class QTabBar;

// The keys a tab bar user expects to reach any tab at once: Home and End (the first tab and the last one before
// spareAtEnd tabs that show no page of their own), Ctrl+Tab and Ctrl+Shift+Tab (the next and the previous tab,
// round the end, so the last is one key away from the first). The tab a key leads to from current of count tabs,
// none for another key or when there is nowhere to go.
std::optional<int> TabKeyTarget(int key, Qt::KeyboardModifiers modifiers, int current, int count, int spareAtEnd);

// Gives bar those keys while it has the focus; the tab changes as by a click.
void AddTabKeys(QTabBar &bar, int spareAtEnd = 0);
// Moves bar's current tab when event is one of those keys; whether it was. For a window whose one tab bar takes
// Ctrl+Tab wherever the focus is.
bool MoveByTabKey(QTabBar &bar, const QKeyEvent &event, int spareAtEnd = 0);
