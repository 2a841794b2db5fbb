// The settings sheet driven through a real data grid: edits, choices, colours, buttons, pastes and the grid's
// questions about cells.

#include "sheetwindow.h"

#include "foundation/params/depthparam.h"
#include "foundation/values/novalue.h"
#include "graph/valuedefine.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

using namespace zandrel;
using namespace zandrel::graph;
using grundora::test::SheetWindow;
using platform::GridEditor;

namespace {

// A page of one row of each kind over plain values, rows 1 to 8 of the grid.
struct Page
{
    // Start values that the cases below count on: 150 with two decimals reads 1.50, a depth of
    // 300000 reads 3.00, line type 1 is 破線, and 0x0000FF is red because TColor has red in its
    // lowest byte.
    int width = 5;
    TFixFloat scale{2, 150};
    // Only seeds depthSetting when the page is built. Edits land in depthSetting, so tests must
    // read that and not this field.
    TDepth depth{300000};
    bool shown = false;
    int lineType = 1;
    TColor color = 0x0000FF;
    int clicks = 0;
    // Entry 0 is the text for false, entry 1 for true.
    const QStringList showTexts = {QStringLiteral("表示しない"), QStringLiteral("表示する")};
    const QStringList lineTexts = {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線")};
    zandrel::param::TDepthParam depthSetting{QStringLiteral("depth")};

    // Must follow the order of the Add calls in build. The numbers are grid rows, with row 0 the
    // fixed one, and turn up as the second half of a notification: "2,4" is the value cell of
    // Depth.
    enum Row { Heading = 1, Width, Scale, Depth, Shown, LineType, Color, Button };

    // Can be run again after ClearItems, which puts the same rows back; the depth then returns to
    // its start value while the other fields keep what edits left in them. The rows capture this
    // object, so it has to stay where it is while they are in use.
    void build(TBasicGraphSettingManager &sheet)
    {
        depthSetting.value = depth;
        sheet.AddNode(0, QStringLiteral("線"), 0xC0FFC0);
        sheet.AddInt(1, QStringLiteral("幅"), QStringLiteral("線の幅"), 0xFFFFFF, [this] { return width; },
                     [this](int v) {
                         // Refuses before storing, so a negative number leaves width untouched.
                         if (v < 0)
                             return false;
                         width = v;
                         return true;
                     },
                     NoValueInt);
        sheet.AddFixFloat(1, QStringLiteral("縮尺"), {}, 0xFFFFFF, [this] { return scale; },
                          [this](TFixFloat v) {
                              scale = v;
                              return true;
                          },
                          2, NoValueInt);
        // 1000000 is a depth of 10, the upper end named in the refusal message.
        sheet.AddDepth(1, QStringLiteral("深度"), {}, 0xFFFFFF, depthSetting, NoValueInt, 0, 1000000);
        sheet.AddFuncBool(1, QStringLiteral("表示"), {}, 0xFFFFFF, [this] { return shown; },
                          [this](bool v) {
                              shown = v;
                              return true;
                          },
                          &showTexts);
        sheet.AddList(1, QStringLiteral("線種"), {}, 0xFFFFFF, [this] { return lineType; },
                      [this](int v) {
                          lineType = v;
                          return true;
                      },
                      &lineTexts, false);
        sheet.AddColor(1, QStringLiteral("色"), {}, 0xFFE0E0, [this] { return color; },
                       [this](TColor c) {
                           color = c;
                           return true;
                       },
                       &sheet.basicColors());
        sheet.AddButton(1, QStringLiteral("初期化"), QStringLiteral("戻す"), 0xFFFFFF, [this](TButtonDefine &) {
            // True for the first click alone, so a test can tell a click that reports a change
            // from one that does not, while clicks counts both.
            return ++clicks == 1;
        });
        sheet.Refresh();
    }
};

// The base has set up the grid, the sheet and the notification callback by the time the rows are
// built.
struct SheetWithPage : SheetWindow
{
    Page page;
    SheetWithPage() { page.build(sheet); }
};

// Replaces the colour dialog's run for a test: it confirms the given colour, or cancels.
class ScriptedColorDialog
{
public:
    // No answer stands for Cancel. The runner captures this object, which must therefore stay
    // alive and in place until the destructor takes the runner out again.
    explicit ScriptedColorDialog(std::optional<QColor> answer)
    {
        mPrevious = SetColorDialogRunner([this, answer](QColorDialog &dialog) {
            // Read before the answer is set, so it holds the colour the sheet preset and not the
            // one the script confirms.
            shownWith = dialog.currentColor();
            ++runs;
            if (answer)
                dialog.setCurrentColor(*answer);
            return answer.has_value();
        });
    }
    // Puts back the runner that was there before, so scripts have to end in the reverse of the
    // order they began; the tests use block scopes for that.
    ~ScriptedColorDialog() { SetColorDialogRunner(std::move(mPrevious)); }

