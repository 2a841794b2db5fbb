// Whole rows cut or copied in a record sheet take their records along to where they are pasted, in the same boring
// or another, with every field the sheet does not show; text from elsewhere, or a part of a row, edits the rows it
// lands on as typing does. Every record sheet alike; what is stored is compared field by field.

#include "sheetfixture.h"
#include "sheetrecordbuilders.h"
#include "sheetrecordmodel.h"
#include "sheetsurvey.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>
#include <vector>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

// A layer as a file states it: a symbol and codes its name would not give.
zandrel::TRockSoil statedLayer(const char *depth, const char *name, const char *symbol, std::int32_t rock)
{
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(QString::fromLatin1(depth));
    layer.name = QString::fromUtf8(name);
    layer.symbol = QString::fromUtf8(symbol);
    TRockClassSet &set = layer.AddRockClassSet();
    set.kind = TRockClassSet::Mixed;
    set.At(0).rock.value = rock;
    layer.codesFromName = false;
    return layer;
}

// A reading as a file gives it, with its drilling state, and its display box as given.
TPoreWaterLevel stateReading(const char *date, const char *level, const char *state, bool draw)
{
    TPoreWaterLevel reading = fileReading(QString::fromLatin1(date), QString::fromLatin1(level));
    reading.drillingStateCode = 2;
    reading.drillingState = QString::fromUtf8(state);
    reading.draw = draw;
    return reading;
}

// A test as a file gives it, with a method text of its own the sheet does not show.
zandrel::TPermeability methodTest(const char *top, const char *bottom, const char *coefficient, const char *method)
{
    zandrel::TPermeability test = filePermeability(QString::fromLatin1(top), QString::fromLatin1(bottom),
                                                   QString::fromLatin1(coefficient));
    test.method = QString::fromUtf8(method);
    return test;
}

// A sheet's list made of two records of a case (picks: their indices, in list order), and every field of the list.
struct SheetRecords
{
    std::function<void(TBoringLogData &, const std::vector<int> &)> put;
    std::function<QString(const TBoringLogData &)> fields;
};

template <typename Record>
SheetRecords sheetRecords(std::vector<Record> TBoringLogData::*list, std::vector<Record> records)
{
    return {[list, records](TBoringLogData &data, const std::vector<int> &picks) {
                (data.*list).clear();
                for (int pick : picks)
                    (data.*list).push_back(records[std::size_t(pick)]);
            },
            [list](const TBoringLogData &data) {
                TBoring alone;
                alone.log.data.*list = data.*list;
                return modelRecordsText(alone);
            }};
}

// The first record of each case has fields its sheet does not show and sorts before the second.
struct ClipboardCase
{
    const char *name;
    DataGrid *Form::*sheet;
    SheetRecords records;
};

const ClipboardCase kClipboardCases[] = {
    {"layers", &Form::SoilSheet,
     sheetRecords(&TBoringLogData::rockSoils,
                  std::vector{statedLayer("1", "粘土", "C", 4242), statedLayer("5", "砂", "S", 4343)})},
    {"spt", &Form::SptSheet,
     sheetRecords(&TBoringLogData::spts, std::vector{intervalSpt("1.15", 3, 4, 5), intervalSpt("2.15", 6, 7, 8)})},
    {"water_levels", &Form::WaterLevelSheet,
     sheetRecords(&TBoringLogData::poreWaterLevels, std::vector{stateReading("2018-03-03", "1.5", "作業中", false),
                                                                stateReading("2018-03-04", "1.7", "作業後", true)})},
    {"permeability", &Form::SitePermeabilitySheet,
     sheetRecords(&TBoringLogData::permeabilities,
                  std::vector{methodTest("1", "2", "1.5E-05", "定水位法 (現場の記述)"),
                              methodTest("3", "4", "2.5E-05", "変水位法 (現場の記述)")})},
};

void PrintTo(const ClipboardCase &c, std::ostream *out)
{
    *out << c.name;
}

