/*
 * Saves the placement of a real QWidget into a program cache kept in a temporary directory, then
 * loads it into a second widget and compares geometry and window state. One store object, opened
 * through the fixture, serves the save, the checks on single stored values and the load, so
 * nothing is reopened in between. The later tests cover a store with only some of the values and a
 * null window or store.
 */
#include "foundation/settings/settingsfileprogramcache.h"
#include "foundation/widgets/windowplacement.h"
#include "foundation/uilogic/windowplacementrecord.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowPlacementWidgetTest : public ::testing::Test
{
protected:
    // A failed open is reported but does not stop the test: an ASSERT macro returns void and
    // cannot stand in a function that returns a value.
    std::shared_ptr<zandrel::TProgramCache> openForWriting()
    {
        auto store = std::make_shared<zandrel::TSettingsFileProgramCache>(root.path());
        EXPECT_TRUE(store->OpenWrite(key));
        return store;
    }

    // Derived from the primary screen so that the rectangle lies on it; a 1920x1080 screen at the
    // origin gives (10, 20, 960, 540).
    QRect insideTheScreen() const
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return QRect(screen.x() + 10, screen.y() + 20, screen.width() / 2, screen.height() / 2);
    }

    QTemporaryDir root;
    const QString key = QStringLiteral("Software\\ZandrelSoftware\\Grundora");
};

TEST_F(WindowPlacementWidgetTest, NormalWindowRoundTrips)
{
    QWidget saved;
    saved.setGeometry(insideTheScreen());
    auto store = openForWriting();
    EXPECT_TRUE(zandrel::SaveWindowPlacement(&saved, store, QString()));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("wp_show_cmd"), 0), std::optional<qint32>(zandrel::ShowNormalCommand));
    // The stored right edge is x + width, one more than QRect::right(): x 10 and width 960 give
    // 970, not 969.
    EXPECT_EQ(store->ReadInteger(QStringLiteral("wp_norm_pos_right"), 0),
              std::optional<qint32>(insideTheScreen().x() + insideTheScreen().width()));

    QWidget restored;
    restored.setGeometry(1, 2, 30, 40);
    EXPECT_TRUE(zandrel::LoadWindowPlacement(&restored, store, QString()));
    EXPECT_EQ(restored.geometry(), insideTheScreen());
    EXPECT_EQ(restored.windowState(), Qt::WindowNoState);
}

TEST_F(WindowPlacementWidgetTest, MaximizedWindowComesBackMaximized)
{
    QWidget saved;
    saved.setGeometry(insideTheScreen());
    saved.setWindowState(Qt::WindowMaximized);
    auto store = openForWriting();
    zandrel::SaveWindowPlacement(&saved, store, QString());
    EXPECT_EQ(store->ReadInteger(QStringLiteral("wp_show_cmd"), 0),
              std::optional<qint32>(zandrel::ShowMaximizedCommand));

    QWidget restored;
    zandrel::LoadWindowPlacement(&restored, store, QString());
    EXPECT_TRUE(restored.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowPlacementWidgetTest, IncompleteValuesApplyNothing)
{
    auto store = openForWriting();
    store->WriteInteger(QStringLiteral("wp_flags"), 0);
    store->WriteInteger(QStringLiteral("wp_show_cmd"), zandrel::ShowMaximizedCommand);
    QWidget window;
    window.setGeometry(insideTheScreen());
    EXPECT_TRUE(zandrel::LoadWindowPlacement(&window, store, QString()));
    EXPECT_EQ(window.geometry(), insideTheScreen());
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

TEST_F(WindowPlacementWidgetTest, NoWindowOrNoStoreIsHarmless)
{
    auto store = openForWriting();
    EXPECT_TRUE(zandrel::SaveWindowPlacement(nullptr, store, QString()));
    // The optional is empty, so a save without a window writes no value at all.
    EXPECT_FALSE(store->ReadInteger(QStringLiteral("wp_flags"), 0));
    QWidget window;
    EXPECT_TRUE(zandrel::SaveWindowPlacement(&window, nullptr, QString()));
    EXPECT_TRUE(zandrel::LoadWindowPlacement(&window, nullptr, QString()));
}

} // namespace
