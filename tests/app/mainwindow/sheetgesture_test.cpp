// Mouse gestures sent through the window, as the window system gives them, whose press commits an edit that moves
// the rows: each lands on the record the user pointed at, and the records keep every field. The menu key's popup
// is the current cell's. A text the sheet refuses keeps the cursor on its cell, however the edit was left.

#include "sheetfixture.h"
#include "sheetrecordbuilders.h"
#include "sheetrecordfields.h"

#include "app/mainwindow/boringchange.h"
#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

zandrel::TRockSoil gestureLayer(const char *depth, const char *name, const char *symbol)
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromLatin1(depth));
    made.name = QString::fromUtf8(name);
    made.symbol = QString::fromUtf8(symbol);
    return made;
}

TPoreWaterLevel gestureReading(const char *date, const char *level, const char *state)
{
    TPoreWaterLevel made;
    made.date = QString::fromLatin1(date);
    made.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    made.levelKindCode = zandrel::TInt(10);
    made.drillingStateCode = 2;
    made.drillingState = QString::fromUtf8(state);
    return made;
}

// The records of one sheet in a boring's data: a text typed into a column of one of them, as the model test
// states its meaning, and the records kept in a new order (indices into the records as they were).
struct GestureRecords
{
    std::function<bool(TBoringLogData &, std::size_t record, int column, const QString &text)> type;
    std::function<void(TBoringLogData &, const std::vector<std::size_t> &order)> keep;
};

template <class Record>
GestureRecords recordsOf(std::vector<Record> TBoringLogData::*records,
                       std::function<bool(Record &, int, const QString &)> set)
{
    return {[records, set](TBoringLogData &data, std::size_t record, int column, const QString &text) {
                return set((data.*records)[record], column, text);
            },
            [records](TBoringLogData &data, const std::vector<std::size_t> &order) {
                std::vector<Record> kept;
                for (std::size_t index : order)
                    kept.push_back((data.*records)[index]);
                data.*records = kept;
            }};
}

// Every record sheet with rows its store keeps in order: the first record's key typed so that the record moves
// below the target, whose row the gestures point at as the sheet showed it before the commit.
struct GestureCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoringLogData &)> fill; // records in the order the sheet shows them, from row 1
    GestureRecords records;
    int editedColumn; // of the first record
    const char *editedText;
    std::size_t target;
    int targetColumn;
    const char *targetText;
    std::vector<std::size_t> order; // the records' order once the first text is stored
};

const GestureCase kGestureCases[] = {
    {"soil", &Form::SoilSheet,
     [](TBoringLogData &data) {
         data.rockSoils = {gestureLayer("1", "粘土", "C"), gestureLayer("5", "砂", "S"), gestureLayer("5", "礫", "G"),
                           gestureLayer("9", "シルト", "M")};
     },
     recordsOf<zandrel::TRockSoil>(&TBoringLogData::rockSoils, setLayer), 1, "6", 2, 2, "玉石", {1, 2, 0, 3}},
    {"water", &Form::WaterLevelSheet,
     [](TBoringLogData &data) {
         data.poreWaterLevels = {gestureReading("2017-01-01", "1", "作業前"), gestureReading("2018-01-01", "2", "作業中"),
                                 gestureReading("2019-01-01", "3", "作業後")};
     },
     recordsOf<TPoreWaterLevel>(&TBoringLogData::poreWaterLevels, setReading), 1, "2018/06/01", 1, 2, "5",
     {1, 0, 2}},
    {"permeability", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         data.permeabilities = {methodPermeability("1", "2", "揚水"), methodPermeability("3", "4", "注水"),
                                methodPermeability("5", "6", "回復")};
     },
     recordsOf<zandrel::TPermeability>(
         &TBoringLogData::permeabilities,
         [](zandrel::TPermeability &test, int column, const QString &text) {
             return setPermeability(test, column, text, true); // typed in cm/s
         }),
     2, "4.5", 1, 4, "2.0E-05", {1, 0, 2}},
    {"spt", &Form::SptSheet,
     [](TBoringLogData &data) {
         data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b"),
                      intervalSpt("3.15", 9, 9, 9, "c")};
     },
     recordsOf<zandrel::TSPT>(&TBoringLogData::spts, setSpt), 1, "2.5", 1, 3, "memo", {1, 0, 2}},
};

void PrintTo(const GestureCase &c, std::ostream *os)
{
    *os << c.name;
}

