// The depth cells of the record sheets and the laboratory sample depths show the depth the boring holds, by one
// rule whether typed, shown again after another boring or opened from a saved survey: every decimal held, at least
// two.

#include "sheetfixture.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace grundora::test {
namespace {

using zandrel::TDepth;

struct DepthSheet
{
    const char *name;
    platform::DataGrid *TGrundoraMainForm::*sheet;
    int column;
    // The depth the first record of the sheet holds, or the empty depth without a record.
    std::function<TDepth(const TBoring &)> held;
    // The laboratory sheet's row code of the depth (its samples are columns); -1 for a record sheet, whose first
    // row holds the first record.
    int sampleRow = -1;
};

// The first sample column of the laboratory sheet.
constexpr int kFirstSampleColumn = 4;

// The depth field of the first record of a list, or the empty depth without a record.
template <typename Records, typename Field>
TDepth firstOf(const Records &records, Field field)
{
    return records.empty() ? TDepth() : field(records.front());
}

const DepthSheet kSheets[] = {
    {"soil", &TGrundoraMainForm::SoilSheet, 1,
     [](const TBoring &b) { return firstOf(b.log.data.rockSoils, [](const auto &r) { return r.depth; }); }},
    {"spt", &TGrundoraMainForm::SptSheet, 1,
     [](const TBoring &b) { return firstOf(b.log.data.spts, [](const auto &r) { return r.topDepth; }); }},
    {"water level", &TGrundoraMainForm::WaterLevelSheet, 2,
     [](const TBoring &b) { return firstOf(b.log.data.poreWaterLevels, [](const auto &r) { return r.waterLevel; }); }},
    {"permeability top", &TGrundoraMainForm::SitePermeabilitySheet, 1,
     [](const TBoring &b) { return firstOf(b.log.data.permeabilities, [](const auto &r) { return r.topDepth; }); }},
    {"permeability bottom", &TGrundoraMainForm::SitePermeabilitySheet, 2,
     [](const TBoring &b) { return firstOf(b.log.data.permeabilities, [](const auto &r) { return r.depth; }); }},
    {"sample top", &TGrundoraMainForm::TestSheet, kFirstSampleColumn,
     [](const TBoring &b) { return firstOf(b.samples, [](const auto &r) { return r.st_depth; }); },
     testsheet::TopDepth},
    {"sample bottom", &TGrundoraMainForm::TestSheet, kFirstSampleColumn,
     [](const TBoring &b) { return firstOf(b.samples, [](const auto &r) { return r.ed_depth; }); },
     testsheet::BottomDepth},
};

class DepthCells : public SheetTest
{
protected:
    void reopen()
    {
        const QString path = folder.filePath(QStringLiteral("depths.gdx"));
        ASSERT_TRUE(form->SaveDocument(path));
        ASSERT_TRUE(form->OpenDocument(path));
    }

    // The grid row of the sheet's depth cell.
    int rowOf(const DepthSheet &s) const
    {
        if (s.sampleRow < 0)
            return 1;
        const std::vector<int> &codes = form->testSheetRows;
        const auto found = std::find(codes.begin(), codes.end(), s.sampleRow);
        return found == codes.end() ? -1 : int(found - codes.begin()) + form->TestSheet->fixedRows();
    }

    QTemporaryDir folder;
};

// 3.999 showed 4.00 typed and 3.99 once shown again; 1.555 showed 1.55. A third decimal is the depth's own, so it
// is shown, never rounded or cut into a figure the depth does not round to.
TEST_F(DepthCells, ShowTheDepthHeldTypedAndReopened)
{
    const struct
    {
        const char *typed;
        const char *shown;
        std::int32_t held; // 0.00001 m
    } cases[] = {
        {"3.999", "3.999", 399900},  {"1.555", "1.555", 155500},   {"4", "4.00", 400000},
        {" 2.50000 ", "2.50", 250000}, {"0.00001", "0.00001", 1}, {"12.34567", "12.34567", 1234567},
        {"0.0001", "0.0001", 10},
        // A digit beyond the fifth decimal is refused and told, not rounded: numbercells_test.cpp.
    };
    for (const DepthSheet &s : kSheets) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(s.name) + " " + c.typed);
            platform::DataGrid *sheet = form.get()->*s.sheet;
            const int row = rowOf(s);
            ASSERT_GE(row, 1);
            editCell(sheet, row, s.column, QString::fromUtf8(c.typed));
            EXPECT_EQ(s.held(boring()).value, c.held);
            EXPECT_EQ(sheet->cellText(row, s.column), QString::fromUtf8(c.shown));
            EXPECT_EQ(sheet->displayText(row, s.column), QString::fromUtf8(c.shown));

            switchAwayAndBack();
            EXPECT_EQ((form.get()->*s.sheet)->displayText(rowOf(s), s.column), QString::fromUtf8(c.shown));
            reopen();
            EXPECT_EQ((form.get()->*s.sheet)->displayText(rowOf(s), s.column), QString::fromUtf8(c.shown));
            EXPECT_EQ(s.held(boring()).value, c.held);
            if (HasFailure())
                return;
        }
    }
}

// The text a depth cell shows is the depth: the same text committed again changes nothing, and a text with fewer
// decimals is another depth ("7.25" over 7.252).
TEST_F(DepthCells, ATextShowingTheHeldDepthIsNoChangeAndFewerDecimalsAreAnother)
{
    for (const DepthSheet &s : kSheets) {
        SCOPED_TRACE(s.name);
        platform::DataGrid *sheet = form.get()->*s.sheet;
        const int row = rowOf(s);
        editCell(sheet, row, s.column, QStringLiteral("7.252"));
        const int steps = undoSteps(sheet);
        editCell(sheet, row, s.column, QStringLiteral("7.252"));
        EXPECT_EQ(undoSteps(sheet), steps);
        editCell(sheet, row, s.column, QStringLiteral("7.25"));
        EXPECT_EQ(s.held(boring()).value, 725000);
        EXPECT_EQ(sheet->displayText(row, s.column), QStringLiteral("7.25"));
    }
}

} // namespace
} // namespace grundora::test
