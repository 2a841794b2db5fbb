// Undo takes back everything an edit of a sheet changed: after any undoable command of the sheets and its undo,
// the survey saves byte for byte as before.

#include "commandtest.h"
#include "sheetfixture.h"

#include "app/sheets/sheetcontract.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace grundora::test {
namespace {

// A survey with layers whose codes and symbols the file states, standard penetration tests and water levels.
const QString kSheetsFile = QStringLiteral("BOREHOLE_FUKUI_18000187001790038-BED0001.xml");

class SheetUndo : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The edit commands act on the focused control, which only an active window has.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        dialogs->openAnswers << QStringList{QDir(publicDataDir(QStringLiteral("boring-xml-edits"))).filePath(kSheetsFile)};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        const TBoringLogData &data = form->currentBoring->log.data;
        ASSERT_GE(data.rockSoils.size(), 3u);
        ASSERT_GE(data.spts.size(), 3u);
        ASSERT_GE(data.poreWaterLevels.size(), 1u);
    }

    QByteArray saved() const { return savedSurvey(*form); }
};

TEST_F(SheetUndo, EveryCommandUndoneSavesTheSurveyAsBefore)
{
    using Form = TGrundoraMainForm;
    const auto cells = [](platform::DataGrid *Form::*sheet, QRect area, QAction *Form::*command) {
        return [=](Form &window) {
            focusCells(window.*sheet, area);
            (window.*command)->trigger();
        };
    };
    const auto typed = [](platform::DataGrid *Form::*sheet, int row, int column, const char *text) {
        return [=](Form &window) { editCell(window.*sheet, row, column, QString::fromUtf8(text)); };
    };
    const auto pasted = [](platform::DataGrid *Form::*sheet, QRect area, const char *text) {
        return [=](Form &window) {
            QApplication::clipboard()->setText(QString::fromUtf8(text));
            focusCells(window.*sheet, area);
            window.aPaste1->trigger();
        };
    };
    const struct {
        const char *name;
        platform::DataGrid *Form::*sheet;
        std::function<void(Form &)> command;
    } commands[] = {
        {"layer depth", &Form::SoilSheet, typed(&Form::SoilSheet, 2, 1, "7.00")},
        {"layer depth past the next", &Form::SoilSheet, typed(&Form::SoilSheet, 2, 1, "16")},
        {"layer name", &Form::SoilSheet, typed(&Form::SoilSheet, 2, 2, "粘土")},
        {"new layer", &Form::SoilSheet, typed(&Form::SoilSheet, 6, 2, "礫")},
        {"layer cells cut", &Form::SoilSheet, cells(&Form::SoilSheet, QRect(1, 2, 2, 1), &Form::aCut1)},
        {"layer cells deleted", &Form::SoilSheet, cells(&Form::SoilSheet, QRect(1, 1, 2, 2), &Form::aDelete1)},
        {"layers pasted", &Form::SoilSheet, pasted(&Form::SoilSheet, QRect(1, 2, 1, 1), "6\t砂\n8\t礫")},
        {"layer row inserted", &Form::SoilSheet, cells(&Form::SoilSheet, QRect(1, 2, 2, 1), &Form::meInsertRow)},
        {"layer row deleted", &Form::SoilSheet, cells(&Form::SoilSheet, QRect(1, 2, 2, 1), &Form::meDeleteRow)},
        {"N value", &Form::SptSheet, typed(&Form::SptSheet, 2, 2, "33")},
        {"test depth", &Form::SptSheet, typed(&Form::SptSheet, 2, 1, "2.20")},
        {"test row deleted", &Form::SptSheet, cells(&Form::SptSheet, QRect(1, 1, 3, 1), &Form::meDeleteRow)},
        {"water level", &Form::WaterLevelSheet, typed(&Form::WaterLevelSheet, 1, 2, "3.5")},
        {"permeability test", &Form::SitePermeabilitySheet, typed(&Form::SitePermeabilitySheet, 1, 1, "4")},
        {"laboratory value", &Form::TestSheet, typed(&Form::TestSheet, 1, 4, "1.5")},
    };
    const QByteArray before = saved();
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        c.command(*form);
        // An empty row inserted changes no record until something is typed into it.
        EXPECT_EQ(saved() == before, std::string(c.name) == "layer row inserted");
        focusCells(form.get()->*c.sheet, QRect(1, 1, 1, 1));
        form->aUndo1->trigger();
        EXPECT_TRUE(saved() == before);
    }
}

