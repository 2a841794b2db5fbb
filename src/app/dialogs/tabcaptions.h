#pragma once

#include <QStringList>

#include <functional>

class QTabBar;

// Called every few hundred tabs while the tabs are made, with how far the work is (done of total), and at the end
// when it was called before: long work turns the event loop or shows progress there.
using TTabCaptionsStep = std::function<void(int done, int total)>;

// Gives bar exactly the tabs captions names, in order, laying the tabs out once instead of once per tab: a shown
// tab bar lays all its tabs out again at every tab added, removed or renamed, which makes thousands of tabs take
// minutes. The current index afterwards is whatever the bar settled on; callers set their own. A TBoringTabBar
// measures each new caption between the steps, so that showing the bar again measures none.
void setTabCaptions(QTabBar &bar, const QStringList &captions, const TTabCaptionsStep &step = {});

