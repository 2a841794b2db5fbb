/*
 * Checks the dialog that edits the colours of particle size classes, mostly through
 * ExecuteParticleSizeColorSetupDialog, which takes a colour list and a type and reports whether
 * the list changed. ScriptedDialog swaps in a runner that records the grid, performs a test's
 * steps and clicks a closing button, so no event loop is needed. The list is indexed by slot and
 * the grid by row, and the type decides which slot a row shows; whole lists are compared so that a
 * colour written to a wrong slot is noticed. The runners are shared by the whole program, so a
 * replaced one is put back afterwards.
 */
#include "document/widgets/particlesizecolorsetupdialog.h"

#include "chart/grundoragraph.h"
#include "document/grundoragraphsettingpages.h"
#include "draw/qtcolor.h"
#include "graph/widgets/basicgraphsettingmanager.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace graph_;
using namespace graph_::grundora_graph;

namespace {

// Runs the dialog without a modal loop: the test's steps, then the button that closes it.
class ScriptedDialog
{
public:
    using Steps = std::function<void(TParticleSizeColorSetupDialog &)>;
    // The setter returns the runner it replaces, which is kept in mPrevious. The lambda holds
    // this, so the object has to stay in place and outlive the dialog runs made with it; steps and
    // confirm are copied in because the constructor's arguments are gone by then.
    ScriptedDialog(Steps steps, bool confirm)
        : mPrevious(SetParticleSizeColorDialogRunner([this, steps, confirm](TParticleSizeColorSetupDialog &dialog) {
            // Read before the steps, so the recorded values show the grid as it opened. rows
            // counts the header, hence the loop from 1: 4 rows give 3 captions and 3 colours.
            rows = dialog.colorSheet().rowCount();
            for (int row = 1; row < rows; ++row) {
                captions << dialog.colorSheet().cellText(row, 0);
                colors << zandrel::draw::fromQColor(dialog.colorSheet().cellColor(row, 1));
            }
            // An empty function means no steps; calling it would throw std::bad_function_call. The
            // click that follows closes the dialog and settles the result returned below.
            if (steps)
                steps(dialog);
            (confirm ? dialog.okButton() : dialog.cancelButton()).click();
            return dialog.result();
        }))
    {
    }
    // Scripts alive together are destroyed in reverse order, so the later one gives back the
    // earlier one's runner, and that one then gives back the runner from before the test.
    ~ScriptedDialog() { SetParticleSizeColorDialogRunner(std::move(mPrevious)); }

    // These stay 0 and empty until a dialog has run.
    int rows = 0;
    QStringList captions;
    QList<TColor> colors;

private:
    TParticleSizeColorDialogRunner mPrevious;
};

// Asks the dialog's own code for the defaults instead of repeating them;
// TheStandardColoursReplaceChangedOnes pins down their values.
std::vector<TColor> defaultColors()
{
    std::vector<TColor> colors;
    SetDefaultParticleSizeColors(colors);
    return colors;
}

// The colour list with one slot changed.
std::vector<TColor> changedColors(std::size_t slot, TColor color)
{
    std::vector<TColor> colors = defaultColors();
    // Nothing checks the index here, so slot has to lie within the 12 defaults, 0 to 11.
    colors[slot] = color;
    return colors;
}

// Plays the user's choice of a colour. Column 1 holds the colours and row 0 is the header, so the
// first class is row 1.
void pick(TParticleSizeColorSetupDialog &dialog, int row, TColor color)
{
    dialog.colorSheet().setCellColor(row, 1, zandrel::draw::toQColor(color));
}

} // namespace

