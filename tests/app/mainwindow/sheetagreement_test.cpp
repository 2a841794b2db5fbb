// What a record sheet shows after Delete, Cut or a paste is what the boring holds and a saved survey gives back:
// cells emptied over a column leave each row its record, and a whole row pasted with its record shows that record
// as a load shows it, in the unit and date form the sheet uses at the paste. Every key and click goes through the
// main window; the records are compared field by field, and undo gives back what was.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"
#include "sheetrecordfields.h"
#include "sheetrecordmodel.h"

#include "classification/analyzerocksoilname.h"
#include "boringdata/sortrecords.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "platform/widgets/datagrid.h"

#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

// A layer whose name gave its codes, with a symbol the name does not give.
zandrel::TRockSoil namedLayer(const char *depth, const char *name, const char *symbol)
{
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(QString::fromLatin1(depth));
    layer.name = QString::fromUtf8(name);
    layer.symbol = QString::fromUtf8(symbol);
    EXPECT_TRUE(analyseName(layer));
    return layer;
}

// A layer whose code a file states.
zandrel::TRockSoil codedLayer(const char *depth, const char *name, const char *symbol, std::int32_t rock)
{
    zandrel::TRockSoil layer = namedLayer(depth, name, symbol);
    layer.rockClassSets.front().At(0).rock.value = rock;
    layer.codesFromName = false;
    return layer;
}

TPoreWaterLevel keptStateReading(const char *date, const char *level, std::int32_t kind)
{
    TPoreWaterLevel reading;
    reading.date = QString::fromLatin1(date);
    reading.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    reading.levelKindCode = zandrel::TInt(kind);
    reading.drillingStateCode = 2;
    reading.drillingState = QStringLiteral("作業中");
    return reading;
}

zandrel::TPermeability coefficientTest(const char *top, const char *bottom, const char *coefficient)
{
    zandrel::TPermeability test = methodPermeability(top, bottom, "定水位法");
    test.coefficient.SetText(QString::fromLatin1(coefficient));
    return test;
}

// A record sheet with records in the order it shows them from its first row, and the model's statement of what a
// text typed into a column makes of one.
struct SheetCase
{
    const char *name;
    DataGrid *Form::*sheet;
    int columns; // the text columns, from 1
    std::function<void(TBoringLogData &, const std::vector<std::size_t> &picks)> fill;
    std::function<bool(TBoringLogData &, std::size_t record, int column, const QString &text, bool centimetre)> type;
    std::size_t count;
    // Puts the sheet's list of a boring into the order its files keep.
    std::function<void(TBoringLogData &)> sort;
    // The column of the key the records are kept in order by.
    int keyColumn;
};

template <class Record>
SheetCase sheetCase(const char *name, DataGrid *Form::*sheet, int columns, std::vector<Record> TBoringLogData::*list,
                    std::vector<Record> records, std::function<bool(Record &, int, const QString &, bool)> set,
                    int keyColumn = 1)
{
    return {name, sheet, columns,
            [list, records](TBoringLogData &data, const std::vector<std::size_t> &picks) {
                (data.*list).clear();
                for (std::size_t pick : picks)
                    (data.*list).push_back(records[pick]);
            },
            [list, set](TBoringLogData &data, std::size_t record, int column, const QString &text, bool centimetre) {
                return set((data.*list)[record], column, text, centimetre);
            },
            records.size(), [list](TBoringLogData &data) { SortRecords(data.*list); }, keyColumn};
}

