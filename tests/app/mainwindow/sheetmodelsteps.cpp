/*
 * Turns a seed into a repeatable sequence of steps a user might take on the sheets, and puts such
 * steps into words for a report. For each step a command is picked by weight, a sheet is drawn,
 * and then the fields that command uses are filled from the tables of typed texts, combo items and
 * pasted texts. The describing functions read the same fields back, so a field filled for a
 * command should also show in its description. All draws for the commands come from one engine in
 * a fixed order: adding, removing or moving a draw, a weight or a table entry changes the steps
 * that existing seeds give.
 */
#include "sheetmodelsteps.h"

#include "app/sheets/testsheetrows.h"

#include <Qt>

#include <algorithm>
#include <iterator>
#include <random>

namespace grundora::test {
namespace {

// A cell that takes typed text, with texts to type: values it takes (the empty text among them) and texts it
// must refuse (not a value, an impossible date, a depth or N value no stored integer holds).
struct ModelColumnTexts
{
    ModelSheet sheet;
    int column; // the row code on the laboratory sheet
    // Needs at least one text that is not empty: the draws take an index below the size, and the
    // steps typed by keys draw again until they get a text with characters in it.
    std::vector<const char *> texts;
    // May be empty, for a cell with no text to refuse; anyText then picks from texts alone.
    std::vector<const char *> refused;
};

// Each sheet needs at least one cell here, since the draws take a remainder by the number of cells
// found. A sheet and column pair should stand only once, as RefusedThenSheet looks its cell up by
// that pair. Column 3 of the permeability sheet is left out because it is a combo cell with a
// table of its own.
const ModelColumnTexts kModelTypedCells[] = {
    // Read by the number rule: an exponent and its sign worked in, full-width digits read; a sign, a digit beyond the
    // field's decimals and a group comma refused.
    {ModelSheet::Soil, 1, {"1.5", "3", "7.25", "12", "0.4", "", "1.2e-3", "０１２"},
     {"深い", "30000", "-1.5", "1.2345678e1", "12,5"}},
    {ModelSheet::Soil, 2, {"粘土", "砂礫", "シルト混じり砂", "盛土", ""}, {}},
    // Dates with parts to spare are read whole or refused, a day of three digits is still a day.
    {ModelSheet::Water, 1, {"2021/05/06", "2019/06/01", "2020/01/15", "", "2019/06/012", "令和元年6月1日", "Ｒ２／３／４"},
     {"2021/13/45", "2019/02/30", "2019/06/01/5", "2019年6月1日です", "令和元2年6月1日", "6月1日2019"}},
    {ModelSheet::Water, 2, {"1.5", "3.25", "0.8", "", "-1.5", "2E-04"}, {"x", "99999", "1.2345678e1"}},
    {ModelSheet::Permeability, 1, {"1", "2.5", "4", "6", "", "2E-04"}, {"-", "-1.5"}},
    {ModelSheet::Permeability, 2, {"2", "3.5", "8", ""}, {"-", "40000"}},
    {ModelSheet::Permeability, 4, {"1.5E-05", "2.0E-04", "3", "", "1.2e-3"}, {"-1.5", "1.2345678e1"}},
    {ModelSheet::Spt, 1, {"1.15", "1.25", "2.15", "7.5", "", "7.5e-1"}, {"a", "30000", "-1.5"}},
    {ModelSheet::Spt, 2, {"12", "33", "50", "0", "50/10", ""}, {"99999999999", "5/300000000", "x"}},
    {ModelSheet::Spt, 3, {"自沈", "貫入不能", ""}, {}},
    {ModelSheet::Test, testsheet::SampleName, {"S-1", "T-9", ""}, {}},
    {ModelSheet::Test, testsheet::TopDepth, {"1.0", "2.5", ""}, {}},
    {ModelSheet::Test, testsheet::BottomDepth, {"1.8", "3.2", ""}, {}},
    {ModelSheet::Test, testsheet::WetDensity, {"1.85", "1.7", "", "1.8e0"}, {"-1.5", "1.2345e0"}},
    {ModelSheet::Test, testsheet::WaterContent, {"25.3", "40", ""}, {}},
    {ModelSheet::Test, testsheet::ParticleDensity, {"2.65", "2.7", ""}, {}},
    {ModelSheet::Test, testsheet::DryDensity, {"1.4", ""}, {}},
    {ModelSheet::Test, testsheet::Clay, {"10", "22.5", ""}, {}},
    {ModelSheet::Test, testsheet::Silt, {"15", ""}, {}},
};

// The combo cells of the record sheets and their items.
const struct
{
    ModelSheet sheet;
    int column;
    // Picked by an index below its size, so it must not be empty.
    std::vector<const char *> items;
} kModelComboCells[] = {
    {ModelSheet::Water, 3, {"清水位", "泥水位"}},
    {ModelSheet::Permeability, 3, {"回復法", "注水法", "定常法", "その他"}},
};

// Texts from another program, pasted at a cell: the first of each sheet puts a layer above the others.
const struct
{
    ModelSheet sheet;
    // A tab parts columns and a newline parts rows: "0.8\t盛土\n2.3\t粘土" is two rows of two cells.
    // On the laboratory sheet, whose rows are fields, "S-8\n1.0\n2.0" runs down three fields of
    // one sample.
    std::vector<const char *> texts;
} kModelPastedTexts[] = {
    {ModelSheet::Soil, {"5.5\t砂礫", "0.8\t盛土\n2.3\t粘土", "9\t砂"}},
    {ModelSheet::Water, {"2021/05/06\t1.5", "2018/03/03\t0.5\n2018/03/04\t0.7"}},
    {ModelSheet::Permeability, {"7\t8", "0.5\t1\n2\t3"}},
    {ModelSheet::Spt, {"7.5\t12", "0.5\t3\n1.5\t8"}},
    {ModelSheet::Test, {"1.9\n", "S-8\n1.0\n2.0", "1.75\t1.8"}},
};

// The rows codes of the laboratory sheet that the cell commands work over, from the first row down.
const int kModelTestRows[] = {testsheet::SampleName, testsheet::TopDepth, testsheet::BottomDepth,
                              testsheet::WetDensity, testsheet::DryDensity, testsheet::ParticleDensity,
                              testsheet::WaterContent};

// Indexed by the number of a ModelSheet, so the order must follow that enum.
const char *const kModelSheetNames[] = {"soil", "water", "permeability", "spt", "laboratory"};
// Indexed by the number of a ModelMenuOpening; randomModelStep draws that number below 3, so a
// further way to open the menu needs a name here and a wider draw there.
const char *const kModelMenuOpeningNames[] = {"Alt+E", "F10", "a click on 編集"};

// The last text column of each record sheet.
const int kModelLastColumns[] = {2, 3, 4, 3};

// The source of chance for the steps: one call of below takes exactly one number from the engine,
// so how far a sequence has advanced depends only on how many draws were made.
class ModelDice
{
public:
    explicit ModelDice(std::uint32_t seed) : mEngine(seed) {}
    // 0 .. n - 1, the same for a seed everywhere (the standard distributions may differ between libraries).
    int below(int n) { return int(mEngine() % std::uint32_t(n)); }
    // Both ends can come up: between(4, 6) is 4 + below(3), so 4, 5 or 6. low must not be above
    // high, or below would get zero or less.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    // The C++ standard fixes the numbers this engine gives for a seed, which is what lets a seed
    // be replayed with another library.
    std::mt19937 mEngine;
};

// A text of the cell: one it takes, or now and then one it must refuse.
QString anyText(ModelDice &dice, const ModelColumnTexts &cell)
{
    // One draw in four goes to a refused text. For a cell without refused texts the test stops
    // before the die, so such a cell uses one draw and the others two.
    if (!cell.refused.empty() && dice.below(4) == 0)
        return QString::fromUtf8(cell.refused[std::size_t(dice.below(int(cell.refused.size())))]);
    // The empty text is among these for the cells that list it, so typing can also clear a cell.
    return QString::fromUtf8(cell.texts[std::size_t(dice.below(int(cell.texts.size())))]);
}

// Gives one of the sheets numbered 0 to 3. This relies on the laboratory sheet coming after the
// four record sheets in ModelSheet, as kModelLastColumns does with its four entries.
ModelSheet randomRecordSheet(ModelDice &dice)
{
    return ModelSheet(dice.below(4));
}

// A record sheet and two of its typed cells, drawn in this order: the cell of the edit and the cell of the click.
struct SheetCellPair
{
    ModelSheet sheet;
    // Both pointers lead into kModelTypedCells, which lives as long as the program, so the pair
    // can be copied and returned freely.
    const ModelColumnTexts *first;
    const ModelColumnTexts *second;
};

// The two cells are drawn independently from the same list, so they can be the same column; the
// callers keep the edit and the click apart by giving them different rows.
SheetCellPair randomSheetCellPair(ModelDice &dice)
{
    const ModelSheet sheet = randomRecordSheet(dice);
    std::vector<const ModelColumnTexts *> cells;
    for (const ModelColumnTexts &cell : kModelTypedCells) {
        if (cell.sheet == sheet)
            cells.push_back(&cell);
    }
    const ModelColumnTexts *first = cells[std::size_t(dice.below(int(cells.size())))];
    const ModelColumnTexts *second = cells[std::size_t(dice.below(int(cells.size())))];
    return {sheet, first, second};
}

// Some commands work on certain sheets only and set the sheet again in their case; the first sheet
// drawn is then dropped, but its die has been used. The cases handed to drawEditStep return at
// once, while the others pass through the row conversion at the end.
ModelStep randomModelStep(ModelDice &dice)
{
    // Weights: typing and undo often, the rest now and then.
    const struct
    {
        ModelCommand command;
        // Relative to the sum of all the weights: these add up to 228, so Typed with 24 comes a
        // little more often than once in ten steps.
        int weight;
    } weights[] = {
        {ModelCommand::Typed, 24},      {ModelCommand::UnchangedEditor, 6}, {ModelCommand::InsertRow, 6},
        {ModelCommand::DeleteRow, 6},   {ModelCommand::CutCells, 5},        {ModelCommand::CopyCells, 4},
        {ModelCommand::CopyRows, 3},    {ModelCommand::Paste, 6},           {ModelCommand::PasteText, 6},
        {ModelCommand::DeleteCells, 6}, {ModelCommand::SwitchBoring, 4},    {ModelCommand::Calculate, 5},
        {ModelCommand::UndoMenu, 9},    {ModelCommand::UndoKey, 10},        {ModelCommand::ClickAway, 10},
        {ModelCommand::Combo, 5},       {ModelCommand::InsertColumn, 2},    {ModelCommand::DeleteColumn, 2},
        {ModelCommand::SaveReopen, 2},  {ModelCommand::CutRows, 3},         {ModelCommand::PasteRows, 3},
        {ModelCommand::TakeRows, 8},    {ModelCommand::DoubleClick, 7},     {ModelCommand::RightClick, 8},
        {ModelCommand::Drag, 6},        {ModelCommand::HeaderClickKeys, 6}, {ModelCommand::ClickKeys, 8},
        {ModelCommand::RefusedThenSheet, 4}, {ModelCommand::ClearReadOnly, 3}, {ModelCommand::TakeColumn, 4},
        {ModelCommand::HeaderThenCell, 5},
        {ModelCommand::EditorCommand, 10}, {ModelCommand::TabCommand, 4},  {ModelCommand::HeaderSelect, 5},
        {ModelCommand::ScrolledClickAway, 5}, {ModelCommand::RefusedClose, 3}, {ModelCommand::SelectAllCopy, 3},
        {ModelCommand::HeaderCommand, 5}, {ModelCommand::RefusedHeader, 3}, {ModelCommand::MenuEscape, 4},
    };
    // Summed from the table, so a command can be added or reweighted there without keeping a total
    // in step.
    int total = 0;
    for (const auto &w : weights)
        total += w.weight;
    int pick = dice.below(total);
    ModelStep step;
    for (const auto &w : weights) {
        // Walks the table, taking off each weight passed. A pick of 26 is not below Typed's 24,
        // becomes 2, and is below the 6 of UnchangedEditor. As pick starts below the total, some
        // entry always matches.
        if (pick < w.weight) {
            step.command = w.command;
            break;
        }
        pick -= w.weight;
    }
    // Drawn for every command, even for SwitchBoring and SaveReopen, whose descriptions name no
    // sheet.
    step.sheet = ModelSheet(dice.below(kModelSheetCount));
    // Taken from this first draw and not updated afterwards, so a case that changes step.sheet
    // must not call area(), which chooses its ranges by this flag.
    const bool test = step.sheet == ModelSheet::Test;
    // A cell area: rows 1 to 7 of a record sheet, or the first rows of the laboratory sheet's first samples.
    const auto area = [&] {
        if (test) {
            // An index from 0 to 6 into kModelTestRows, not yet a row code; the last statement
            // before the return turns it into one.
            step.row = dice.below(int(std::size(kModelTestRows)));
            step.column = dice.between(4, 6);
            step.rows = dice.between(1, 2);
            step.columns = dice.between(1, 2);
        } else {
            step.row = dice.between(1, 7);
            step.column = dice.between(1, kModelLastColumns[int(step.sheet)]);
            step.rows = dice.between(1, 3);
            // Not cut off at the sheet's last text column: on the soil sheet an area starting at
            // column 2 and two columns wide reaches column 3.
            step.columns = dice.between(1, 2);
        }
    };
    switch (step.command) {
    case ModelCommand::Typed:
    // Both commands draw a text and a leaving key, though an unchanged editor is described without
    // the text and a typed step without the key.
    case ModelCommand::UnchangedEditor: {
        std::vector<const ModelColumnTexts *> cells;
        for (const ModelColumnTexts &cell : kModelTypedCells) {
            if (cell.sheet == step.sheet)
                cells.push_back(&cell);
        }
        const ModelColumnTexts &cell = *cells[std::size_t(dice.below(int(cells.size())))];
        // The table's column is a row code on the laboratory sheet, so it goes into step.row, and
        // the sample column is drawn apart. On a record sheet it is the column itself, and the row
        // is drawn.
        if (test) {
            step.row = cell.column;
            step.column = dice.between(4, 6);
        } else {
            step.row = dice.between(1, 7);
            step.column = cell.column;
        }
        step.text = anyText(dice, cell);
        const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab};
        step.leaveKey = keys[dice.below(3)];
        break;
    }
    case ModelCommand::ClickAway: {
        // A text the cell takes, then a click into another row of the same sheet and any text for that cell.
        const SheetCellPair drawn = randomSheetCellPair(dice);
        step.sheet = drawn.sheet;
        const ModelColumnTexts &first = *drawn.first;
        const ModelColumnTexts &second = *drawn.second;
        step.row = dice.between(1, 7);
        step.column = first.column;
        // Drawn from texts directly, not by anyText, so the first edit never types a text listed
        // as refused; only the second edit can.
        step.text = QString::fromUtf8(first.texts[std::size_t(dice.below(int(first.texts.size())))]);
        // Gives one of the other six rows with equal chance: a draw from 1 to 6 is moved up by one
        // from the edited row on. With the edit in row 3, draws 1 and 2 stay and 3 to 6 become 4
        // to 7.
        step.clickRow = dice.between(1, 6);
        if (step.clickRow >= step.row)
            ++step.clickRow;
        step.clickColumn = second.column;
        step.clickText = anyText(dice, second);
        step.scroll = ModelScroll(dice.below(3));
        break;
    }
    case ModelCommand::DoubleClick:
    case ModelCommand::RightClick:
    case ModelCommand::Drag: {
        // Now and then on a sheet without an open editor; as a rule after a text typed into a cell and left in
        // its editor, a text the cell takes, whose commit the gesture's press makes (and which may move rows).
        const SheetCellPair drawn = randomSheetCellPair(dice);
        step.sheet = drawn.sheet;
        const ModelColumnTexts &first = *drawn.first;
        const ModelColumnTexts &second = *drawn.second;
        // Open in three cases out of four. The cell and its text are drawn either way;
        // modelEditFirst leaves them out of the description when the editor is not open.
        step.editorOpen = dice.below(4) != 0;
        step.row = dice.between(1, 7);
        step.column = first.column;
        step.text = QString::fromUtf8(first.texts[std::size_t(dice.below(int(first.texts.size())))]);
        step.clickRow = dice.between(1, 6);
        if (step.clickRow >= step.row)
            ++step.clickRow;
        // Any column up to the sheet's last text column, which on the permeability sheet takes in
        // the combo column 3. A double-click replaces it below with a column that takes typed
        // text.
        step.clickColumn = dice.between(1, kModelLastColumns[int(step.sheet)]);
        if (step.command == ModelCommand::DoubleClick) {
            // Into a text cell, and a text typed into the editor it opens.
            step.clickColumn = second.column;
            step.clickText = anyText(dice, second);
        } else if (step.command == ModelCommand::RightClick) {
            // Over the row header the row items, over a cell the cell items.
            if (dice.below(2) == 0) {
                // Column 0 stands for the row header; describeStep tells a header from a cell by
                // this value.
                step.clickColumn = 0;
                // Deleting a row comes twice as often as inserting one.
                step.popupItem = dice.below(3) == 0 ? ModelPopupItem::InsertRow : ModelPopupItem::DeleteRow;
            } else {
                const ModelPopupItem items[] = {ModelPopupItem::Cut, ModelPopupItem::Copy, ModelPopupItem::Paste,
                                                ModelPopupItem::Delete};
                step.popupItem = items[dice.below(4)];
            }
        } else if (dice.below(3) == 0) {
            // Down one column, any of them, nothing being edited.
            step.editorOpen = false;
            step.endColumn = step.clickColumn;
            // Goes down one or two rows but not past row 7: from row 6 the bound is min(2, 1), so
            // it ends in row 7. From row 7 there is no room below, and the drag goes up to row 6.
            step.endRow = step.clickRow < 7 ? step.clickRow + dice.between(1, std::min(2, 7 - step.clickRow))
                                            : step.clickRow - 1;
        } else {
            // To another cell, over a row or two or within the row.
            do {
                // The clamp can bring the end back to the start, as from row 1 with a draw of -2,
                // so the loop draws again until row or column differs. Every record sheet has at
                // least two columns here, so another cell can always be found.
                step.endRow = std::clamp(step.clickRow + dice.between(-2, 2), 1, 7);
                step.endColumn = dice.between(1, kModelLastColumns[int(step.sheet)]);
            } while (step.endRow == step.clickRow && step.endColumn == step.clickColumn);
        }
        break;
    }
    case ModelCommand::CutRows:
    case ModelCommand::PasteRows:
    case ModelCommand::TakeRows:
        // Rows by their headers: cut, pasted from a header, or both, the paste into a row of this boring or of
        // the other, now and then (the permeability sheet's more often) the unit changed in between.
        step.sheet = randomRecordSheet(dice);
        // The three commands draw the same fields, but PasteRows is described by row alone, the
        // header pasted at, and CutRows by row, rows and pressDrag. In TakeRows row is where the
        // rows are taken and clickRow where they are pasted; the two can be equal.
        step.row = dice.between(1, 7);
        step.rows = dice.between(1, 3);
        step.clickRow = dice.between(1, 7);
        step.cut = dice.below(2) == 0;
        step.otherBoring = dice.below(3) == 0;
        // Only TakeRows reaches the die: one in two on the permeability sheet, one in six on the
        // other record sheets.
        step.unitChange = step.command == ModelCommand::TakeRows
                          && dice.below(step.sheet == ModelSheet::Permeability ? 2 : 6) == 0;
        // PasteRows selects no rows by dragging, so it draws no die here and the flag stays false.
        step.pressDrag = step.command != ModelCommand::PasteRows && dice.below(2) == 0;
        break;
    case ModelCommand::HeaderThenCell:
        step.sheet = randomRecordSheet(dice);
        step.row = dice.between(1, 7);
        // Drawn without regard to row, so the click with Ctrl or Shift may fall into the very row
        // whose header was clicked.
        step.clickRow = dice.between(1, 7);
        step.clickColumn = dice.between(1, kModelLastColumns[int(step.sheet)]);
        step.shiftClick = dice.below(2) == 0;
        break;
    case ModelCommand::MenuEscape:
        step.escapedMenu = ModelMenuOpening(dice.below(3));
        // One time in three the menu is opened from a field instead of a sheet cell. drawEditStep
        // then fills the step, and describeStep must check inField first to describe it by
        // describeEditStep.
        step.inField = dice.below(3) == 0;
        if (step.inField) {
            drawEditStep(step, [&](int n) { return dice.below(n); });
            return step;
        }
        // Outside a field the step is a ClickKeys step with the menu opened before the last
        // character, so it shares the cell and text drawn below.
        [[fallthrough]];
    case ModelCommand::HeaderClickKeys:
    case ModelCommand::ClickKeys: {
        // A text typed by keys: a record sheet's cell (the laboratory sheet's too after a click on the current
        // cell); the empty text only after F2, where the keys can give it.
        step.sheet = step.command == ModelCommand::HeaderClickKeys ? randomRecordSheet(dice) : step.sheet;
        std::vector<const ModelColumnTexts *> cells;
        for (const ModelColumnTexts &cell : kModelTypedCells) {
            if (cell.sheet == step.sheet)
                cells.push_back(&cell);
        }
        const ModelColumnTexts &cell = *cells[std::size_t(dice.below(int(cells.size())))];
        if (step.sheet == ModelSheet::Test) {
            // Here row is already a row code, which is why ClickKeys and MenuEscape are exempt
            // from the conversion at the end.
            step.row = cell.column;
            step.column = dice.between(4, 6);
        } else {
            step.row = dice.between(1, 7);
            step.column = cell.column;
        }
        // A HeaderClickKeys step never uses F2 and draws no die for it. The text is then drawn
        // again as long as it is empty and may not be, which ends because each cell of the table
        // has a text that is not empty.
        step.f2 = step.command != ModelCommand::HeaderClickKeys && dice.below(3) == 0;
        // A MenuEscape step's text has a last character to type after the menu.
        do
            step.text = anyText(dice, cell);
        while (step.text.isEmpty() && (!step.f2 || step.command == ModelCommand::MenuEscape));
        // The row whose header HeaderClickKeys clicks first; ClickKeys and MenuEscape draw it too
        // but are described without it.
        step.clickRow = dice.between(1, 7);
        break;
    }
    case ModelCommand::RefusedThenSheet: {
        // A cell that refuses some texts its editor lets the keys give, one of them, a click into another record
        // sheet, a text the first cell takes.
        const struct
        {
            ModelSheet sheet;
            int column;
            const char *refused;
        } typedRefusals[] = {
            {ModelSheet::Soil, 1, "30000"},           {ModelSheet::Water, 1, "2021/13/45"},
            {ModelSheet::Water, 1, "2019/02/30"},     {ModelSheet::Water, 2, "99999"},
            {ModelSheet::Permeability, 2, "40000"},   {ModelSheet::Spt, 1, "30000"},
            {ModelSheet::Spt, 2, "99999999999"},      {ModelSheet::Spt, 2, "5/300000000"},
            {ModelSheet::Spt, 2, "x"},
        };
        const auto &refusal = typedRefusals[dice.below(int(std::size(typedRefusals)))];
        // Looked up by sheet and column to get the texts this cell takes. An entry added to
        // typedRefusals must have its cell in kModelTypedCells, because found is used without a
        // test for null.
        const ModelColumnTexts *found = nullptr;
        for (const ModelColumnTexts &cell : kModelTypedCells) {
            if (cell.sheet == refusal.sheet && cell.column == refusal.column)
                found = &cell;
        }
        const ModelColumnTexts &cell = *found;
        step.sheet = cell.sheet;
        step.row = dice.between(1, 7);
        step.column = cell.column;
        step.text = QString::fromUtf8(refusal.refused);
        // Adding 1 to 3 and wrapping at 4 gives each other record sheet and never the same one:
        // from sheet 3, a draw of 2 gives 5 % 4 = 1.
        step.clickSheet = ModelSheet((int(step.sheet) + dice.between(1, 3)) % 4);
        std::vector<const ModelColumnTexts *> clicked;
        for (const ModelColumnTexts &other : kModelTypedCells) {
            if (other.sheet == step.clickSheet)
                clicked.push_back(&other);
        }
        step.clickRow = dice.between(1, 7);
        // Taken from the typed cells of the sheet clicked, so the click lands on a column that
        // takes typed text and not on a combo column.
        step.clickColumn = clicked[std::size_t(dice.below(int(clicked.size())))]->column;
        // Drawn from the texts of the cell that refused, not of the cell clicked, and repeated
        // until there is something for the keys to type.
        do
            step.clickText = QString::fromUtf8(cell.texts[std::size_t(dice.below(int(cell.texts.size())))]);
        while (step.clickText.isEmpty());
        break;
    }
    case ModelCommand::ClearReadOnly:
        // From a shear row down over the shear rows, over one sample or two.
        step.sheet = ModelSheet::Test;
        step.row = dice.between(testsheet::ShearTestCondition, testsheet::ShearEffectiveStrength);
        // Bounded so that the area ends at ShearEffectiveStrength at the latest; starting there,
        // the range is 1 to 1.
        step.rows = dice.between(1, testsheet::ShearEffectiveStrength - step.row + 1);
        step.column = dice.between(4, 5);
        step.columns = dice.between(1, 2);
        // Chooses the command that follows the drag: Ctrl+X one time in three, otherwise Delete.
        step.cut = dice.below(3) == 0;
        break;
    case ModelCommand::TakeColumn:
        step.sheet = ModelSheet::Test;
        step.row = int(testsheet::SampleName);
        step.column = dice.between(4, 5);
        // May be the column the data came from, so a column can be pasted back onto itself, also
        // after a cut.
        step.clickColumn = dice.between(4, 6);
        step.cut = dice.below(2) == 0;
        step.otherBoring = dice.below(2) == 0;
        break;
    case ModelCommand::Combo: {
        // The combo cell is drawn first and its item after, so each of the two cells comes equally
        // often although one has two items and the other four.
        const auto &combo = kModelComboCells[dice.below(int(std::size(kModelComboCells)))];
        step.sheet = combo.sheet;
        step.row = dice.between(1, 7);
        step.column = combo.column;
        step.text = QString::fromUtf8(combo.items[std::size_t(dice.below(int(combo.items.size())))]);
        break;
    }
    case ModelCommand::InsertColumn:
    case ModelCommand::DeleteColumn:
        step.sheet = ModelSheet::Test;
        step.row = int(testsheet::SampleName);
        step.column = dice.between(4, 6);
        break;
    case ModelCommand::SaveReopen:
        break;
    case ModelCommand::InsertRow:
    case ModelCommand::DeleteRow:
    case ModelCommand::CopyRows:
        // The laboratory sheet's rows are its fields: no row commands there.
        step.sheet = randomRecordSheet(dice);
        step.row = dice.between(1, 7);
        // Drawn for InsertRow as well, though that command is described by its row alone.
        step.rows = dice.between(1, 2);
        break;
    case ModelCommand::PasteText:
        // Every sheet needs an entry in this table, as a sheet without one would leave the text to
        // paste unset. The text is drawn before the area, and of the area only the upper left cell
        // is named in the description.
        for (const auto &pasted : kModelPastedTexts) {
            if (pasted.sheet == step.sheet)
                step.text = QString::fromUtf8(pasted.texts[std::size_t(dice.below(int(pasted.texts.size())))]);
        }
        area();
        break;
    case ModelCommand::Calculate:
        step.sheet = ModelSheet::Test;
        break;
    case ModelCommand::SwitchBoring:
        break;
    case ModelCommand::EditorCommand:
    case ModelCommand::TabCommand:
    case ModelCommand::HeaderSelect:
    case ModelCommand::ScrolledClickAway:
    case ModelCommand::RefusedClose:
    case ModelCommand::SelectAllCopy:
    case ModelCommand::HeaderCommand:
    case ModelCommand::RefusedHeader:
        // The lambda passes on the same dice, so these draws are part of the one sequence and
        // later steps depend on their number. Returning here skips the row conversion, so
        // drawEditStep has to leave row as the value meant.
        drawEditStep(step, [&](int n) { return dice.below(n); });
        return step;
    // Cell commands and both undo commands. Undo is described by its sheet alone, but uses the
    // dice of an area all the same; a command added without a case of its own also ends up here.
    default:
        area();
        break;
    }
    // Turns the index area() drew on the laboratory sheet into a row code: index 4 becomes
    // DryDensity. The commands listed have stored a real code already and would have it replaced,
    // so a new command that does the same must join them. The remainder keeps the index inside the
    // table for commands that drew no row.
    if (step.sheet == ModelSheet::Test && step.command != ModelCommand::Typed
        && step.command != ModelCommand::UnchangedEditor && step.command != ModelCommand::InsertColumn
        && step.command != ModelCommand::DeleteColumn && step.command != ModelCommand::ClickKeys
        && step.command != ModelCommand::MenuEscape
        && step.command != ModelCommand::ClearReadOnly && step.command != ModelCommand::TakeColumn)
        step.row = kModelTestRows[std::size_t(step.row) % std::size(kModelTestRows)];
    return step;
}

std::string modelQuoted(const QString &text)
{
    // A copy, because replace changes the string in place. With tabs and newlines written as \t
    // and \n, a pasted text of several rows stays on one line of the report.
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return '"' + shown.toStdString() + '"';
}

std::string modelCellName(const ModelStep &step)
{
    // The laboratory sheet's row is a code naming a field, not a position in the grid, so it is
    // worded differently.
    const std::string row = step.sheet == ModelSheet::Test ? "field " + std::to_string(step.row)
                                                           : "row " + std::to_string(step.row);
    return row + ", column " + std::to_string(step.column);
}

std::string modelAreaName(const ModelStep &step)
{
    // The size reads rows by columns: "row 2, column 1 (3x2)" is three rows and two columns
    // starting at that cell.
    return modelCellName(step) + " (" + std::to_string(step.rows) + "x" + std::to_string(step.columns) + ")";
}

// The edit a gesture comes after, if any.
std::string modelEditFirst(const ModelStep &step)
{
    if (!step.editorOpen)
        return "";
    // Ends with a comma and a space so that the gesture's own words can follow directly; without
    // an edit the empty text joins on just as well.
    return "F2 at " + modelCellName(step) + ", typed " + modelQuoted(step.text) + " (editor left open), ";
}

// How a row step selected its rows by their headers.
std::string modelHeaderSelection(const ModelStep &step)
{
    return step.pressDrag ? "a press on the first header dragged over the others" : "dragged over their headers";
}

} // namespace

