// The depth cells of the record sheets show the depth the boring holds, by one rule whether typed, shown again
// after another boring or opened from a saved survey: every decimal held, at least two.

#include "sheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QTemporaryDir>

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
};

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
        {" 2.50000 ", "2.50", 250000}, {"0.00001", "0.00001", 1},
        // A digit beyond the fifth decimal is refused and told, not rounded: numbercells_test.cpp.
    };
    for (const DepthSheet &s : kSheets) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(s.name) + " " + c.typed);
            platform::DataGrid *sheet = form.get()->*s.sheet;
            editCell(sheet, 1, s.column, QString::fromUtf8(c.typed));
            EXPECT_EQ(s.held(boring()).value, c.held);
            EXPECT_EQ(sheet->cellText(1, s.column), QString::fromUtf8(c.shown));
            EXPECT_EQ(sheet->displayText(1, s.column), QString::fromUtf8(c.shown));

            switchAwayAndBack();
            EXPECT_EQ((form.get()->*s.sheet)->displayText(1, s.column), QString::fromUtf8(c.shown));
            reopen();
            EXPECT_EQ((form.get()->*s.sheet)->displayText(1, s.column), QString::fromUtf8(c.shown));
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
        editCell(sheet, 1, s.column, QStringLiteral("7.252"));
        const int steps = undoSteps(sheet);
        editCell(sheet, 1, s.column, QStringLiteral("7.252"));
        EXPECT_EQ(undoSteps(sheet), steps);
        editCell(sheet, 1, s.column, QStringLiteral("7.25"));
        EXPECT_EQ(s.held(boring()).value, 725000);
        EXPECT_EQ(sheet->displayText(1, s.column), QStringLiteral("7.25"));
    }
}

} // namespace
} // namespace grundora::test