TEST(ParticleSizeColorDialog, TheFormAndItsGrid)
{
    TParticleSizeColorSetupDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "粒度組成色分け設定");
    EXPECT_EQ(dialog.size(), QSize(243, 210));
    // Equal limits mean that the user cannot resize the form.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.okButton().text(), "設定");
    EXPECT_EQ(dialog.cancelButton().text(), "キャンセル");
    EXPECT_EQ(dialog.initButton().text(), "標準設定");
    const platform::DataGrid &sheet = dialog.colorSheet();
    EXPECT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(sheet.fixedRows(), 1);
    EXPECT_EQ(sheet.fixedCols(), 1);
    EXPECT_EQ(sheet.cellText(0, 0), "種別");
    EXPECT_EQ(sheet.cellText(0, 1), "色");
    EXPECT_EQ(sheet.colorPicker().selectionStyle, platform::ColorSelectionStyle::Discrete);
    EXPECT_EQ(sheet.colorPicker().palette.size(), 249);
    // The state before SetupColors is called. Type 0 is also a real type, so the empty list is
    // what tells an unfilled dialog apart.
    EXPECT_EQ(dialog.particleSizeType(), 0);
    EXPECT_TRUE(dialog.colors().empty());
}

// For this type rows 1, 2 and 3 show slots 0, 3 and 4. The odd colour put in slot 3 turns up in
// the second row, so the grid shows the caller's list and not the defaults.
TEST(ParticleSizeColorDialog, ASimpleTypeShowsThreeSlotsAndNoChangeGivesFalse)
{
    std::vector<TColor> colors = changedColors(3, 0x010203);
    const std::vector<TColor> before = colors;
    ScriptedDialog script(nullptr, true);
    EXPECT_FALSE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeSimple));
    EXPECT_EQ(script.rows, 4);
    EXPECT_EQ(script.captions, (QStringList{"粘性土", "砂質土", "礫質土"}));
    EXPECT_EQ(script.colors, (QList<TColor>{colors[0], 0x010203, colors[4]}));
    EXPECT_EQ(colors, before);
}

TEST(ParticleSizeColorDialog, EachTypeItsRows)
{
    const struct
    {
        int type;
        // The counts include the header row: type 1 has 4 rows for 3 classes.
        int rows;
    } cases[] = {{0, 5}, {1, 4}, {2, 7}, {3, 9}};
    for (const auto &c : cases) {
        std::vector<TColor> colors = defaultColors();
        ScriptedDialog script(nullptr, false);
        ExecuteParticleSizeColorSetupDialog(colors, c.type);
        EXPECT_EQ(script.rows, c.rows) << c.type;
    }
    // Any other type leaves the grid as it was made.
    std::vector<TColor> colors = defaultColors();
    ScriptedDialog script(nullptr, true);
    // Even OK reports no change here, and the list passed in does not have to match any rows.
    EXPECT_FALSE(ExecuteParticleSizeColorSetupDialog(colors, 7));
    EXPECT_EQ(script.rows, 9);
    // The eight captions joined give an empty string only if each of them is empty.
    EXPECT_EQ(script.captions.join(QString()), "");
}

// Rows and slots drift apart in this type: row 7 is slot 9. The recorded captions leave out the
// header, so row 7 is found at index 6.
TEST(ParticleSizeColorDialog, AChangedClassComesBackInItsSlot)
{
    std::vector<TColor> colors = defaultColors();
    ScriptedDialog script([](TParticleSizeColorSetupDialog &dialog) { pick(dialog, 7, 0x00AA00); }, true);
    EXPECT_TRUE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeType2));
    EXPECT_EQ(script.captions.value(6), "中礫");
    EXPECT_EQ(colors, changedColors(9, 0x00AA00));
}

// The button resets the whole list and not just the visible rows: slot 0 is changed too, although
// the first row of this type shows slot 1.
TEST(ParticleSizeColorDialog, TheStandardColoursReplaceChangedOnes)
{
    std::vector<TColor> colors = changedColors(11, 0x000001);
    colors[0] = 0x000002;
    ScriptedDialog script([](TParticleSizeColorSetupDialog &dialog) { dialog.initButton().click(); }, true);
    EXPECT_TRUE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeBasic));
    // Written out in full, because a comparison with defaultColors() would only check the defaults
    // against themselves.
    const std::vector<TColor> expected = {
        RgbColor(0x7fe0ff), RgbColor(0x7fbfff), RgbColor(0x7fffff), RgbColor(0xffff7f),
        RgbColor(0xffdf7f), RgbColor(0xffff7f), RgbColor(0xffff00), RgbColor(0xcccc00),
        RgbColor(0xffdf7f), RgbColor(0xffbf00), RgbColor(0xcc9900), RgbColor(0xc0c0c0),
    };
    EXPECT_EQ(colors, expected) << "slot 11 included, which no type shows";

    // Takes over from the first script, which is still alive. The result tells whether the colours
    // differ, not whether a button was used.
    ScriptedDialog again([](TParticleSizeColorSetupDialog &dialog) { dialog.initButton().click(); }, true);
    EXPECT_FALSE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeBasic)) << "already the defaults";
}

