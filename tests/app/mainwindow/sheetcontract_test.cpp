// The editing contract the record sheets share, worked through the soil layer sheet.

#include "sheetfixture.h"

#include "app/sheets/sheetcontract.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <optional>

namespace grundora::test {
namespace {

using zandrel::TRockSoil;

TRockSoil layer(const QString &depth, const QString &name)
{
    TRockSoil made;
    made.depth = zandrel::TDepth(depth);
    made.name = name;
    return made;
}

// The lines of tab-separated clipboard text, whatever line ends it uses.
QStringList clipboardLines()
{
    return QApplication::clipboard()->text().remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
}

QStringList layerNames(const TBoring &boring)
{
    QStringList names;
    for (const TRockSoil &each : boring.log.data.rockSoils)
        names << each.name;
    return names;
}

// The contract is worked through the soil layer sheet.
class SheetContractTest : public SheetTest
{
protected:
    platform::DataGrid *sheet() const { return form->SoilSheet; }
};

TEST_F(SheetContractTest, LoadShowsAtLeastNineRowsAndEveryRecordInOrder)
{
    for (const int count : {0, 3, 9, 10, 12}) {
        std::vector<TRockSoil> layers;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("層%1").arg(i);
            layers.push_back(layer(QString::number(i + 1), names.back()));
        }
        showLayers(layers);
        const int rows = std::max(count, 9);
        ASSERT_EQ(sheet()->rowCount(), rows + 1) << count;
        while (names.size() < rows)
            names << QString();
        EXPECT_EQ(columnTexts(sheet(), 2), names) << count;
    }
}

TEST_F(SheetContractTest, LoadEmptiesRowsOfTheBoringShownBefore)
{
    showLayers({layer("1", "砂"), layer("2", "礫")});
    showLayers({});
    EXPECT_EQ(columnTexts(sheet(), 2), QStringList(9, QString()));
    EXPECT_EQ(columnTexts(sheet(), 1), QStringList(9, QString()));
}

TEST_F(SheetContractTest, StoreSkipsEmptyRowsAndTheNextLoadPacksTheRecords)
{
    sheet()->setCellText(1, 1, QStringLiteral("1.00"));
    sheet()->setCellText(1, 2, QStringLiteral("砂"));
    sheet()->setCellText(3, 1, QStringLiteral("2.00"));
    sheet()->setCellText(3, 2, QStringLiteral("粘土"));
    ASSERT_TRUE(form->StoreSoilSheet());
    EXPECT_EQ(layerNames(boring()), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土")}));
    switchAwayAndBack();
    EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 3), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土"), QString()}));
}

TEST_F(SheetContractTest, StoreWithoutABoringChangesNothing)
{
    form->currentBoring = nullptr;
    EXPECT_FALSE(form->StoreSoilSheet());
}

TEST_F(SheetContractTest, AcceptedEditIsOneStepStoredAtOnceAndRefusedEditIsNeither)
{
    editCell(sheet(), 1, 2, QStringLiteral("砂"));
    editCell(sheet(), 1, 1, QStringLiteral("3.5"));
    EXPECT_EQ(undoSteps(sheet()), 2);
    ASSERT_EQ(boring().log.data.rockSoils.size(), 1u);
    EXPECT_EQ(boring().log.data.rockSoils[0].depth.ToString(), QStringLiteral("3.50"));

    editCell(sheet(), 1, 1, QStringLiteral("abc"));
    EXPECT_EQ(undoSteps(sheet()), 2);
    EXPECT_EQ(boring().log.data.rockSoils[0].depth.ToString(), QStringLiteral("3.50"));
}

// The records come back with the cells at once, as they were, not as a later store would make them of the cells,
// so that an open preview and a save show what the sheet shows.
TEST_F(SheetContractTest, UndoRestoresTheGridAndItsRecords)
{
    showLayers({layer("1", "砂")});
    layers()[0].symbol = QStringLiteral("S");
    showCurrentBoring();
    editCell(sheet(), 1, 2, QStringLiteral("粘土"));
    ASSERT_EQ(layerNames(boring()), QStringList{QStringLiteral("粘土")});
    sheet()->setFocus();
    QTest::keyClick(sheet(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet()->cellText(1, 2), QStringLiteral("砂"));
    EXPECT_EQ(layerNames(boring()), QStringList{QStringLiteral("砂")});
    // Saving stores every sheet first.
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_EQ(layerNames(boring()), QStringList{QStringLiteral("砂")});
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("S"));
}

TEST_F(SheetContractTest, TypedPasteIsOneStepUndoneByOneTypedUndo)
{
    // The menu's key and the platform's other paste keys, which the grid would take without a step.
    for (const QKeySequence &paste : QKeySequence::keyBindings(QKeySequence::Paste)) {
        QApplication::clipboard()->setText(QStringLiteral("1.00\t砂\n2.00\t粘土\n"));
        focusCells(sheet(), QRect(1, 1, 1, 1));
        QTest::keySequence(sheet(), paste);
        EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 2), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土")}))
            << paste.toString().toStdString();
        EXPECT_EQ(undoSteps(sheet()), 1) << paste.toString().toStdString();
        // The paste reaches the boring at once, and so does its undo.
        EXPECT_EQ(layerNames(boring()), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土")}));
        QTest::keyClick(sheet(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(columnTexts(sheet(), 2), QStringList(9, QString())) << paste.toString().toStdString();
        EXPECT_TRUE(boring().log.data.rockSoils.empty());
        showCurrentBoring();
    }
}

TEST_F(SheetContractTest, TypedCutAndDeleteEmptyTheRangeAsOneStepEach)
{
    showLayers({layer("1", "砂"), layer("2", "礫"), layer("3", "粘土")});
    focusCells(sheet(), QRect(1, 1, 2, 2));
    QTest::keyClick(sheet(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(undoSteps(sheet()), 1);
    EXPECT_EQ(clipboardLines(), (QStringList{QStringLiteral("1.00\t砂"), QStringLiteral("2.00\t礫")}));
    focusCells(sheet(), QRect(1, 3, 2, 1));
    QTest::keyClick(sheet(), Qt::Key_Delete);
    EXPECT_EQ(undoSteps(sheet()), 2);
    EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 3), QStringList(3, QString()));
    // The boring follows each command at once.
    EXPECT_TRUE(boring().log.data.rockSoils.empty());
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_TRUE(boring().log.data.rockSoils.empty());
}

TEST_F(SheetContractTest, CopyTakesTheEditorsSelectionOrTheRangeInEveryFormat)
{
    showLayers({layer("1", "砂"), layer("2", "礫")});
    focusCells(sheet(), QRect(1, 1, 2, 2));
    QTest::keyClick(sheet(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    EXPECT_EQ(clipboardLines(), (QStringList{QStringLiteral("1.00\t砂"), QStringLiteral("2.00\t礫")}));
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("text/csv")));
    EXPECT_EQ(undoSteps(sheet()), 0);

    sheet()->setCurrentCell(2, 2);
    sheet()->edit(sheet()->model()->index(2, 2));
    auto *line = qobject_cast<QLineEdit *>(sheet()->inplaceEditor());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->setText(QStringLiteral("砂礫"));
    line->setSelection(1, 1);
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("礫"));
    EXPECT_EQ(undoSteps(sheet()), 0);
}

TEST_F(SheetContractTest, DownOnTheLastRowAppendsARowThatUndoTakesAway)
{
    focusCells(sheet(), QRect(1, 9, 1, 1));
    QTest::keyClick(sheet(), Qt::Key_Down);
    EXPECT_EQ(sheet()->rowCount(), 11);
    EXPECT_EQ(undoSteps(sheet()), 1);
    QTest::keyClick(sheet(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet()->rowCount(), 10);
}

TEST_F(SheetContractTest, PopupOffersRowItemsOverTheFixedColumnAndCellItemsElsewhere)
{
    const struct {
        int row;
        int column;
        bool rowItems;
    } cases[] = {
        {2, 0, true},   // the fixed column: row zone
        {2, 1, false},  // a normal cell
        {0, 2, false},  // the header row: column selection is off in the record sheets
    };
    sheet()->setFocus();
    for (const auto &c : cases) {
        hoverSheet(sheet(), cellPoint(sheet(), c.row, c.column));
        for (QAction *item : {form->pmCut, form->pmCopy, form->pmPaste, form->pmDelete, form->pmUndo})
            EXPECT_EQ(item->isVisible(), !c.rowItems) << c.row << "," << c.column << " " << item->text().toStdString();
        EXPECT_EQ(form->pmInsertRow->isVisible(), c.rowItems) << c.row << "," << c.column;
        EXPECT_EQ(form->pmDeleteRow->isVisible(), c.rowItems) << c.row << "," << c.column;
        // Offered where shown: the record sheets use them.
        EXPECT_EQ(form->pmInsertRow->isEnabled(), c.rowItems) << c.row << "," << c.column;
        EXPECT_FALSE(form->pmInsertColumn->isVisible());
        EXPECT_FALSE(form->pmDeleteColumn->isVisible());
    }
    // Hiding the popup's cell items leaves the Edit menu's items alone.
    hoverSheet(sheet(), cellPoint(sheet(), 2, 0));
    EXPECT_TRUE(form->aCut1->isVisible());
    EXPECT_TRUE(form->aUndo1->isVisible());
}

TEST_F(SheetContractTest, InsertRowAddsEmptyRowsAboveWithoutStoring)
{
    showLayers({layer("1", "砂"), layer("2", "礫")});
    focusCells(sheet(), QRect(1, 2, 2, 2)); // whole rows 2 and 3
    form->aInsertRow->trigger();
    EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 4),
              (QStringList{QStringLiteral("砂"), QString(), QString(), QStringLiteral("礫")}));
    EXPECT_EQ(sheet()->rowCount(), 12);
    EXPECT_EQ(undoSteps(sheet()), 1);

    focusCells(sheet(), QRect(2, 1, 1, 1)); // one cell: one row
    form->aInsertRow->trigger();
    EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 2), (QStringList{QString(), QStringLiteral("砂")}));
    EXPECT_EQ(undoSteps(sheet()), 2);
}