class SheetClipboardRows : public SheetTest, public ::testing::WithParamInterface<ClipboardCase>
{
protected:
    DataGrid *grid() const { return form.get()->*GetParam().sheet; }
    TBoringLogData &dataOf(int boring) const { return form->settingData.data.borings[std::size_t(boring)]->log.data; }
    // Every field of the sheet's list in a boring, and what it would be made of the case's records.
    QString stored(int boring = 0) const { return GetParam().records.fields(dataOf(boring)); }
    QString expected(const std::vector<int> &picks) const
    {
        TBoringLogData data;
        GetParam().records.put(data, picks);
        return GetParam().records.fields(data);
    }
    // The first boring shown with the case's two records.
    void showBoth() const
    {
        GetParam().records.put(boring().log.data, {0, 1});
        showCurrentBoring();
    }
    // The whole row selected, as a click on its header selects it, and the command run on it.
    void onRow(int row, QAction *command) const
    {
        focusCells(grid(), QRect(grid()->fixedCols(), row, grid()->columnCount() - grid()->fixedCols(), 1));
        command->trigger();
    }
};

TEST_P(SheetClipboardRows, ACutRowPastedBackIntoItsRowKeepsEveryField)
{
    showBoth();
    onRow(1, form->aCut1);
    EXPECT_EQ(stored(), expected({1}));
    onRow(1, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 1}));
    switchAwayAndBack();
    EXPECT_EQ(stored(), expected({0, 1})) << "stored again";
}

// Into an empty row below the records: the record moves there (and into its place in the list) whole; each undo
// gives back its moment exactly, and the record pasted again after the undo is whole again.
TEST_P(SheetClipboardRows, ACutRowPastedIntoAnEmptyRowMovesItsRecord)
{
    showBoth();
    onRow(1, form->aCut1);
    onRow(4, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 1}));
    form->aUndo1->trigger();
    EXPECT_EQ(stored(), expected({1})) << "undo of the paste";
    onRow(4, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 1})) << "pasted again";
    form->aUndo1->trigger();
    form->aUndo1->trigger();
    EXPECT_EQ(stored(), expected({0, 1})) << "undo of the cut";
    switchAwayAndBack();
    EXPECT_EQ(stored(), expected({0, 1})) << "stored again";
}

TEST_P(SheetClipboardRows, ACopiedRowPastedIntoAnEmptyRowIsATrueCopy)
{
    showBoth();
    onRow(1, form->aCopy1);
    onRow(4, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 0, 1}));
    form->aUndo1->trigger();
    EXPECT_EQ(stored(), expected({0, 1})) << "undo";
}

// Pasted over a row of another record, the row holds a copy of the source record in place of its own, also where
// their texts would be alike.
TEST_P(SheetClipboardRows, ACopiedRowPastedOverAnotherRowTakesItsPlace)
{
    showBoth();
    onRow(1, form->aCopy1);
    onRow(2, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 0}));
    form->aUndo1->trigger();
    EXPECT_EQ(stored(), expected({0, 1})) << "undo";
}

TEST_P(SheetClipboardRows, RowsCutAndCopiedGoToAnotherBoring)
{
    showBoth();
    onRow(1, form->aCut1);
    form->SelectBoringTab(1);
    onRow(1, form->aPaste1);
    EXPECT_EQ(stored(1), expected({0}));
    form->SelectBoringTab(0);
    EXPECT_EQ(stored(0), expected({1}));
    onRow(1, form->aCopy1);
    form->SelectBoringTab(1);
    onRow(2, form->aPaste1);
    EXPECT_EQ(stored(1), expected({0, 1}));
    form->aUndo1->trigger();
    EXPECT_EQ(stored(1), expected({0})) << "undo";
    form->SelectBoringTab(0);
    EXPECT_EQ(stored(0), expected({1}));
}

// The clipboard's text replaced by another program, even by the same text: it is text from elsewhere, which makes a
// new record in an empty row and leaves a record's hidden fields where it lands.
TEST_P(SheetClipboardRows, TextFromElsewhereCarriesNoRecord)
{
    showBoth();
    onRow(2, form->aCopy1);
    QApplication::clipboard()->setText(QApplication::clipboard()->text());
    onRow(2, form->aPaste1);
    EXPECT_EQ(stored(), expected({0, 1})) << "pasted over the row it came from";
    onRow(1, form->aCut1);
    QApplication::clipboard()->setText(QApplication::clipboard()->text());
    onRow(1, form->aPaste1);
    EXPECT_NE(stored(), expected({0, 1})) << "a new record of the text alone";
}

