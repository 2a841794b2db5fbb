#include "app/dialogs/tabcaptions.h"

#include "app/dialogs/boringtabbar.h"

#include <QSizePolicy>
#include <QTabBar>

namespace {

// Tabs made or captioned between two steps: each is a few microseconds while the bar is hidden.
constexpr int TabsPerStep = 250;

} // namespace

// The bar is hidden meanwhile (a hidden bar only notes that its layout is stale), and its tabs are made invisible
// first: adding a tab still measures every visible one (the new one with the caption it is made with, so it is
// made with its own), and hiding or removing the current tab moves the current index, which lays the bar out; the
// current tab goes last, when no other is left to move to.
void setTabCaptions(QTabBar &bar, const QStringList &captions, const TTabCaptionsStep &step)
{
    const bool wasHidden = bar.isHidden();
    const bool hadFocus = bar.hasFocus();
    // A step may let the window be drawn meanwhile: the hidden bar keeps its place, so nothing below it moves.
    const QSizePolicy policy = bar.sizePolicy();
    QSizePolicy keepingPlace = policy;
    keepingPlace.setRetainSizeWhenHidden(true);
    bar.setSizePolicy(keepingPlace);
    bar.hide();
    const int current = bar.currentIndex();
    for (int i = 0; i < bar.count(); ++i) {
        if (i != current)
            bar.setTabVisible(i, false);
    }
    if (current >= 0)
        bar.setTabVisible(current, false);
    const int wanted = int(captions.size());
    while (bar.count() > wanted)
        bar.removeTab(bar.count() - 1);
    const int total = 2 * wanted;
    bool stepped = false;
    const auto stepAt = [&](int done) {
        if (step && done % TabsPerStep == 0) {
            step(done, total);
            stepped = true;
        }
    };
    for (int i = bar.count(); i < wanted; ++i) {
        bar.addTab(captions[i]);
        bar.setTabVisible(i, false);
        stepAt(i + 1);
    }
    // A bar that keeps its tabs' sizes measures each new caption here, between the steps, not all at once when it
    // is shown again.
    const auto *measuring = dynamic_cast<const TBoringTabBar *>(&bar);
    for (int i = 0; i < wanted; ++i) {
        bar.setTabText(i, captions[i]);
        bar.setTabVisible(i, true);
        if (measuring)
            measuring->measureTab(i);
        stepAt(wanted + i + 1);
    }
    // Work that took steps ends with one at its end; a few tabs take none.
    if (stepped && total % TabsPerStep != 0)
        step(total, total);
    if (!wasHidden)
        bar.show();
    bar.setSizePolicy(policy);
    if (hadFocus)
        bar.setFocus();
}