    QColor shownWith;
    int runs = 0;

private:
    TColorDialogRunner mPrevious;
};

} // namespace

TEST(SheetEvents, ALetterTypedIntoAnIntegerRowIsRefused)
{
    SheetWithPage w;
    // The helper fills the editor with setText, which skips any input validator, so the letter
    // does reach the row's own check.
    w.enter(Page::Width, QStringLiteral("4a2"));
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("5"));
    EXPECT_EQ(w.page.width, 5);
    EXPECT_TRUE(w.notifications.isEmpty());

    // The same text given straight to the handler, to see its two results apart: the verdict, and
    // the value rewritten to the text the row holds.
    QString value = QStringLiteral("4a2");
    bool valid = true;
    w.sheet.SheetCellValidate(w.grid, 2, Page::Width, value, valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(value, QStringLiteral("5"));

    // A proper number this time, turned down by the setter in Page because it is below zero.
    w.enter(Page::Width, QStringLiteral("-3"));
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("5")) << "the setter's refusal";
}

// Typed and left by Return: the cell shows what the row holds, and a text the row cannot hold is told by the
// row's caption while the cell keeps the value held.
TEST(SheetEvents, AfterReturnTheCellShowsWhatTheRowHolds)
{
    // One typed text and what must follow from it. A null message means the edit is accepted,
    // which the loop also takes to mean exactly one notification; with a message there must be
    // none.
    struct Case
    {
        const char *name;
        Page::Row row;
        const char *typed;
        const char *shown;
        // In stored units, unlike the shown text: a scale of 1.50 is "150" and a depth of 3.00 is
        // "300000".
        const char *held; // the bound value as text
        const char *message;
    };
    // The rule is about value, not spelling: "1.2e1" is the whole number 12, and "9.990" passes
    // with two decimals because its third is zero. Nothing is rounded to fit: "9.999" is refused
    // for its decimals instead of becoming 10.00, which would lie within the range.
    const Case cases[] = {
        {"integer_with_a_leading_zero", Page::Width, "07", "7", "7", nullptr},
        {"integer_two_signs", Page::Width, "1-2", "5", "5", "幅に入力できる数値ではありません"},
        {"integer_the_setter_refuses", Page::Width, "-3", "5", "5", "幅に入力できる数値ではありません"},
        {"integer_beyond_32_bits", Page::Width, "99999999999", "5", "5",
         "幅には2147483647以下の数値を入力してください"},
        {"integer_with_an_exponent", Page::Width, "1.2e1", "12", "12", nullptr},
        {"integer_with_a_fraction", Page::Width, "12.5", "5", "5", "幅には整数を入力してください"},
        {"two_decimals_typed_with_three", Page::Scale, "2.345", "1.50", "150", "縮尺には小数第2位までの数値を入力してください"},
        {"two_decimals_typed_with_none", Page::Scale, "3", "3.00", "300", nullptr},
        {"two_decimals_with_a_sign", Page::Scale, "-2.34", "-2.34", "-234", nullptr},
        {"two_decimals_two_points", Page::Scale, "1.2.3", "1.50", "150", "縮尺に入力できる数値ではありません"},
        {"depth_with_a_third_decimal", Page::Depth, "1.005", "3.00", "300000", "深度には小数第2位までの数値を入力してください"},
        {"depth_with_a_third_decimal_zero", Page::Depth, "9.990", "9.99", "999000", nullptr},
        {"depth_near_the_end_of_the_range", Page::Depth, "9.999", "3.00", "300000",
         "深度には小数第2位までの数値を入力してください"},
        {"depth_beyond_the_range", Page::Depth, "10.01", "3.00", "300000", "深度には0から10までの数値を入力してください"},
        {"depth_with_an_exponent", Page::Depth, "1e0", "1.00", "100000", nullptr},
        {"depth_a_sign_alone", Page::Depth, "-", "3.00", "300000", "深度に入力できる数値ではありません"},
        {"depth_empty", Page::Depth, "", "3.00", "300000", "深度に入力できる数値ではありません"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so values and notifications from one cannot leak into the
        // next.
        SheetWithPage w;
        platform::MessageRecorder messages;
        w.typeAndReturn(c.row, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.value(c.row), QString::fromUtf8(c.shown));
        // Any row other than Width and Scale is read as the depth, so a case for another row needs
        // its own branch here.
        const QString held = c.row == Page::Width   ? QString::number(w.page.width)
                             : c.row == Page::Scale ? QString::number(w.page.scale.value)
                                                    : QString::number(w.page.depthSetting.value.value);
        EXPECT_EQ(held, QString::fromUtf8(c.held));
        EXPECT_EQ(messages.messages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(w.notifications.size(), c.message ? 0 : 1);
    }
}

TEST(SheetEvents, TheFirstRefusedEditAfterARebuildGetsTheNewPagesText)
{
    SheetWindow w;
    int first = 11;
    int second = 22;
    // Capturing the reference parameter by reference binds the lambdas to the caller's int, so
    // they stay valid after addRow returns.
    const auto addRow = [&w](int &value) {
        w.sheet.AddInt(0, QStringLiteral("値"), {}, 0xFFFFFF, [&value] { return value; },
                       [&value](int v) {
                           value = v;
                           return true;
                       },
                       NoValueInt);
    };
    addRow(first);
    w.sheet.Refresh();
    // Selecting makes the sheet remember the cell's text, 11. The rebuilt page puts its row in the
    // same place, so that memory would be out of date if it survived.
    w.select(1);
    EXPECT_EQ(w.sheet.behaviour().selectedCellText, QStringLiteral("11"));
    w.sheet.ClearItems();
    addRow(second);
    w.sheet.Refresh();
    // The refusal has to put a text back: 22 from the new row, not the 11 remembered from the old
    // one. Neither variable may change.
    w.enter(1, QStringLiteral("x"));
    EXPECT_EQ(w.value(1), QStringLiteral("22"));
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 22);
}

TEST(SheetEvents, TheCurrentTextWithBlanksIsTrimmedWithoutNotification)
{
    SheetWithPage w;
    w.enter(Page::Width, QStringLiteral("  5 "));
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("5"));
    EXPECT_TRUE(w.notifications.isEmpty());

    QString value = QStringLiteral(" 5 ");
    // Starts as false so the check can tell that the handler leaves the flag alone when the
    // trimmed text is what the row already holds. The caption column, tested further down, has it
    // set to true.
    bool valid = false;
    w.sheet.SheetCellValidate(w.grid, 2, Page::Width, value, valid);
    EXPECT_FALSE(valid) << "left as the grid set it";
}

