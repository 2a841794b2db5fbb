/*
 * Checks the main window from its first start to its closing: the document it begins with, the
 * state and placement it stores and reads back, and its captions, menus, shortcuts and status
 * texts. Most tests call showForm and then read the widgets or call an update method after
 * changing settingData. Where the moment between construction and the first showing matters, the
 * window is built by hand, because the constructor loads the last state and showing it replaces
 * most of that with a new document. The rock form database belongs to the process and outlives the
 * window of a test.
 */
#include "mainformfixture.h"

#include "classification/rockformdatas.h"
#include "foundation/settings/systemsetting.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace grundora::test {
namespace {

TEST_F(MainFormTest, FirstStartShowsOneEmptyBoring)
{
    showForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));
    EXPECT_EQ(tabTexts(*form), (QStringList{QStringLiteral("(名称未設定)"), QStringLiteral("(孔の追加+)")}));
    EXPECT_FALSE(form->mfHists->menuAction()->isEnabled());
    EXPECT_EQ(form->BoringPages->currentWidget(), form->GeneralTab);
    // The datum text of the empty window is cleared by the new document.
    EXPECT_EQ(form->ElevationTextEdit->text(), QString());
    EXPECT_TRUE(form->aUndo1->isEnabled());
    ASSERT_EQ(form->settingData.data.borings.size(), 1u);
    // currentBoring points at the object the borings list holds, not at a copy, so edits reach the
    // document. It and currentBoringIndex must name the same boring.
    EXPECT_EQ(form->currentBoring, form->settingData.data.borings.front().get());
    EXPECT_EQ(form->currentBoringIndex, 0);
    EXPECT_FALSE(form->settingData.hatchSet.IsEmpty());
}

// The constructor takes over the stored state in full; the first showing then starts a new
// document, which brings back the default settings and leaves just the recent files.
TEST_F(MainFormTest, LastStateKeepsOnlyItsRecentFilesAfterTheFirstShowing)
{
    TGrundoraSettingData defaults;
    defaults.New();
    const int defaultRocks = defaults.hatchSet.rock.Count();
    // With one default rock or none, cutting the list to one entry below would change nothing and
    // the later comparison would prove nothing.
    ASSERT_GT(defaultRocks, 1);

    TGrundoraSettingData last;
    last.New();
    // Both this flag and the shortened rock list differ from what New sets, so the checks can tell
    // the stored state from the defaults.
    last.chart.gengo.value = false;
    last.hatchSet.rock.entries.resize(1);
    last.recentFiles = {QStringLiteral("/data/a.gdx"), QStringLiteral("/data/b.gdx")};
    // The state has to be on disk before the window is built, because the constructor reads it.
    ASSERT_TRUE(last.SaveLastSetting(TGrundoraSettingData::LastSettingFileName(), true));

    form = std::make_unique<TGrundoraMainForm>();
    EXPECT_FALSE(form->settingData.chart.gengo.value);
    EXPECT_EQ(form->settingData.hatchSet.rock.Count(), 1);
    // This is the turning point: the flag goes from false back to true and the rock list from 1
    // back to the default count.
    form->show();
    EXPECT_TRUE(form->settingData.chart.gengo.value);
    EXPECT_EQ(form->settingData.hatchSet.rock.Count(), defaultRocks);
    EXPECT_EQ(recentItemTexts(*form), (QStringList{QStringLiteral("(&1)/data/a.gdx"), QStringLiteral("(&2)/data/b.gdx")}));
    EXPECT_TRUE(form->mfHists->menuAction()->isEnabled());
}

// Closing writes two things, the placement and the last state. The first is checked with a second
// window, the second by loading the settings directly.
TEST_F(MainFormTest, ClosingKeepsPlacementAndLastState)
{
    showForm();
    form->setGeometry(40, 50, 700, 480);
    form->settingData.recentFiles = {QStringLiteral("/data/c.gdx")};
    // The added file goes to the front, so the stored order is d, then c.
    form->settingData.AddRecentFile(QStringLiteral("/data/d.gdx"));
    // An unsaved document is neither saved nor asked about.
    form->close();
    EXPECT_TRUE(questions.questions().isEmpty());
    // Taken from the window itself, so the comparison holds even if the geometry it got is not
    // exactly the one requested.
    const QRect placed = form->geometry();

    TGrundoraSettingData last;
    ASSERT_TRUE(last.LoadLastSetting(TGrundoraSettingData::LastSettingFileName(), true));
    EXPECT_EQ(last.recentFiles, (QStringList{QStringLiteral("/data/d.gdx"), QStringLiteral("/data/c.gdx")}));

    // The new window is complete before the assignment destroys the old one. It is not shown, so
    // the placement must already be applied by the constructor.
    form = std::make_unique<TGrundoraMainForm>();
    EXPECT_EQ(form->geometry(), placed);
}

