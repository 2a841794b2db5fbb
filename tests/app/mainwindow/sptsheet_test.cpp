// The SPT sheet: its columns, the N-value and depth checks, and how rows become tests.

#include "sheetfixture.h"

#include "foundation/values/novalue.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

namespace grundora::test {
namespace {

using zandrel::TSPT;

// A test as an exchange file gives it: interval values, a bottom depth of its own and a remark.
TSPT fileSpt(const QString &top, int blows, int penetration)
{
    TSPT test;
    test.topDepth = zandrel::TDepth(top);
    test.depth = zandrel::TDepth(test.topDepth.value + 31000);
    test.blows1 = zandrel::TSInt(blows, 0);
    test.penetration1 = zandrel::TSInt(100, 0);
    test.totalBlows = zandrel::TSInt(blows, 0);
    test.totalPenetration =
        zandrel::IsNoValue(penetration) ? zandrel::TSInt() : zandrel::TSInt(penetration, 0);
    test.remark = QStringLiteral("file");
    return test;
}

class SptSheetTest : public SheetTest
{
protected:
    void showTests(const std::vector<TSPT> &tests)
    {
        boring().log.data.spts = tests;
        form->ShowBoring(form->currentBoringIndex);
    }
    std::vector<TSPT> &tests() const { return boring().log.data.spts; }
    platform::DataGrid *sheet() const { return form->SptSheet; }
};

TEST_F(SptSheetTest, ColumnsEditorsAndDisplay)
{
    EXPECT_EQ(sheet()->columnCount(), 4);
    EXPECT_EQ(sheet()->rowCount(), 10);
    expectColumns(sheet(), {
        {1, "上端深度(m)", 67, platform::GridEditor::PositiveFloat, platform::ImeMode::Disable},
        {2, "N値", 58, platform::GridEditor::Normal, platform::ImeMode::Disable},
        {3, "備考", 160, platform::GridEditor::Normal, platform::ImeMode::Open},
    });
    sheet()->setCellText(1, 1, QStringLiteral("5"));
    sheet()->setCellText(1, 2, QStringLiteral("5"));
    EXPECT_EQ(sheet()->displayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(sheet()->displayText(1, 2), QStringLiteral("5"));
    for (const int row : {0, 1})
        EXPECT_EQ(sheet()->cellAlignment(row, 2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << row;
    EXPECT_EQ(sheet()->cellAlignment(0, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(sheet()->cellAlignment(1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(SptSheetTest, NValueTextsBecomeTotals)
{
    editCell(sheet(), 1, 1, QStringLiteral("2.00"));
    const struct
    {
        const char *typed;
        bool accepted;
        int blows;
        int penetration;
        int bottom; // 0.00001 m
    } cases[] = {
        {"50", true, 50, 300, 230000},
        {"50/10", true, 50, 100, 210000},
        {"50 / 10", true, 50, 100, 210000},
        {"30/0", true, 30, 0, 200000},
        {"/10", false, 30, 0, 200000},
        {"50/", false, 30, 0, 200000},
        {"50/10/5", false, 30, 0, 200000},
        {"-3", false, 30, 0, 200000},
        {"12.5", false, 30, 0, 200000},
        {"abc", false, 30, 0, 200000},
        // Cleared: no totals; the test ends at its start, as a file's reader ends it.
        {"", true, zandrel::NoValueInt, zandrel::NoValueInt, 200000},
    };
    int steps = undoSteps(sheet());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = sheet()->cellText(1, 2);
        editCell(sheet(), 1, 2, QString::fromUtf8(c.typed));
        // A refused text leaves the cell as it was, showing what the test holds.
        EXPECT_EQ(sheet()->cellText(1, 2), c.accepted ? platform::trimmed(QString::fromUtf8(c.typed)) : before);
        steps += c.accepted ? 1 : 0;
        EXPECT_EQ(undoSteps(sheet()), steps);
        ASSERT_EQ(tests().size(), 1u);
        EXPECT_EQ(tests()[0].totalBlows.value, c.blows);
        EXPECT_EQ(tests()[0].totalPenetration.value, c.penetration);
        EXPECT_EQ(tests()[0].depth.value, c.bottom);
    }
    switchAwayAndBack();
    EXPECT_EQ(sheet()->cellText(1, 2), QString());

    editCell(sheet(), 1, 2, QStringLiteral("50/10"));
    switchAwayAndBack();
    EXPECT_EQ(sheet()->cellText(1, 2), QStringLiteral("50/10"));
}

TEST_F(SptSheetTest, DepthChecks)
{
    const struct
    {
        const char *typed;
        bool accepted;
    } cases[] = {{"abc", false}, {"1e1", true}, {"99999", false}, {"", true}, {"3", true}};
    for (const auto &c : cases) {
        const int steps = undoSteps(sheet());
        editCell(sheet(), 1, 1, QString::fromUtf8(c.typed));
        EXPECT_EQ(undoSteps(sheet()), steps + (c.accepted ? 1 : 0)) << c.typed;
    }
    ASSERT_EQ(tests().size(), 1u);
    EXPECT_EQ(tests()[0].topDepth.ToString(), QStringLiteral("3.00"));
    // No N value: the test ends at its start, as a file's reader ends it, so it sorts alike once saved.
    EXPECT_EQ(tests()[0].depth.value, tests()[0].topDepth.value);
}

// Tests nobody edited keep everything, also those whose penetration the N value cannot show; editing the
// remark keeps the rest.
TEST_F(SptSheetTest, UntouchedTestsKeepEverything)
{
    const std::vector<TSPT> original = {fileSpt("1.555", 50, 300), fileSpt("2", 50, 305), fileSpt("3", 20, 295),
                                        fileSpt("4", 12, zandrel::NoValueInt)};
    showTests(original);
    editCell(sheet(), 1, 3, QStringLiteral(" changed "));
    switchAwayAndBack();
    ASSERT_EQ(tests().size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tests()[i].topDepth.value, original[i].topDepth.value);
        EXPECT_EQ(tests()[i].depth.value, original[i].depth.value);
        EXPECT_EQ(tests()[i].totalBlows.value, original[i].totalBlows.value);
        EXPECT_EQ(tests()[i].totalPenetration.value, original[i].totalPenetration.value);
        EXPECT_EQ(tests()[i].penetration1.value, 100);
        EXPECT_EQ(tests()[i].remark, i == 0 ? QStringLiteral("changed") : QStringLiteral("file"));
    }

    // An edited N value stays the test with the file's interval values; its bottom follows the new total.
    editCell(sheet(), 2, 2, QStringLiteral("40"));
    ASSERT_EQ(tests().size(), original.size());
    EXPECT_EQ(tests()[1].totalBlows.value, 40);
    EXPECT_EQ(tests()[1].penetration1.value, 100);
    EXPECT_EQ(tests()[1].remark, QStringLiteral("file"));
    EXPECT_EQ(tests()[1].depth.ToString(), QStringLiteral("2.30"));
}

TEST_F(SptSheetTest, EqualRowsGiveEqualTestsAndAnAppendedRowIsAStep)
{
    for (const int row : {1, 2}) {
        editCell(sheet(), row, 1, QStringLiteral("1"));
        editCell(sheet(), row, 2, QStringLiteral("10"));
    }
    ASSERT_EQ(tests().size(), 2u);
    // Each row keeps its own test.
    tests()[0].blows1 = zandrel::TSInt(7, 0);
    switchAwayAndBack();
    ASSERT_EQ(tests().size(), 2u);
    EXPECT_EQ(tests()[0].blows1.value, 7);
    EXPECT_TRUE(tests()[1].blows1.IsEmpty());

    sheet()->setFocus();
    sheet()->setCurrentCell(sheet()->rowCount() - 1, 1);
    const int steps = undoSteps(sheet());
    sheet()->appendRowByNavigation();
    EXPECT_EQ(undoSteps(sheet()), steps + 1);
}

} // namespace
} // namespace grundora::test
