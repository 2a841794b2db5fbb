// The sheets' popup menu opened as a right click opens it (a context-menu event at the point, sent to the widget
// there: the cells' viewport or one of the fixed rows' and columns' own views), and the Edit menu's row items.

#include "sheetfixture.h"

#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace grundora::test {
namespace {

zandrel::TRockSoil popupLayer(const char *depth, const char *name)
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromUtf8(depth));
    made.name = QString::fromUtf8(name);
    return made;
}

// The captions of the popup's items that are shown, separators left out.
QStringList shownItems(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *item : menu.actions()) {
        if (item->isVisible() && !item->isSeparator())
            captions << item->text();
    }
    return captions;
}

// A right click's context-menu event at a point of the sheet (sheet coordinates), sent to the child there.
void rightClickMenu(platform::DataGrid *sheet, const QPoint &position)
{
    QWidget *target = sheet->childAt(position);
    if (!target)
        target = sheet;
    const QPoint local = target->mapFrom(sheet, position);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

const QStringList CellItems = {QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                               QStringLiteral("貼り付け(&P)"), QStringLiteral("削除(&D)"),
                               QStringLiteral("元に戻す(&U)"), QStringLiteral("計算(&L)")};
const QStringList RowItems = {QStringLiteral("行挿入(&I)"), QStringLiteral("行削除(&E)"), QStringLiteral("計算(&L)")};
const QStringList ColumnItems = {QStringLiteral("試料欄を左に挿入(&S)"), QStringLiteral("試料欄を削除(&R)"),
                                 QStringLiteral("計算(&L)")};

class SheetPopup : public SheetTest
{
protected:
    // Opens the popup by a right click on the cell and gives the items it shows; the popup is closed again.
    QStringList popupAt(platform::DataGrid *sheet, int row, int column)
    {
        rightClickMenu(sheet, cellPoint(sheet, row, column));
        QWidget *popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, form->SheetPopupMenu) << row << "," << column;
        if (!popup)
            return {};
        const QStringList items = shownItems(*form->SheetPopupMenu);
        form->SheetPopupMenu->close();
        return items;
    }
};

TEST_F(SheetPopup, RightClickOpensThePopupWithTheItemsOfTheZone)
{
    // No hover comes first: the zone is the one under the click.
    const struct {
        platform::DataGrid *sheet;
        int row;
        int column;
        const QStringList &items;
    } cases[] = {
        {form->SoilSheet, 2, 0, RowItems},
        {form->SoilSheet, 2, 1, CellItems},
        {form->SoilSheet, 0, 2, CellItems},
        {form->WaterLevelSheet, 3, 0, RowItems},
        {form->SitePermeabilitySheet, 1, 0, RowItems},
        {form->SptSheet, 4, 0, RowItems},
        {form->SptSheet, 4, 2, CellItems},
        {form->TestSheet, 0, 4, ColumnItems},
        {form->TestSheet, 3, 4, CellItems},
        // The laboratory sheet's rows are its layout: no row items over its fixed column.
        {form->TestSheet, 3, 0, CellItems},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet->objectName().toStdString() + " " + std::to_string(c.row) + "," + std::to_string(c.column));
        if (c.sheet == form->TestSheet)
            form->BoringPages->setCurrentWidget(form->TestTab);
        else
            form->BoringPages->setCurrentWidget(form->GeneralTab);
        EXPECT_EQ(popupAt(c.sheet, c.row, c.column), c.items);
    }
}

// The row items of the popup act on the row clicked.
TEST_F(SheetPopup, RowItemsOfThePopupWorkOnTheRowClicked)
{
    showLayers({popupLayer("1", "砂"), popupLayer("2", "礫"), popupLayer("3", "粘土")});
    focusCells(form->SoilSheet, QRect(1, 1, 1, 1));
    rightClickMenu(form->SoilSheet, cellPoint(form->SoilSheet, 2, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), form->SheetPopupMenu);
    form->pmDeleteRow->trigger();
    form->SheetPopupMenu->close();
    EXPECT_EQ(columnTexts(form->SoilSheet, 2).mid(0, 2), (QStringList{QStringLiteral("砂"), QStringLiteral("粘土")}));
}

TEST_F(SheetPopup, EditMenuOffersTheRowCommandsWhereTheSheetAllowsThem)
{
    showLayers({popupLayer("1", "砂"), popupLayer("2", "礫")});
    const struct {
        QWidget *focused;
        bool offered;
    } cases[] = {
        {form->SoilSheet, true}, {form->SptSheet, true}, {form->TestSheet, false}, {form->BoringEdit, false}};
    for (const auto &c : cases) {
        if (c.focused == form->TestSheet)
            form->BoringPages->setCurrentWidget(form->TestTab);
        else
            form->BoringPages->setCurrentWidget(form->GeneralTab);
        c.focused->setFocus();
        emit form->mEdit->aboutToShow();
        EXPECT_TRUE(form->meInsertRow->isVisible());
        EXPECT_EQ(form->meInsertRow->isEnabled(), c.offered) << c.focused->objectName().toStdString();
        EXPECT_EQ(form->meDeleteRow->isEnabled(), c.offered) << c.focused->objectName().toStdString();
    }
    EXPECT_TRUE(form->mEdit->actions().contains(form->meInsertRow));
    EXPECT_TRUE(form->mEdit->actions().contains(form->meDeleteRow));

    // The items work with the popup's row actions hidden.
    form->BoringPages->setCurrentWidget(form->GeneralTab);
    focusCells(form->SoilSheet, QRect(1, 1, 1, 1));
    ASSERT_FALSE(form->aInsertRow->isVisible());
    emit form->mEdit->aboutToShow();
    form->meInsertRow->trigger();
    EXPECT_EQ(columnTexts(form->SoilSheet, 2).mid(0, 3),
              (QStringList{QString(), QStringLiteral("砂"), QStringLiteral("礫")}));
    focusCells(form->SoilSheet, QRect(1, 1, 1, 1));
    emit form->mEdit->aboutToShow();
    form->meDeleteRow->trigger();
    EXPECT_EQ(columnTexts(form->SoilSheet, 2).mid(0, 2), (QStringList{QStringLiteral("砂"), QStringLiteral("礫")}));
}

} // namespace
} // namespace grundora::test
