/*
 * Covers putting a stored window rectangle back onto the present monitors and keeping a placement
 * record in the settings. Placing picks the monitor nearest to the top left corner, clamps the
 * right and bottom edges to it, and moves the window only if it then lies off the monitors. The
 * record is written as separate named integers through a cache that must be opened on a key first,
 * and reading yields a record only when the full set is there.
 */
#include "foundation/settings/settingsfileprogramcache.h"
#include "foundation/uilogic/windowplacementrecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace zandrel {
// Lives in the namespace of the type because gtest finds it by argument-dependent lookup;
// elsewhere a failure would print raw bytes.
void PrintTo(const TWindowRect &r, std::ostream *os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
} // namespace zandrel

namespace {

using zandrel::TWindowRect;

const QRect fullHd(0, 0, 1920, 1080);

TEST(WindowPlacement, ClampPullsFarEdgesInAndAWindowOffEveryMonitorIsMovedOntoTheNearest)
{
    // Right and bottom are exclusive, so 1920 still fits. A right edge of 2300 becomes 1920, and
    // the left edge becomes the smaller of 1500 and 1920 - 1024 = 896. A left edge already at 200
    // stays, since enough width remains.
    const struct
    {
        const char *name;
        TWindowRect stored;
        TWindowRect placed;
    } cases[] = {
        {"inside_unchanged", {100, 100, 900, 700}, {100, 100, 900, 700}},
        {"right_edge_pulled_in_and_width_kept_at_1024", {1500, 100, 2300, 700}, {896, 100, 1920, 700}},
        {"bottom_edge_pulled_in_and_height_kept_at_768", {100, 600, 900, 1200}, {100, 312, 900, 1080}},
        {"left_edge_beyond_the_monitor_left_alone", {-500, 100, 300, 700}, {-500, 100, 300, 700}},
        {"wide_window_keeps_its_left_edge", {200, 0, 2000, 700}, {200, 0, 1920, 700}},
        {"both_edges_pulled_in", {1800, 1000, 2600, 1600}, {896, 312, 1920, 1080}},
        // Wholly off every monitor after the clamp: moved onto the nearest one, size kept.
        {"far_left_moved_on", {-2000, 100, -1200, 700}, {0, 100, 800, 700}},
        {"far_above_moved_on", {100, -900, 900, -300}, {100, 0, 900, 600}},
        {"huge_and_off_screen_shrunk_to_the_monitor", {-2147483647, -10, -5, 500}, {0, 0, 1920, 510}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zandrel::PlaceOnMonitors(c.stored, {fullHd}), std::optional<TWindowRect>(c.placed));
    }
    // The clamp by itself gives the same 1080 - 768 = 312 for the top edge, with no move involved.
    EXPECT_EQ(zandrel::ClampToMonitor({100, 600, 900, 1200}, fullHd), (TWindowRect{100, 312, 900, 1080}));
    EXPECT_FALSE(zandrel::PlaceOnMonitors({0, 0, 10, 10}, {})) << "no monitor: nothing to place on";
}

TEST(WindowPlacement, TheMonitorNearestToTheTopLeftCornerIsUsed)
{
    const QRect left(0, 0, 1920, 1080);
    // The second monitor ends at 1920 + 1280 = 3200, so a right edge of 3400 is cut there. The
    // left edge 2000 stays because it is below 3200 - 1024 = 2176.
    const QRect right(1920, 0, 1280, 1024);
    EXPECT_EQ(zandrel::NearestMonitor(QPoint(2000, 10), {left, right}), right);
    // x 1919 is the last column of the left monitor, one short of the border.
    EXPECT_EQ(zandrel::NearestMonitor(QPoint(1919, 10), {left, right}), left);
    EXPECT_EQ(zandrel::NearestMonitor(QPoint(5000, 2000), {left, right}), right);
    EXPECT_EQ(zandrel::NearestMonitor(QPoint(-50, -50), {left, right}), left);
    // On the second monitor the clamp uses that monitor's edges.
    EXPECT_EQ(zandrel::PlaceOnMonitors({2000, 100, 3400, 700}, {left, right}),
              std::optional<TWindowRect>({2000, 100, 3200, 700}));
    // Meeting the other monitor is enough to stay where it is.
    EXPECT_EQ(zandrel::PlaceOnMonitors({1000, -2000, 2500, 500}, {left, right}),
              std::optional<TWindowRect>({896, -2000, 1920, 500}));
}

class PlacementValuesTest : public ::testing::Test
{
protected:
    // Declared before the cache, which takes its path, and therefore destroyed after it.
    QTemporaryDir root;
    zandrel::TSettingsFileProgramCache cache{root.path()};
    const QString key = QStringLiteral("Software\\ZandrelSoftware\\Grundora");
};

TEST_F(PlacementValuesTest, TheTenValuesRoundTripUnderTheirNames)
{
    zandrel::TWindowPlacementRecord record;
    record.flags = 2;
    record.showCmd = zandrel::ShowMaximizedCommand;
    record.minPosition = QPoint(-1, -1);
    // The two coordinates differ so that swapped x and y names would show up.
    record.maxPosition = QPoint(-8, -9);
    record.normalPosition = TWindowRect{-500, 100, 300, 700};
    ASSERT_TRUE(cache.OpenWrite(key));
    EXPECT_TRUE(zandrel::WriteWindowPlacementValues(cache, QString(), record));
    cache.Close();

    ASSERT_TRUE(cache.OpenRead(key));
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("wp_norm_pos_left"), 0), std::optional<qint32>(-500));
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("wp_max_pos_y"), 0), std::optional<qint32>(-9));
    EXPECT_EQ(zandrel::ReadWindowPlacementValues(cache, QString()), record);
    // Values are looked up below the given name, so a place nobody wrote to gives no record.
    EXPECT_FALSE(zandrel::ReadWindowPlacementValues(cache, QStringLiteral("elsewhere")));
}

TEST_F(PlacementValuesTest, AnyMissingValueGivesNoPlacement)
{
    ASSERT_TRUE(cache.OpenWrite(key));
    // Eight of the ten values are present; the right and bottom edges are still absent.
    for (const char *name : {"wp_flags", "wp_show_cmd", "wp_min_pos_x", "wp_min_pos_y", "wp_max_pos_x",
                             "wp_max_pos_y", "wp_norm_pos_left", "wp_norm_pos_top"})
        cache.WriteInteger(QString::fromLatin1(name), 1);
    EXPECT_FALSE(zandrel::ReadWindowPlacementValues(cache, QString()));
    // Now each name exists, but this one holds text, which counts as missing rather than as 0.
    cache.WriteString(QStringLiteral("wp_norm_pos_right"), QStringLiteral("wide"));
    cache.WriteInteger(QStringLiteral("wp_norm_pos_bottom"), 1);
    EXPECT_FALSE(zandrel::ReadWindowPlacementValues(cache, QString())) << "a value that is no integer";
    // Replacing the text with a number completes the set.
    cache.WriteInteger(QStringLiteral("wp_norm_pos_right"), 1);
    EXPECT_TRUE(zandrel::ReadWindowPlacementValues(cache, QString()));
}

} // namespace
