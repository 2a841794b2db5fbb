// Keys, input-method text and clicks sent through the window land on the cell the user is on: a key right after a
// click on the current cell edits that cell, a click on a cell after header clicks chooses that one cell, and a
// refused text keeps the focus on its cell when the click that left it went to another sheet or widget.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

zandrel::TRockSoil keyLayer(const char *depth, const char *name)
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromLatin1(depth));
    made.name = QString::fromUtf8(name);
    return made;
}

TPoreWaterLevel keyReading(const char *date, const char *level)
{
    TPoreWaterLevel made;
    made.date = QString::fromLatin1(date);
    made.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    made.levelKindCode = zandrel::TInt(10);
    return made;
}

// The grid row of a laboratory sheet line.
int testSheetRow(const Form &form, testsheet::RowCode code)
{
    for (std::size_t i = 0; i < form.testSheetRows.size(); ++i) {
        if (form.testSheetRows[i] == code)
            return int(i) + form.TestSheet->fixedRows();
    }
    return -1;
}

// Records for every sheet, as the cases below use them.
void fillSheets(TBoring &boring)
{
    TBoringLogData &data = boring.log.data;
    data.rockSoils = {keyLayer("1", "粘土"), keyLayer("5", "砂"), keyLayer("7", "礫"), keyLayer("9", "シルト")};
    data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b"), intervalSpt("3.15", 9, 9, 9, "c")};
    data.poreWaterLevels = {keyReading("2017-01-01", "1"), keyReading("2018-01-01", "2"), keyReading("2019-01-01", "3")};
    data.permeabilities = {methodPermeability("1", "2", "揚水"), methodPermeability("3", "4", "注水"),
                           methodPermeability("5", "6", "回復")};
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("S1");
    sample.wet_density = 1.8;
    sample.particle_density = 2.65;
    boring.samples = {sample, sample, sample};
}

// A cell of a sheet, found once the sheets show fillSheets' records.
struct SheetCell
{
    DataGrid *Form::*sheet;
    std::function<int(const Form &)> row;
    int column;

    DataGrid *grid(const Form &form) const { return form.*sheet; }
};

SheetCell at(DataGrid *Form::*sheet, int row, int column)
{
    return {sheet, [row](const Form &) { return row; }, column};
}

SheetCell wetDensity()
{
    return {&Form::TestSheet, [](const Form &form) { return testSheetRow(form, testsheet::WetDensity); }, 4};
}

// A shown window with every sheet filled, and the user's keys and clicks as the window system gives them.
class SheetKeysTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        fillSheets(boring());
        showCurrentBoring();
    }

    QWindow *window() const { return form->windowHandle(); }

    // Shows the sheet's page and gives it the focus with the cell current.
    void focusCell(const SheetCell &cell) const
    {
        DataGrid *grid = cell.grid(*form);
        form->BoringPages->setCurrentWidget(grid == form->TestSheet ? form->TestTab : form->GeneralTab);
        grid->setFocus();
        grid->setCurrentCell(cell.row(*form), cell.column);
    }

    QPoint pointOf(DataGrid *grid, int row, int column) const
    {
        return grid->mapTo(form.get(), cellPoint(grid, row, column));
    }

    // The pointer moved onto the cell, then a click there (the header hover comes from the move).
    void click(DataGrid *grid, int row, int column, Qt::KeyboardModifiers modifiers = {}) const
    {
        const QPoint point = pointOf(grid, row, column);
        QTest::mouseMove(window(), point);
        QTest::mouseClick(window(), Qt::LeftButton, modifiers, point);
    }

    // A press on one cell, a drag to another, the release there.
    void drag(DataGrid *grid, const platform::GridCell &from, const platform::GridCell &to) const
    {
        const QPoint start = pointOf(grid, from.row, from.column);
        const QPoint end = pointOf(grid, to.row, to.column);
        QTest::mouseMove(window(), start);
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window(), start + QPoint(1, 1));
        QTest::mouseMove(window(), end);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
    }

    // Each character of an ASCII text as a key of its own.
    void type(const char *text) const
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }

    void key(Qt::Key code) const { QTest::keyClick(window(), code); }

    // Text an input method commits goes to the focus object, as the window system's input context sends it.
    static void commitText(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        ASSERT_NE(QGuiApplication::focusObject(), nullptr);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }

    // Every cell's text of a sheet, row by row.
    static std::vector<QStringList> texts(const DataGrid *grid)
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column)
                cells << grid->cellText(row, column);
            rows.push_back(cells);
        }
        return rows;
    }

    // The sheet as it was but for the cell, which holds text.
    static void expectOnlyChanged(const DataGrid *grid, std::vector<QStringList> before, int row, int column,
                                  const QString &text)
    {
        before[std::size_t(row)][column] = text;
        const std::vector<QStringList> after = texts(grid);
        for (std::size_t r = 0; r < before.size() && r < after.size(); ++r)
            EXPECT_EQ(after[r], before[r]) << "row " << r;
        EXPECT_EQ(after.size(), before.size());
    }
};