const SheetCase kSheetCases[] = {
    sheetCase<zandrel::TRockSoil>(
        "soil", &Form::SoilSheet, 2, &TBoringLogData::rockSoils,
        {codedLayer("1", "粘土", "C", 4242), namedLayer("5", "砂", "S"), namedLayer("5", "礫", "G"),
         namedLayer("9", "シルト", "M")},
        [](zandrel::TRockSoil &layer, int column, const QString &text, bool) { return setLayer(layer, column, text); }),
    sheetCase<TPoreWaterLevel>(
        "water", &Form::WaterLevelSheet, 3, &TBoringLogData::poreWaterLevels,
        {keptStateReading("2017-07-27", "1.5", 10), keptStateReading("2018-01-01", "2.25", 20),
         keptStateReading("2019-03-04", "3", 13)},
        [](TPoreWaterLevel &reading, int column, const QString &text, bool) {
            return setReading(reading, column, text);
        }),
    sheetCase<zandrel::TPermeability>(
        "permeability", &Form::SitePermeabilitySheet, 4, &TBoringLogData::permeabilities,
        {coefficientTest("1", "2", "1.5E-05"), coefficientTest("3", "4", "2.5E-06")}, setPermeability, 2),
    sheetCase<zandrel::TSPT>("spt", &Form::SptSheet, 3, &TBoringLogData::spts,
                             {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b"),
                              intervalSpt("3.15", 9, 9, 9, "c")},
                             [](zandrel::TSPT &test, int column, const QString &text, bool) {
                                 return setSpt(test, column, text);
                             }),
};

std::vector<std::size_t> allOf(const SheetCase &c)
{
    std::vector<std::size_t> picks(c.count);
    for (std::size_t i = 0; i < c.count; ++i)
        picks[i] = i;
    return picks;
}

// The sheets' fixture, everything sent through the main window.
class SheetAgreement : public SheetTest
{
protected:
    QWindow *window() const { return form->windowHandle(); }
    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window(), pressed, modifiers);
    }

    // The rows holding text, each as its cells' texts and check boxes.
    static QStringList shownRows(const DataGrid &grid)
    {
        QStringList rows;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
            QString shown;
            bool text = false;
            for (int column = grid.fixedCols(); column < grid.columnCount(); ++column) {
                const QString cell = grid.cellText(row, column);
                shown += cell + QLatin1Char('|');
                text = text || !grid.cellText(row, column).isEmpty();
                if (grid.hasCheckBox(row, column))
                    shown += grid.isChecked(row, column) ? QStringLiteral("[x]") : QStringLiteral("[ ]");
            }
            if (text)
                rows << shown;
        }
        return rows;
    }

    // The boring's records are what was expected, field by field, and the survey saved now gives them back.
    void expectStored(const TBoring &expected)
    {
        EXPECT_EQ(modelRecordsText(boring()), modelRecordsText(expected));
        ASSERT_TRUE(form->settingData.SaveToEntries(savedXml, savedJson));
        TGrundoraSettingData reopened;
        ASSERT_TRUE(reopened.LoadFromEntries(savedXml, savedJson, QStringLiteral("agreement.gdx")));
        ASSERT_GT(reopened.data.borings.size(), std::size_t(form->currentBoringIndex));
        EXPECT_EQ(modelRecordsText(*reopened.data.borings[std::size_t(form->currentBoringIndex)]),
                  modelRecordsText(boring()))
            << "the saved survey";
    }

    // The survey saved by expectStored opened in the window: the sheet shows the rows it showed then.
    void expectOpenedShows(DataGrid &grid, const QStringList &shown)
    {
        const int index = form->currentBoringIndex;
        ASSERT_TRUE(form->settingData.LoadFromEntries(savedXml, savedJson, QStringLiteral("agreement.gdx")));
        form->ShowBoring(index);
        EXPECT_EQ(shownRows(grid), shown) << "the saved survey opened";
    }

    QByteArray savedXml;
    QByteArray savedJson;
};

// Every column of every record sheet emptied over all its records, by Delete or Cut.
struct EmptiedColumn
{
    const SheetCase *sheet;
    int column;
    bool cut;
};

std::vector<EmptiedColumn> emptiedColumns()
{
    std::vector<EmptiedColumn> cases;
    for (const SheetCase &sheet : kSheetCases) {
        for (int column = 1; column <= sheet.columns; ++column) {
            cases.push_back({&sheet, column, false});
            cases.push_back({&sheet, column, true});
        }
    }
    return cases;
}

class SheetEmptiedColumn : public SheetAgreement, public ::testing::WithParamInterface<EmptiedColumn>
{
};

