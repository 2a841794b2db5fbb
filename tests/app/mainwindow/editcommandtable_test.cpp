// The edit commands (Delete, Cut, Copy, Paste, Select all, Undo) over every widget of the main window and the preview
// that can take the focus and every kind of cell editor the sheets open, given by key, by the Edit menu (chosen by
// the mouse, or opened by its keys: Alt+E and the item's access key, or Alt, the arrows and Return) and by the
// sheet's popup: the program lives, and the command does on that widget what the user expects of it.

#include "sheetfixture.h"

#include "app/preview/previewform.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace grundora::test {
namespace {

enum class Way { Key, EditMenu, MenuAccessKeys, MenuArrows, Popup };
enum class Command { Delete, Cut, Copy, Paste, SelectAll, Undo };

const Way Ways[] = {Way::Key, Way::EditMenu, Way::MenuAccessKeys, Way::MenuArrows, Way::Popup};
// The ways through the Edit menu, which has no Select all.
bool throughEditMenu(Way way)
{
    return way == Way::EditMenu || way == Way::MenuAccessKeys || way == Way::MenuArrows;
}
const Command Commands[] = {Command::Delete, Command::Cut,       Command::Copy,
                            Command::Paste,  Command::SelectAll, Command::Undo};

std::string nameOf(Way way, Command command)
{
    static const char *const ways[] = {"key", "Edit menu", "Alt+E and access key", "Alt and arrows", "popup"};
    static const char *const commands[] = {"Delete", "Cut", "Copy", "Paste", "SelectAll", "Undo"};
    return std::string(commands[int(command)]) + " by " + ways[int(way)];
}

QKeyCombination keyOf(Command command)
{
    switch (command) {
    case Command::Delete: return QKeyCombination(Qt::Key_Delete);
    case Command::Cut: return QKeyCombination(Qt::ControlModifier, Qt::Key_X);
    case Command::Copy: return QKeyCombination(Qt::ControlModifier, Qt::Key_C);
    case Command::Paste: return QKeyCombination(Qt::ControlModifier, Qt::Key_V);
    case Command::SelectAll: return QKeyCombination(Qt::ControlModifier, Qt::Key_A);
    case Command::Undo: break;
    }
    return QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

const char Clip[] = "2.5";

class EditCommandTable : public SheetTest
{
protected:
    QAction *menuItem(Command command) const
    {
        switch (command) {
        case Command::Delete: return form->aDelete1;
        case Command::Cut: return form->aCut1;
        case Command::Copy: return form->aCopy1;
        case Command::Paste: return form->aPaste1;
        case Command::SelectAll: return nullptr;
        case Command::Undo: break;
        }
        return form->aUndo1;
    }
    QAction *popupItem(Command command) const
    {
        switch (command) {
        case Command::Delete: return form->pmDelete;
        case Command::Cut: return form->pmCut;
        case Command::Copy: return form->pmCopy;
        case Command::Paste: return form->pmPaste;
        case Command::SelectAll: return nullptr;
        case Command::Undo: break;
        }
        return form->pmUndo;
    }

    // Gives the command to the focused widget; false where the way has no such command (no Select all item, no
    // sheet popup outside the sheets or over an editor with a menu of its own).
    bool give(Command command, Way way) const
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (way == Way::Key) {
            const QKeyCombination key = keyOf(command);
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
            return true;
        }
        if (way == Way::EditMenu) {
            QAction *item = menuItem(command);
            if (item)
                item->trigger();
            return item != nullptr;
        }
        if (way == Way::MenuAccessKeys || way == Way::MenuArrows)
            return chooseByKeys(focus, menuItem(command), way);
        // The menu key over the focused widget: a sheet, or an editor without a menu of its own, opens the
        // sheet's popup.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), focus->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(focus, &event);
        QWidget *popup = QApplication::activePopupWidget();
        if (popup != form->SheetPopupMenu) {
            if (popup)
                popup->close();
            return false;
        }
        QAction *item = popupItem(command);
        if (item)
            item->trigger();
        form->SheetPopupMenu->close();
        return item != nullptr;
    }

    // Opens the Edit menu by its keys, as the user does, and chooses item in it by its access key or by the arrows
    // and Return; with no item the menu is closed again by Escape.
    bool chooseByKeys(QWidget *focus, QAction *item, Way way) const
    {
        if (way == Way::MenuAccessKeys) {
            QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
        } else {
            // F10 shows the first menu; the arrow leads to the next.
            QTest::keyClick(focus, Qt::Key_F10);
            EXPECT_EQ(QApplication::activePopupWidget(), form->mFile);
            QTest::keyClick(form->mFile, Qt::Key_Right);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), form->mEdit);
        if (QApplication::activePopupWidget() != form->mEdit)
            return false;
        if (!item) {
            // One Escape closes the menu and leaves the menu bar.
            QTest::keyClick(form->mEdit, Qt::Key_Escape);
            EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus is back where it was";
            return false;
        }
        if (way == Way::MenuAccessKeys) {
            QTest::keyClick(form->mEdit, QKeySequence::mnemonic(item->text())[0].key());
        } else {
            for (int step = 0; step < 20 && form->mEdit->activeAction() != item; ++step)
                QTest::keyClick(form->mEdit, Qt::Key_Down);
            EXPECT_EQ(form->mEdit->activeAction(), item);
            QTest::keyClick(form->mEdit, Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return true;
    }

    static void closeEditor(platform::DataGrid *sheet)
    {
        if (sheet->isEditing())
            sheet->cancelInplaceEdit();
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
};

// The boring tabs and the page tabs have nothing to delete, cut, copy or paste.
TEST_F(EditCommandTable, TabBarsTakeNoCommand)
{
    QTabBar *const bars[] = {form->BoringTabs, form->BoringPages->tabBar()};
    for (QTabBar *bar : bars) {
        for (Way way : Ways) {
            for (Command command : Commands) {
                SCOPED_TRACE(bar->objectName().toStdString() + " " + nameOf(way, command));
                const QStringList tabs = tabTexts(*form);
                const int page = form->BoringPages->currentIndex();
                bar->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), bar);
                QApplication::clipboard()->setText(QString::fromUtf8(Clip));
                give(command, way);
                EXPECT_EQ(tabTexts(*form), tabs);
                EXPECT_EQ(form->BoringPages->currentIndex(), page);
                EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(Clip));
            }
        }
    }
}