// Gives the table's cells of one sheet in table order, as copies in QString. On the laboratory
// sheet the column of a result is a row code, as it is in the table.
std::vector<ModelCellTexts> modelTypedCells(ModelSheet sheet)
{
    std::vector<ModelCellTexts> cells;
    for (const ModelColumnTexts &cell : kModelTypedCells) {
        if (cell.sheet != sheet)
            continue;
        ModelCellTexts texts;
        texts.column = cell.column;
        for (const char *text : cell.texts)
            texts.texts << QString::fromUtf8(text);
        for (const char *text : cell.refused)
            texts.refused << QString::fromUtf8(text);
        cells.push_back(texts);
    }
    return cells;
}

// Describes a step from its fields alone, without looking at a window, so a step reads the same in
// a full sequence and in a shortened one.
std::string describeStep(const ModelStep &step)
{
    const std::string sheet = std::string(kModelSheetNames[int(step.sheet)]) + ": ";
    switch (step.command) {
    case ModelCommand::Typed:
        return sheet + "typed " + modelQuoted(step.text) + " at " + modelCellName(step);
    case ModelCommand::UnchangedEditor: {
        // Names every key other than Escape and Tab as Enter, so a further leaving key needs a
        // name here.
        const char *key = step.leaveKey == Qt::Key_Escape ? "Escape" : step.leaveKey == Qt::Key_Tab ? "Tab" : "Enter";
        return sheet + "F2 at " + modelCellName(step) + ", left unchanged by " + key;
    }
    case ModelCommand::InsertRow:
        return sheet + "insert row at row " + std::to_string(step.row);
    case ModelCommand::DeleteRow:
        return sheet + "delete " + std::to_string(step.rows) + " row(s) from row " + std::to_string(step.row);
    case ModelCommand::CutCells:
        return sheet + "cut " + modelAreaName(step);
    case ModelCommand::CopyCells:
        return sheet + "copy " + modelAreaName(step);
    case ModelCommand::CopyRows:
        return sheet + "copy " + std::to_string(step.rows) + " row(s) from row " + std::to_string(step.row);
    case ModelCommand::Paste:
        return sheet + "paste at " + modelCellName(step);
    case ModelCommand::PasteText:
        return sheet + "paste " + modelQuoted(step.text) + " at " + modelCellName(step);
    case ModelCommand::DeleteCells:
        return sheet + "delete cells " + modelAreaName(step);
    case ModelCommand::SwitchBoring:
        return "switch to the other boring";
    case ModelCommand::Calculate:
        return sheet + "計算";
    case ModelCommand::UndoMenu:
        return sheet + "undo (Edit menu)";
    case ModelCommand::UndoKey:
        return sheet + "undo (Ctrl+Z)";
    case ModelCommand::ClickAway:
        return sheet + "F2 at " + modelCellName(step) + ", typed " + modelQuoted(step.text)
               + (step.scroll == ModelScroll::Top      ? ", scrolled to the top"
                  : step.scroll == ModelScroll::Bottom ? ", scrolled to the bottom"
                                                       : "")
               + ", clicked row "
               + std::to_string(step.clickRow) + ", column " + std::to_string(step.clickColumn) + ", F2, typed "
               + modelQuoted(step.clickText) + ", Enter";
    case ModelCommand::Combo:
        return sheet + "chose " + modelQuoted(step.text) + " at " + modelCellName(step);
    case ModelCommand::InsertColumn:
        return sheet + "insert column at column " + std::to_string(step.column);
    case ModelCommand::DeleteColumn:
        return sheet + "delete column " + std::to_string(step.column);
    case ModelCommand::SaveReopen:
        return "save the survey and open it again";
    case ModelCommand::CutRows:
        return sheet + "cut " + std::to_string(step.rows) + " row(s) from row " + std::to_string(step.row) + " ("
               + modelHeaderSelection(step) + ")";
    case ModelCommand::PasteRows:
        return sheet + "paste at the header of row " + std::to_string(step.row);
    case ModelCommand::TakeRows:
        return sheet + (step.cut ? "cut " : "copy ") + std::to_string(step.rows) + " row(s) from row "
               + std::to_string(step.row) + " (" + modelHeaderSelection(step) + "), "
               + (step.unitChange ? "the permeability unit changed, " : "")
               + (step.otherBoring ? "the other boring, " : "") + "paste at the header of row "
               + std::to_string(step.clickRow);
    case ModelCommand::HeaderClickKeys:
        return sheet + "click on the header of row " + std::to_string(step.clickRow) + ", click at "
               + modelCellName(step) + ", keys " + modelQuoted(step.text) + ", Enter";
    case ModelCommand::ClickKeys:
        return sheet + "click on the current cell " + modelCellName(step) + ", at once " + (step.f2 ? "F2, " : "")
               + "keys " + modelQuoted(step.text) + ", Enter";
    case ModelCommand::RefusedThenSheet:
        return sheet + "F2 at " + modelCellName(step) + ", typed " + modelQuoted(step.text) + " (refused), click on "
               + kModelSheetNames[int(step.clickSheet)] + " row " + std::to_string(step.clickRow) + ", column "
               + std::to_string(step.clickColumn) + ", keys " + modelQuoted(step.clickText) + ", Enter";
    case ModelCommand::ClearReadOnly:
        return sheet + "drag over " + modelAreaName(step) + ", " + (step.cut ? "Ctrl+X" : "Delete");
    case ModelCommand::TakeColumn:
        return sheet + (step.cut ? "cut" : "copy") + " column " + std::to_string(step.column) + " (its header), "
               + (step.otherBoring ? "the other boring, " : "") + "paste at the header of column "
               + std::to_string(step.clickColumn);
    case ModelCommand::HeaderThenCell:
        return sheet + "click on the header of row " + std::to_string(step.row) + ", "
               + (step.shiftClick ? "Shift" : "Ctrl") + "+click at row " + std::to_string(step.clickRow)
               + ", column " + std::to_string(step.clickColumn) + ", Delete";
    case ModelCommand::DoubleClick:
        return sheet + modelEditFirst(step) + "double-click at row " + std::to_string(step.clickRow) + ", column "
               + std::to_string(step.clickColumn) + ", typed " + modelQuoted(step.clickText) + ", Enter";
    case ModelCommand::RightClick: {
        // Indexed by the number of a ModelPopupItem, so the order must follow that enum: the two
        // row items, then the four cell items.
        const char *const items[] = {"行挿入", "行削除", "切り取り", "コピー", "貼り付け", "削除"};
        return sheet + modelEditFirst(step) + "right-click at row " + std::to_string(step.clickRow)
               + (step.clickColumn == 0 ? "'s header" : ", column " + std::to_string(step.clickColumn)) + ", "
               + items[int(step.popupItem)] + " in the popup";
    }
    case ModelCommand::Drag:
        return sheet + modelEditFirst(step) + "drag from row " + std::to_string(step.clickRow) + ", column "
               + std::to_string(step.clickColumn) + " to row " + std::to_string(step.endRow) + ", column "
               + std::to_string(step.endColumn) + ", Delete";
    case ModelCommand::EditorCommand:
    case ModelCommand::TabCommand:
    case ModelCommand::HeaderSelect:
    case ModelCommand::ScrolledClickAway:
    case ModelCommand::RefusedClose:
    case ModelCommand::SelectAllCopy:
    case ModelCommand::HeaderCommand:
    case ModelCommand::RefusedHeader:
        return sheet + describeEditStep(step);
    case ModelCommand::MenuEscape:
        // Must come before the text below, which names a cell: a step in a field was filled by
        // drawEditStep and is worded by its counterpart.
        if (step.inField)
            return sheet + describeEditStep(step);
        // Splits the text at its last character: "1.5" is told as the keys "1.", the menu opened,
        // Escape, and the key "5". This counts on a text that is not empty and on escapedMenu
        // being set, both of which randomModelStep sees to.
        return sheet + "click on the current cell " + modelCellName(step) + ", at once " + (step.f2 ? "F2, " : "")
               + "keys " + modelQuoted(step.text.chopped(1)) + ", "
               + kModelMenuOpeningNames[int(*step.escapedMenu)] + ", Escape, keys " + modelQuoted(step.text.right(1))
               + ", Enter";
    }
    // Reached only by a command without a case. The switch has no default, so compilers that check
    // enum switches can warn about one left out.
    return sheet;
}