// A drag over the column's cells, then Delete or Ctrl+X: every row keeps its record with the field emptied (a
// layer without its name included: the sheet still shows its depth), the saved survey holds what the sheet shows,
// and undo gives back every field.
TEST_P(SheetEmptiedColumn, EveryRowShownKeepsItsRecord)
{
    const SheetCase &c = *GetParam().sheet;
    const int column = GetParam().column;
    DataGrid &grid = *((*form).*c.sheet);
    const bool centimetre = form->PermeabilityInCentimetres();
    c.fill(boring().log.data, allOf(c));
    showCurrentBoring();
    TBoring before;
    Form::CopyBoring(before, boring());
    TBoring expected;
    Form::CopyBoring(expected, boring());
    for (std::size_t i = 0; i < c.count; ++i)
        ASSERT_TRUE(c.type(expected.log.data, i, column, QString(), centimetre));
    const QStringList shownBefore = shownRows(grid);
    const int last = int(c.count);

    showRows(grid, 1, last);
    ASSERT_EQ(dragAtWindow(grid, 1, column, last, column), last);
    ASSERT_EQ(grid.selectedCells(), QRect(column, 1, 1, last));
    if (GetParam().cut)
        key(Qt::Key_X, Qt::ControlModifier);
    else
        key(Qt::Key_Delete);
    for (int row = 1; row <= last; ++row)
        EXPECT_EQ(grid.cellText(row, column), QString()) << "row " << row;
    const QStringList shown = shownRows(grid);
    EXPECT_EQ(shown.size(), last) << "a row emptied whole";
    expectStored(expected);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(modelRecordsText(boring()), modelRecordsText(before)) << "undo";
    EXPECT_EQ(shownRows(grid), shownBefore) << "undo";

    expectOpenedShows(grid, shown);
}

std::string emptiedColumnName(const ::testing::TestParamInfo<EmptiedColumn> &info)
{
    return std::string(info.param.sheet->name) + "_column" + std::to_string(info.param.column)
           + (info.param.cut ? "_Cut" : "_Delete");
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetEmptiedColumn, ::testing::ValuesIn(emptiedColumns()),
                         emptiedColumnName);

// The key of the last record (a layer's depth, a reading's date, a test's bottom or start) emptied by Delete or
// Cut: the record goes first in the boring, as its files keep it, and its row first in the sheet at once, the
// current cell with it, as a load and the survey saved and opened again show it; undo gives back what was.
class SheetEmptiedKey : public SheetAgreement, public ::testing::WithParamInterface<std::tuple<SheetCase, bool>>
{
};