// A row the grid appends when Down leaves the last row is a step of its own in every record sheet: the undo of
// what is typed into it leaves the row, the next one takes it away.
TEST_F(SheetUndo, ARowAppendedByDownIsAStepOfItsOwn)
{
    using Form = TGrundoraMainForm;
    const struct {
        const char *name;
        platform::DataGrid *Form::*sheet;
        int column;        // typed into the new row
        const char *typed;
    } cases[] = {
        {"soil", &Form::SoilSheet, 2, "砂"},
        {"water level", &Form::WaterLevelSheet, 2, "9.5"},
        {"permeability", &Form::SitePermeabilitySheet, 1, "30"},
        {"spt", &Form::SptSheet, 1, "30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::DataGrid *sheet = form.get()->*c.sheet;
        const int rows = sheet->rowCount();
        focusCells(sheet, QRect(c.column, rows - 1, 1, 1));
        QTest::keyClick(sheet, Qt::Key_Down);
        ASSERT_EQ(sheet->rowCount(), rows + 1);
        const QByteArray appended = saved();
        editCell(sheet, rows, c.column, QString::fromUtf8(c.typed));
        ASSERT_FALSE(sheet->cellText(rows, c.column).isEmpty());
        focusCells(sheet, QRect(c.column, rows, 1, 1));
        QTest::keyClick(sheet, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(sheet->rowCount(), rows + 1) << "the typed cell's undo took the row away too";
        EXPECT_EQ(sheet->cellText(rows, c.column), QString());
        EXPECT_TRUE(saved() == appended);
        if (sheet == form->WaterLevelSheet) {
            EXPECT_TRUE(sheet->isChecked(rows, sheetcontract::WaterLevelDrawColumn));
        }
        QTest::keyClick(sheet, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(sheet->rowCount(), rows);
    }
}

// Ctrl+Z typed into a cell editor that holds no change of its own is the sheet's undo: the editor that Tab opened
// on the next cell would swallow it, and the user would need a second one. An editor with a change of its own
// takes Ctrl+Z back in its text and leaves the sheet alone.
TEST_F(SheetUndo, CtrlZInAnEditorWithoutAChangeOfItsOwnUndoesTheSheet)
{
    using Form = TGrundoraMainForm;
    const auto rowDeleted = [](platform::DataGrid *Form::*sheet) {
        return [=](Form &window) {
            focusCells(window.*sheet, QRect(1, 2, 1, 1));
            window.meDeleteRow->trigger();
        };
    };
    const struct {
        const char *name;
        platform::DataGrid *Form::*sheet;
        std::function<void(Form &)> command; // the command the Ctrl+Z takes back
        int row;                             // the cell F2 opens
        int column;
        Qt::Key leave;      // the key that leaves it unchanged
        const char *typed;  // typed into the editor open after that key; nullptr for none
    } cases[] = {
        {"soil, Tab", &Form::SoilSheet, rowDeleted(&Form::SoilSheet), 1, 1, Qt::Key_Tab, nullptr},
        {"soil, Escape", &Form::SoilSheet, rowDeleted(&Form::SoilSheet), 1, 1, Qt::Key_Escape, nullptr},
        {"soil, Tab and a typed digit", &Form::SoilSheet, rowDeleted(&Form::SoilSheet), 1, 1, Qt::Key_Tab, "9"},
        {"water level, Tab", &Form::WaterLevelSheet,
         [](Form &window) { editCell(window.WaterLevelSheet, 1, 2, QStringLiteral("3.5")); }, 1, 1, Qt::Key_Tab,
         nullptr},
        {"permeability, Tab", &Form::SitePermeabilitySheet,
         [](Form &window) { editCell(window.SitePermeabilitySheet, 1, 1, QStringLiteral("4")); }, 1, 1,
         Qt::Key_Tab, nullptr},
        {"spt, Tab", &Form::SptSheet, rowDeleted(&Form::SptSheet), 1, 1, Qt::Key_Tab, nullptr},
        {"spt, Enter", &Form::SptSheet, rowDeleted(&Form::SptSheet), 1, 2, Qt::Key_Return, nullptr},
        {"laboratory, Tab", &Form::TestSheet,
         [](Form &window) { editCell(window.TestSheet, 1, 4, QStringLiteral("S-1")); }, 1, 4, Qt::Key_Tab, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = saved();
        c.command(*form);
        const QByteArray changed = saved();
        ASSERT_FALSE(changed == before);
        platform::DataGrid *sheet = form.get()->*c.sheet;
        focusCells(sheet, QRect(c.column, c.row, 1, 1));
        QTest::keyClick(sheet, Qt::Key_F2);
        ASSERT_TRUE(sheet->isEditing());
        QTest::keyClick(QApplication::focusWidget(), c.leave);
        if (c.typed)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        if (c.typed) {
            auto *line = qobject_cast<QLineEdit *>(sheet->inplaceEditor());
            ASSERT_NE(line, nullptr) << "the editor with a change of its own stays open";
            EXPECT_EQ(line->text(), sheet->cellText(sheet->currentRow(), sheet->currentColumn()));
            QTest::keyClick(line, Qt::Key_Escape);
            EXPECT_TRUE(saved() == changed) << "the sheet was undone under the editor";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_TRUE(saved() == before) << "one Ctrl+Z did not take back the command";
        if (HasFailure())
            return;
    }
}

// An editor opened and closed with Enter but no change records no step: one undo takes back the edit before it.
TEST_F(SheetUndo, EditorClosedWithoutAChangeIsNoStep)
{
    using Form = TGrundoraMainForm;
    const struct
    {
        const char *name;
        platform::DataGrid *Form::*sheet;
        QPoint typedCell; // x = column, y = row
        const char *typed;
        QPoint unchangedCell;
    } cases[] = {
        {"layer name", &Form::SoilSheet, {2, 2}, "粘土", {1, 3}},
        {"water level", &Form::WaterLevelSheet, {2, 1}, "3.5", {2, 1}},
        {"N value", &Form::SptSheet, {2, 2}, "33", {3, 1}},
        {"laboratory value", &Form::TestSheet, {4, 1}, "T-9", {4, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::DataGrid *sheet = form.get()->*c.sheet;
        form->BoringPages->setCurrentWidget(c.sheet == &Form::TestSheet ? form->TestTab : form->GeneralTab);
        const QString before = sheet->cellText(c.typedCell.y(), c.typedCell.x());
        editCell(sheet, c.typedCell.y(), c.typedCell.x(), QString::fromUtf8(c.typed));
        ASSERT_NE(sheet->cellText(c.typedCell.y(), c.typedCell.x()), before);
        const QString unchanged = sheet->cellText(c.unchangedCell.y(), c.unchangedCell.x());
        editCell(sheet, c.unchangedCell.y(), c.unchangedCell.x(), unchanged);
        focusCells(sheet, QRect(c.typedCell, QSize(1, 1)));
        form->aUndoExecute();
        EXPECT_EQ(sheet->cellText(c.typedCell.y(), c.typedCell.x()), before);
    }
}

} // namespace
} // namespace grundora::test
