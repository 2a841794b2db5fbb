/*
 * Drives the main window's sheets along the paths a user takes and reads back what the sheets and
 * records hold. SetUp leaves two borings loaded in an active window. Records can go straight into
 * the current boring, which is then shown again, or text can go in through a cell's in-place
 * editor; savedSurvey runs the other way, storing the sheets before it serializes. The free
 * functions keep no state and work on the form, sheet or layer they are given.
 */
#include "sheetfixture.h"

#include "classification/analyzerocksoilname.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

namespace grundora::test {

void SheetTest::SetUp()
{
    MainFormTest::SetUp();
    showForm();
    // The edit commands act on the focused control, which only an active window has.
    form->activateWindow();
    // Activation is asynchronous, so wait for it; a fatal failure here also keeps the test body
    // from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Two borings, because switchAwayAndBack needs a second tab to go to.
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
}

void SheetTest::switchAwayAndBack() const
{
    const int here = form->currentBoringIndex;
    form->SelectBoringTab(here == 0 ? 1 : 0);
    form->SelectBoringTab(here);
}

void SheetTest::showCurrentBoring() const
{
    form->ShowBoring(form->currentBoringIndex);
}

void SheetTest::showLayers(const std::vector<zandrel::TRockSoil> &layers) const
{
    // The records are replaced before the sheets are refilled; a tab switch instead would first
    // store the sheets' old rows over them.
    boring().log.data.rockSoils = layers;
    showCurrentBoring();
}

int SheetTest::undoSteps(const platform::DataGrid *sheet) const
{
    auto *set = zandrel::advstringgrid::undo::undoSetOf(sheet);
    // -1 tells a sheet without an undo set from one whose set has no steps yet (0).
    return set ? static_cast<int>(set->GetUndoRedo()->history().size()) : -1;
}

std::vector<int> firstSetCodes(const zandrel::TRockSoil &layer)
{
    std::vector<int> codes;
    if (layer.rockClassSets.empty())
        return codes;
    const TRockClassSet &set = layer.rockClassSets.front();
    // The kind comes first, then four codes per class, so a set with two classes gives 1 + 2 * 4 =
    // 9 numbers and one without classes still gives 1.
    codes.push_back(set.kind);
    for (const TRockClass &entry : set.classes) {
        for (int n = 1; n <= 4; ++n)
            codes.push_back(entry.GetCode(n));
    }
    return codes;
}

std::vector<int> codesTheNameGives(const QString &name)
{
    zandrel::TRockSoil analysed;
    analysed.name = name;
    std::vector<TRockSoilNamePart> parts;
    // The analysis fills the set just added to the empty layer, which is therefore the front one
    // that firstSetCodes reads.
    EXPECT_TRUE(AnalyzeRockSoilName(name, analysed.AddRockClassSet(), parts));
    return firstSetCodes(analysed);
}

QByteArray savedSurvey(TGrundoraMainForm &form)
{
    EXPECT_TRUE(form.StoreBoring());
    QByteArray entries;
    QByteArray settings;
    EXPECT_TRUE(form.settingData.SaveToEntries(entries, settings));
    return entries + settings;
}

void editCell(platform::DataGrid *sheet, int row, int column, const QString &text)
{
    sheet->setFocus();
    sheet->setCurrentCell(row, column);
    sheet->edit(sheet->model()->index(row, column));
    // The cast gives null for a missing editor and for one of another kind. The ASSERT then leaves
    // only this helper, and the calling test runs on.
    auto *line = qobject_cast<QLineEdit *>(sheet->inplaceEditor());
    ASSERT_NE(line, nullptr) << "no text editor in cell " << row << ", " << column;
    line->setText(text);
    sheet->hideInplaceEdit();
}

void chooseComboItem(platform::DataGrid *sheet, int row, int column, const QString &item)
{
    sheet->setFocus();
    sheet->setCurrentCell(row, column);
    sheet->edit(sheet->model()->index(row, column));
    auto *combo = qobject_cast<QComboBox *>(sheet->inplaceEditor());
    ASSERT_NE(combo, nullptr) << "no combo editor in cell " << row << ", " << column;
    // findText returns -1 for a text the list lacks, and the combo then has no current item.
    combo->setCurrentIndex(combo->findText(item));
    sheet->hideInplaceEdit();
}

void expectColumns(platform::DataGrid *sheet, std::initializer_list<SheetColumnCase> columns)
{
    sheet->setFocus();
    for (const SheetColumnCase &c : columns) {
        EXPECT_EQ(sheet->cellText(0, c.column), QString::fromUtf8(c.header));
        // At least the designed width, and wide enough to show the caption whole.
        EXPECT_GE(sheet->columnWidth(c.column), c.width) << c.column;
        EXPECT_GE(sheet->columnWidth(c.column), sheet->fontMetrics().horizontalAdvance(sheet->cellText(0, c.column)) + 7)
            << c.column;
        EXPECT_EQ(sheet->editorType(1, c.column), c.editor) << c.column;
        sheet->setCurrentCell(1, c.column);
        EXPECT_EQ(sheet->imeMode(), c.ime) << c.column;
    }
}

void focusCells(platform::DataGrid *sheet, const QRect &cells)
{
    sheet->setFocus();
    sheet->setSelectedCells(cells);
}

QStringList columnTexts(const platform::DataGrid *sheet, int column)
{
    QStringList texts;
    // Index 0 of the result is the first normal row: with one fixed row, texts[0] is sheet row 1.
    for (int row = sheet->fixedRows(); row < sheet->rowCount(); ++row)
        texts << sheet->cellText(row, column);
    return texts;
}

QPoint cellPoint(const platform::DataGrid *sheet, int row, int column)
{
    // Sizes are summed from row and column 0 without any scroll offset, so the point fits the
    // cell's place in an unscrolled view. With columns 40 and 60 wide, column 1 gives x = 40 + 30
    // = 70.
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += sheet->columnWidth(c);
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += sheet->rowHeight(r);
    return sheet->viewport()->geometry().topLeft() + QPoint(x + sheet->columnWidth(column) / 2,
                                                            y + sheet->rowHeight(row) / 2);
}

void hoverSheet(platform::DataGrid *sheet, const QPoint &position)
{
    QWidget *target = sheet->childAt(position);
    if (!target)
        target = sheet;
    // A mouse event carries coordinates local to its receiver, so the sheet's point is translated
    // for the child.
    const QPoint local = target->mapFrom(sheet, position);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers synchronously, so the handlers have run on return and the event can live
    // on the stack.
    QApplication::sendEvent(target, &move);
}

} // namespace grundora::test