TEST_F(MainFormTest, FileCommandsHaveTheDesktopsKeysAndNoKeyIsTakenTwice)
{
    showForm();
    const struct {
        QAction *action;
        QKeySequence keys;
    } cases[] = {
        {form->mfNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {form->mfOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {form->mfSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form->mfClose, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.action->shortcut(), c.keys) << c.action->objectName().toStdString();
    // The window's own actions; the popup's copies of the edit keys answer only while the popup has the focus.
    QStringList taken;
    // findChildren goes through all levels below the window, so actions owned by nested widgets
    // are compared too.
    for (const QAction *action : form->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty() || action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        // Sequences are compared as text. A second action with, say, Ctrl+S would find its text in
        // the list already, and Qt would treat that key as ambiguous and trigger neither action.
        const QString keys = action->shortcut().toString();
        EXPECT_FALSE(taken.contains(keys)) << keys.toStdString() << " " << action->objectName().toStdString();
        taken << keys;
    }
}

TEST_F(MainFormTest, WithoutStoredPlacementTheClientAreaIsTheDesignedOne)
{
    showForm();
    // Measured on the central widget, so the frame drawn by the desktop does not count.
    EXPECT_EQ(form->centralWidget()->width(), 1008);
}

// Loading has three cases: a missing file is reported and leaves the database empty, a later call
// fills it, and a further call adds nothing.
TEST_F(MainFormTest, RockFormsAreLoadedOnceOrReportedMissingOnce)
{
    auto &database = zandrel::TRockFormDatas::Instance();
    // Only this test loads the process's database.
    ASSERT_TRUE(database.children.empty());
    removeShippedFiles({QStringLiteral("RockFormData2.dat")});
    showForm();
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("RockFormData2.datが見つかりません")});
    EXPECT_TRUE(database.children.empty());

    provideShippedFiles({QStringLiteral("RockFormData2.dat")});
    messages.clear();
    form->LoadRockForms();
    EXPECT_TRUE(messages.messages().isEmpty());
    const auto loaded = database.children.size();
    EXPECT_GT(loaded, 0u);
    // A second load that appended instead of returning early would raise the count and leave
    // duplicates.
    form->LoadRockForms();
    EXPECT_EQ(database.children.size(), loaded);
}

TEST_F(MainFormTest, CaptionNamesTheDocumentFile)
{
    showForm();
    // Setting the name alone does not change the title; UpdateCaption must follow. Of the path,
    // just the last part is shown.
    form->settingData.fileName = QStringLiteral("/home/user/surveys/b.gdx");
    form->UpdateCaption();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora - b.gdx"));
    form->ResetDocument();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Grundora"));
}

// The list may hold one more path than the menu shows, so the last entry, index 19, gets no item.
TEST_F(MainFormTest, RecentFileMenuShowsNineteenOfTwentyWithHotKeys)
{
    showForm();
    QStringList paths;
    for (int i = 0; i < TGrundoraSettingData::MaximumRecentFiles; ++i)
        paths << QStringLiteral("/s/%1.gdx").arg(i);
    paths[2] = QStringLiteral("/s/R&D.gdx");
    form->settingData.recentFiles = paths;
    form->UpdateHistoryMenu();
    const QStringList texts = recentItemTexts(*form);
    // Stops the test if the count is wrong, since the indexes up to 18 are read next.
    ASSERT_EQ(texts.size(), 19);
    EXPECT_EQ(texts[0], QStringLiteral("(&1)/s/0.gdx"));
    // A "&" of a path is no hot key.
    EXPECT_EQ(texts[2], QStringLiteral("(&3)/s/R&&D.gdx"));
    EXPECT_EQ(texts[8], QStringLiteral("(&9)/s/8.gdx"));
    // Hot keys are the digits 1 to 9 for the indexes 0 to 8 and letters after that: index 9 gets
    // A, and index 18, nine further on, gets J.
    EXPECT_EQ(texts[9], QStringLiteral("(&A)/s/9.gdx"));
    EXPECT_EQ(texts[18], QStringLiteral("(&J)/s/18.gdx"));
    // An item carries its index in the recent files as data, so the path can be looked up there
    // and need not be read back from the caption with its hot key and doubled "&".
    const auto items = form->mfHists->actions();
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->data().toInt(), i);

    form->settingData.recentFiles.clear();
    form->UpdateHistoryMenu();
    EXPECT_TRUE(form->mfHists->actions().isEmpty());
    EXPECT_FALSE(form->mfHists->menuAction()->isEnabled());
}