TEST_P(SheetEmptiedKey, TheRecordShowsFirstAtOnce)
{
    const SheetCase &c = std::get<0>(GetParam());
    const bool cut = std::get<1>(GetParam());
    DataGrid &grid = *((*form).*c.sheet);
    const bool centimetre = form->PermeabilityInCentimetres();
    c.fill(boring().log.data, allOf(c));
    showCurrentBoring();
    TBoring before;
    Form::CopyBoring(before, boring());
    const QStringList shownBefore = shownRows(grid);
    TBoring expected;
    Form::CopyBoring(expected, boring());
    const int last = int(c.count);
    ASSERT_TRUE(c.type(expected.log.data, c.count - 1, c.keyColumn, QString(), centimetre));
    c.sort(expected.log.data);

    showRows(grid, last, last);
    ASSERT_EQ(dragAtWindow(grid, last, c.keyColumn, last, c.keyColumn), last);
    key(cut ? Qt::Key_X : Qt::Key_Delete, cut ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(grid.cellText(1, c.keyColumn), QString()) << "the row without its key comes first";
    EXPECT_EQ(grid.currentRow(), 1) << "the current cell goes with its row";
    const QStringList shown = shownRows(grid);
    expectStored(expected);
    showCurrentBoring();
    EXPECT_EQ(shownRows(grid), shown) << "a load";
    expectOpenedShows(grid, shown);

    c.fill(boring().log.data, allOf(c));
    showCurrentBoring();
    showRows(grid, last, last);
    ASSERT_EQ(dragAtWindow(grid, last, c.keyColumn, last, c.keyColumn), last);
    key(cut ? Qt::Key_X : Qt::Key_Delete, cut ? Qt::ControlModifier : Qt::NoModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(modelRecordsText(boring()), modelRecordsText(before)) << "undo";
    EXPECT_EQ(shownRows(grid), shownBefore) << "undo";
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetEmptiedKey,
                         ::testing::Combine(::testing::ValuesIn(kSheetCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SheetCase, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_Cut" : "_Delete");
                         });

// Four layers with their symbols and a stated code, two of them at one depth, their names deleted.
TEST_F(SheetAgreement, LayersWhoseNamesAreDeletedStayWithTheirSymbolsAndStatedCodes)
{
    const SheetCase &soil = kSheetCases[0];
    soil.fill(boring().log.data, allOf(soil));
    showCurrentBoring();
    DataGrid &grid = *form->SoilSheet;
    showRows(grid, 1, 4);
    ASSERT_EQ(dragAtWindow(grid, 1, 2, 4, 2), 4);
    key(Qt::Key_Delete);
    EXPECT_EQ(columnTexts(&grid, 1).mid(0, 4), QStringList({"1.00", "5.00", "5.00", "9.00"}));
    ASSERT_EQ(layers().size(), 4U);
    const QStringList symbols{"C", "S", "G", "M"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(layers()[i].name, QString()) << i;
        EXPECT_EQ(layers()[i].symbol, symbols[qsizetype(i)]) << i;
    }
    EXPECT_EQ(firstSetCodes(layers()[0]), firstSetCodes(codedLayer("1", "粘土", "C", 4242))) << "a stated code stays";
    EXPECT_FALSE(layers()[0].codesFromName);
    EXPECT_TRUE(layers()[1].rockClassSets.empty()) << "codes the name gave go with it";
    EXPECT_TRUE(layers()[1].codesFromName);

    // A name typed again gives its codes anew.
    editCell(&grid, 2, 2, QStringLiteral("砂"));
    EXPECT_EQ(firstSetCodes(layers()[1]), codesTheNameGives(QStringLiteral("砂")));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
}

// A whole row copied, the sheet's unit of the coefficient and its date form changed (as the settings do, or
// another survey opened), the row pasted into an empty row: it stands for a copy of its record and shows it as the
// load does now, as its source row does, so that no store reads the copy's old texts as typed.
class SheetCarriedRow : public SheetAgreement, public ::testing::WithParamInterface<SheetCase>
{
};

TEST_P(SheetCarriedRow, APastedRowShowsItsRecordAsALoadShowsIt)
{
    const SheetCase &c = GetParam();
    DataGrid &grid = *((*form).*c.sheet);
    form->settingData.chart.permeability_unit.value = PermeabilityMeter;
    form->settingData.chart.gengo.value = false;
    c.fill(boring().log.data, {0, 1});
    showCurrentBoring();
    TBoring before;
    Form::CopyBoring(before, boring());
    ASSERT_TRUE(selectRowsByHeaders(grid, 1, 1));
    key(Qt::Key_C, Qt::ControlModifier);

    form->StoreBoring();
    form->settingData.chart.permeability_unit.value = PermeabilityCentimeter;
    form->settingData.chart.gengo.value = true;
    showCurrentBoring();
    const QStringList shownBefore = shownRows(grid);
    ASSERT_TRUE(selectRowsByHeaders(grid, 5, 1));
    key(Qt::Key_V, Qt::ControlModifier);

    // The copy goes beside its source in the list and in the sheet.
    TBoring expected;
    Form::CopyBoring(expected, boring());
    c.fill(expected.log.data, {0, 0, 1});
    expectStored(expected);
    const QStringList shown = shownRows(grid);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], shown[0]) << "the copy shows what its source shows";

    // Stored once more, the copy stays what it was.
    form->StoreBoring();
    EXPECT_EQ(modelRecordsText(boring()), modelRecordsText(expected)) << "stored again";

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(modelRecordsText(boring()), modelRecordsText(before)) << "undo";
    EXPECT_EQ(shownRows(grid), shownBefore) << "undo";

    expectOpenedShows(grid, shown);
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetCarriedRow, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase> &info) { return info.param.name; });

} // namespace
} // namespace grundora::test

