#pragma once

class QMenu;

namespace platform {

// A popup menu is the focus window while it is open and, closing, hands the focus to no window; the window system
// gives none back, the window the menu came from never having lost its focus there. Text an input method then
// commits has no receiver and is lost. Once the menu closes with no focus window while its window is still the
// active one, the focus goes back to that window. The watcher is a child of the menu.
void returnFocusWhenClosed(QMenu &menu);

} // namespace platform