TEST_F(MainFormTest, EveryCommandHasItsCaptionAndShortcut)
{
    showForm();
    struct Case
    {
        QAction *action;
        const char *caption;
        QKeySequence shortcut;
    };
    // An empty pair of braces is an empty key sequence, so those rows check that the command has
    // no shortcut.
    const Case cases[] = {
        {form->mfNew, "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {form->mfSaveAs, "名前を付けて保存(&A)...", {}},
        {form->mfStbImpot, "土質試験結果一覧表をインポート(&J)", {}},
        {form->mpGrundora, "土性図(&D)", {}},
        {form->msDefaultHach, "標準ハッチにする(&H)", {}},
        {form->aCut1, "切り取り(&T)", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {form->aDelete1, "削除(&D)", QKeySequence(Qt::Key_Delete)},
        {form->aUndo1, "元に戻す(&U)", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {form->aCalc, "計算(&L)", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
    }
    EXPECT_FALSE(form->meAddUniaxialCompressionRow->isVisible());
    EXPECT_FALSE(form->aInsertRow->isVisible());
    // Hidden (and so disabled) until the pointer is over a sheet's fixed column, usable there.
    EXPECT_FALSE(form->aInsertRow->isEnabled());
    // Qt disables a hidden action along with hiding it, so making it visible is enough to make it
    // usable again.
    form->aInsertRow->setVisible(true);
    EXPECT_TRUE(form->aInsertRow->isEnabled());
    // actions() also lists hidden entries and separators, so this count does not depend on where
    // the pointer is.
    EXPECT_EQ(form->SheetPopupMenu->actions().size(), 13);
}

// Pointing at an edit command shows what it does in the status bar, and its name as the tip.
TEST_F(MainFormTest, EditCommandsExplainThemselvesInTheStatusBar)
{
    showForm();
    const struct
    {
        QAction *action;
        const char *tip;
        const char *status;
    } cases[] = {
        {form->aCut1, "切り取り", "選択部分を切り取ってクリップボードに入れます"},
        {form->aCopy1, "コピー", "選択部分をコピーしてクリップボードに入れます"},
        {form->aPaste1, "貼り付け", "クリップボードの内容を挿入します"},
        {form->aDelete1, "削除", "選択部分を消去します"},
        {form->aUndo1, "元に戻す", "直前の操作を元に戻します"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip);
        // The tip is the caption without its hot key: 切り取り(&T) becomes 切り取り.
        EXPECT_EQ(c.action->toolTip(), QString::fromUtf8(c.tip));
        // Sends the status tip as hovering would. It must succeed before the status bar is read,
        // or the text of the previous row could still be there.
        ASSERT_TRUE(c.action->showStatusText(form.get()));
        EXPECT_EQ(form->statusBar()->currentMessage(), QString::fromUtf8(c.status));
    }
}

// The command follows the page in both directions: shown on entering the test page and hidden
// again on leaving it.
TEST_F(MainFormTest, UniaxialRowCommandShowsOnlyOnTheTestPage)
{
    showForm();
    form->BoringPages->setCurrentWidget(form->TestTab);
    EXPECT_TRUE(form->meAddUniaxialCompressionRow->isVisible());
    form->BoringPages->setCurrentWidget(form->GeneralTab);
    EXPECT_FALSE(form->meAddUniaxialCompressionRow->isVisible());
}

} // namespace
} // namespace grundora::test