// Makes both kinds of edit before cancelling. Slot 1 starts away from its default, so a reset that
// leaked through would show.
TEST(ParticleSizeColorDialog, CancelKeepsTheColours)
{
    std::vector<TColor> colors = changedColors(1, 0x000003);
    const std::vector<TColor> before = colors;
    ScriptedDialog script(
        [](TParticleSizeColorSetupDialog &dialog) {
            pick(dialog, 1, 0x0000FF);
            dialog.initButton().click();
        },
        false);
    EXPECT_FALSE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeType1));
    EXPECT_EQ(colors, before);
}

// A pasted text is the class's colour when it states one as HTML does, else refused at once with its class named;
// the cell never shows the text, and 設定 takes what the cells show.
TEST(ParticleSizeColorDialog, APastedColourTextIsTakenAsItsColourOrRefusedAtOnce)
{
    // Names the class in row 1, where each case pastes its text.
    const QString refusal = QStringLiteral("粘性土の色には #RRGGBB または #RGB の形の色を入力してください");
    // taken is empty where the text has to be refused. Blanks around a text are dropped and the
    // short form doubles each digit, so " #0f0 " becomes 00FF00; five digits or a missing # are
    // refused.
    const struct
    {
        const char *text;
        std::optional<QColor> taken;
    } cases[] = {
        {"#FF0000", QColor(255, 0, 0)}, {" #0f0 ", QColor(0, 255, 0)}, {"#123456", QColor(0x12, 0x34, 0x56)},
        {"abc", std::nullopt},          {"#12345", std::nullopt},      {"FF0000", std::nullopt},
        {"赤", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TColor> colors = defaultColors();
        const std::vector<TColor> before = colors;
        platform::MessageRecorder messages;
        QString shownText;
        ScriptedDialog script(
            [&](TParticleSizeColorSetupDialog &dialog) {
                platform::DataGrid &sheet = dialog.colorSheet();
                sheet.setSelectedCells(QRect(1, 1, 1, 1));
                EXPECT_TRUE(sheet.pasteText(QString::fromUtf8(c.text)));
                shownText = sheet.cellText(1, 1);
                // Checked inside the steps, before OK is clicked, which shows that the message
                // comes from the paste and not from closing the dialog.
                EXPECT_EQ(messages.messages(), c.taken ? QStringList() : QStringList{refusal});
            },
            true);
        // A refused text leaves the old colour in place, so OK then finds no change and the result
        // is false.
        EXPECT_EQ(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeSimple), c.taken.has_value());
        EXPECT_EQ(shownText, QString());
        std::vector<TColor> expected = before;
        if (c.taken)
            expected[0] = zandrel::draw::fromQColor(*c.taken);
        EXPECT_EQ(colors, expected);
    }
}

// Several lines: each class takes its own, an empty text leaves its colour, and what was refused or went beyond
// the last class is told in one message once the paste is done.
TEST(ParticleSizeColorDialog, APasteOfSeveralColoursTellsWhatItLeftInOneMessage)
{
    std::vector<TColor> colors = defaultColors();
    const std::vector<TColor> before = colors;
    platform::MessageRecorder messages;
    ScriptedDialog script(
        [](TParticleSizeColorSetupDialog &dialog) {
            platform::DataGrid &sheet = dialog.colorSheet();
            // Only the first colour cell is selected; the paste runs down from it into the rows
            // below.
            sheet.setSelectedCells(QRect(1, 1, 1, 1));
            // Line by line: #00F becomes 0000FF in row 1, red is refused in row 2 although QColor
            // knows that name, the empty line passes over row 3, and #FFFFFF would need a row 4,
            // so it is the one line counted as beyond the end.
            EXPECT_TRUE(sheet.pasteText(QStringLiteral("#00F\nred\n\n#FFFFFF")));
        },
        true);
    EXPECT_TRUE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeSimple));
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("砂質土の色には #RRGGBB または #RGB の形の色を入力してください\n"
                                         "最終行を超えた1行は貼り付けられませんでした")});
    std::vector<TColor> expected = before;
    expected[0] = zandrel::draw::fromQColor(QColor(0, 0, 255));
    EXPECT_EQ(colors, expected) << "砂質土 refused, 礫質土 left as it was";
}