// ---- a key right after a click on the current cell ----------------------------------------------------------

enum class Start { Key, F2, InputMethod };

// The cell clicked, the text typed (its first character begins another cell of the column, where a search by the
// typed text would go), and what the cell shows once the text is stored.
struct ClickedCellCase
{
    const char *name;
    SheetCell cell;
    const char *typed; // ASCII
    const char *shown;
};

const ClickedCellCase kClickedCellCases[] = {
    {"soil_depth", at(&Form::SoilSheet, 4, 1), "12.5", "12.50"},
    {"soil_name", at(&Form::SoilSheet, 4, 2), "Silt", "Silt"},
    {"spt_depth", at(&Form::SptSheet, 3, 1), "12.5", "12.50"},
    {"water_level", at(&Form::WaterLevelSheet, 3, 2), "12.5", "12.50"},
    {"permeability_bottom", at(&Form::SitePermeabilitySheet, 3, 2), "25", "25.00"},
    {"laboratory_wet_density", wetDensity(), "2.05", "2.050"},
};

void PrintTo(const ClickedCellCase &c, std::ostream *os)
{
    *os << c.name;
}

class SheetClickedCellKeys : public SheetKeysTest,
                             public ::testing::WithParamInterface<std::tuple<ClickedCellCase, Start>>
{
};

// The text reaches the cell clicked, through a key that opens its editor, F2 then keys, or an input method's
// text, all before the double-click time is over; no other cell changes.
TEST_P(SheetClickedCellKeys, EditTheCellClicked)
{
    const auto &[c, start] = GetParam();
    focusCell(c.cell);
    DataGrid *grid = c.cell.grid(*form);
    const int row = c.cell.row(*form);
    ASSERT_GE(row, grid->fixedRows());
    const auto before = texts(grid);
    click(grid, row, c.cell.column);
    switch (start) {
    case Start::Key: type(c.typed); break;
    case Start::F2:
        key(Qt::Key_F2);
        ASSERT_TRUE(grid->isEditing()) << "F2 opened no editor";
        // The editor holds the cell's text, all selected: the keys replace it.
        type(c.typed);
        break;
    case Start::InputMethod: commitText(QString::fromLatin1(c.typed)); break;
    }
    ASSERT_TRUE(grid->isEditing()) << "no editor took the text";
    EXPECT_EQ(grid->editingCell(), (platform::GridCell{row, c.cell.column}));
    key(Qt::Key_Return);
    EXPECT_FALSE(grid->isEditing());
    expectOnlyChanged(grid, before, row, c.cell.column, QString::fromLatin1(c.shown));
}