// Typing as the user does.
struct SheetGestureTyping
{
    // F2 on the cell, the text typed over its editor's: the editor stays open.
    static QLineEdit *typeInto(DataGrid *sheet, int row, int column, const QString &text)
    {
        sheet->setFocus();
        sheet->setCurrentCell(row, column);
        QTest::keyClick(sheet, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(sheet->inplaceEditor());
        if (line)
            typeText(line, text);
        return line;
    }

    // Each character as a key event of its own (QTest::keyClicks types only ASCII), over the whole text.
    static void typeText(QLineEdit *line, const QString &text)
    {
        line->selectAll();
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(line, &press);
        }
    }
};

class SheetGesture : public SheetTest, public SheetGestureTyping, public ::testing::WithParamInterface<GestureCase>
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        const GestureCase &c = GetParam();
        grid = (*form).*c.sheet;
        c.fill(boring().log.data);
        showCurrentBoring();
        expected = std::make_unique<TBoring>();
        Form::CopyBoring(*expected, boring());
        // The first record's key typed, its editor left open: the commit is the press's.
        editor = typeInto(grid, 1, c.editedColumn, QString::fromUtf8(c.editedText));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(c.records.type(expected->log.data, 0, c.editedColumn, QString::fromUtf8(c.editedText)));
    }

    // The grid row the target record takes once the first text is stored.
    int targetRowAfter() const
    {
        const GestureCase &c = GetParam();
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            if (c.order[k] == c.target)
                return int(k) + 1;
        }
        return -1;
    }

    // A point of the grid (grid coordinates) in the window's coordinates.
    QPoint inWindow(const QPoint &position) const { return grid->mapTo(form.get(), position); }
    QWindow *window() const { return form->windowHandle(); }
    // Where the target's cell (or its row's header) was when the user pointed at it.
    QPoint targetPoint(int column) const { return inWindow(cellPoint(grid, int(GetParam().target) + 1, column)); }

    // The records stored, every field, against the expected ones kept in this order.
    void expectStored(const std::vector<std::size_t> &order)
    {
        GetParam().records.keep(expected->log.data, order);
        ASSERT_TRUE(form->StoreBoring());
        QString stored;
        QString wanted;
        ASSERT_TRUE(BoringFileText(boring(), stored));
        ASSERT_TRUE(BoringFileText(*expected, wanted));
        EXPECT_EQ(stored, wanted);
    }

    // A right click through the window opens the popup there; the item is chosen from it as the user does: the
    // menu closes, then its action runs.
    void rightClickAndChoose(const QPoint &at, QAction *item)
    {
        QTest::mousePress(window(), Qt::RightButton, {}, at);
        ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu);
        QTest::mouseRelease(window(), Qt::RightButton, {}, at);
        ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu) << "the release chose an item";
        ASSERT_TRUE(item->isVisible());
        form->SheetPopupMenu->close();
        item->trigger();
    }

    DataGrid *grid = nullptr;
    QLineEdit *editor = nullptr;
    std::unique_ptr<TBoring> expected;
};

TEST_P(SheetGesture, ADoubleClickEditsTheRecordClicked)
{
    const GestureCase &c = GetParam();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, targetPoint(c.targetColumn));
    ASSERT_TRUE(grid->isEditing()) << "the double-click opened no editor";
    EXPECT_EQ(grid->editingCell(), (platform::GridCell{targetRowAfter(), c.targetColumn}));
    auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
    ASSERT_NE(line, nullptr);
    typeText(line, QString::fromUtf8(c.targetText));
    QTest::keyClick(line, Qt::Key_Return);
    ASSERT_TRUE(c.records.type(expected->log.data, c.target, c.targetColumn, QString::fromUtf8(c.targetText)));
    expectStored(c.order);
}

// 行削除 in the popup of a right click on the target's row header deletes the target.
TEST_P(SheetGesture, ARightClickOnARowHeaderDeletesTheRowClicked)
{
    const GestureCase &c = GetParam();
    rightClickAndChoose(targetPoint(0), form->pmDeleteRow);
    std::vector<std::size_t> order = c.order;
    std::erase(order, c.target);
    expectStored(order);
}

// 削除 in the popup of a right click on the target's cell empties that cell.
TEST_P(SheetGesture, ARightClickOnACellActsOnTheCellClicked)
{
    const GestureCase &c = GetParam();
    rightClickAndChoose(targetPoint(c.targetColumn), form->pmDelete);
    ASSERT_TRUE(c.records.type(expected->log.data, c.target, c.targetColumn, QString()));
    expectStored(c.order);
}