// One colour goes in and twelve come out: slot 0 is kept and slots 1 to 11 are filled up. The
// completion itself counts as a change, so the result is true without an edit. Row 8, at index 7,
// shows slot 10.
TEST(ParticleSizeColorDialog, AShortListIsCompletedWithTheDefaults)
{
    std::vector<TColor> colors = {0x000004};
    ScriptedDialog script(nullptr, true);
    EXPECT_TRUE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeType2));
    EXPECT_EQ(script.colors.value(7), defaultColors()[10]);
    EXPECT_EQ(colors, changedColors(0, 0x000004));
}

TEST(ParticleSizeColorDialog, ADoubleClickOpensTheColourDialogOverAColourCell)
{
    TParticleSizeColorSetupDialog dialog;
    dialog.SetupColors(defaultColors(), ParticleSizeBasic);
    QColor offered;
    int runs = 0;
    // The runner reads this by reference, so a new value changes its next reply; an invalid colour
    // plays the user's cancel.
    QColor answer(0x12, 0x34, 0x56);
    const auto previous = zandrel::graph::SetColorDialogRunner([&](QColorDialog &colorDialog) {
        ++runs;
        offered = colorDialog.currentColor();
        colorDialog.setCurrentColor(answer);
        return answer.isValid();
    });
    dialog.ColorSheetDblClickCell(2, 1);
    EXPECT_EQ(offered, zandrel::draw::toQColor(defaultColors()[2]));
    EXPECT_EQ(dialog.colorSheet().cellColor(2, 1), answer);

    answer = QColor();
    dialog.ColorSheetDblClickCell(3, 1);
    EXPECT_EQ(dialog.colorSheet().cellColor(3, 1), zandrel::draw::toQColor(defaultColors()[3])) << "cancelled";
    // In order: the caption column, the header, the row after the last (the rows are 0 to 4 here)
    // and a negative row. None may open the colour dialog, so runs stays at 2.
    for (const auto &[row, column] : {std::pair{1, 0}, {0, 1}, {5, 1}, {-1, 1}})
        dialog.ColorSheetDblClickCell(row, column);
    EXPECT_EQ(runs, 2) << "only colour cells";
    // The runner refers to locals of this test, so it has to be replaced before they go out of
    // scope.
    zandrel::graph::SetColorDialogRunner(previous);

    // Brings the cell colours into colors(). Only row 2 differs, which is slot 2 in this type; the
    // cancelled row 3 still has its default.
    dialog.ReadColors();
    EXPECT_EQ(dialog.colors(), changedColors(2, zandrel::draw::fromQColor(QColor(0x12, 0x34, 0x56))));
}

// The program's own runner: a modal loop that the OK button ends.
TEST(ParticleSizeColorDialog, RunsModallyOverItsOwner)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    std::vector<TColor> colors = defaultColors();
    QWidget *parent = nullptr;
    // Queued before the call below, which does not return until the dialog closes; the dialog's
    // own event loop then runs this.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Noted while the dialog is open, since activeModalWidget no longer finds it once it has
        // closed.
        parent = dialog->parentWidget();
        auto *sheet = dialog->findChild<platform::DataGrid *>();
        sheet->setCellColor(1, 1, Qt::red);
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "設定")
                button->click();
        }
    });
    EXPECT_TRUE(ExecuteParticleSizeColorSetupDialog(colors, ParticleSizeBasic, &owner));
    EXPECT_EQ(parent, &owner);
    // Qt::red comes back as 0x0000FF because TColor keeps red in its lowest byte.
    EXPECT_EQ(colors, changedColors(1, 0x0000FF));
}
