#include "commandtest.h"

#include "platform/widgets/datagrid.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

// A command that makes thousands of boring tabs turns the event loop between their steps (every turnEvery): the
// window it leaves is the one the same command leaves in one go, and while the tabs are made, what lies below them
// stays in its place.

namespace {

using grundora::test::CommandTest;
using grundora::test::tabTexts;
using namespace std::chrono_literals;

// Enough borings for the tabs to be made in more than one step.
constexpr int kTurnsTestBorings = 130;

// What the window shows once a command is done.
struct WindowShown
{
    QString caption;
    QStringList tabs;
    int tab = -1;
    int boring = -1;
    QString survey;
    QString boringName;
    QString elevation;
    QStringList soilCells;
    bool tabsVisible = false;
    QRect tabsPlace;
    QRect panelPlace;

    bool operator==(const WindowShown &) const = default;
};

// What turns of the event loop saw while the tabs were being made.
struct TurnsSeen
{
    int whileTabsHidden = 0;
    bool panelStayed = true;
};

class TurnsWhileMakingTabs : public CommandTest
{
protected:
    WindowShown shown() const
    {
        WindowShown state{form->windowTitle(),
                          tabTexts(*form),
                          form->BoringTabs->currentIndex(),
                          form->currentBoringIndex,
                          form->SurveyEdit->text(),
                          form->BoringEdit->text(),
                          form->ElevationEdit->text(),
                          {},
                          form->BoringTabs->isVisible(),
                          form->BoringTabs->geometry(),
                          form->BoringPanel->geometry()};
        const platform::DataGrid &soil = *form->SoilSheet;
        for (int row = 0; row < soil.rowCount(); ++row) {
            for (int column = 0; column < soil.columnCount(); ++column)
                state.soilCells << soil.cellText(row, column);
        }
        return state;
    }

    // Runs command with the event loop turned at every step (or never), noting what each turn saw.
    TurnsSeen runTurning(std::chrono::milliseconds every, const std::function<void()> &command)
    {
        form->turnEvery = every;
        TurnsSeen seen;
        const QRect panel = form->BoringPanel->geometry();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (!form->BoringTabs->isHidden())
                return;
            ++seen.whileTabsHidden;
            seen.panelStayed = seen.panelStayed && form->BoringPanel->geometry() == panel;
        });
        ticker.start(0);
        command();
        ticker.stop();
        return seen;
    }

    // A saved survey of many borings, the first with a height.
    QString savedSurvey()
    {
        QStringList names;
        for (int i = 1; i <= kTurnsTestBorings; ++i)
            names << QStringLiteral("No.%1").arg(i);
        loadBorings(names);
        form->SurveyEdit->setText(QStringLiteral("河川改修"));
        form->ElevationEdit->setText(QStringLiteral("12.5"));
        const QString path = folder.filePath(QStringLiteral("many.gdx"));
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        return path;
    }
};

TEST_F(TurnsWhileMakingTabs, OpenAndRecentItemLeaveTheWindowAsInOneGo)
{
    const QString path = savedSurvey();
    const struct
    {
        const char *name;
        std::function<void()> command;
    } commands[] = {
        {"open", [&] {
             dialogs->openAnswers << QStringList{path};
             form->mfOpenClick();
         }},
        {"recent item", [&] { form->OpenDocument(form->settingData.recentFiles.front()); }},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        // A fresh survey first, so that every open makes the tabs anew.
        loadBorings({QStringLiteral("B1")});
        const TurnsSeen inOneGo = runTurning(1h, command.command);
        const WindowShown expected = shown();
        loadBorings({QStringLiteral("B1")});
        const TurnsSeen turning = runTurning(0ms, command.command);
        EXPECT_EQ(inOneGo.whileTabsHidden, 0);
        EXPECT_GT(turning.whileTabsHidden, 0);
        EXPECT_TRUE(turning.panelStayed);
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(expected.tabs.size(), kTurnsTestBorings + 1);
        EXPECT_EQ(expected.elevation, QStringLiteral("12.50"));
        EXPECT_FALSE(form->IsModified());
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(TurnsWhileMakingTabs, NewSurveyFromExchangeFilesLeavesTheWindowAsInOneGo)
{
    QStringList files;
    for (int i = 0; i < kTurnsTestBorings; ++i)
        files << exchangeFile(grundora::test::kShigaFile);
    const auto newFromFiles = [&] {
        dialogs->initAnswers << 1;
        dialogs->openAnswers << files;
        form->mfNewClick();
    };
    const TurnsSeen inOneGo = runTurning(1h, newFromFiles);
    const WindowShown expected = shown();
    // As if saved: the second new asks nothing.
    form->SetModified(false);
    const TurnsSeen turning = runTurning(0ms, newFromFiles);
    EXPECT_EQ(inOneGo.whileTabsHidden, 0);
    EXPECT_GT(turning.whileTabsHidden, 0);
    EXPECT_TRUE(turning.panelStayed);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(expected.tabs.size(), kTurnsTestBorings + 1);
    EXPECT_EQ(expected.boringName, grundora::test::kShigaBoring);
    EXPECT_TRUE(form->IsModified());
    EXPECT_TRUE(questionsAsked().isEmpty());
}

} // namespace
