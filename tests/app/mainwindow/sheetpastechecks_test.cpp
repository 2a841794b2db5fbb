// Pasted text meets the checks typed text meets: a refused field leaves its cell as it was and the paste tells once
// how many were refused; lines below the last row add rows where the sheet grows, else they are told as left out,
// as are fields beyond the last column.
// Numbers no field can hold are refused when typed, with the field's message.

#include "sheetfixture.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace grundora::test {
namespace {

class SheetPasteChecks : public SheetTest
{
protected:
    // Pastes text with its first cell at (row, column) of sheet through the Edit menu's paste.
    void paste(platform::DataGrid *sheet, int row, int column, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        focusCells(sheet, QRect(column, row, 1, 1));
        messages.clear();
        form->aPaste1->trigger();
    }
};

TEST_F(SheetPasteChecks, RefusedFieldsKeepTheirCellsAndAreToldOnce)
{
    const struct {
        const char *name;
        platform::DataGrid *TGrundoraMainForm::*sheet;
        int column;
        const char *pasted;     // two fields a line, into the sheet's first two normal columns
        const char *kept;       // the first column's text after the paste
        int refused;
        QStringList told;       // what each refused field's message says, once each
    } cases[] = {
        // A depth holds no sign: refused with its field's message, as typed.
        {"negative depth", &TGrundoraMainForm::SoilSheet, 1, "-1.5\t砂", "0.50", 1,
         {QStringLiteral("下端深度には0以上の数値を入力してください")}},
        {"a word as depth", &TGrundoraMainForm::SoilSheet, 1, "abc\t砂", "0.50", 1,
         {QStringLiteral("下端深度に入力できる数値ではありません")}},
        {"depth beyond any layer", &TGrundoraMainForm::SoilSheet, 1, "12345678901234567890\t砂", "0.50", 1,
         {QStringLiteral("下端深度には21474.83647以下の数値を入力してください")}},
        {"good depth", &TGrundoraMainForm::SoilSheet, 1, "2.5\t砂", "2.50", 0, {}},
        // Full-width digits are read as their digits.
        {"full-width depth", &TGrundoraMainForm::SoilSheet, 1, "０１２\t砂", "12.00", 0, {}},
        {"SPT depth and bad N", &TGrundoraMainForm::SptSheet, 1, "-3\tx/y", "1.15", 2,
         {QStringLiteral("上端深度には0以上の数値を入力してください"),
          QStringLiteral("N値に入力できる数値ではありません")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        zandrel::TRockSoil layer;
        layer.depth = zandrel::TDepth(QStringLiteral("0.5"));
        layer.name = QStringLiteral("粘土");
        boring().log.data.rockSoils = {layer};
        zandrel::TSPT test;
        test.topDepth = zandrel::TDepth(1.15);
        test.depth = zandrel::TDepth(1.45);
        test.totalBlows = zandrel::TSInt(5, 0);
        test.totalPenetration = zandrel::TSInt(30, 0);
        boring().log.data.spts = {test};
        showCurrentBoring();
        platform::DataGrid *sheet = form.get()->*c.sheet;
        const int steps = undoSteps(sheet);
        paste(sheet, 1, c.column, QString::fromUtf8(c.pasted));
        EXPECT_EQ(sheet->cellText(1, c.column), QString::fromUtf8(c.kept));
        if (c.refused == 0) {
            EXPECT_TRUE(messages.messages().isEmpty());
        } else {
            EXPECT_EQ(messages.messages(),
                      QStringList{(c.told + QStringList{QStringLiteral("入力できない値のため、%1個のセルは元の値のままです")
                                                            .arg(c.refused)})
                                      .join(QLatin1Char('\n'))});
        }
        // The paste is one step at most, however many cells it wrote.
        EXPECT_LE(undoSteps(sheet), steps + 1);
        // No refused text reaches the boring.
        ASSERT_TRUE(form->StoreBoring());
        for (const zandrel::TRockSoil &stored : boring().log.data.rockSoils)
            EXPECT_GE(stored.depth.AsDouble(), 0.0);
    }
}

TEST_F(SheetPasteChecks, LinesBelowTheLastRowAddRowsWhereTheSheetGrows)
{
    // Four lines at row 7 of 9.
    paste(form->SoilSheet, 7, 1, QStringLiteral("1\t砂\n2\t礫\n3\t粘土\n4\tシルト"));
    EXPECT_EQ(form->SoilSheet->rowCount(), 1 + 10);
    EXPECT_EQ(columnTexts(form->SoilSheet, 2).mid(6),
              (QStringList{QStringLiteral("砂"), QStringLiteral("礫"), QStringLiteral("粘土"), QStringLiteral("シルト")}));
    EXPECT_TRUE(messages.messages().isEmpty());

    // The water-level sheet's added rows get their ticked display boxes, as rows added by Down do.
    const int rows = form->WaterLevelSheet->rowCount();
    paste(form->WaterLevelSheet, rows - 1, 2, QStringLiteral("1.5\n2.5\n3.5"));
    EXPECT_EQ(form->WaterLevelSheet->rowCount(), rows + 2);
    for (int row = rows; row < rows + 2; ++row) {
        EXPECT_TRUE(form->WaterLevelSheet->hasCheckBox(row, 4)) << row;
        EXPECT_TRUE(form->WaterLevelSheet->isChecked(row, 4)) << row;
    }
    // Undo takes back the paste and its rows in one step.
    form->aUndo1->trigger();
    EXPECT_EQ(form->WaterLevelSheet->rowCount(), rows);
}

// No sheet grows columns: the fields of a line beyond the last column are left out and told, in every sheet, as
// lines below a sheet that does not grow are; what fits is pasted.
TEST_F(SheetPasteChecks, FieldsBeyondTheLastColumnAreToldAsLeftOut)
{
    const struct
    {
        const char *name;
        platform::DataGrid *TGrundoraMainForm::*sheet;
        QWidget *TGrundoraMainForm::*page;
        int row;
        int column;
        const char *pasted;
        const char *taken; // the pasted cell's text
        const char *told;
    } cases[] = {
        {"layers", &TGrundoraMainForm::SoilSheet, nullptr, 1, 2, "砂\tx\ty", "砂",
         "最終列を超えた2列は貼り付けられませんでした"},
        {"SPT tests", &TGrundoraMainForm::SptSheet, nullptr, 1, 3, "礫混じり\tx", "礫混じり",
         "最終列を超えた1列は貼り付けられませんでした"},
        {"water levels", &TGrundoraMainForm::WaterLevelSheet, nullptr, 1, 2, "1.5\t\t\tx", "1.50",
         "最終列を超えた1列は貼り付けられませんでした"},
        {"permeability tests", &TGrundoraMainForm::SitePermeabilitySheet, nullptr, 1, 4, "1.5E-05\tx", "1.50E-05",
         "最終列を超えた1列は貼り付けられませんでした"},
        {"samples", &TGrundoraMainForm::TestSheet, &TGrundoraMainForm::TestTab, 1, -1, "T-1\tx", "T-1",
         "最終列を超えた1列は貼り付けられませんでした"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.page)
            form->BoringPages->setCurrentWidget(form.get()->*c.page);
        platform::DataGrid *sheet = form.get()->*c.sheet;
        const int column = c.column >= 0 ? c.column : sheet->columnCount() - 1;
        paste(sheet, c.row, column, QString::fromUtf8(c.pasted));
        EXPECT_EQ(sheet->cellText(c.row, column), QString::fromUtf8(c.taken));
        EXPECT_EQ(messages.messages(), QStringList{QString::fromUtf8(c.told)});
    }
}

// Lines below the laboratory sheet's last row come from a column of other fields (another number of specimen rows,
// or a column pasted lower than its first row): the paste is refused whole and told, so none lands in a field it
// was not copied from.
TEST_F(SheetPasteChecks, LinesBelowTheLaboratorySheetsLastRowRefuseThePaste)
{
    form->BoringPages->setCurrentWidget(form->TestTab);
    platform::DataGrid *sheet = form->TestSheet;
    const int rows = sheet->rowCount();
    // The last row and two more lines: the sheet's rows are its layout.
    paste(sheet, rows - 1, 4, QStringLiteral("1\n2\n3"));
    EXPECT_EQ(sheet->rowCount(), rows);
    EXPECT_EQ(sheet->cellText(rows - 1, 4), QString());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].endsWith(QStringLiteral("貼り付けませんでした")))
        << messages.messages()[0].toStdString();
}

TEST_F(SheetPasteChecks, TypedNumbersNoFieldCanHoldAreRefusedWithTheFieldsMessage)
{
    const struct {
        const char *name;
        platform::DataGrid *TGrundoraMainForm::*sheet;
        int column;
        const char *message;
    } cases[] = {
        // Beyond any stored depth: the field tells the greatest depth it holds, the one bound the text broke.
        {"layer depth", &TGrundoraMainForm::SoilSheet, 1, "下端深度には21474.83647以下の数値を入力してください"},
        {"SPT depth", &TGrundoraMainForm::SptSheet, 1, "上端深度には21474.83647以下の数値を入力してください"},
        {"permeability top", &TGrundoraMainForm::SitePermeabilitySheet, 1,
         "上端深度には21474.83647以下の数値を入力してください"},
        {"permeability bottom", &TGrundoraMainForm::SitePermeabilitySheet, 2,
         "下端深度には21474.83647以下の数値を入力してください"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::DataGrid *sheet = form.get()->*c.sheet;
        editCell(sheet, 1, c.column, QStringLiteral("2.5"));
        const QString taken = sheet->cellText(1, c.column);
        messages.clear();
        editCell(sheet, 1, c.column, QStringLiteral("12345678901234567890"));
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->cellText(1, c.column), taken) << "not shown as if taken";
        EXPECT_EQ(messages.messages(), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(SheetPasteChecks, AnElevationNoHeightCanHoldIsRefusedAndTheHeightKept)
{
    boring().log.info.height.SetText(QStringLiteral("12.5"));
    showCurrentBoring();
    for (const char *typed : {"12345678901234567890", "abc"}) {
        SCOPED_TRACE(typed);
        form->ElevationEdit->setFocus();
        form->ElevationEdit->setText(QString::fromUtf8(typed));
        messages.clear();
        form->ElevationEditExit();
        EXPECT_EQ(messages.messages(),
                  QStringList{*typed == 'a' ? QStringLiteral("標高に入力できる数値ではありません")
                                            : QStringLiteral("標高には21474.83647以下の数値を入力してください")});
        // The text stays for correcting.
        EXPECT_EQ(form->ElevationEdit->text(), QString::fromUtf8(typed));
        EXPECT_EQ(boring().log.info.height.ToString(2), QStringLiteral("12.50"));
        // Nor does a store empty it or throw the text away.
        ASSERT_TRUE(form->StoreBoring());
        EXPECT_EQ(boring().log.info.height.ToString(2), QStringLiteral("12.50"));
        EXPECT_EQ(form->ElevationEdit->text(), QString::fromUtf8(typed));
    }
    // Emptying the edit still empties the height.
    form->ElevationEdit->setText(QString());
    form->ElevationEditExit();
    EXPECT_TRUE(boring().log.info.height.IsEmpty());
}

} // namespace
} // namespace grundora::test
