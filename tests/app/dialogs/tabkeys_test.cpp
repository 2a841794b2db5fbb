/*
 * Checks which tab a key press leads to, first as a plain calculation and then on a live tab bar.
 * The table feeds TabKeyTarget a key, its modifiers and the bar's state, and compares the index it
 * answers. The second test installs the keys with AddTabKeys and sends real key events to the
 * focused bar.
 */
#include "app/dialogs/tabkeys.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr Qt::KeyboardModifiers TabCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers TabCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

struct TabKeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Is -1 when no tab is current, and may be the spare tab itself, as 10 of 11.
    int current;
    int count;
    // Tabs at the end that the keys pass over: with 5001 tabs and one spare, End leads to 5001 - 1
    // - 1 = 4999.
    int spareAtEnd;
    // Empty when the key leads to no tab, either because it is another key or because only spare
    // tabs exist.
    std::optional<int> target;
};

const TabKeyCase TabKeyCases[] = {
    {"home", Qt::Key_Home, Qt::NoModifier, 3, 5000, 0, 0},
    {"end", Qt::Key_End, Qt::NoModifier, 0, 5000, 0, 4999},
    {"end_before_the_spare_tab", Qt::Key_End, Qt::NoModifier, 0, 5001, 1, 4999},
    {"next", Qt::Key_Tab, TabCtrl, 3, 10, 0, 4},
    {"next_round_the_end", Qt::Key_Tab, TabCtrl, 9, 10, 0, 0},
    {"next_from_the_spare_tab", Qt::Key_Tab, TabCtrl, 10, 11, 1, 0},
    {"previous", Qt::Key_Backtab, TabCtrlShift, 3, 10, 0, 2},
    {"previous_as_tab_with_shift", Qt::Key_Tab, TabCtrlShift, 3, 10, 0, 2},
    {"previous_from_the_first_is_the_last", Qt::Key_Backtab, TabCtrlShift, 0, 5001, 1, 4999},
    {"previous_from_the_spare_tab", Qt::Key_Backtab, TabCtrlShift, 10, 11, 1, 9},
    {"none_shown_yet", Qt::Key_Tab, TabCtrl, -1, 3, 0, 0},
    {"no_tabs", Qt::Key_End, Qt::NoModifier, -1, 0, 0, std::nullopt},
    {"only_the_spare_tab", Qt::Key_Home, Qt::NoModifier, 0, 1, 1, std::nullopt},
    {"plain_tab_moves_the_focus", Qt::Key_Tab, Qt::NoModifier, 3, 10, 0, std::nullopt},
    {"shift_end_selects_text_elsewhere", Qt::Key_End, Qt::ShiftModifier, 3, 10, 0, std::nullopt},
    {"another_key", Qt::Key_PageDown, Qt::NoModifier, 3, 10, 0, std::nullopt},
};

} // namespace

TEST(TabKeys, EachKeyLeadsToItsTab)
{
    for (const TabKeyCase &c : TabKeyCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TabKeyTarget(c.key, c.modifiers, c.current, c.count, c.spareAtEnd), c.target);
    }
}

// Typed at a bar with the focus, the keys change its tab as a click does (its signal included); other keys stay
// the bar's own.
TEST(TabKeys, FocusedBarTakesTheKeys)
{
    QWidget window;
    auto *bar = new QTabBar(&window);
    for (const char *caption : {"A", "B", "C", "(add)"})
        bar->addTab(QString::fromUtf8(caption));
    AddTabKeys(*bar, 1);
    window.show();
    bar->setFocus();
    // Made after the tabs are added, so the signal from the first addTab is not counted.
    QSignalSpy changed(bar, &QTabBar::currentChanged);

    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(bar->currentIndex(), 2);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(bar->currentIndex(), 0);
    QTest::keyClick(bar, Qt::Key_Backtab, TabCtrlShift);
    EXPECT_EQ(bar->currentIndex(), 2);
    QTest::keyClick(bar, Qt::Key_Tab, TabCtrl);
    EXPECT_EQ(bar->currentIndex(), 0);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->currentIndex(), 1);
    // One signal for each key above: 0 to 2, 0, 2, 0 and then 1.
    EXPECT_EQ(changed.count(), 5);
}
