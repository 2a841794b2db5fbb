// A command that brings up a window of its own (設定's dialog, the preview) over a cell still being typed takes the
// cell's text through its checks first: a refused text stops it with the cell's message before the window comes,
// where the message came over the window; a text the cell takes is in the sheet before it.

#include "commandtest.h"
#include "sheetfixture.h"

#include "app/preview/previewform.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <ostream>
#include <string>

namespace grundora::test {
namespace {

const QString kOpenCellRefusal = QStringLiteral("水位には21474.83647以下の数値を入力してください");
constexpr int kOpenCellRow = 1;
constexpr int kOpenCellColumn = 2;

// 設定 > 設定 or プレビュー > 土性図 from its keys.
enum class WindowCommand { Settings, Preview };

struct OverAnOpenCellCase
{
    WindowCommand command;
    const char *typed;
    bool refused;
};

void PrintTo(const OverAnOpenCellCase &c, std::ostream *out)
{
    *out << (c.command == WindowCommand::Settings ? "settings " : "preview ") << c.typed;
}

class CommandOverAnOpenCell : public CommandTest, public ::testing::WithParamInterface<OverAnOpenCellCase>
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        editCell(form->WaterLevelSheet, kOpenCellRow, kOpenCellColumn, QStringLiteral("3.5"));
    }

    // Leaves the water level's editor open with text typed into it.
    void typeLevelWithoutCommitting(const QString &text) const
    {
        platform::DataGrid *sheet = form->WaterLevelSheet;
        sheet->setFocus();
        sheet->setCurrentCell(kOpenCellRow, kOpenCellColumn);
        sheet->edit(sheet->model()->index(kOpenCellRow, kOpenCellColumn));
        auto *editor = qobject_cast<QLineEdit *>(sheet->inplaceEditor());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        ASSERT_EQ(QApplication::focusWidget(), editor);
    }
};

TEST_P(CommandOverAnOpenCell, TakesTheCellsTextFirst)
{
    const OverAnOpenCellCase &c = GetParam();
    const bool settings = c.command == WindowCommand::Settings;
    QMenu *menu = settings ? form->mSetup : form->mPreview;
    messages.clear();
    dialogs->setupAnswers = {std::nullopt};
    ASSERT_NO_FATAL_FAILURE(typeLevelWithoutCommitting(QString::fromLatin1(c.typed)));
    QTest::keyClick(QApplication::focusWidget(), settings ? Qt::Key_S : Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), static_cast<QWidget *>(menu));
    QTest::keyClick(menu, settings ? Qt::Key_S : Qt::Key_D);
    QCoreApplication::processEvents();
    const bool windowCame = settings ? dialogs->setupAnswers.isEmpty() : PreviewForm() != nullptr;
    EXPECT_EQ(windowCame, !c.refused);
    EXPECT_EQ(messages.messages(), c.refused ? QStringList{kOpenCellRefusal} : QStringList());
    EXPECT_FALSE(form->WaterLevelSheet->isEditing());
    EXPECT_EQ(form->WaterLevelSheet->cellText(kOpenCellRow, kOpenCellColumn),
              c.refused ? QStringLiteral("3.50") : QStringLiteral("4.25"));
    if (c.refused) {
        EXPECT_EQ(platform::DataGrid::owningGrid(form->focusWidget()), form->WaterLevelSheet);
    }
}

std::string overAnOpenCellName(const ::testing::TestParamInfo<OverAnOpenCellCase> &info)
{
    return std::string(info.param.command == WindowCommand::Settings ? "Settings_" : "Preview_")
           + (info.param.refused ? "Refused" : "Taken");
}

INSTANTIATE_TEST_SUITE_P(RefusedOrTaken, CommandOverAnOpenCell,
                         ::testing::Values(OverAnOpenCellCase{WindowCommand::Settings, "99999999", true},
                                           OverAnOpenCellCase{WindowCommand::Settings, "4.25", false},
                                           OverAnOpenCellCase{WindowCommand::Preview, "99999999", true},
                                           OverAnOpenCellCase{WindowCommand::Preview, "4.25", false}),
                         overAnOpenCellName);

} // namespace
} // namespace grundora::test
