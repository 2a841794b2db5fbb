#pragma once

#include "mainformfixture.h"

#include "document/boring.h"
#include "platform/widgets/gridtypes.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace platform {
class DataGrid;
}

namespace grundora::test {

// A shown main window for the sheet tests, with the helpers that work a sheet as the user does.
class SheetTest : public MainFormTest
{
protected:
    void SetUp() override;
    // The boring shown.
    TBoring &boring() const { return *form->currentBoring; }
    // Shows the other boring and then this one again, as the user does with the tabs: the sheets are stored,
    // loaded afresh and get fresh undo sets.
    void switchAwayAndBack() const;
    // Shows the current boring again without storing the sheets first, as opening a document does: records put
    // into the boring by a test appear in the sheets.
    void showCurrentBoring() const;
    // The soil layers of the shown boring; showLayers replaces them and shows the boring.
    std::vector<zandrel::TRockSoil> &layers() const { return boring().log.data.rockSoils; }
    void showLayers(const std::vector<zandrel::TRockSoil> &layers) const;
    // Number of undo steps recorded in the sheet's set.
    int undoSteps(const platform::DataGrid *sheet) const;
};

// The kind and codes of a layer's first rock-class set, which the chart's hatch follows (empty without a set).
std::vector<int> firstSetCodes(const zandrel::TRockSoil &layer);
// The same of the set the name analysis makes of name.
std::vector<int> codesTheNameGives(const QString &name);
// The survey as a save writes it (the two entries of its file, without the file's time stamps), the sheets stored
// first.
QByteArray savedSurvey(TGrundoraMainForm &form);

// Gives the sheet the focus, opens the cell's editor, types text over it and closes the editor, so the text goes
// through the sheet's validation as typed text does.
void editCell(platform::DataGrid *sheet, int row, int column, const QString &text);
// Picks item in the combo editor of the cell, as the user does, and closes the editor (through the validation).
void chooseComboItem(platform::DataGrid *sheet, int row, int column, const QString &item);
// A column of a sheet as the user meets it.
struct SheetColumnCase
{
    int column;
    const char *header;
    int width;
    platform::GridEditor editor;
    platform::ImeMode ime;
};
// Each column's header, width and editor in the first normal row, and the input-method mode the sheet sets when
// that cell is selected.
void expectColumns(platform::DataGrid *sheet, std::initializer_list<SheetColumnCase> columns);
// Gives the sheet the focus with the cells selected (x = column, y = row).
void focusCells(platform::DataGrid *sheet, const QRect &cells);
// The texts of a column over the normal rows.
QStringList columnTexts(const platform::DataGrid *sheet, int column);
// A mouse move without buttons over the point of the sheet (sheet coordinates), sent to the child under it.
void hoverSheet(platform::DataGrid *sheet, const QPoint &position);
// A point inside the cell (sheet coordinates), fixed cells included.
QPoint cellPoint(const platform::DataGrid *sheet, int row, int column);

} // namespace grundora::test
