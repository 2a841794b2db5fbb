// Undo takes back everything an edit of a sheet changed: after any undoable command of the sheets and its undo,
// the survey saves byte for byte as before.

#include "commandtest.h"
#include "sheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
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