// A header field's command works on its text: the selection cut, copied, replaced or deleted, all of it selected,
// the typing undone.
TEST_F(EditCommandTable, HeaderFieldsWorkOnTheirText)
{
    QLineEdit *const fields[] = {form->SurveyEdit,    form->ElevationTextEdit, form->BoringEdit,
                                 form->ElevationEdit, form->StDateEdit,        form->EdDateEdit};
    for (QLineEdit *field : fields) {
        for (Way way : {Way::Key, Way::EditMenu, Way::MenuAccessKeys, Way::MenuArrows}) {
            for (Command command : Commands) {
                SCOPED_TRACE(field->objectName().toStdString() + " " + nameOf(way, command));
                field->setFocus();
                field->setText(QStringLiteral("12"));
                if (command == Command::Undo)
                    QTest::keyClicks(field, QStringLiteral("9"));
                else if (command == Command::SelectAll)
                    field->deselect();
                else
                    field->selectAll();
                QApplication::clipboard()->setText(QString::fromUtf8(Clip));
                if (!give(command, way))
                    continue;
                const struct
                {
                    const char *text;
                    const char *clipboard;
                } expected[] = {{"", Clip}, {"", "12"}, {"12", "12"}, {Clip, Clip}, {"12", Clip}, {"12", Clip}};
                EXPECT_EQ(field->text(), QString::fromUtf8(expected[int(command)].text));
                EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(expected[int(command)].clipboard));
                if (command == Command::SelectAll) {
                    EXPECT_EQ(field->selectedText(), QStringLiteral("12"));
                }
            }
        }
    }
}

// With the editor closed a command works on the selected cells, as it always has.
TEST_F(EditCommandTable, SheetsWorkOnTheirCells)
{
    const struct
    {
        platform::DataGrid *sheet;
        int row;
        int column;
        const char *typed; // null: a cell the test leaves as the sheet shows it
    } cases[] = {
        {form->SoilSheet, 1, 2, "砂"},
        {form->WaterLevelSheet, 1, 2, "1.5"},
        {form->SitePermeabilitySheet, 1, 1, "1.5"},
        {form->SptSheet, 1, 1, "2.00"},
        {form->TestSheet, 1, 4, nullptr},
    };
    for (const auto &c : cases) {
        form->BoringPages->setCurrentWidget(c.sheet == form->TestSheet ? form->TestTab : form->GeneralTab);
        for (Way way : Ways) {
            for (Command command : Commands) {
                SCOPED_TRACE(c.sheet->objectName().toStdString() + " " + nameOf(way, command));
                if (c.typed)
                    editCell(c.sheet, c.row, c.column, QString::fromUtf8(c.typed));
                focusCells(c.sheet, QRect(c.column, c.row, 1, 1));
                const QString before = c.sheet->cellText(c.row, c.column);
                QApplication::clipboard()->setText(QString::fromUtf8(Clip));
                const bool given = give(command, way);
                ASSERT_EQ(given, way == Way::Key || command != Command::SelectAll);
                if (!given)
                    continue;
                ASSERT_FALSE(c.sheet->isEditing());
                ASSERT_TRUE(c.sheet->hasFocus()) << "the focus is back where the command was given";
                if (command == Command::Copy || command == Command::Cut) {
                    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(before));
                }
                if (c.typed && (command == Command::Delete || command == Command::Cut)) {
                    EXPECT_EQ(c.sheet->cellText(c.row, c.column), QString());
                }
                if (c.typed && command == Command::Paste) {
                    EXPECT_EQ(c.sheet->cellText(c.row, c.column).toDouble(), 2.5);
                }
                closeEditor(c.sheet);
            }
        }
    }
}