TEST_F(SheetContractTest, DeleteRowStoresAtOnceAndDeletingEveryRowLeavesOne)
{
    showLayers({layer("1", "砂"), layer("2", "礫"), layer("3", "粘土")});
    focusCells(sheet(), QRect(1, 2, 2, 1));
    form->aDeleteRow->trigger();
    EXPECT_EQ(layerNames(boring()), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土")}));
    EXPECT_EQ(undoSteps(sheet()), 1);

    focusCells(sheet(), QRect(1, 1, 2, sheet()->rowCount() - 1));
    form->aDeleteRow->trigger();
    EXPECT_EQ(sheet()->rowCount(), 2);
    EXPECT_EQ(sheet()->cellText(1, 2), QString());
    EXPECT_TRUE(boring().log.data.rockSoils.empty());
}

TEST_F(SheetContractTest, RowCommandsLeaveOtherControlsAlone)
{
    showLayers({layer("1", "砂")});
    for (QWidget *focused : {static_cast<QWidget *>(form->BoringEdit), static_cast<QWidget *>(form->TestSheet)}) {
        focused->setFocus();
        const int testRows = form->TestSheet->rowCount();
        form->aInsertRow->trigger();
        form->aDeleteRow->trigger();
        EXPECT_EQ(form->TestSheet->rowCount(), testRows);
        EXPECT_EQ(sheet()->rowCount(), 10);
        EXPECT_EQ(layerNames(boring()), QStringList{QStringLiteral("砂")});
    }
}

TEST_F(SheetContractTest, SelectingACellKeepsItsTextForRefusingChecks)
{
    showLayers({layer("1", "砂"), layer("2", "礫")});
    focusCells(sheet(), QRect(2, 2, 1, 1));
    EXPECT_EQ(form->sheetByUndo.selectedCellText, QStringLiteral("礫"));
    sheet()->setCurrentCell(1, 1);
    EXPECT_EQ(form->sheetByUndo.selectedCellText, QStringLiteral("1.00"));
}

// The water-level sheet's new rows get ticked display boxes, and the step recorded for them holds the ticks, so
// undoing a later step does not untick them.
TEST_F(SheetContractTest, WaterLevelRowsInsertedOrAllDeletedAreTicked)
{
    platform::DataGrid *water = form->WaterLevelSheet;
    if (water->columnCount() < 5) {
        // Laid out by hand until the sheet lays itself out.
        water->setColumnCount(5);
        water->setRowCount(10);
        water->addCheckBoxColumn(sheetcontract::WaterLevelDrawColumn, true);
    }
    showCurrentBoring();
    focusCells(water, QRect(1, 2, water->columnCount() - 1, 2));
    form->aInsertRow->trigger();
    for (const int row : {2, 3})
        EXPECT_TRUE(water->isChecked(row, sheetcontract::WaterLevelDrawColumn)) << row;
    focusCells(water, QRect(1, 5, 1, 1));
    form->aDelete1->trigger();
    form->aUndo1->trigger();
    for (const int row : {2, 3})
        EXPECT_TRUE(water->isChecked(row, sheetcontract::WaterLevelDrawColumn)) << row;

    focusCells(water, QRect(1, 1, water->columnCount() - 1, water->rowCount() - 1));
    form->aDeleteRow->trigger();
    ASSERT_EQ(water->rowCount(), 2);
    EXPECT_TRUE(water->isChecked(1, sheetcontract::WaterLevelDrawColumn));
}

// A row gives the record it is marked with, whatever its key cell now says, updated and with its hidden field; an
// unmarked row gives a new record; a record marked on two rows goes to the first, the second is new; an empty row
// keeps a record only when it shows nothing; records no row stands for are left out.
TEST(SheetContract, StoreRuleTakesEachRowsOwnRecordUpdatedAndAdmitsTheRest)
{
    struct Item {
        QString key;
        QString value;
        QString hidden;
    };
    platform::DataGrid grid;
    sheetcontract::SetupRecordSheet(grid, {{QStringLiteral("key"), 40}, {QStringLiteral("value"), 40}}, 9);
    const std::vector<Item> current = {{"b", "old", "kept b"},  {"a", "old", "kept a1"}, {"a", "old", "kept a2"},
                                       {"gone", "", "dropped"}, {"", "", "blank"}};
    struct Row {
        QStringList cells;
        std::optional<std::size_t> record;
    };
    const Row rows[] = {{{"a", "1"}, 2}, {{}, std::nullopt}, {{"a", "2"}, 0},   {{"a", "3"}, 1},
                        {{"x", ""}, std::nullopt}, {{"", "4"}, std::nullopt}, {{"a", "5"}, 1}, {{}, 4}};
    for (int i = 0; i < 8; ++i) {
        for (int c = 0; c < rows[i].cells.size(); ++c)
            grid.setCellText(i + 1, c + 1, rows[i].cells[c]);
        sheetcontract::MarkRowRecord(grid, i + 1, rows[i].record);
    }
    sheetcontract::StoreRule<Item> rule;
    rule.read = [&](int row) { return Item{grid.cellText(row, 1), grid.cellText(row, 2), QString()}; };
    rule.update = [](int, const Item &fromRow, Item &kept) {
        kept.key = fromRow.key;
        kept.value = fromRow.value;
    };
    rule.admit = [](Item &fresh) { return !fresh.key.isEmpty(); };
    rule.showsNothing = [](const Item &item) { return item.key.isEmpty() && item.value.isEmpty(); };
    const std::vector<Item> stored = sheetcontract::StoreSheetRecords(grid, current, rule);
    QStringList got;
    for (const Item &item : stored)
        got << item.key + u'=' + item.value + u'/' + item.hidden;
    EXPECT_EQ(got, (QStringList{"a=1/kept a2", "a=2/kept b", "a=3/kept a1", "x=/", "a=5/", "=/blank"}));
    // Each row that gave a record is marked with its place in the list, the others with none.
    const std::optional<std::size_t> marks[] = {0, std::nullopt, 1, 2, 3, std::nullopt, 4, 5, std::nullopt};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sheetcontract::RowRecordIndex(grid, i + 1, stored.size()), marks[i]) << i;
}

TEST(SheetContract, LoadedRowCountIsAtLeastNine)
{
    const std::pair<std::size_t, int> cases[] = {{0, 10}, {9, 10}, {10, 11}, {250, 251}};
    for (const auto &[count, rows] : cases)
        EXPECT_EQ(sheetcontract::LoadedRowCount(1, count), rows) << count;
}

} // namespace
} // namespace grundora::test
