// The SPT sheet: its columns, the N-value and depth checks, and how rows become tests.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"

#include "app/sheets/sptrows.h"
#include "foundation/values/novalue.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"

#include <QTest>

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
        // What the cell shows once committed: the N value the test holds, as a reopen shows it.
        const char *shown;
        int blows;
        int penetration;
        int bottom; // 0.00001 m
    } cases[] = {
        {"50", true, "50", 50, 300, 230000},
        {"50/10", true, "50/10", 50, 100, 210000},
        {"50 / 10", true, "50/10", 50, 100, 210000},
        {"02", true, "2", 2, 300, 230000},
        {"５０／１０", true, "50/10", 50, 100, 210000},
        {"007/05", true, "7/5", 7, 50, 205000},
        {"30/30", true, "30", 30, 300, 230000},
        {"30/0", true, "30/0", 30, 0, 200000},
        {"/10", false, "30/0", 30, 0, 200000},
        {"50/", false, "30/0", 30, 0, 200000},
        {"50/10/5", false, "30/0", 30, 0, 200000},
        {"-3", false, "30/0", 30, 0, 200000},
        {"12.5", false, "30/0", 30, 0, 200000},
        {"abc", false, "30/0", 30, 0, 200000},
        // Cleared: no totals; the test ends at its start, as a file's reader ends it.
        {"", true, "", zandrel::NoValueInt, zandrel::NoValueInt, 200000},
    };
    int steps = undoSteps(sheet());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = sheet()->cellText(1, 2);
        editCell(sheet(), 1, 2, QString::fromUtf8(c.typed));
        // A refused text leaves the cell as it was, showing what the test holds.
        EXPECT_EQ(sheet()->cellText(1, 2), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheet()->displayText(1, 2), QString::fromUtf8(c.shown));
        // A text that shows the N value the cell showed ("50/30" over 30) is no change.
        steps += c.accepted && before != QString::fromUtf8(c.shown) ? 1 : 0;
        EXPECT_EQ(undoSteps(sheet()), steps);
        ASSERT_EQ(tests().size(), 1u);
        EXPECT_EQ(tests()[0].totalBlows.value, c.blows);
        EXPECT_EQ(tests()[0].totalPenetration.value, c.penetration);
        EXPECT_EQ(tests()[0].depth.value, c.bottom);
        // A reopen shows the same.
        if (c.accepted) {
            switchAwayAndBack();
            EXPECT_EQ(sheet()->cellText(1, 2), QString::fromUtf8(c.shown));
            steps = undoSteps(sheet());
        }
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

// Whole rows cut take their tests from the boring and leave no text behind, however many there are: what the
// sheet shows is what the boring holds.
TEST_F(SptSheetTest, WholeRowsCutLeaveWhatTheBoringHolds)
{
    constexpr int kTests = 60;
    enum class Select { Programmatic, Headers, Cells, All };
    const struct
    {
        int count;
        Select select;
        bool key;
    } cases[] = {{1, Select::Programmatic, false}, {9, Select::Headers, true}, {50, Select::Headers, true},
                 {50, Select::Headers, false},     {50, Select::Cells, true},  {50, Select::Programmatic, true},
                 {kTests, Select::Headers, true},  {kTests + 1, Select::All, true}};
    for (const auto &c : cases) {
        const int count = c.count;
        SCOPED_TRACE(testing::Message() << count << " select " << int(c.select) << (c.key ? " Ctrl+X" : " menu"));
        std::vector<TSPT> many;
        for (int i = 0; i < kTests; ++i)
            many.push_back(fileSpt(QString::number(i + 1), 10 + i % 20, 300));
        showTests(many);
        sheet()->setFocus();
        const int last = sheet()->columnCount() - 1;
        switch (c.select) {
        case Select::Headers:
        case Select::Cells:
            // The first row's header (or first cell) clicked, the view scrolled to the last row, its header (or
            // last cell) clicked with Shift.
            showRows(*sheet(), 1, 1);
            ASSERT_TRUE(clickAtWindow(*sheet(), 1, c.select == Select::Headers ? 0 : 1, Qt::LeftButton));
            showRows(*sheet(), count, count);
            ASSERT_TRUE(clickAtWindow(*sheet(), count, c.select == Select::Headers ? 0 : last, Qt::LeftButton,
                                      Qt::ShiftModifier));
            break;
        case Select::All:
            QTest::keyClick(sheet(), Qt::Key_A, Qt::ControlModifier);
            break;
        case Select::Programmatic:
            focusCells(sheet(), QRect(1, 1, last, 1));
            sheet()->selectRows(1, count);
            break;
        }
        ASSERT_EQ(sheet()->selectedCells(), QRect(1, 1, last, std::min(count, sheet()->rowCount() - 1)));
        if (c.key)
            QTest::keyClick(sheet(), Qt::Key_X, Qt::ControlModifier);
        else
            form->aCut1->trigger();
        leaveRowHeaders(*sheet());
        ASSERT_EQ(tests().size(), std::size_t(std::max(kTests - count, 0)));
        // The rows cut stay, empty; the rows below them show the tests left.
        for (int row = 1; row < sheet()->rowCount(); ++row) {
            const int index = row - 1 - count;
            const TSptRow shown = index >= 0 && index < int(tests().size()) ? SptLoadRow(tests()[std::size_t(index)])
                                                                             : TSptRow{};
            EXPECT_EQ(sheet()->cellText(row, 1), shown.topDepth) << row;
            EXPECT_EQ(sheet()->cellText(row, 2), shown.nValue) << row;
            EXPECT_EQ(sheet()->cellText(row, 3), shown.remark) << row;
        }
        if (HasFailure())
            return;
    }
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