// A drag from the target's cell to the last record's, whose row no commit moves, selects the rows from the one the
// target went to down to the one under the pointer, as the sheet shows them while the user drags; Delete empties
// their cells.
TEST_P(SheetGesture, ADragSelectsFromTheCellPressedToThePointer)
{
    const GestureCase &c = GetParam();
    const int last = int(c.order.size());
    const QPoint end = inWindow(cellPoint(grid, last, c.targetColumn));
    QTest::mousePress(window(), Qt::LeftButton, {}, targetPoint(c.targetColumn));
    QTest::mouseMove(window(), targetPoint(c.targetColumn) + QPoint(3, 1));
    QTest::mouseMove(window(), end);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
    EXPECT_EQ(grid->selectedCells(), QRect(c.targetColumn, targetRowAfter(), 1, last - targetRowAfter() + 1));
    QTest::keyClick(grid, Qt::Key_Delete);
    QStringList shown = columnTexts(grid, c.targetColumn).mid(0, last);
    for (int row = targetRowAfter(); row <= last; ++row) {
        EXPECT_EQ(shown[row - 1], QString()) << row;
        ASSERT_TRUE(c.records.type(expected->log.data, c.order[std::size_t(row - 1)], c.targetColumn, QString()));
    }
    expectStored(c.order);
}

// The same drag over the row headers, once a click on a header has turned on the selection of whole rows, selects
// those rows, and 行削除 deletes them.
TEST_P(SheetGesture, ARowHeaderDragSelectsFromTheRowPressedToThePointer)
{
    const GestureCase &c = GetParam();
    const int last = int(c.order.size());
    const QPoint end = inWindow(cellPoint(grid, last, 0));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::mouseMove(window(), end);
    QTest::mouseClick(window(), Qt::LeftButton, {}, end);
    ASSERT_TRUE(grid->mouseRowSelect());
    ASSERT_NE(typeInto(grid, 1, c.editedColumn, QString::fromUtf8(c.editedText)), nullptr);
    QTest::mouseMove(window(), targetPoint(0));
    QTest::mousePress(window(), Qt::LeftButton, {}, targetPoint(0));
    QTest::mouseMove(window(), targetPoint(0) + QPoint(1, 1));
    QTest::mouseMove(window(), end);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
    EXPECT_EQ(grid->selectedCells().top(), targetRowAfter());
    EXPECT_EQ(grid->selectedCells().bottom(), last);
    form->meDeleteRow->trigger();
    std::vector<std::size_t> order(c.order.begin(), c.order.begin() + (targetRowAfter() - 1));
    expectStored(order);
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetGesture, ::testing::ValuesIn(kGestureCases),
                         [](const ::testing::TestParamInfo<GestureCase> &info) { return info.param.name; });

// The menu key opens the popup of the current cell, as the window system hands it to the focused grid, even where
// the view has scrolled the cell under the frozen header row: the cell items, not the sample-column ones.
TEST_F(SheetTest, TheMenuKeyOpensThePopupOfTheCurrentCell)
{
    DataGrid *grid = form->TestSheet;
    form->BoringPages->setCurrentWidget(form->TestTab);
    grid->setFocus();
    grid->setCurrentCell(5, 4);
    QScrollBar *bar = grid->verticalScrollBar();
    bar->setValue(0);
    const int headerHeight = grid->rowViewportPosition(grid->fixedRows());
    bar->setValue(grid->rowViewportPosition(6) - headerHeight);
    ASSERT_LT(grid->rowViewportPosition(5), headerHeight) << "the current row is not under the header";
    const QPoint at = grid->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &key);
    ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu);
    EXPECT_TRUE(form->pmDelete->isVisible());
    EXPECT_FALSE(form->pmDeleteColumn->isVisible());
    form->SheetPopupMenu->close();
    EXPECT_EQ(grid->currentRow(), 5);
    EXPECT_EQ(grid->currentColumn(), 4);
}

// A text the sheet refuses, however its editor is left: the cursor stays on its cell, which shows what the record
// holds, and nothing else changes (no row appended, no other cell chosen, no popup over the message).
enum class Leave { Tab, Return, Click, DoubleClick, RightClick };

struct RefusedTextCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoring &)> fill;
    std::function<int(const Form &)> row; // of the refused cell
    int column;
    const char *typed;
};

int firstRow(const Form &)
{
    return 1;
}

int lastRow(const Form &form, DataGrid *Form::*sheet)
{
    return (form.*sheet)->rowCount() - 1;
}

