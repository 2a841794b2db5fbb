#pragma once

namespace platform {

// A menu (a popup, or a menu of a window's menu bar) is the focus window while it is open and, closing, hands the
// focus to no window; the window system gives none back, the window the menu came from never having lost its focus
// there. Text an input method then commits has no receiver and is lost, while keys, which go to the window, still
// arrive. Once installed, every menu of the application that closes with no other window taking the focus gives it
// back to the window it came from, when that window is still the active one. Installs once; later calls do nothing.
// The watcher is a child of the application.
void returnFocusAfterMenus();

} // namespace platform