TEST(SheetEvents, AcceptedEditsNotifyOnce)
{
    SheetWithPage w;
    w.enter(Page::Width, QStringLiteral(" 8"));
    EXPECT_EQ(w.page.width, 8);
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("8"));
    w.enter(Page::Scale, QStringLiteral("2.5"));
    EXPECT_EQ(w.page.scale.value, 250);
    // 12 is 1200000 in stored units, above the limit of 1000000. This edit is the one missing from
    // the notifications: four edits, three entries.
    w.enter(Page::Depth, QStringLiteral("12"));
    EXPECT_EQ(w.page.depthSetting.value.value, 300000) << "beyond the range";
    w.enter(Page::Depth, QStringLiteral("7.25"));
    EXPECT_EQ(w.page.depthSetting.value.value, 725000);
    EXPECT_EQ(w.notifications, QStringList({"2,2", "2,3", "2,4"}));
}

TEST(SheetEvents, CellsOutsideTheValueColumnAndRowsBelowThePage)
{
    SheetWithPage w;
    QString value = QStringLiteral("x");
    bool valid = false;
    // Column 1 is the caption, which has nothing to check, so the handler turns the flag to true.
    w.sheet.SheetCellValidate(w.grid, 1, Page::Width, value, valid);
    EXPECT_TRUE(valid);
    // Makes 表示しない the remembered text, the one expected back below for a row that has no setting
    // behind it.
    w.select(Page::Shown);
    // The page ends at row 8; with 12 rows the grid now has real rows, such as 10, that belong to
    // no setting.
    w.grid->setRowCount(12);
    valid = true;
    value = QStringLiteral("x");
    w.sheet.SheetCellValidate(w.grid, 2, 10, value, valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(value, QStringLiteral("表示しない")) << "the text remembered for the selected cell";
    // The fixed row, a grid row below the page, a row beyond the grid and a negative one. Spin
    // serves as a marker since no row of this page uses it, so finding it unchanged shows the
    // handler wrote nothing.
    for (const int row : {0, 10, 99, -1}) {
        GridEditor editor = GridEditor::Spin;
        w.sheet.SheetGetEditorType(2, row, editor);
        EXPECT_EQ(editor, GridEditor::Spin) << "untouched without a row: " << row;
        QString hint = QStringLiteral("h");
        w.sheet.SheetGridHint(2, row, hint);
        EXPECT_EQ(hint, QStringLiteral("h"));
    }
}

TEST(SheetEvents, DoubleClickingAChoiceMovesToTheNextEntry)
{
    SheetWithPage w;
    w.doubleClick(Page::Shown, 2);
    EXPECT_TRUE(w.grid->isEditing()) << "the double click opened the drop-down as well";
    QApplication::processEvents();
    EXPECT_TRUE(w.page.shown);
    EXPECT_EQ(w.value(Page::Shown), QStringLiteral("表示する"));
    EXPECT_EQ(w.notifications, QStringList({"2,5"}));
    // Closing the drop-down must not write back the entry it opened with, nor report the same
    // change a second time.
    w.grid->hideInplaceEdit();
    QApplication::processEvents();
    EXPECT_TRUE(w.page.shown) << "a drop-down the double click opened does not undo it";
    EXPECT_EQ(w.notifications.size(), 1);

    w.notifications.clear();
    // Set behind the sheet's back; the handler works from the getter, so it steps from this value
    // and not from the cell's text. With three entries, 2 wraps round to 0.
    w.page.lineType = 2;
    w.sheet.SheetDblClickCell(w.grid, 2, Page::LineType);
    EXPECT_EQ(w.page.lineType, 0) << "after the last the first";
    w.page.lineType = 7;
    w.sheet.SheetDblClickCell(w.grid, 2, Page::LineType);
    EXPECT_EQ(w.page.lineType, 7) << "an index outside the list stays";
    // Three double clicks that must do nothing: the caption of a choice row, a heading and a
    // number row. The single notification below is from the wrap to 0.
    w.sheet.SheetDblClickCell(w.grid, 1, Page::LineType);
    w.sheet.SheetDblClickCell(w.grid, 2, Page::Heading);
    w.sheet.SheetDblClickCell(w.grid, 2, Page::Width);
    EXPECT_EQ(w.notifications, QStringList({"2,6"}));
}

TEST(SheetEvents, DoubleClickingAColorRowOpensTheColorDialog)
{
    SheetWithPage w;
    {
        ScriptedColorDialog dialog(QColor(0, 128, 0));
        // A colour row answers on its caption too, unlike a choice row, and the notification
        // carries the clicked column, hence "1,7" and not "2,7".
        w.doubleClick(Page::Color, 1);
        EXPECT_EQ(dialog.runs, 1);
        EXPECT_EQ(dialog.shownWith, QColor(255, 0, 0)) << "preset to the row's colour";
    }
    EXPECT_EQ(w.page.color, 0x008000);
    EXPECT_EQ(w.grid->cellColor(Page::Color, 1), QColor(0, 128, 0)) << "the clicked cell";
    EXPECT_EQ(w.notifications, QStringList({"1,7"}));

    {
        // The dialog is run and confirmed, but with the colour the row already has, so the count
        // of notifications stays at one.
        ScriptedColorDialog unchanged(QColor(0, 128, 0));
        w.sheet.SheetDblClickCell(w.grid, 2, Page::Color);
        EXPECT_EQ(unchanged.runs, 1);
    }
    EXPECT_EQ(w.notifications.size(), 1) << "OK on the colour the row has changes nothing";

    // Cancelling makes the runner return false, and the row's colour must then stay as it is.
    ScriptedColorDialog cancelled(std::nullopt);
    w.sheet.SheetDblClickCell(w.grid, 2, Page::Color);
    EXPECT_EQ(cancelled.runs, 1);
    EXPECT_EQ(w.page.color, 0x008000);
    EXPECT_EQ(w.notifications.size(), 1);
    // The scripted runner is still installed here, so its unchanged count shows that without a
    // dialog the sheet does not call it at all.
    w.sheet.SetColorDialog(nullptr);
    w.sheet.SheetDblClickCell(w.grid, 2, Page::Color);
    EXPECT_EQ(cancelled.runs, 1) << "no dialog, nothing to run";
}

TEST(SheetEvents, AColorPickedInTheDropDown)
{
    SheetWithPage w;
    QColor picked(255, 0, 0);
    w.sheet.SheetColorSelected(w.grid, 2, Page::Color, picked);
    EXPECT_TRUE(w.notifications.isEmpty()) << "the colour it has";
    picked = QColor(0, 0, 255);
    // Unlike the double click, a pick counts in the value column alone.
    w.sheet.SheetColorSelected(w.grid, 1, Page::Color, picked);
    EXPECT_EQ(w.page.color, 0x0000FF) << "the caption column picks nothing";
    w.sheet.SheetColorSelected(w.grid, 2, Page::Color, picked);
    EXPECT_EQ(w.page.color, 0xFF0000);
    EXPECT_EQ(w.notifications, QStringList({"2,7"}));
}

TEST(SheetEvents, ComboChoicesAndButtons)
{
    SheetWithPage w;
    // The line type starts at 1, which is 破線, so this choice changes nothing and must not notify.
    w.sheet.SheetComboChange(w.grid, 2, Page::LineType, 1, QStringLiteral("破線"));
    EXPECT_TRUE(w.notifications.isEmpty()) << "the text it has";
    w.sheet.SheetComboChange(w.grid, 2, Page::LineType, 2, QStringLiteral("点線"));
    EXPECT_EQ(w.page.lineType, 2);
    w.sheet.SheetComboChange(w.grid, 2, Page::Width, 0, QStringLiteral("9"));
    EXPECT_EQ(w.page.width, 5) << "not a choice row";
    EXPECT_EQ(w.notifications, QStringList({"2,6"}));

    // The signal takes row then column, the handler below column then row. The first click returns
    // true and notifies; the second returns false and does not; the third is on the caption and
    // never reaches the button's function, so clicks ends at 2.
    emit w.grid->buttonClick(Page::Button, 2);
    emit w.grid->buttonClick(Page::Button, 2);
    w.sheet.SheetButtonClick(w.grid, 1, Page::Button);
    EXPECT_EQ(w.page.clicks, 2);
    EXPECT_EQ(w.notifications, QStringList({"2,6", "2,8"})) << "only the click that changed something";
}

TEST(SheetEvents, TheGridsQuestionsAboutCells)
{
    SheetWithPage w;
    // The editor expected for rows 1 to 8 in the order of Page::Row, so row 1 is found at index 0.
    const GridEditor editors[] = {GridEditor::None,      GridEditor::Numeric,   GridEditor::Float,
                                  GridEditor::Float,     GridEditor::ComboList, GridEditor::ComboList,
                                  GridEditor::ColorPicker, GridEditor::Button};
    for (int row = Page::Heading; row <= Page::Button; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(w.grid->editorType(row, 2), editors[row - 1]);
        EXPECT_EQ(w.grid->editorType(row, 1), GridEditor::None);
        // The caption cells have no editor, yet they are not fixed cells.
        EXPECT_FALSE(w.grid->isFixedCell(row, 1));
        EXPECT_TRUE(w.grid->isFixedCell(row, 0)) << "the grid's fixed column stays fixed";
    }
    // The mask drops the vertical part of the alignment, which is not under test.
    EXPECT_EQ(w.grid->cellAlignment(Page::Width, 2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w.grid->cellAlignment(Page::Shown, 2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w.grid->cellAlignment(Page::Heading, 2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w.grid->displayText(Page::Scale, 2), QStringLiteral("1.50"));

    bool isFloat = false;
    QString format;
    w.sheet.SheetGetFloatFormat(2, Page::Scale, isFloat, format);
    EXPECT_TRUE(isFloat);
    EXPECT_EQ(format, QStringLiteral("0.00"));
    w.sheet.SheetGetFloatFormat(2, Page::Width, isFloat, format);
    EXPECT_EQ(format, QStringLiteral("0"));
    // isFloat is expected to turn false here although the row's editor is the Float one: editor
    // and number format are separate questions.
    w.sheet.SheetGetFloatFormat(2, Page::Depth, isFloat, format);
    EXPECT_FALSE(isFloat) << "depth rows keep their own text";
    // Set to true first, so that false afterwards shows the handler cleared it for the caption
    // column.
    isFloat = true;
    w.sheet.SheetGetFloatFormat(1, Page::Scale, isFloat, format);
    EXPECT_FALSE(isFloat);

    w.sheet.ClearItems();
    // Without decimals the format still ends in the point, "0.", where an integer row gives "0".
    // The row has neither getter nor setter, as just its format is asked for.
    w.sheet.AddFixFloat(0, QStringLiteral("整数部"), {}, 0, nullptr, nullptr, 0, NoValueInt);
    w.sheet.Refresh();
    w.sheet.SheetGetFloatFormat(2, 1, isFloat, format);
    EXPECT_EQ(format, QStringLiteral("0."));

    w.sheet.ClearItems();
    // The page's rows went with ClearItems, so they are built again for the hint and drop-down
    // checks.
    w.page.build(w.sheet);
    QString hint;
    w.sheet.SheetGridHint(1, Page::Width, hint);
    EXPECT_EQ(hint, QStringLiteral("線の幅"));
    // hint still holds 線の幅 from the call before, so an empty result means the heading cleared it.
    // A row outside the page leaves the text alone instead.
    w.sheet.SheetGridHint(2, Page::Heading, hint);
    EXPECT_EQ(hint, QString()) << "a heading has no hint";
    // Asking for the editor's properties is what loads the row's entries into the grid's
    // drop-down.
    w.sheet.SheetGetEditorProp(2, Page::LineType);
    EXPECT_EQ(w.grid->comboItems(), w.page.lineTexts);
}

TEST(SheetEvents, AReadOnlyRowIsSilverAndOpensNoEditor)
{
    SheetWindow w;
    int value = 4;
    // No setter and the last argument true make the row read-only. Its colour 0xFFE0C0 has red in
    // the lowest byte, which is why the caption is expected as QColor(0xC0, 0xE0, 0xFF).
    AddIntDefine(w.sheet, QStringLiteral("固定"), QStringLiteral("固定"), {}, 0xFFE0C0, [&value] { return value; },
                 nullptr, NoValueInt, true);
    w.sheet.Refresh();
    EXPECT_EQ(w.grid->editorType(1, 2), GridEditor::None);
    QColor background;
    QFont font;
    w.sheet.SheetGetCellColor(2, 1, background, font);
    EXPECT_EQ(background, QColor(0xC0, 0xC0, 0xC0));
    w.sheet.SheetGetCellColor(1, 1, background, font);
    EXPECT_EQ(background, QColor(0xC0, 0xE0, 0xFF)) << "the caption keeps its colour";
    // A marker colour: row 5 has no setting, so the handler must leave it as it is.
    background = Qt::green;
    w.sheet.SheetGetCellColor(2, 5, background, font);
    EXPECT_EQ(background, QColor(Qt::green)) << "no row";
}

TEST(SheetEvents, PastedValuesGoThroughTheRows)
{
    SheetWithPage w;
    platform::MessageRecorder messages;
    w.grid->setCurrentCell(Page::Width, 2);
    // The rectangle is given as column, row, width, height, so this is the single value cell of
    // the width.
    w.grid->setSelectedCells(QRect(2, Page::Width, 1, 1));
    EXPECT_TRUE(w.grid->pasteText(QStringLiteral("abc")));
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("5"));
    EXPECT_TRUE(w.notifications.isEmpty());

    w.grid->setSelectedCells(QRect(2, Page::Width, 1, 1));
    // Six lines fill the cells from Width down to Color. 99 is beyond the depth's limit of 10, and
    // 点線 is an entry of the line type, not of the row it falls on; both are refused. 破線 is what
    // the line type already holds. Width, scale and colour change, yet the paste notifies once,
    // with its first cell.
    EXPECT_TRUE(w.grid->pasteText(QStringLiteral(" 12\n3.45\n99\n点線\n破線\n$00FF00")));
    EXPECT_EQ(w.page.width, 12);
    EXPECT_EQ(w.value(Page::Width), QStringLiteral("12"));
    EXPECT_EQ(w.page.scale.value, 345);
    EXPECT_EQ(w.value(Page::Scale), QStringLiteral("3.45")) << "what the row holds";
    EXPECT_EQ(w.value(Page::Depth), QStringLiteral("3.00")) << "refused: the row's text";
    EXPECT_FALSE(w.page.shown);
    EXPECT_EQ(w.value(Page::Shown), QStringLiteral("表示しない"));
    EXPECT_EQ(w.page.lineType, 1);
    EXPECT_EQ(w.page.color, 0x00FF00);
    EXPECT_EQ(w.value(Page::Color), QString()) << "a colour cell shows its colour";
    EXPECT_EQ(w.grid->cellColor(Page::Color, 2), QColor(0, 255, 0));
    EXPECT_EQ(w.notifications, QStringList({"2,2"})) << "one notification for the paste";
    EXPECT_EQ(w.grid->lastPasteRefusedCells(), 2) << "the depth beyond its range and the item not in the list";
    // Messages of both pastes come out here: the first paste had one refused cell and names its
    // row, the second had two and gives their number.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList({"幅に入力できる数値ではありません",
                                                "入力できない値のため、2個のセルは元の値のままです"}))
        << "one cell by its row, more by their count, once each paste";

    // Fields beyond the value column, the last, are left out and told in the grid's words.
    messages.clear();
    w.grid->setSelectedCells(QRect(2, Page::Width, 1, 1));
    // 7 goes into the value column, the last one; x and y would need two more columns.
    EXPECT_TRUE(w.grid->pasteText(QStringLiteral("7\tx\ty")));
    EXPECT_EQ(w.page.width, 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList({"最終列を超えた2列は貼り付けられませんでした"}));
}