std::string clickedCellName(const ::testing::TestParamInfo<std::tuple<ClickedCellCase, Start>> &info)
{
    static const char *const starts[] = {"Key", "F2", "InputMethod"};
    return std::string(std::get<0>(info.param).name) + "_" + starts[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetClickedCellKeys,
                         ::testing::Combine(::testing::ValuesIn(kClickedCellCases),
                                            ::testing::Values(Start::Key, Start::F2, Start::InputMethod)),
                         clickedCellName);

// A key that edits nothing after such a click acts on the cell, and no editor opens on it afterwards.
TEST_F(SheetKeysTest, AKeyThatTypesNothingLeavesNoEditorOpeningLater)
{
    focusCell(at(&Form::SptSheet, 2, 3));
    DataGrid *grid = form->SptSheet;
    const auto before = texts(grid);
    click(grid, 2, 3);
    key(Qt::Key_Delete);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(grid->isEditing());
    expectOnlyChanged(grid, before, 2, 3, QString());
}

// ---- keys after the sheets' popup menu ------------------------------------------------------------------------

// A row command from a row header's popup, then a click on the current cell of the rows it moved and an input
// method's text at once: the text goes to the cell clicked.
class SheetRowCommandThenCellKeys : public SheetKeysTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SheetRowCommandThenCellKeys, EditTheCellClicked)
{
    const bool insert = GetParam();
    DataGrid *grid = form->SoilSheet;
    focusCell(at(&Form::SoilSheet, 1, 1));
    const QPoint header = pointOf(grid, 3, 0);
    QTest::mouseMove(window(), header);
    QTest::mouseClick(window(), Qt::RightButton, {}, header);
    ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu);
    ASSERT_TRUE(clickMenuItem(*form->SheetPopupMenu, insert ? form->pmInsertRow : form->pmDeleteRow));
    ASSERT_FALSE(form->SheetPopupMenu->isVisible());
    const int row = insert ? 6 : 4;
    grid->setCurrentCell(row, 2);
    const auto before = texts(grid);
    click(grid, row, 2);
    commitText(QStringLiteral("盛土"));
    ASSERT_TRUE(grid->isEditing()) << "no editor took the text";
    EXPECT_EQ(grid->editingCell(), (platform::GridCell{row, 2}));
    key(Qt::Key_Return);
    expectOnlyChanged(grid, before, row, 2, QStringLiteral("盛土"));
    // The store holds the new layer, without a depth.
    const auto &layers = boring().log.data.rockSoils;
    const auto added = std::find_if(layers.begin(), layers.end(),
                                    [](const zandrel::TRockSoil &layer) { return layer.name == QStringLiteral("盛土"); });
    ASSERT_NE(added, layers.end());
    EXPECT_EQ(added->depth.ToString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRowCommandThenCellKeys, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "InsertRow" : "DeleteRow";
                         });

// An item of a cell's popup, then a row header clicked, a cell clicked and an input method's text: the text goes
// to the cell clicked.
TEST_F(SheetKeysTest, InputMethodTextAfterACellsPopupEditsTheCellClickedAfterAHeader)
{
    DataGrid *grid = form->SoilSheet;
    focusCell(at(&Form::SoilSheet, 2, 1));
    const QPoint cell = pointOf(grid, 2, 1);
    QTest::mouseMove(window(), cell);
    QTest::mouseClick(window(), Qt::RightButton, {}, cell);
    ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu);
    ASSERT_TRUE(clickMenuItem(*form->SheetPopupMenu, form->pmCopy));
    click(grid, 4, 0);
    ASSERT_TRUE(grid->mouseRowSelect());
    const auto before = texts(grid);
    click(grid, 1, 2);
    commitText(QStringLiteral("盛土"));
    ASSERT_TRUE(grid->isEditing()) << "no editor took the text";
    key(Qt::Key_Return);
    expectOnlyChanged(grid, before, 1, 2, QStringLiteral("盛土"));
    EXPECT_EQ(boring().log.data.rockSoils.front().name, QStringLiteral("盛土"));
}

// ---- a click on a cell after header clicks ------------------------------------------------------------------

enum class Before { HeaderClick, HeaderDrag };

// A sheet whose headers select whole lines, the header line clicked (rows, or the laboratory sheet's sample
// columns), and a cell in another column (row) than the first, typed into.
struct HeaderCase
{
    const char *name;
    DataGrid *Form::*sheet;
    bool columns;                                   // the headers select columns
    std::function<platform::GridCell(const Form &)> cell; // the cell clicked after the header
    const char *typed;
    const char *shown;
};

const HeaderCase kHeaderCases[] = {
    {"soil", &Form::SoilSheet, false, [](const Form &) { return platform::GridCell{2, 2}; }, "Sand", "Sand"},
    {"spt", &Form::SptSheet, false, [](const Form &) { return platform::GridCell{2, 2}; }, "15", "15"},
    {"water", &Form::WaterLevelSheet, false, [](const Form &) { return platform::GridCell{2, 2}; }, "4.5", "4.50"},
    {"permeability", &Form::SitePermeabilitySheet, false, [](const Form &) { return platform::GridCell{2, 2}; },
     "3.5", "3.50"},
    {"laboratory", &Form::TestSheet, true,
     [](const Form &form) { return platform::GridCell{testSheetRow(form, testsheet::WetDensity), 4}; }, "1.75",
     "1.750"},
};

