/*
 * Turns key events on a tab bar into changes of its current tab. The event filter and MoveByTabKey
 * both ask TabKeyTarget, which works from plain values and touches no widget, so the keys claimed
 * as shortcut overrides are the same ones acted on when pressed.
 */
#include "app/dialogs/tabkeys.h"

#include <QKeyEvent>
#include <QObject>
#include <QTabBar>

namespace {

// A child of the bar it watches, so it is deleted with the bar and its reference needs no other
// care.
class TTabKeyFilter : public QObject
{
public:
    TTabKeyFilter(QTabBar &bar, int spareAtEnd) : QObject(&bar), mBar(bar), mSpareAtEnd(spareAtEnd) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Ctrl+Tab must be seen before the focus chain takes Tab; the bar gets it as a shortcut override first.
        if (watched == &mBar && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
            const auto &key = static_cast<const QKeyEvent &>(*event);
            const int count = mBar.count();
            if (!TabKeyTarget(key.key(), key.modifiers(), mBar.currentIndex(), count, mSpareAtEnd))
                return false;
            // Accepting the override makes Qt send the key on as an ordinary press instead of
            // running a shortcut. The tab moves at that press; moving here too would skip a tab.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            return MoveByTabKey(mBar, key, mSpareAtEnd);
        }
        return false;
    }

private:
    QTabBar &mBar;
    int mSpareAtEnd;
};

} // namespace

std::optional<int> TabKeyTarget(int key, Qt::KeyboardModifiers modifiers, int current, int count, int spareAtEnd)
{
    const int pages = count - spareAtEnd;
    if (pages <= 0)
        return std::nullopt;
    // Other modifiers, such as the keypad's, are dropped so that Home on the keypad still counts.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                                    | Qt::MetaModifier);
    // With 5 tabs and 1 spare, pages is 4: Ctrl+Tab leads from 3 to 0, and backwards from 0 to 3.
    // From the spare tab 4 they lead to 0 and 3.
    std::optional<int> target;
    if (held == Qt::NoModifier && key == Qt::Key_Home)
        target = 0;
    else if (held == Qt::NoModifier && key == Qt::Key_End)
        target = pages - 1;
    else if (held == Qt::ControlModifier && key == Qt::Key_Tab)
        target = current < 0 || current + 1 >= pages ? 0 : current + 1;
    else if ((held == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_Backtab || key == Qt::Key_Tab))
             || (held == Qt::ControlModifier && key == Qt::Key_Backtab))
        target = current <= 0 || current >= pages ? pages - 1 : current - 1;
    return target;
}

void AddTabKeys(QTabBar &bar, int spareAtEnd)
{
    bar.installEventFilter(new TTabKeyFilter(bar, spareAtEnd));
}

bool MoveByTabKey(QTabBar &bar, const QKeyEvent &event, int spareAtEnd)
{
    const std::optional<int> target
        = TabKeyTarget(event.key(), event.modifiers(), bar.currentIndex(), bar.count(), spareAtEnd);
    if (!target)
        return false;
    // The same tab again changes nothing, as a click on it would not.
    bar.setCurrentIndex(*target);
    return true;
}
