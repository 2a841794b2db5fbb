// The site permeability sheet: its columns, the number checks that put the previous text back, the method list,
// the coefficient's unit and how rows become tests.

#include "sheetfixture.h"

#include "app/sheets/permeabilityrows.h"
#include "document/grundorasettingdata.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <functional>

namespace grundora::test {
namespace {

using zandrel::TPermeability;

TPermeability fileTest(const QString &top, const QString &bottom, int code, const QString &coefficient)
{
    TPermeability test;
    test.topDepth = zandrel::TDepth(top);
    test.depth = zandrel::TDepth(bottom);
    test.testCode = code;
    test.method = QStringLiteral("method text of the file");
    test.coefficient.SetText(coefficient);
    return test;
}

class PermeabilitySheetTest : public SheetTest
{
protected:
    void showTests(const std::vector<TPermeability> &tests)
    {
        boring().log.data.permeabilities = tests;
        form->ShowBoring(form->currentBoringIndex);
    }
    std::vector<TPermeability> &tests() const { return boring().log.data.permeabilities; }
    platform::DataGrid *sheet() const { return form->SitePermeabilitySheet; }
    void setUnit(ecPermeabilityUnit unit) { form->settingData.chart.permeability_unit.value = unit; }
};

TEST_F(PermeabilitySheetTest, ColumnsEditorsAndDisplay)
{
    EXPECT_EQ(sheet()->columnCount(), 5);
    EXPECT_EQ(sheet()->rowCount(), 10); // every load gives nine normal rows
    using platform::GridEditor;
    constexpr auto disabled = platform::ImeMode::Disable;
    expectColumns(sheet(), {
                               {1, "上端深度", 63, GridEditor::PositiveFloat, disabled},
                               {2, "下端深度", 62, GridEditor::PositiveFloat, disabled},
                               {3, "試験方法", 106, GridEditor::ComboList, disabled},
                               {4, "透水係数", 65, GridEditor::Normal, disabled},
                           });
    EXPECT_EQ(form->permeabilityMethods, QStringList({"回復法", "注水法", "定常法", "その他"}));
    sheet()->setCellText(1, 1, QStringLiteral("5"));
    sheet()->setCellText(1, 4, QStringLiteral("5"));
    EXPECT_EQ(sheet()->displayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(sheet()->displayText(1, 4), QStringLiteral("5"));
}

// The previous text is the last accepted one, also when the cell stays selected between edits; a refused text is
// told. The coefficient holds three significant digits: a further one is refused, never cut away.
TEST_F(PermeabilitySheetTest, RefusedNumbersPutThePreviousTextBack)
{
    setUnit(PermeabilityMeter);
    const QString notADepth = QStringLiteral("上端深度に入力できる数値ではありません");
    const QString belowZero = QStringLiteral("上端深度には0以上の数値を入力してください");
    const QString beyondTheDeepest = QStringLiteral("上端深度には21474.83647以下の数値を入力してください");
    const QString notACoefficient = QStringLiteral("透水係数に入力できる数値ではありません");
    const QString digits = QStringLiteral("透水係数には有効数字3桁までの数値を入力してください");
    const struct
    {
        int column;
        const char *typed;
        const char *shown; // the previous text for a refused one
        QString message;   // empty for an accepted text
    } cases[] = {
        {1, "3.456", "3.456", {}}, // a depth is taken whole, as in the other sheets
        {1, "2", "2.00", {}},
        {1, "-1", "2.00", belowZero},
        {1, "abc", "2.00", notADepth},
        {1, "99999", "2.00", beyondTheDeepest}, // deeper than a depth can be
        {1, "1.2e-3", "0.0012", {}},
        {1, "2", "2.00", {}},
        {2, " 4.5 ", "4.50", {}},
        {4, "0.00001", "1.00E-05", {}},
        {4, "2.5e-3", "2.50E-03", {}},
        {4, "0", "0.00E+00", {}},
        {4, "1.239E-4", "0.00E+00", digits},
        {4, "0.000012345", "0.00E+00", digits},
        {4, "1.2300E-4", "1.23E-04", {}},
        {4, "x1", "1.23E-04", notACoefficient},
        {4, "1,5", "1.23E-04", notACoefficient},
        // No sign, as its depths hold none.
        {4, "-1.5", "1.23E-04", QStringLiteral("透水係数には0以上の数値を入力してください")},
    };
    int steps = undoSteps(sheet());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        editCell(sheet(), 1, c.column, QString::fromUtf8(c.typed));
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet()->cellText(1, c.column), QString::fromUtf8(c.shown));
        steps += c.message.isEmpty() ? 1 : 0;
        EXPECT_EQ(undoSteps(sheet()), steps);
        EXPECT_EQ(messages.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    ASSERT_EQ(tests().size(), 1u);
    EXPECT_EQ(tests()[0].topDepth.ToString(), QStringLiteral("2.00"));
    EXPECT_EQ(tests()[0].depth.ToString(), QStringLiteral("4.50"));
    EXPECT_EQ(tests()[0].coefficient.ToString(), QStringLiteral("1.23E-04"));
    EXPECT_EQ(tests()[0].testCode, NoPermeabilityMethod) << "no method typed";
}

TEST_F(PermeabilitySheetTest, CentimetreShowsAndTakesTheCoefficientInCmPerSecond)
{
    const struct
    {
        ecPermeabilityUnit unit;
        const char *shown;
        const char *stored;
    } cases[] = {
        {PermeabilityCentimeter, "1.00E-03", "2.00E-05"},
        {PermeabilityMeter, "1.00E-05", "2.00E-03"},
        {PermeabilityAutomatic, "1.00E-05", "2.00E-03"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        setUnit(c.unit);
        showTests({fileTest("1", "2", 1, "1.00E-05")});
        EXPECT_EQ(sheet()->cellText(1, 4), QString::fromUtf8(c.shown));
        editCell(sheet(), 1, 4, QStringLiteral("2.00E-03"));
        ASSERT_EQ(tests().size(), 1u);
        EXPECT_EQ(tests()[0].coefficient.ToString(), QString::fromUtf8(c.stored));
        EXPECT_EQ(tests()[0].method, QStringLiteral("method text of the file"));
    }
}

TEST_F(PermeabilitySheetTest, MethodsStoreTheirCodesAndOtherKeepsAFileCode)
{
    showTests({fileTest("1", "2", 16, "1.5E-05"), fileTest("3", "4", 2, "")});
    EXPECT_EQ(columnTexts(sheet(), 3).mid(0, 3), QStringList({"その他", "注水法", ""}));
    EXPECT_EQ(sheet()->cellText(2, 4), QString());

    chooseComboItem(sheet(), 1, 3, QStringLiteral("その他"));
    EXPECT_EQ(tests()[0].testCode, 16);
    chooseComboItem(sheet(), 1, 3, QStringLiteral("注水法"));
    EXPECT_EQ(tests()[0].testCode, 2);
    EXPECT_EQ(tests()[0].method, QStringLiteral("method text of the file"));

    // A new row without a method has none, and shows so from the next load on too. Without its bottom depth it
    // goes first in the list, as the files keep it, and shows first from the next load on.
    editCell(sheet(), 3, 1, QStringLiteral("5"));
    ASSERT_EQ(tests().size(), 3u);
    EXPECT_EQ(tests()[0].testCode, NoPermeabilityMethod);
    EXPECT_EQ(sheet()->cellText(3, 3), QString());
    switchAwayAndBack();
    EXPECT_EQ(sheet()->cellText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(sheet()->cellText(1, 3), QString());
}

// A paste into the method column takes the listed methods only: a test keeps its method, code and file text
// where the pasted text is none of them, and the refused cells are told.
TEST_F(PermeabilitySheetTest, PastedTextsNoMethodHoldsAreRefused)
{
    showTests({fileTest("1", "2", 2, "1.5E-05"), fileTest("3", "4", 1, "")});
    QGuiApplication::clipboard()->setText(QStringLiteral("2018/03/03\n定常法\n注水"));
    focusCells(sheet(), QRect(3, 1, 1, 1));
    messages.clear();
    form->aPaste1->trigger();
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("入力できない値のため、2個のセルは元の値のままです")});
    EXPECT_EQ(columnTexts(sheet(), 3).mid(0, 3), QStringList({"注水法", "定常法", ""}));
    ASSERT_TRUE(form->StoreSitePermeabilitySheet());
    ASSERT_EQ(tests().size(), 2u);
    EXPECT_EQ(tests()[0].testCode, 2);
    EXPECT_EQ(tests()[1].testCode, 3);
    EXPECT_EQ(tests()[0].method, QStringLiteral("method text of the file"));
}

// その他 chosen for a test of a listed method makes it another method (99); its method cell emptied by Cut or
// Delete leaves it without a method, as a file without a code states: the test holds what the cell shows, and a
// load, a save and a reopen show the same. The file's method text stays.
TEST_F(PermeabilitySheetTest, TheMethodCellShowsWhatTheTestHolds)
{
    const struct
    {
        const char *name;
        std::function<void(platform::DataGrid *)> edit;
        std::int32_t code;
        const char *shown;
    } cases[] = {
        {"other chosen", [](platform::DataGrid *grid) { chooseComboItem(grid, 1, 3, QStringLiteral("その他")); },
         99, "その他"},
        {"cut",
         [this](platform::DataGrid *grid) {
             focusCells(grid, QRect(3, 1, 1, 1));
             form->aCut1->trigger();
         },
         NoPermeabilityMethod, ""},
        {"deleted",
         [this](platform::DataGrid *grid) {
             focusCells(grid, QRect(3, 1, 1, 1));
             form->aDelete1->trigger();
         },
         NoPermeabilityMethod, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showTests({fileTest("1", "2", 1, "1.5E-05"), fileTest("3", "4", 2, "")});
        c.edit(sheet());
        ASSERT_EQ(tests().size(), 2u);
        EXPECT_EQ(tests()[0].testCode, c.code);
        EXPECT_EQ(tests()[0].method, QStringLiteral("method text of the file"));
        EXPECT_EQ(tests()[1].testCode, 2);
        const QStringList shown = columnTexts(sheet(), 3);
        EXPECT_EQ(shown.value(0), QString::fromUtf8(c.shown));
        switchAwayAndBack();
        EXPECT_EQ(tests()[0].testCode, c.code);
        EXPECT_EQ(columnTexts(sheet(), 3), shown) << "loaded again";

        QByteArray xml;
        QByteArray json;
        ASSERT_TRUE(form->settingData.SaveToEntries(xml, json));
        ASSERT_TRUE(form->settingData.LoadFromEntries(xml, json, QStringLiteral("method.gdx")));
        form->ShowBoring(form->currentBoringIndex);
        ASSERT_EQ(tests().size(), 2u);
        EXPECT_EQ(tests()[0].testCode, c.code) << "reopened";
        EXPECT_EQ(columnTexts(sheet(), 3), shown) << "reopened";
    }
    // 回復法 chosen again is code 1.
    chooseComboItem(sheet(), 1, 3, QStringLiteral("回復法"));
    EXPECT_EQ(tests()[0].testCode, 1);
    // A test of a file without a code shows an empty cell; その他 chosen for it is another method.
    showTests({fileTest("1", "2", -1, "1.5E-05")});
    EXPECT_EQ(sheet()->cellText(1, 3), QString());
    chooseComboItem(sheet(), 1, 3, QStringLiteral("その他"));
    EXPECT_EQ(tests()[0].testCode, 99);
}

TEST_F(PermeabilitySheetTest, KeptTestsChangeOnlyInWhatWasEdited)
{
    // Depths with more decimals than shown, and a coefficient of a width the file chose.
    showTests({fileTest("1.555", "2.0051", 16, "3.2E-07"), fileTest("3", "4", 1, "1.0E-04")});
    editCell(sheet(), 2, 4, QString());
    switchAwayAndBack();
    ASSERT_EQ(tests().size(), 2u);
    EXPECT_EQ(tests()[0].topDepth.value, 155500);
    EXPECT_EQ(tests()[0].depth.value, 200510);
    EXPECT_EQ(tests()[0].testCode, 16);
    EXPECT_EQ(tests()[0].coefficient.ToString(), QStringLiteral("3.20E-07"));
    EXPECT_EQ(tests()[0].method, QStringLiteral("method text of the file"));
    EXPECT_TRUE(tests()[1].coefficient.IsEmpty());
    EXPECT_EQ(tests()[1].method, QStringLiteral("method text of the file"));

    // A changed depth stays the test: the file's method text stays.
    editCell(sheet(), 2, 2, QStringLiteral("4.5"));
    ASSERT_EQ(tests().size(), 2u);
    EXPECT_EQ(tests()[1].depth.ToString(), QStringLiteral("4.50"));
    EXPECT_EQ(tests()[1].testCode, 1);
    EXPECT_EQ(tests()[1].method, QStringLiteral("method text of the file"));
}

} // namespace
} // namespace grundora::test
