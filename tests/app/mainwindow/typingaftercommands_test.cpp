// Every way text reaches a sheet cell works after every menu: keys, and an input method's text (its preedit, then
// the commit; or the commit alone), after each menu of the main window opened by a click on its title, by Alt and
// its letter or by F10 and the arrows, and after the sheets' popup, each closed by Escape or by one of its
// commands. A menu, closing, left the focus to no window: keys, which go to the window, still arrived, but the
// text an input method committed had no receiver and was lost without a sign.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"

#include "app/sheets/testsheetrows.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <string>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

enum class MenuOpening { TitleClick, AltKey, F10, RightClick };
enum class MenuClosing { Escape, Command };

const char *const kMenuOpeningTexts[] = {"a click on its title", "Alt and its letter", "F10 and the arrows",
                                     "a right click at the cell"};
const char *const kMenuClosingTexts[] = {"Escape", "a command (コピー)"};

// A menu of the window: one of its bar (with its access letter), or the sheets' popup (none).
struct MenuCase
{
    const char *name;
    QMenu *Form::*menu;
    Qt::Key letter;
};

const MenuCase kMenus[] = {
    {"ファイル", &Form::mFile, Qt::Key_F},   {"編集", &Form::mEdit, Qt::Key_E},  {"プレビュー", &Form::mPreview, Qt::Key_P},
    {"設定", &Form::mSetup, Qt::Key_S},      {"ヘルプ", &Form::mHelp, Qt::Key_H}, {"ポップアップ", &Form::SheetPopupMenu, Qt::Key_unknown},
};

// What each typing gives the cell, by kind: keys only give ASCII.
QString typedText(TypedBy typing)
{
    return typing == TypedBy::Keys ? QStringLiteral("ab") : QStringLiteral("貫入不能");
}

// A cell of a sheet to type into (for the laboratory sheet, row is its line's code).
struct CellCase
{
    const char *name;
    DataGrid *Form::*sheet;
    int row;
    int column;
};

