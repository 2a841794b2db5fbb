// The steps of edit commands, tab clicks, header drags, clicks after a commit in a scrolled view and closes after a
// refused text: how they are drawn and told.
#include "sheetmodelsteps.h"

#include "app/sheets/testsheetrows.h"

#include <Qt>

namespace grundora::test {
namespace {

// The last text column of each record sheet.
const int kEditStepLastColumns[] = {2, 3, 4, 3};
// Indexed by the number of the ModelEdit value in editStepCommand, as is the menu table below, so
// both tables must keep that enum's order and length. Value 0 is told as "Delete" by key and as 削除
// by menu.
const char *const kEditStepNames[] = {"Delete", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+A", "Ctrl+Z"};
const char *const kEditStepMenuNames[] = {"削除", "切り取り", "コピー", "貼り付け", "すべて選択", "元に戻す"};

// The list cells: the water sheet's kind (孔内水) and the permeability sheet's method (試験方法).
const struct
{
    ModelSheet sheet;
    int column;
} kEditStepListCells[] = {{ModelSheet::Water, 3}, {ModelSheet::Permeability, 3}};

// A cell a level or a depth is refused in, and the text.
const struct
{
    // Sheet, column and text are drawn as one entry, since a text refused in one column may well
    // be taken in another: "2021/13/45" fails as a date for its month 13.
    ModelSheet sheet;
    int column;
    const char *text;
} kEditStepRefusals[] = {
    {ModelSheet::Water, 2, "99999999"},
    {ModelSheet::Water, 1, "2021/13/45"},
    {ModelSheet::Spt, 2, "99999999999"},
    {ModelSheet::Soil, 1, "30000"},
};

// Only the Key way is told by its shortcut; the three others use the menu text with the route in
// brackets, so a paste by popup reads "貼り付け (popup at the cell)". The flag byF10 matters for
// MenuKeys alone.
std::string editStepCommand(const ModelStep &step)
{
    const std::size_t edit = std::size_t(step.edit);
    switch (step.way) {
    case ModelWay::Key:
        return kEditStepNames[edit];
    case ModelWay::Menu:
        return std::string(kEditStepMenuNames[edit]) + " (Edit menu)";
    case ModelWay::Popup:
        return std::string(kEditStepMenuNames[edit]) + " (popup at the cell)";
    case ModelWay::MenuKeys:
        return std::string(kEditStepMenuNames[edit]) + (step.byF10 ? " (F10, arrows to the Edit menu, its access key)"
                                                                     : " (Alt+E, its access key)");
    }
    return "";
}

// The quotes keep an empty text visible in a description, as "".
std::string editStepQuoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// The texts a header field is given, each one it takes (the empty text among them).
const std::vector<const char *> kHeaderFieldTexts[] = {
    {"AB12", "B-3", "孔1", ""},
    {"12.5", "3", "-1.25", ""},
    {"2019/06/01", "2020/1/15", "令和2年3月4日", ""},
    {"2019/06/02", "2021/12/31", "R3/4/5", ""},
};
// Indexed by ModelHeaderField, like the lists of taken and refused texts around it; a new field
// needs an entry at the same place in each.
const char *const kHeaderFieldNames[] = {"孔番", "標高", "調査開始日", "調査終了日"};
// The texts 標高 and the survey dates refuse.
const std::vector<const char *> kHeaderFieldRefusals[] = {
    {}, {"abc", "12,5"}, {"2019/02/30"}, {"2019/13/01"}};
const char *const kMenuOpeningNames[] = {"Alt+E", "F10", "a click on 編集"};

// Splits the text around the escaped menu: "AB12" is told as "AB1" typed, the menu opened and left
// by Escape, then "2" typed. The optional escapedMenu must hold a value here, and the MenuEscape
// case of drawEditStep does not set it.
std::string menuEscaped(const ModelStep &step, const QString &text)
{
    return editStepQuoted(text.chopped(1)) + ", " + kMenuOpeningNames[int(*step.escapedMenu)] + ", Escape, typed "
           + editStepQuoted(text.right(1));
}

} // namespace

// Fills in the fields that step.command needs, so the command must be set before the call. The
// callback below(n) has to give 0 to n - 1. Each draw uses up one number, so adding, dropping or
// reordering draws changes the steps that a repeated sequence of numbers leads to. Fields a case
// does not draw keep what the step already held.
void drawEditStep(ModelStep &step, const std::function<int(int)> &below)
{
    // Both ends are included: between(1, 7) asks for below(7) and gives 1 to 7.
    const auto between = [&](int low, int high) { return low + below(high - low + 1); };
    // The list must not be empty, or below is asked for a number under 0.
    const auto anyOf = [&](const QStringList &texts) { return texts.at(below(int(texts.size()))); };
    // Drawn before the switch, so it uses up a number even for the commands that ignore it. The
    // four values are those kEditStepLastColumns has an entry for.
    const ModelSheet recordSheet = ModelSheet(below(4));
    switch (step.command) {
    case ModelCommand::EditorCommand: {
        step.edit = ModelEdit(below(6));
        step.way = ModelWay(below(4));
        step.byF10 = below(2) == 0;
        // The Edit menu has no item to select all; the sheet's popup, with an editor's commit before it, only cell
        // commands.
        if ((step.edit == ModelEdit::SelectAll && (step.way == ModelWay::Menu || step.way == ModelWay::MenuKeys))
            || (step.way == ModelWay::Popup && (step.edit == ModelEdit::SelectAll || step.edit == ModelEdit::Undo)))
            step.way = ModelWay::Key;
        step.leaveKey = below(2) == 0 ? Qt::Key_Escape : Qt::Key_Return;
        // The text the paste puts in, from another program.
        step.clickText = QStringLiteral("2");
        // One draw in four goes to a list cell, where nothing is typed. The break skips the
        // selection draw, so describeEditStep leaves out the typed part only if the selection is
        // still None.
        if (below(4) == 0) {
            const auto &list = kEditStepListCells[below(int(std::size(kEditStepListCells)))];
            step.sheet = list.sheet;
            step.column = list.column;
            step.row = between(1, 7);
            step.text.clear();
            break;
        }
        step.sheet = ModelSheet(below(kModelSheetCount));
        // The laboratory sheet's popup is no record sheet's: its cut and delete are other steps'.
        if (step.sheet == ModelSheet::Test && step.way == ModelWay::Popup)
            step.way = ModelWay::Key;
        const std::vector<ModelCellTexts> cells = modelTypedCells(step.sheet);
        const ModelCellTexts &cell = cells[std::size_t(below(int(cells.size())))];
        // The laboratory sheet lies the other way round: the number a typed cell gives as its
        // column is the row there, and the column is drawn from 4 to 6.
        if (step.sheet == ModelSheet::Test) {
            step.row = cell.column;
            step.column = between(4, 6);
        } else {
            step.row = between(1, 7);
            step.column = cell.column;
        }
        step.text = anyOf(cell.texts);
        step.selection = ModelSelection(below(3));
        break;
    }
    case ModelCommand::TabCommand:
        // The focus in a cell of a sheet first, as the user left it.
        step.sheet = recordSheet;
        step.row = between(1, 7);
        step.column = between(1, kEditStepLastColumns[int(step.sheet)]);
        step.tab = ModelTab(below(3));
        step.edit = ModelEdit(below(6));
        // Select all is kept to the key, as the Edit menu has no item for it. The other commands
        // get each way one time in three: a third by below(3), then half of the remaining two
        // thirds each. The second draw is made only if the first test fails.
        step.way = below(3) == 0 || step.edit == ModelEdit::SelectAll ? ModelWay::Key
                   : below(2) == 0                                      ? ModelWay::Menu
                                                                        : ModelWay::MenuKeys;
        step.byF10 = below(2) == 0;
        break;
    // The end row may equal the start or lie above it, so a drag from row 5 to row 2 is a valid
    // step. The click's row and column are drawn for every follow-up, and describeEditStep passes
    // over them for None.
    case ModelCommand::HeaderSelect:
        step.sheet = recordSheet;
        step.row = between(1, 7);
        step.endRow = between(1, 7);
        step.follow = ModelFollow(below(4));
        step.clickRow = between(1, 7);
        step.clickColumn = between(1, kEditStepLastColumns[int(step.sheet)]);
        break;
    // Rows are counted within the view, from its top or its bottom according to scrollEnd, not
    // from the start of the sheet. The two typed cells may share a column but never a row.
    case ModelCommand::ScrolledClickAway: {
        step.sheet = recordSheet;
        step.scrollEnd = below(2) == 0;
        const std::vector<ModelCellTexts> cells = modelTypedCells(step.sheet);
        const ModelCellTexts &first = cells[std::size_t(below(int(cells.size())))];
        const ModelCellTexts &second = cells[std::size_t(below(int(cells.size())))];
        step.row = between(1, 5);
        step.column = first.column;
        step.text = anyOf(first.texts);
        step.clickRow = between(1, 4);
        // Four numbers are spread over the five rows without the edited one. With row 3, the draws
        // 1, 2, 3 and 4 become 1, 2, 4 and 5.
        if (step.clickRow >= step.row)
            ++step.clickRow;
        step.clickColumn = second.column;
        // Draws again until there is something to type at the clicked cell. A refused text comes
        // up about one time in four, where the cell has such texts. A cell with no text but the
        // empty one in either list would keep this loop running for ever.
        do
            step.clickText = below(4) == 0 && !second.refused.isEmpty() ? anyOf(second.refused) : anyOf(second.texts);
        while (step.clickText.isEmpty());
        break;
    }
    case ModelCommand::RefusedClose: {
        const auto &refusal = kEditStepRefusals[below(int(std::size(kEditStepRefusals)))];
        step.sheet = refusal.sheet;
        step.column = refusal.column;
        step.row = between(1, 7);
        step.text = QString::fromUtf8(refusal.text);
        // Here the way is just a number from 0 to 2 for the three ways to close in
        // describeEditStep (Ctrl+Q, the File menu, the close box); the names of the ModelWay
        // values do not apply.
        step.way = ModelWay(below(3));
        break;
    }
    case ModelCommand::SelectAllCopy: {
        // The ways are listed by name to leave the popup out, which a cast of below(3) would not
        // ensure if the enum's order changed.
        const ModelWay ways[] = {ModelWay::Key, ModelWay::Menu, ModelWay::MenuKeys};
        step.sheet = ModelSheet(below(kModelSheetCount));
        step.edit = ModelEdit::Copy;
        step.way = ways[below(3)];
        step.byF10 = below(2) == 0;
        // A laboratory cell is always taken in the TopDepth row, with only its column drawn; a
        // record sheet's cell is drawn freely among its text columns.
        if (step.sheet == ModelSheet::Test) {
            step.row = testsheet::TopDepth;
            step.column = between(4, 6);
        } else {
            step.row = between(1, 7);
            step.column = between(1, kEditStepLastColumns[int(step.sheet)]);
        }
        break;
    }
    case ModelCommand::HeaderCommand: {
        step.headerField = ModelHeaderField(below(4));
        // Each list has the empty text last. The typed text is drawn from the whole list and may
        // be empty, while the clipboard's draw stops one short: for 孔番, with four entries, index 0
        // to 2.
        const std::vector<const char *> &texts = kHeaderFieldTexts[int(step.headerField)];
        step.text = QString::fromUtf8(texts[std::size_t(below(int(texts.size())))]);
        // The clipboard holds a text the field takes, so that every command leaves it one.
        step.clickText = QString::fromUtf8(texts[std::size_t(below(int(texts.size()) - 1))]);
        const ModelEdit edits[] = {ModelEdit::Copy, ModelEdit::Cut, ModelEdit::Delete, ModelEdit::Paste};
        // Appends zero to three commands to the list, which must be empty on entry. Undo is not
        // among them, as it is added below under a condition.
        for (int n = between(0, 3); n > 0; --n)
            step.fieldCommands.push_back({edits[below(4)], ModelWay(below(4))});
        step.byF10 = below(2) == 0;
        // The commands so far are replayed to see whether the last one changed the text. Only then
        // may an Undo follow, so it comes at most once, at the end, and has something to give
        // back.
        if (modelFieldState(step).changed && below(2) == 0)
            step.fieldCommands.push_back({ModelEdit::Undo, ModelWay(below(4))});
        break;
    }
    case ModelCommand::RefusedHeader: {
        // Starts at 1, because field 0 (孔番) has no refused texts and below would be asked for a
        // number under 0.
        step.headerField = ModelHeaderField(between(1, 3));
        const std::vector<const char *> &refusals = kHeaderFieldRefusals[int(step.headerField)];
        step.refusedText = QString::fromUtf8(refusals[std::size_t(below(int(refusals.size())))]);
        // Then mended by a text the field takes (the empty one among them).
        const std::vector<const char *> &texts = kHeaderFieldTexts[int(step.headerField)];
        step.text = QString::fromUtf8(texts[std::size_t(below(int(texts.size())))]);
        step.clickText = QString::fromUtf8(texts[0]);
        // Both ways lead through the Edit menu: Menu is told as a click on 編集, MenuKeys as Alt+E
        // with the access key.
        step.way = below(2) == 0 ? ModelWay::Menu : ModelWay::MenuKeys;
        break;
    }
    case ModelCommand::MenuEscape: {
        // In a header field (the step's cell drawn by randomModelStep otherwise): a text with a last character.
        step.headerField = ModelHeaderField(below(4));
        const std::vector<const char *> &texts = kHeaderFieldTexts[int(step.headerField)];
        // The last entry, the empty text, is left out because menuEscaped needs a character to
        // type after the menu. A text of one character works: "3" is told as "" before the menu
        // and "3" after it.
        step.text = QString::fromUtf8(texts[std::size_t(below(int(texts.size()) - 1))]);
        step.clickText = QString::fromUtf8(texts[0]);
        break;
    }
    default:
        break;
    }
}

// Gives a copy in which only the command differs: a refused header text or a menu escaped in a
// field becomes HeaderCommand, and a menu escaped in a cell becomes ClickKeys. The other fields
// are kept, so the drawing cases must fill what the plainer command reads, such as text and
// clickText.
ModelStep modelRunStep(const ModelStep &step)
{
    ModelStep run = step;
    if (step.command == ModelCommand::RefusedHeader || (step.command == ModelCommand::MenuEscape && step.inField))
        run.command = ModelCommand::HeaderCommand;
    else if (step.command == ModelCommand::MenuEscape)
        run.command = ModelCommand::ClickKeys;
    return run;
}

// Replays the field commands on the typed text, each acting on the whole of it, with clickText as
// the first clipboard. From "B-3" with "AB12" in the clipboard, Copy makes the clipboard "B-3",
// Delete empties the text and remembers "B-3", and Undo brings "B-3" back.
ModelFieldState modelFieldState(const ModelStep &step)
{
    ModelFieldState state{step.text, step.clickText, QString(), false};
    for (const ModelFieldCommand &command : step.fieldCommands) {
        const QString before = state.text;
        switch (command.edit) {
        case ModelEdit::Copy:
            // An empty field has nothing to select, so Copy and Cut leave the clipboard as it was.
            if (!state.text.isEmpty())
                state.clipboard = state.text;
            break;
        case ModelEdit::Cut:
            if (!state.text.isEmpty())
                state.clipboard = state.text;
            state.text.clear();
            break;
        case ModelEdit::Delete:
            state.text.clear();
            break;
        case ModelEdit::Paste:
            // Replaces the whole text instead of inserting, as everything in the field is selected
            // before each command.
            state.text = state.clipboard;
            break;
        case ModelEdit::Undo:
            // Gives back what the last command took.
            state.text = state.undone;
            break;
        case ModelEdit::SelectAll:
            break;
        }
        // Tells of the last command alone. Pasting a text equal to the one in the field counts as
        // no change, and so does Undo, so neither overwrites the remembered text.
        state.changed = command.edit != ModelEdit::Undo && state.text != before;
        if (state.changed)
            state.undone = before;
    }
    return state;
}

// Tells the step in words, using the enum values as indexes into the name arrays; those arrays
// must follow the enums' order. A command drawn elsewhere gives an empty string.
std::string describeEditStep(const ModelStep &step)
{
    const std::string cell = (step.sheet == ModelSheet::Test ? "field " : "row ") + std::to_string(step.row)
                             + ", column " + std::to_string(step.column);
    switch (step.command) {
    case ModelCommand::EditorCommand: {
        const char *const selections[] = {"", " (selected by Ctrl+A)", " (selected by Shift+Home)"};
        // The typed part is left out only if there is neither a text nor a selection. An empty
        // text with everything selected is still told, as typed "" (selected by Ctrl+A).
        const std::string typed = step.text.isEmpty() && step.selection == ModelSelection::None
                                      ? ""
                                      : ", typed " + editStepQuoted(step.text) + selections[int(step.selection)];
        return "F2 at " + cell + typed + ", " + editStepCommand(step)
               + (step.edit == ModelEdit::Paste ? " of " + editStepQuoted(step.clickText) : "") + ", "
               + (step.leaveKey == Qt::Key_Escape ? "Escape" : "Enter");
    }
    case ModelCommand::TabCommand: {
        const char *const tabs[] = {"this boring's tab", "the other boring's tab", "the other page's tab"};
        return "the focus at " + cell + ", a click on " + tabs[int(step.tab)] + ", " + editStepCommand(step);
    }
    case ModelCommand::HeaderSelect: {
        std::string follow;
        switch (step.follow) {
        case ModelFollow::None:
            break;
        case ModelFollow::ShiftHeader:
            follow = ", Shift+click on the header of row " + std::to_string(step.clickRow);
            break;
        case ModelFollow::CtrlHeader:
            follow = ", Ctrl+click on the header of row " + std::to_string(step.clickRow);
            break;
        case ModelFollow::CtrlCell:
            follow = ", Ctrl+click at row " + std::to_string(step.clickRow) + ", column "
                     + std::to_string(step.clickColumn);
            break;
        }
        return "drag over the row headers from row " + std::to_string(step.row) + " to row "
               + std::to_string(step.endRow) + follow + ", Delete";
    }
    case ModelCommand::ScrolledClickAway: {
        const std::string end = step.scrollEnd ? " from the bottom" : " from the top";
        return std::string("scrolled to the ") + (step.scrollEnd ? "end" : "start") + ", F2 at row "
               + std::to_string(step.row) + " in view" + end + ", column " + std::to_string(step.column) + ", typed "
               + editStepQuoted(step.text) + ", a click at row " + std::to_string(step.clickRow) + " in view" + end
               + ", column " + std::to_string(step.clickColumn) + ", keys " + editStepQuoted(step.clickText)
               + ", Enter";
    }
    case ModelCommand::RefusedClose: {
        const char *const ways[] = {"Ctrl+Q", "終了 (File menu)", "the close box"};
        return "F2 at " + cell + ", typed " + editStepQuoted(step.text) + " (refused), the window closed by "
               + ways[int(step.way)];
    }
    case ModelCommand::HeaderCommand: {
        std::string commands;
        for (const ModelFieldCommand &command : step.fieldCommands) {
            // editStepCommand reads its command and way from a step, so each field command is put
            // into a copy. The copy keeps byF10, which all commands of the step share.
            ModelStep given = step;
            given.edit = command.edit;
            given.way = command.way;
            commands += ", Ctrl+A, " + editStepCommand(given);
        }
        return std::string("a click into ") + kHeaderFieldNames[int(step.headerField)] + ", typed "
               + editStepQuoted(step.text) + " (the clipboard holding " + editStepQuoted(step.clickText) + ")"
               + commands + ", Tab";
    }
    case ModelCommand::RefusedHeader:
        return std::string("a click into ") + kHeaderFieldNames[int(step.headerField)] + ", typed "
               + editStepQuoted(step.refusedText) + ", 孔の追加 ("
               + (step.way == ModelWay::Menu ? "a click on 編集" : "Alt+E, its access key") + ") refused, typed "
               + editStepQuoted(step.text) + ", Tab";
    // Told for the header field only, through the escapedMenu value that menuEscaped reads.
    case ModelCommand::MenuEscape:
        return std::string("a click into ") + kHeaderFieldNames[int(step.headerField)] + ", typed "
               + menuEscaped(step, step.text) + ", Tab";
    case ModelCommand::SelectAllCopy:
        return "a click at " + cell + ", Ctrl+A, " + editStepCommand(step) + ", a click at the first cell, Ctrl+V";
    default:
        return "";
    }
}

} // namespace grundora::test