const RefusedTextCase kRefusedTextCases[] = {
    {"soil_depth", &Form::SoilSheet,
     [](TBoring &boring) {
         boring.log.data.rockSoils = {gestureLayer("1", "砂", "S"), gestureLayer("2", "礫", "G")};
     },
     firstRow, 1, "99999999"},
    {"soil_depth_last_row", &Form::SoilSheet,
     [](TBoring &boring) { boring.log.data.rockSoils = {gestureLayer("1", "砂", "S")}; },
     [](const Form &form) { return lastRow(form, &Form::SoilSheet); }, 1, "99999999"},
    {"spt_n_value", &Form::SptSheet,
     [](TBoring &boring) {
         boring.log.data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b")};
     },
     firstRow, 2, "abc"},
    {"spt_n_value_last_row", &Form::SptSheet,
     [](TBoring &boring) { boring.log.data.spts = {intervalSpt("1.15", 3, 4, 5, "a")}; },
     [](const Form &form) { return lastRow(form, &Form::SptSheet); }, 2, "abc"},
    {"water_date", &Form::WaterLevelSheet,
     [](TBoring &boring) {
         boring.log.data.poreWaterLevels = {gestureReading("2017-07-27", "2.5", "作業中"),
                                            gestureReading("2018-01-01", "3", "")};
     },
     firstRow, 1, "2021/13/45"},
    {"permeability_coefficient", &Form::SitePermeabilitySheet,
     [](TBoring &boring) {
         boring.log.data.permeabilities = {methodPermeability("1", "2", "揚水"), methodPermeability("3", "4", "注水")};
     },
     firstRow, 4, "abc"},
    {"laboratory_wet_density", &Form::TestSheet,
     [](TBoring &boring) {
         TSoilPropertyData sample;
         sample.sample_name = QStringLiteral("S1");
         sample.wet_density = 1.8;
         boring.samples = {sample, sample};
     },
     [](const Form &form) {
         for (std::size_t i = 0; i < form.testSheetRows.size(); ++i) {
             if (form.testSheetRows[i] == testsheet::WetDensity)
                 return int(i) + form.TestSheet->fixedRows();
         }
         return -1;
     },
     4, "1.2.3"},
};

void PrintTo(const RefusedTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class SheetRefusalCursor : public SheetTest, public ::testing::WithParamInterface<std::tuple<RefusedTextCase, Leave>>
{
};

TEST_P(SheetRefusalCursor, StaysOnTheRefusedCell)
{
    const auto &[c, leave] = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    c.fill(boring());
    showCurrentBoring();
    form->BoringPages->setCurrentWidget(grid == form->TestSheet ? form->TestTab : form->GeneralTab);
    const int row = c.row(*form);
    ASSERT_GE(row, grid->fixedRows());
    const QByteArray before = savedSurvey(*form);
    const QString shown = grid->cellText(row, c.column);
    const int rows = grid->rowCount();
    QLineEdit *line = SheetGestureTyping::typeInto(grid, row, c.column, QString::fromUtf8(c.typed));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->text(), QString::fromUtf8(c.typed)) << "the editor did not take the text";
    // Another row of the sheet, for the mouse.
    const int other = row == grid->fixedRows() ? row + 1 : row - 1;
    const QPoint at = grid->mapTo(form.get(), cellPoint(grid, other, c.column));
    switch (leave) {
    case Leave::Tab: QTest::keyClick(line, Qt::Key_Tab); break;
    case Leave::Return: QTest::keyClick(line, Qt::Key_Return); break;
    case Leave::Click: QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at); break;
    case Leave::DoubleClick: QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at); break;
    case Leave::RightClick:
        QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, at);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup over the message";
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, at);
        break;
    }
    // The message comes once the edit is over.
    QApplication::processEvents();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(grid->currentColumn(), c.column);
    EXPECT_EQ(grid->selectedCells(), QRect(c.column, row, 1, 1));
    EXPECT_EQ(grid->cellText(row, c.column), shown);
    EXPECT_EQ(grid->rowCount(), rows);
    EXPECT_TRUE(savedSurvey(*form) == before) << "the saved survey changed";
}

std::string refusalCaseName(const ::testing::TestParamInfo<std::tuple<RefusedTextCase, Leave>> &info)
{
    static const char *const leaves[] = {"Tab", "Return", "Click", "DoubleClick", "RightClick"};
    return std::string(std::get<0>(info.param).name) + "_" + leaves[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRefusalCursor,
                         ::testing::Combine(::testing::ValuesIn(kRefusedTextCases),
                                            ::testing::Values(Leave::Tab, Leave::Return, Leave::Click,
                                                              Leave::DoubleClick, Leave::RightClick)),
                         refusalCaseName);

} // namespace
} // namespace grundora::test