// A list of counts is typed into (its editor a list with a text box) and still moves on by a double click; what it
// refuses is told in the number words.
TEST(SheetEvents, AListOfNumbersIsTypedIntoAndDoubleClickedAsAList)
{
    platform::MessageRecorder messages;
    SheetWindow w;
    int index = 0;
    const QStringList counts = {QStringLiteral("50回"), QStringLiteral("60回")};
    // Setter and getter deal in the entry's index, not in the count: 0 is 50回 and 1 is 60回.
    w.sheet.AddNumberList(0, QStringLiteral("回数"), {}, 0xFFFFFF, [&index] { return index; },
                          [&index](int v) {
                              index = v;
                              return true;
                          },
                          &counts);
    w.sheet.Refresh();
    EXPECT_EQ(w.grid->editorType(1, 2), GridEditor::ComboEdit);
    // The sheet's items count from 0 while grid rows count from 1, so item 0 is the row asked
    // about above.
    EXPECT_EQ(w.sheet.items()[0]->RefusalMessage(), QStringLiteral("回数に入力できる数値ではありません"));

    w.sheet.SheetDblClickCell(w.grid, 2, 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(w.value(1), QStringLiteral("60回"));
    EXPECT_EQ(w.notifications, QStringList({"2,1"}));

    // The typed text is matched by its number: 50.0 equals the 50 of the first entry and is taken.
    // 45.5 is no whole number, and 55 is whole but in no entry, so the two are refused with
    // different messages.
    for (const auto &[typed, taken] : {std::pair{"50.0", true}, std::pair{"45.5", false}, std::pair{"55", false}}) {
        QString value = QString::fromUtf8(typed);
        bool valid = true;
        w.sheet.SheetCellValidate(w.grid, 2, 1, value, valid);
        EXPECT_EQ(valid, taken) << typed;
    }
    // The double click had moved the index to 1; typing 50.0 brought it back to 0, and the two
    // refused texts left it there.
    EXPECT_EQ(index, 0);
    QApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList({"回数には整数を入力してください", "回数に入力できる数値ではありません"}))
        << "a fraction by the rule's words, a count no entry holds as no number the row takes";
}