class TypingAfterCommands : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        boring().log.data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b"),
                                  intervalSpt("3.15", 3, 4, 5, "c")};
        TSoilPropertyData sample;
        sample.sample_name = QStringLiteral("S1");
        boring().samples = {sample};
        showCurrentBoring();
    }

    int gridRow(const CellCase &cell) const
    {
        if (cell.sheet != &Form::TestSheet)
            return cell.row;
        for (std::size_t i = 0; i < form->testSheetRows.size(); ++i) {
            if (form->testSheetRows[i] == cell.row)
                return int(i) + form->TestSheet->fixedRows();
        }
        return -1;
    }

    // The user clicks the cell, so that it is current and nothing is being edited.
    void goTo(const CellCase &cell) const
    {
        DataGrid *grid = form.get()->*cell.sheet;
        form->BoringPages->setCurrentWidget(grid == form->TestSheet ? form->TestTab : form->GeneralTab);
        // The page just shown is laid out before the click finds the cell.
        QApplication::processEvents();
        showRows(*grid, gridRow(cell), gridRow(cell));
        ASSERT_TRUE(clickAtWindow(*grid, gridRow(cell), cell.column, Qt::LeftButton));
        ASSERT_FALSE(grid->isEditing());
        ASSERT_EQ(grid->currentIndex(), grid->model()->index(gridRow(cell), cell.column));
    }

    void open(const MenuCase &menuCase, MenuOpening opening, const CellCase &cell) const
    {
        QMenu &menu = *(form.get()->*menuCase.menu);
        QMenuBar &bar = *form->menuBar();
        switch (opening) {
        case MenuOpening::TitleClick: ASSERT_TRUE(openMenuBarMenu(*form, menu)); break;
        case MenuOpening::AltKey: keyAtWindow(*form, menuCase.letter, Qt::AltModifier); break;
        case MenuOpening::F10:
            keyAtWindow(*form, Qt::Key_F10);
            for (int i = 0; i < bar.actions().size() && bar.activeAction() != menu.menuAction(); ++i)
                keyAtWindow(*form, Qt::Key_Right);
            ASSERT_EQ(bar.activeAction(), menu.menuAction());
            if (!menu.isVisible())
                keyAtWindow(*form, Qt::Key_Down);
            break;
        case MenuOpening::RightClick:
            ASSERT_TRUE(clickAtWindow(*(form.get()->*cell.sheet), gridRow(cell), cell.column, Qt::RightButton));
            break;
        }
        QApplication::processEvents();
        ASSERT_TRUE(menu.isVisible()) << "the menu did not open";
    }

    void close(const MenuCase &menuCase, MenuClosing closing) const
    {
        QMenu &menu = *(form.get()->*menuCase.menu);
        if (closing == MenuClosing::Escape) {
            keyAtWindow(*form, Qt::Key_Escape);
        } else {
            QAction *copy = menuCase.menu == &Form::SheetPopupMenu ? form->pmCopy : form->aCopy1;
            ASSERT_TRUE(clickMenuItem(menu, copy));
        }
        QApplication::processEvents();
        ASSERT_FALSE(menu.isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // One way of typing after one menu: the cell shows what was typed once Return leaves it.
    void expectTypedAfter(const CellCase &cell, const MenuCase &menu, MenuOpening opening, MenuClosing closing,
                          TypedBy typing) const
    {
        SCOPED_TRACE(std::string(cell.name) + ", " + menu.name + " opened by " + kMenuOpeningTexts[int(opening)]
                     + ", closed by " + kMenuClosingTexts[int(closing)] + ", typed by " + kTypedByNames[int(typing)]);
        DataGrid *grid = form.get()->*cell.sheet;
        ASSERT_NO_FATAL_FAILURE(goTo(cell));
        ASSERT_NO_FATAL_FAILURE(open(menu, opening, cell));
        ASSERT_NO_FATAL_FAILURE(close(menu, closing));
        typeAtWindow(*form, typedText(typing), typing);
        EXPECT_TRUE(grid->isEditing()) << "no editor opened";
        keyAtWindow(*form, Qt::Key_Return);
        EXPECT_FALSE(grid->isEditing());
        EXPECT_EQ(grid->cellText(gridRow(cell), cell.column), typedText(typing));
    }
};

const CellCase kRemark{"SPT remark", &Form::SptSheet, 2, 3};

// Every menu, every opening, every closing, every typing, on one cell.
TEST_F(TypingAfterCommands, EveryTypingReachesTheCellAfterEveryMenu)
{
    for (const MenuCase &menu : kMenus) {
        const bool popup = menu.menu == &Form::SheetPopupMenu;
        const bool hasCopy = popup || menu.menu == &Form::mEdit;
        for (MenuOpening opening : {MenuOpening::TitleClick, MenuOpening::AltKey, MenuOpening::F10, MenuOpening::RightClick}) {
            if (popup != (opening == MenuOpening::RightClick))
                continue;
            for (MenuClosing closing : {MenuClosing::Escape, MenuClosing::Command}) {
                if (closing == MenuClosing::Command && !hasCopy)
                    continue;
                for (TypedBy typing : {TypedBy::Keys, TypedBy::Commit, TypedBy::Composed})
                    expectTypedAfter(kRemark, menu, opening, closing, typing);
            }
        }
    }
}

// The other sheets share the grid: a sample of them after the Edit menu and the popup.
TEST_F(TypingAfterCommands, OtherSheetsTakeAnInputMethodsTextAfterAMenu)
{
    const CellCase cells[] = {{"soil name", &Form::SoilSheet, 1, 2},
                              {"laboratory sample name", &Form::TestSheet, testsheet::SampleName, 4}};
    const MenuCase &edit = kMenus[1];
    const MenuCase &popup = kMenus[5];
    for (const CellCase &cell : cells) {
        expectTypedAfter(cell, edit, MenuOpening::TitleClick, MenuClosing::Escape, TypedBy::Commit);
        expectTypedAfter(cell, edit, MenuOpening::AltKey, MenuClosing::Command, TypedBy::Composed);
        expectTypedAfter(cell, popup, MenuOpening::RightClick, MenuClosing::Escape, TypedBy::Commit);
    }
}

} // namespace
} // namespace grundora::test
