#include "app/dialogs/tabcaptions.h"

#include "app/dialogs/boringtabbar.h"

#include <QApplication>
#include <QTabBar>
#include <QList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct CaptionCase
{
    const char *name;
    QStringList before;
    int current;
    QStringList wanted;
};

const CaptionCase CaptionCases[] = {
    {"from_none", {}, -1, {"B1", "B2", "(孔の追加+)"}},
    {"renamed_in_place", {"A", "B", "C"}, 1, {"B1", "B2", "(孔の追加+)"}},
    {"fewer_with_the_current_removed", {"A", "B", "C", "D", "E"}, 4, {"B1", "(孔の追加+)"}},
    {"more_than_before", {"A", "B"}, 0, {"B1", "B2", "B3", "B4", "(孔の追加+)"}},
    {"to_none", {"A", "B"}, 1, {}},
};

QStringList captionsOf(const QTabBar &bar)
{
    QStringList texts;
    for (int i = 0; i < bar.count(); ++i)
        texts << bar.tabText(i);
    return texts;
}

} // namespace

// Whatever the bar held, it ends with exactly the captions, every tab shown, and the bar as shown as before.
TEST(TabCaptions, BarHoldsExactlyTheCaptions)
{
    for (const bool shown : {true, false}) {
        for (const CaptionCase &c : CaptionCases) {
            SCOPED_TRACE(std::string(c.name) + (shown ? " shown" : " hidden"));
            QWidget window;
            auto *bar = new QTabBar(&window);
            for (const QString &text : c.before)
                bar->addTab(text);
            bar->setCurrentIndex(c.current);
            bar->setVisible(shown);
            window.show();

            setTabCaptions(*bar, c.wanted);

            EXPECT_EQ(captionsOf(*bar), c.wanted);
            for (int i = 0; i < bar->count(); ++i)
                EXPECT_TRUE(bar->isTabVisible(i)) << i;
            EXPECT_EQ(bar->isVisible(), shown);
            if (!c.wanted.isEmpty()) {
                bar->setCurrentIndex(0);
                EXPECT_EQ(bar->currentIndex(), 0);
                EXPECT_FALSE(bar->tabRect(int(c.wanted.size()) - 1).isEmpty());
            }
        }
    }
}

// Thousands of tabs report their progress every few hundred and once at the end; a few tabs report none.
TEST(TabCaptions, ManyTabsTakeStepsToTheEnd)
{
    for (const int count : {3, 1001}) {
        SCOPED_TRACE(count);
        QTabBar bar;
        QStringList captions;
        for (int i = 0; i < count; ++i)
            captions << QStringLiteral("B%1").arg(i);
        QList<int> steps;
        setTabCaptions(bar, captions, [&](int done, int total) {
            EXPECT_EQ(total, 2 * count);
            steps << done;
        });
        EXPECT_EQ(bar.count(), count);
        if (count < 100) {
            EXPECT_TRUE(steps.isEmpty());
            continue;
        }
        ASSERT_GE(steps.size(), 4);
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
        EXPECT_EQ(steps.last(), 2 * count);
    }
}

// A bar that keeps its tabs' sizes has every new caption measured between the steps: the layout when it shows
// again measures nothing, and filling it again measures the renamed and the added tab, not all of them.
TEST(TabCaptions, KeptSizesAreMeasuredBetweenTheSteps)
{
    QWidget window;
    auto *bar = new TBoringTabBar(&window);
    window.show();
    QStringList captions;
    for (int i = 0; i < 600; ++i)
        captions << QStringLiteral("B%1").arg(i);
    int measuredAtLastStep = -1;
    setTabCaptions(*bar, captions, [&](int, int) { measuredAtLastStep = bar->measuredSizes(); });
    EXPECT_GE(measuredAtLastStep, 600);
    QApplication::processEvents();
    EXPECT_EQ(bar->measuredSizes(), measuredAtLastStep);

    captions[7] = QStringLiteral("B7 renamed");
    captions << QStringLiteral("B600");
    setTabCaptions(*bar, captions);
    QApplication::processEvents();
    EXPECT_LE(bar->measuredSizes() - measuredAtLastStep, 4);
    EXPECT_FALSE(bar->tabRect(600).isEmpty());
}