void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.name;
}

class SheetHeaderThenCell : public SheetKeysTest, public ::testing::WithParamInterface<std::tuple<HeaderCase, Before>>
{
protected:
    // The header cell of line n (a row, or a sample column).
    platform::GridCell header(int line) const
    {
        const HeaderCase &c = std::get<0>(GetParam());
        return c.columns ? platform::GridCell{0, line} : platform::GridCell{line, 0};
    }
};

TEST_P(SheetHeaderThenCell, ChoosesTheOneCellClicked)
{
    const auto &[c, before] = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    const platform::GridCell cell = c.cell(*form);
    ASSERT_GE(cell.row, grid->fixedRows());
    focusCell(at(c.sheet, 1, 1));
    const int first = c.columns ? 4 : 1;
    if (before == Before::HeaderClick) {
        click(grid, header(first).row, header(first).column);
    } else {
        click(grid, header(first).row, header(first).column);
        drag(grid, header(first), header(first + 1));
    }
    ASSERT_TRUE(c.columns ? grid->mouseColumnSelect() : grid->mouseRowSelect());
    const auto texts0 = texts(grid);
    click(grid, cell.row, cell.column);
    EXPECT_EQ(grid->selectedCells(), QRect(cell.column, cell.row, 1, 1));
    EXPECT_EQ(grid->currentRow(), cell.row);
    EXPECT_EQ(grid->currentColumn(), cell.column);
    type(c.typed);
    key(Qt::Key_Return);
    expectOnlyChanged(grid, texts0, cell.row, cell.column, QString::fromLatin1(c.shown));
}

