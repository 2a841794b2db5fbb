#pragma once

#include <QStringList>

class QTabBar;

// Gives bar exactly the tabs captions names, in order, laying the tabs out once instead of once per tab: a shown
// tab bar lays all its tabs out again at every tab added, removed or renamed, which makes thousands of tabs take
// minutes. The current index afterwards is whatever the bar settled on; callers set their own.
void setTabCaptions(QTabBar &bar, const QStringList &captions);