// The captions of the header row are no values: a copy of the whole sheet (a click on a cell, then Ctrl+A) takes
// the rows alone, which pasted back are the records as they were; the header row copied from elsewhere and pasted
// into an empty row puts no caption into a record.
TEST_P(SheetClipboardRows, CaptionsNeverBecomeValues)
{
    QStringList captions;
    for (int column = grid()->fixedCols(); column < grid()->columnCount(); ++column)
        captions << grid()->cellText(0, column);
    showBoth();
    focusCells(grid(), QRect(grid()->fixedCols(), 1, 1, 1));
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    form->aCopy1->trigger();
    const QString copied = QApplication::clipboard()->text();
    for (const QString &caption : captions)
        EXPECT_FALSE(copied.contains(caption)) << caption.toStdString();
    form->aPaste1->trigger();
    EXPECT_EQ(stored(), expected({0, 1})) << "the whole sheet pasted back";

    QApplication::clipboard()->setText(captions.join(QLatin1Char('\t')));
    focusCells(grid(), QRect(grid()->fixedCols(), 4, 1, 1));
    form->aPaste1->trigger();
    switchAwayAndBack();
    // A value, not an element of the dump named alike.
    for (const QString &caption : captions)
        EXPECT_FALSE(stored().contains(QLatin1Char('>') + caption + QLatin1Char('<'))) << caption.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetClipboardRows, ::testing::ValuesIn(kClipboardCases),
                         [](const ::testing::TestParamInfo<ClipboardCase> &info) { return info.param.name; });

// Fields a layer keeps through the clipboard, told by name.
class LayerClipboard : public SheetTest
{
protected:
    DataGrid *sheet() const { return form->SoilSheet; }
    void selectRows(int row, int count) const { focusCells(sheet(), QRect(1, row, 2, count)); }
};

TEST_F(LayerClipboard, ACutLayerKeepsItsSymbolAndStatedCodes)
{
    showLayers({statedLayer("1", "粘土", "C", 4242), statedLayer("5", "砂", "S", 4343)});
    selectRows(1, 1);
    form->aCut1->trigger();
    selectRows(3, 1);
    form->aPaste1->trigger();
    ASSERT_EQ(layers().size(), 2U);
    EXPECT_EQ(layers()[0].name, QStringLiteral("粘土"));
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("C"));
    EXPECT_FALSE(layers()[0].codesFromName);
    EXPECT_EQ(firstSetCodes(layers()[0]), firstSetCodes(statedLayer("1", "粘土", "C", 4242)));
    EXPECT_NE(firstSetCodes(layers()[0]), codesTheNameGives(QStringLiteral("粘土")));
}

// One copied row pasted over three selected rows fills each with a copy; two copied rows pasted at a cell of the
// second column, or one cell of a row, edit what they land on as typing does: the layers keep their symbols and
// codes, and a new name gives new codes only where the name gave them.
TEST_F(LayerClipboard, RepeatedAndPartialPastes)
{
    const auto clay = statedLayer("1", "粘土", "C", 4242);
    const auto sand = statedLayer("5", "砂", "S", 4343);
    showLayers({clay, sand});
    selectRows(1, 1);
    form->aCopy1->trigger();
    selectRows(3, 3);
    form->aPaste1->trigger();
    ASSERT_EQ(layers().size(), 5U);
    for (std::size_t i : {1U, 2U, 3U}) {
        EXPECT_EQ(layers()[i].symbol, QStringLiteral("C")) << i;
        EXPECT_EQ(firstSetCodes(layers()[i]), firstSetCodes(clay)) << i;
    }

    showLayers({clay, sand});
    focusCells(sheet(), QRect(2, 2, 1, 1));
    form->aCopy1->trigger();
    focusCells(sheet(), QRect(2, 1, 1, 1));
    form->aPaste1->trigger();
    ASSERT_EQ(layers().size(), 2U);
    EXPECT_EQ(layers()[0].depth.ToString(), QStringLiteral("1.00"));
    EXPECT_EQ(layers()[0].name, QStringLiteral("砂"));
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("C"));
    EXPECT_EQ(firstSetCodes(layers()[0]), firstSetCodes(clay)) << "stated codes stay";

    showLayers({clay, sand});
    selectRows(1, 2);
    form->aCopy1->trigger();
    focusCells(sheet(), QRect(2, 1, 1, 1));
    form->aPaste1->trigger();
    ASSERT_EQ(layers().size(), 2U);
    EXPECT_EQ(layers()[0].name, QStringLiteral("1.00"));
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("C"));
    EXPECT_EQ(layers()[1].name, QStringLiteral("5.00"));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
}

} // namespace
} // namespace grundora::test
