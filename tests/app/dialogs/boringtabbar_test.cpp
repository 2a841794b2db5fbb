/*
 * Puts a plain QTabBar and a TBoringTabBar through the same changes and requires equal geometry
 * and equal pixels, then checks how little measuring and painting work the second one does. Each
 * comparison case builds a fresh BarPair, applies its change through both() and hands the two bars
 * to expectSameBars. The work test uses a single bar and reads its counters before and after each
 * step, so the order of its statements matters.
 */
#include "app/dialogs/boringtabbar.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Returns one caption more than count: 3 gives B-1, B-2, B-3 and the trailing add caption. A case
// with 400 tabs therefore has 401, the last at index 400.
QStringList boringCaptions(int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << QStringLiteral("B-%1").arg(i + 1);
    captions << QStringLiteral("(孔の追加+)");
    return captions;
}

// The same tabs in a plain bar and in ours, each shown alone at the same size.
struct BarPair
{
    std::unique_ptr<QTabBar> plain = std::make_unique<QTabBar>();
    std::unique_ptr<TBoringTabBar> ours = std::make_unique<TBoringTabBar>();

    BarPair(const QStringList &captions, int width)
    {
        // The cast gives both list elements the same pointer type, without which the braced list
        // would not compile.
        for (QTabBar *bar : {plain.get(), static_cast<QTabBar *>(ours.get())}) {
            bar->setExpanding(false);
            bar->setUsesScrollButtons(true);
            for (const QString &caption : captions)
                bar->addTab(caption);
            // The height is taken after the tabs are in, so that the size hint accounts for them.
            bar->resize(width, bar->sizeHint().height());
            bar->show();
        }
    }

    void both(const std::function<void(QTabBar &)> &change)
    {
        change(*plain);
        change(*ours);
        // Lets pending layout and paint events run, so that the bars are compared once settled.
        QApplication::processEvents();
    }
};

void expectSameBars(QTabBar &plain, QTabBar &ours)
{
    // A differing count ends the comparison here, since the loop below uses the plain bar's
    // indexes on both.
    ASSERT_EQ(ours.count(), plain.count());
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(ours.currentIndex(), plain.currentIndex());
    for (int i = 0; i < plain.count(); ++i) {
        EXPECT_EQ(ours.tabRect(i), plain.tabRect(i)) << i;
        // One tab of another width shifts all those after it, so only the first difference is
        // reported.
        if (ours.tabRect(i) != plain.tabRect(i))
            break;
    }
    // What the user sees: the same pixels, the scroll buttons and the tears at the edges included.
    EXPECT_TRUE(ours.grab().toImage() == plain.grab().toImage());
}

// The change runs once on each bar, so it must depend on nothing but the bar it is given.
struct ChangeCase
{
    const char *name;
    int tabs;
    int width;
    std::function<void(QTabBar &)> change;
};

} // namespace

// Whatever happens to the tabs, our bar lays them out, scrolls and paints them as a plain bar does.
TEST(BoringTabBar, LooksAndLaysOutAsAPlainBar)
{
    const ChangeCase cases[] = {
        {"few_tabs_in_a_wide_bar", 3, 600, [](QTabBar &) {}},
        {"many_tabs_scrolled_to_the_middle", 400, 500, [](QTabBar &bar) { bar.setCurrentIndex(200); }},
        {"last_tab_current", 400, 500, [](QTabBar &bar) { bar.setCurrentIndex(bar.count() - 1); }},
        {"current_renamed_longer",
         400, 500,
         [](QTabBar &bar) {
             bar.setCurrentIndex(150);
             bar.setTabText(150, QStringLiteral("とても長い孔番の名前 No.150"));
         }},
        {"current_renamed_empty", 400, 500,
         [](QTabBar &bar) {
             bar.setCurrentIndex(150);
             bar.setTabText(150, QString());
         }},
        {"tab_out_of_view_renamed", 400, 500, [](QTabBar &bar) { bar.setTabText(390, QStringLiteral("X")); }},
        {"tabs_removed_and_added",
         400, 500,
         [](QTabBar &bar) {
             // The current tab stays B-101 while its index moves: 100, then 99 and 98 after the
             // removals, and 99 after the insertion at 10.
             bar.setCurrentIndex(100);
             bar.removeTab(50);
             bar.removeTab(0);
             bar.insertTab(10, QStringLiteral("B-10a"));
             bar.addTab(QStringLiteral("B-end"));
         }},
        {"font_changed", 400, 500,
         [](QTabBar &bar) {
             QFont font = bar.font();
             font.setPixelSize(20);
             bar.setFont(font);
             bar.setCurrentIndex(300);
         }},
        {"tabs_moved_and_one_out_of_view_disabled", 400, 500,
         [](QTabBar &bar) {
             bar.moveTab(5, 300);
             // The first move shifted tabs 6 to 300 down by one, so index 299 now holds B-301.
             bar.moveTab(299, 2);
             bar.setTabEnabled(390, false);
             bar.setCurrentIndex(380);
         }},
        {"palette_changed_after_a_paint", 400, 500,
         [](QTabBar &bar) {
             bar.setCurrentIndex(200);
             // Painting once with the old palette makes colours kept from that paint show up as
             // differing pixels.
             bar.grab();
             QPalette palette = bar.palette();
             palette.setColor(QPalette::Window, Qt::darkCyan);
             palette.setColor(QPalette::WindowText, Qt::yellow);
             palette.setColor(QPalette::Button, Qt::darkMagenta);
             bar.setPalette(palette);
         }},
        {"bar_narrowed", 400, 500,
         [](QTabBar &bar) {
             bar.setCurrentIndex(120);
             bar.resize(200, bar.height());
         }},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        BarPair bars(boringCaptions(c.tabs), c.width);
        bars.both(c.change);
        expectSameBars(*bars.plain, *bars.ours);
    }
}

// A rename measures the renamed tab alone, a rename to the same caption and a change of the current tab measure
// none, and a paint prepares the captions in view only: a keystroke costs the same at 10 tabs as at thousands.
TEST(BoringTabBar, WorkFollowsWhatChanged)
{
    for (const int tabs : {10, 3000}) {
        SCOPED_TRACE(tabs);
        TBoringTabBar bar;
        for (const QString &caption : boringCaptions(tabs))
            bar.addTab(caption);
        bar.resize(500, bar.sizeHint().height());
        bar.show();
        bar.setCurrentIndex(tabs / 2);
        QApplication::processEvents();
        // Read after the first layout, so that only the measuring done by the steps below is
        // counted.
        const int measured = bar.measuredSizes();

        // With 10 tabs this renames index 5 from B-6 to B-5x, a real change of caption.
        bar.setTabText(tabs / 2, QStringLiteral("B-%1x").arg(tabs / 2));
        EXPECT_EQ(bar.measuredSizes(), measured + 1);
        bar.setTabText(tabs / 2, bar.tabText(tabs / 2));
        bar.setCurrentIndex(tabs / 2 + 1);
        EXPECT_EQ(bar.measuredSizes(), measured + 1);

        bar.grab();
        // Shows that the grab did paint captions; otherwise the upper bound would hold trivially.
        EXPECT_GT(bar.preparedLastPaint(), 0);
        // With 10 there are just 11 tabs in all, so it is the run with 3000 that would exceed this
        // if every caption were prepared.
        EXPECT_LE(bar.preparedLastPaint(), 20);
    }
}