// An open editor: a text editor's command works on its text (an undo takes back its own change, the sheet under it
// left alone); a list has no text of its own to delete, cut, copy or
// paste, and its cell keeps what it showed; a check box cell opens no editor and works as a cell.
TEST_F(EditCommandTable, OpenEditorsWorkInTheirText)
{
    enum class Kind { Text, List, CheckBox };
    const struct
    {
        const char *name;
        platform::DataGrid *sheet;
        int row;
        int column;
        const char *shown; // a list's item, or the text typed
        Kind kind;
    } cases[] = {
        {"layer name", form->SoilSheet, 1, 2, "砂", Kind::Text},
        {"layer depth", form->SoilSheet, 1, 1, "1.50", Kind::Text},
        {"water kind", form->WaterLevelSheet, 1, 3, "泥水位", Kind::List},
        {"test method on an empty row", form->SitePermeabilitySheet, 1, 3, nullptr, Kind::List},
        {"water drawn", form->WaterLevelSheet, 1, 4, nullptr, Kind::CheckBox},
    };
    for (const auto &c : cases) {
        for (Way way : Ways) {
            for (Command command : Commands) {
                SCOPED_TRACE(std::string(c.name) + " " + nameOf(way, command));
                if (c.shown && c.kind == Kind::List)
                    chooseComboItem(c.sheet, c.row, c.column, QString::fromUtf8(c.shown));
                else if (c.shown)
                    editCell(c.sheet, c.row, c.column, QString::fromUtf8(c.shown));
                focusCells(c.sheet, QRect(c.column, c.row, 1, 1));
                const QString cell = c.sheet->cellText(c.row, c.column);
                QTest::keyClick(c.sheet, Qt::Key_F2);
                ASSERT_EQ(c.sheet->isEditing(), c.kind != Kind::CheckBox);
                auto *line = qobject_cast<QLineEdit *>(c.sheet->inplaceEditor());
                auto *list = qobject_cast<QComboBox *>(c.sheet->inplaceEditor());
                if (line)
                    line->selectAll();
                // The editor's own change, for its undo to take back.
                if (line && command == Command::Undo)
                    QTest::keyClicks(line, QStringLiteral("9"));
                const QString listText = list ? list->currentText() : QString();
                QApplication::clipboard()->setText(QString::fromUtf8(Clip));
                const bool given = give(command, way);
                // The menu key over an open editor opens its own menu (a text's) or none (a list's), not the sheet's.
                const bool popupGiven = c.kind == Kind::CheckBox && command != Command::SelectAll;
                ASSERT_EQ(given, way == Way::Key || (throughEditMenu(way) && command != Command::SelectAll)
                                     || (way == Way::Popup && popupGiven));
                // Opening the menu by its keys is no leaving of the editor: it stays open, with the focus.
                const bool byMenuKeys = way == Way::MenuAccessKeys || way == Way::MenuArrows;
                if (byMenuKeys && c.kind != Kind::CheckBox && (c.kind == Kind::Text || command != Command::Undo)) {
                    EXPECT_TRUE(c.sheet->isEditing());
                    EXPECT_EQ(QApplication::focusWidget(), c.sheet->inplaceEditor());
                }
                if (c.kind == Kind::Text && given) {
                    ASSERT_TRUE(c.sheet->isEditing());
                    const char *const texts[] = {"", "", c.shown, Clip, c.shown, c.shown};
                    const char *const clipboards[] = {Clip, c.shown, c.shown, Clip, Clip, Clip};
                    EXPECT_EQ(line->text(), QString::fromUtf8(texts[int(command)]));
                    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(clipboards[int(command)]));
                }
                if (c.kind == Kind::List && given && command != Command::Undo) {
                    EXPECT_TRUE(c.sheet->isEditing());
                    EXPECT_EQ(list->currentText(), listText);
                    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(Clip));
                }
                if (c.kind == Kind::Text || (c.kind == Kind::List && command != Command::Undo)) {
                    EXPECT_EQ(c.sheet->cellText(c.row, c.column), cell) << "the cell waits for the editor";
                }
                closeEditor(c.sheet);
            }
        }
    }
}

// The preview window takes none of the main window's edit commands: the keys over each of its widgets that can
// take the focus leave the preview open and the survey as it was.
TEST_F(EditCommandTable, PreviewWindowLives)
{
    form->mpGrundoraClick();
    TPreviewForm *preview = PreviewForm();
    ASSERT_NE(preview, nullptr);
    preview->setPixelsPerInch(96);
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    const QStringList tabs = tabTexts(*form);
    const QByteArray survey = savedSurvey(*form);
    int tried = 0;
    for (QWidget *widget : preview->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++tried;
        for (Command command : Commands) {
            SCOPED_TRACE(widget->metaObject()->className() + (" " + widget->objectName().toStdString()) + " "
                         + nameOf(Way::Key, command));
            widget->setFocus();
            give(command, Way::Key);
            ASSERT_EQ(PreviewForm(), preview);
        }
    }
    EXPECT_GE(tried, 2) << "the boring tabs and the page at least";
    EXPECT_EQ(tabTexts(*form), tabs);
    EXPECT_TRUE(savedSurvey(*form) == survey);
    ClosePreviewForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace grundora::test