std::string describeSequence(std::uint32_t seed, const std::vector<ModelStep> &steps)
{
    std::string lines = "seed " + std::to_string(seed) + ", " + std::to_string(steps.size()) + " step(s):\n";
    // Numbers the steps from 1. The seed in the heading gives the whole random sequence again, but
    // a shortened list has to be followed from its lines.
    for (std::size_t i = 0; i < steps.size(); ++i)
        lines += "  " + std::to_string(i + 1) + ". " + describeStep(steps[i]) + ", typed by "
                 + kTypedByNames[int(steps[i].typedBy)] + "\n";
    return lines;
}

// Gives the same steps for the same seed. The count only decides where the sequence stops, so the
// first 20 steps of a longer run equal a run of 20. It must not be negative, as reserve would then
// be asked for an enormous size.
std::vector<ModelStep> randomSteps(std::uint32_t seed, int count)
{
    ModelDice dice(seed);
    // Dice of their own for the typing, so that a seed's commands stay the ones it always drew.
    ModelDice typing(seed ^ 0x9E3779B9u);
    std::vector<ModelStep> steps;
    steps.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        steps.push_back(randomModelStep(dice));
        // Set after the step is complete, one draw from the second dice for each step, however
        // many draws the step itself took.
        steps.back().typedBy = TypedBy(typing.below(3));
    }
    return steps;
}

} // namespace grundora::test
