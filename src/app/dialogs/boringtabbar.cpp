#include "app/dialogs/boringtabbar.h"

#include <QEvent>
#include <QStyleOptionTab>

#include <utility>

TBoringTabBar::TBoringTabBar(QWidget *parent) : QTabBar(parent) {}

// A tab's size depends on its caption, the font and the style alone (not on where the tab stands or whether it is
// current), so a caption is measured again only when one of them changed. Captions no tab shows any more (each
// keystroke in a name leaves one) are let go once they outnumber the tabs.
TBoringTabBar::TMeasured TBoringTabBar::measured(int index) const
{
    const QString caption = tabText(index);
    // The same characters in memory that the caption held when this index was last asked for: a shared string is
    // never changed in place, so the caption is unchanged.
    if (std::size_t(index) < mAtIndex.size()) {
        const TAtIndex &last = mAtIndex[std::size_t(index)];
        if (last.caption.constData() == caption.constData() && last.caption.size() == caption.size())
            return last.measured;
    } else {
        mAtIndex.resize(std::size_t(count()));
    }
    const TMeasured found = lookUp(index, caption);
    if (std::size_t(index) < mAtIndex.size())
        mAtIndex[std::size_t(index)] = {caption, found};
    return found;
}

TBoringTabBar::TMeasured TBoringTabBar::lookUp(int index, const QString &caption) const
{
    auto found = mSizes.constFind(caption);
    if (found != mSizes.constEnd())
        return *found;
    if (mSizes.size() > 2 * count() + 256) {
        QHash<QString, TMeasured> kept;
        for (int i = 0; i < count(); ++i) {
            const auto shown = mSizes.constFind(tabText(i));
            if (shown != mSizes.constEnd())
                kept.insert(shown.key(), *shown);
        }
        mSizes = std::move(kept);
    }
    TMeasured entry;
    entry.size = QTabBar::tabSizeHint(index);
    // The plain bar measures the most shortened caption through tabSizeHint with the tab's text replaced for the
    // while: that text must not pass for the caption, so it gets the plain measure.
    mMeasuringMinimum = true;
    entry.minimum = QTabBar::minimumTabSizeHint(index);
    mMeasuringMinimum = false;
    ++mMeasured;
    return *mSizes.insert(caption, entry);
}

void TBoringTabBar::measureTab(int index) const
{
    if (index < 0 || index >= count())
        return;
    // The style's polish may still change the font, which would measure everything again.
    ensurePolished();
    measured(index);
}

QSize TBoringTabBar::tabSizeHint(int index) const
{
    if (mMeasuringMinimum || index < 0 || index >= count())
        return QTabBar::tabSizeHint(index);
    return measured(index).size;
}

QSize TBoringTabBar::minimumTabSizeHint(int index) const
{
    if (index < 0 || index >= count())
        return QTabBar::minimumTabSizeHint(index);
    return measured(index).minimum;
}

void TBoringTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        mSizes.clear();
        mAtIndex.clear();
    }
    QTabBar::changeEvent(event);
}

// While painting, a tab out of view gets what the plain paint reads of it before it passes it by (where it
// stands, whether it is enabled, the colours a tear at the bar's edge is drawn in), without its caption being
// shaped and shortened to its width.
void TBoringTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    if (!mPainting || !option || tabIndex < 0 || tabIndex >= count()) {
        QTabBar::initStyleOption(option, tabIndex);
        return;
    }
    const QRect place = tabRect(tabIndex);
    if (place.right() >= 0 && place.left() <= width()) {
        ++mPrepared;
        QTabBar::initStyleOption(option, tabIndex);
        return;
    }
    if (!mOutOfView) {
        // Reading the palette, font and state from the bar costs more than copying them, thousands of times a paint.
        mOutOfView.emplace();
        mOutOfView->initFrom(this);
        mOutOfView->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        mOutOfView->shape = shape();
        mOutOfView->documentMode = documentMode();
    }
    *option = *mOutOfView;
    if (!isTabEnabled(tabIndex))
        option->state &= ~QStyle::State_Enabled;
    if (tabIndex == currentIndex())
        option->state |= QStyle::State_Selected;
    option->rect = place;
    option->tabIndex = tabIndex;
}

void TBoringTabBar::paintEvent(QPaintEvent *event)
{
    mPainting = true;
    mPrepared = 0;
    QTabBar::paintEvent(event);
    mOutOfView.reset();
    mPainting = false;
}