std::string headerCaseName(const ::testing::TestParamInfo<std::tuple<HeaderCase, Before>> &info)
{
    static const char *const befores[] = {"HeaderClick", "HeaderDrag"};
    return std::string(std::get<0>(info.param).name) + "_" + befores[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetHeaderThenCell,
                         ::testing::Combine(::testing::ValuesIn(kHeaderCases),
                                            ::testing::Values(Before::HeaderClick, Before::HeaderDrag)),
                         headerCaseName);

class SheetHeaderLines : public SheetKeysTest, public ::testing::WithParamInterface<HeaderCase>
{
};

// Shift with a header click takes in the lines from the current cell's to the one clicked, whether a header
// click came before or a cell was chosen; Ctrl selects the line clicked (a selection is one block of cells).
TEST_P(SheetHeaderLines, ShiftAndCtrlWithHeaders)
{
    const HeaderCase &c = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    const auto header = [&](int line) {
        return c.columns ? platform::GridCell{0, line} : platform::GridCell{line, 0};
    };
    const auto lines = [&](int from, int count) {
        return c.columns ? QRect(from, grid->fixedRows(), count, grid->rowCount() - grid->fixedRows())
                         : QRect(grid->fixedCols(), from, grid->columnCount() - grid->fixedCols(), count);
    };
    focusCell(at(c.sheet, 1, 1));
    const int first = c.columns ? 4 : 1;
    click(grid, header(first).row, header(first).column);
    click(grid, header(first + 2).row, header(first + 2).column, Qt::ShiftModifier);
    EXPECT_EQ(grid->selectedCells(), lines(first, 3));
    click(grid, header(first + 1).row, header(first + 1).column, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedCells(), lines(first + 1, 1));
    // A cell chosen, then Shift with a header: from the cell's line.
    const platform::GridCell cell = c.columns ? platform::GridCell{c.cell(*form).row, first + 2}
                                              : platform::GridCell{first + 2, 1};
    click(grid, cell.row, cell.column);
    ASSERT_EQ(grid->selectedCells(), QRect(cell.column, cell.row, 1, 1));
    click(grid, header(first).row, header(first).column, Qt::ShiftModifier);
    EXPECT_EQ(grid->selectedCells(), lines(first, 3));
    EXPECT_EQ(grid->currentRow(), cell.row);
    EXPECT_EQ(grid->currentColumn(), cell.column);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetHeaderLines, ::testing::ValuesIn(kHeaderCases),
                         [](const ::testing::TestParamInfo<HeaderCase> &info) { return info.param.name; });


// ---- a refused text, then a click elsewhere ------------------------------------------------------------------

// The refused cell and its text, the widget clicked (a cell of another sheet, or the boring's number), and the
// correction typed next.
struct RefusedThenElsewhereCase
{
    const char *name;
    SheetCell refused;
    const char *typed;
    const char *field; // the message names it; null: the sheet refuses the text without a message
    std::optional<SheetCell> clicked; // none: the boring's number field
    const char *correction;
    const char *shown;
};

const RefusedThenElsewhereCase kRefusedThenElsewhereCases[] = {
    {"water_date_then_soil", at(&Form::WaterLevelSheet, 1, 1), "2021/13/45", "計測年月日", at(&Form::SoilSheet, 2, 2),
     "2017/07/01", "平成29年7月1日"},
    {"soil_depth_then_spt", at(&Form::SoilSheet, 1, 1), "99999999", "下端深度", at(&Form::SptSheet, 2, 3), "0.5",
     "0.50"},
    {"spt_n_then_water", at(&Form::SptSheet, 1, 2), "abc", "N値", at(&Form::WaterLevelSheet, 2, 2), "12", "12"},
    {"permeability_then_soil", at(&Form::SitePermeabilitySheet, 1, 4), "abc", "透水係数", at(&Form::SoilSheet, 3, 2),
     "7", "7.00E+00"},
    {"laboratory_then_boring_number", wetDensity(), "1.2.3", "湿潤密度", std::nullopt, "1.75", "1.750"},
};

class SheetRefusedThenElsewhere : public SheetKeysTest,
                                  public ::testing::WithParamInterface<RefusedThenElsewhereCase>
{
};

void PrintTo(const RefusedThenElsewhereCase &c, std::ostream *os)
{
    *os << c.name;
}

// The message comes, the focus is back on the refused cell, the widget clicked took nothing, and the correction
// typed next goes into the refused cell.
TEST_P(SheetRefusedThenElsewhere, KeepsTheFocusOnTheRefusedCell)
{
    const RefusedThenElsewhereCase &c = GetParam();
    DataGrid *grid = c.refused.grid(*form);
    const int row = c.refused.row(*form);
    ASSERT_GE(row, grid->fixedRows());
    focusCell(c.refused);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid->isEditing());
    auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    type(c.typed);
    ASSERT_EQ(line->text(), QString::fromLatin1(c.typed));
    const auto refusedBefore = texts(grid);
    DataGrid *other = c.clicked ? c.clicked->grid(*form) : nullptr;
    const auto otherBefore = other ? texts(other) : std::vector<QStringList>();
    const QString boringNumber = form->BoringEdit->text();
    const int otherRow = other ? other->currentRow() : -1;
    const int otherColumn = other ? other->currentColumn() : -1;
    if (other) {
        click(other, c.clicked->row(*form), c.clicked->column);
    } else {
        const QPoint point = form->BoringEdit->mapTo(form.get(), form->BoringEdit->rect().center());
        QTest::mouseMove(window(), point);
        QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    }
    QApplication::processEvents();
    // The one message about a typed value, if any, is about the refused one (the program may tell other things).
    const QStringList told = messages.messages().filter(QRegularExpression(QStringLiteral("に入力できる|を入力してください")));
    ASSERT_EQ(told.size(), c.field ? 1 : 0) << messages.messages().join(QLatin1Char('|')).toStdString();
    if (c.field) {
        EXPECT_TRUE(told.front().startsWith(QString::fromUtf8(c.field))) << told.front().toStdString();
    }
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(DataGrid::owningGrid(QApplication::focusWidget()), grid) << "the focus is not on the refused cell";
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(grid->currentColumn(), c.refused.column);
    type(c.correction);
    key(Qt::Key_Return);
    expectOnlyChanged(grid, refusedBefore, row, c.refused.column, QString::fromUtf8(c.shown));
    if (other) {
        const auto otherAfter = texts(other);
        EXPECT_TRUE(otherAfter == otherBefore) << "the sheet clicked changed";
        EXPECT_EQ(other->currentRow(), otherRow) << "the sheet clicked took the click";
        EXPECT_EQ(other->currentColumn(), otherColumn) << "the sheet clicked took the click";
    }
    EXPECT_EQ(form->BoringEdit->text(), boringNumber);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRefusedThenElsewhere, ::testing::ValuesIn(kRefusedThenElsewhereCases),
                         [](const ::testing::TestParamInfo<RefusedThenElsewhereCase> &info) {
                             return info.param.name;
                         });

} // namespace
} // namespace grundora::test
