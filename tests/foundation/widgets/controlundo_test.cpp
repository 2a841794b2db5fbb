/*
 * Checks undo for the ordinary input controls of a window, where several boxes share one history.
 * Controls are registered with their present content, Record adds a step when the content differs
 * from the latest snapshot, and the commands change a control and record it. An edit box has its
 * own undo as well, and it comes first: the shared history is used when the box has nothing left
 * to undo. Many tests therefore pass the second box to Undo, which steps the shared history back
 * whichever control was changed. The derived fixture repeats the work with colouring of required
 * fields switched on.
 */
#include "foundation/widgets/controlbyundo.h"
#include "foundation/widgets/controlundoobject.h"
#include "foundation/widgets/controlundoset.h"
#include "foundation/widgets/editcontrol.h"
#include "platform/designedexception.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using zandrel::undo::editControlColor;
using zandrel::undo::TControlByUndo;
using zandrel::undo::TControlUndoRedo;
using zandrel::undo::TControlUndoSet;

// A window with two edit boxes, a fixed-choice combo box, an editable combo box and a multi-line text box,
// registered with one history; the commands are bound to it.
class ControlUndoTest : public ::testing::Test
{
protected:
    // The controls are filled before they are registered, because registration takes their present
    // content as the state to return to. The multi-line box is not registered. The commands reach
    // the history only through setUndoSet.
    explicit ControlUndoTest(bool colorRequired = false)
        : set(colorRequired)
    {
        first->setText(QStringLiteral("boring A"));
        second->setText(QStringLiteral("12.5"));
        choice->addItems({QStringLiteral("clay"), QStringLiteral("sand"), QStringLiteral("gravel")});
        choice->setCurrentIndex(1);
        editable->setEditable(true);
        editable->addItems({QStringLiteral("north"), QStringLiteral("south")});
        editable->setEditText(QStringLiteral("east"));
        memo->setPlainText(QStringLiteral("notes"));
        registerAll();
        commands.setUndoSet(&set);
    }

    // Also called after clear(), when the controls have to be registered again with their new
    // texts.
    void registerAll()
    {
        engine()->AddControl(first);
        engine()->AddControl(second);
        engine()->AddControl(choice);
        engine()->AddControl(editable);
    }

    TControlUndoRedo *engine() { return set.GetUndoRedo(); }

    // Types text at the end of the edit box, as a user would (the box keeps its own undo of it).
    static void type(QLineEdit *edit, const QString &text)
    {
        // Uses insert() because setText() would clear the box's own undo list, and some tests
        // depend on that list being filled.
        edit->end(false);
        edit->insert(text);
    }

    QWidget window;
    // The window owns the controls as their parent and deletes them; the pointers need no
    // clean-up.
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
    QComboBox *choice = new QComboBox(&window);
    QComboBox *editable = new QComboBox(&window);
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
    TControlUndoSet set;
    TControlByUndo commands;
};

TEST_F(ControlUndoTest, LeavingAnUnchangedBoxRecordsNothingAndAChangedOneOneStep)
{
    EXPECT_FALSE(engine()->Record(first));
    EXPECT_TRUE(engine()->history().empty());
    type(first, QStringLiteral("-2"));
    EXPECT_TRUE(engine()->Record(first));
    // The first Record made the new text the latest snapshot, so a second one finds no difference
    // and adds nothing.
    EXPECT_FALSE(engine()->Record(first));
    EXPECT_EQ(engine()->history().size(), 1u);
}

TEST_F(ControlUndoTest, TheEditBoxUndoesByItselfWhileItCan)
{
    type(first, QStringLiteral("-2"));
    ASSERT_TRUE(engine()->Record(first));
    // Typing left something in the box's own undo list, so the command stops there. Position 0
    // still points at the recorded step.
    EXPECT_EQ(commands.Undo(first), first);
    EXPECT_EQ(first->text(), QStringLiteral("boring A"));
    EXPECT_EQ(engine()->position(), 0) << "the shared history is untouched";
}

TEST_F(ControlUndoTest, AnEditBoxWithoutItsOwnUndoUndoesTheLatestStepOfAnyControl)
{
    type(first, QStringLiteral("-2"));
    ASSERT_TRUE(engine()->Record(first));
    // The second box got its text through setText(), which leaves it no undo of its own, so the
    // command turns to the shared history. The step it takes back belongs to the first box, yet
    // the return value is the box that was passed in.
    ASSERT_FALSE(second->isUndoAvailable());

    EXPECT_EQ(commands.Undo(second), second);
    EXPECT_EQ(first->text(), QStringLiteral("boring A"));
    EXPECT_EQ(second->text(), QStringLiteral("12.5"));
    // Position -1 means that no step is applied: the history is back at the registered state.
    EXPECT_EQ(engine()->position(), -1);

    EXPECT_EQ(commands.Redo(second), second);
    EXPECT_EQ(first->text(), QStringLiteral("boring A-2"));
}

TEST_F(ControlUndoTest, DeleteEmptiesAComboBoxAndUndoSelectsTheItemAgain)
{
    EXPECT_EQ(commands.Delete(choice), choice);
    // A fixed-choice box is emptied by selecting no item, so the step has to remember the index:
    // undo must return to index 1, sand.
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_EQ(choice->currentText(), QString());
    ASSERT_EQ(engine()->history().size(), 1u);

    EXPECT_EQ(commands.Undo(choice), choice);
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(commands.Redo(choice), choice);
    EXPECT_EQ(choice->currentIndex(), -1);
}

TEST_F(ControlUndoTest, DeleteInAnEditBoxRemovesOnlyTheSelection)
{
    // The cursor stands inside the text with nothing selected. Delete must not take the next
    // character, and an unchanged text leaves no step.
    first->setCursorPosition(2);
    EXPECT_EQ(commands.Delete(first), first);
    EXPECT_EQ(first->text(), QStringLiteral("boring A"));
    EXPECT_TRUE(engine()->history().empty());

    // Selects the seven characters of "boring " including the space, which leaves "A".
    first->setSelection(0, 7);
    EXPECT_EQ(commands.Delete(first), first);
    EXPECT_EQ(first->text(), QStringLiteral("A"));
    EXPECT_EQ(engine()->history().size(), 1u);
}

TEST_F(ControlUndoTest, CutInAComboBoxRecordsNothingButPasteDoes)
{
    editable->lineEdit()->selectAll();
    // Cut does empty the combo box, but it returns null and leaves no step.
    EXPECT_EQ(commands.Cut(editable), nullptr);
    EXPECT_EQ(editable->currentText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("east"));
    EXPECT_TRUE(engine()->history().empty());

    QApplication::clipboard()->setText(QStringLiteral("west"));
    EXPECT_EQ(commands.Paste(editable->lineEdit()), editable) << "the combo box's own edit field counts as the box";
    EXPECT_EQ(editable->currentText(), QStringLiteral("west"));
    ASSERT_EQ(engine()->history().size(), 1u);
    // Undo goes to "east", not to the empty text before the paste: the cut was never recorded, so
    // the latest snapshot was still the registered one.
    EXPECT_EQ(commands.Undo(editable), editable);
    EXPECT_EQ(editable->currentText(), QStringLiteral("east"));
}

TEST_F(ControlUndoTest, CutAndPasteInAnEditBoxRecordAStep)
{
    first->setSelection(0, 7);
    EXPECT_EQ(commands.Cut(first), first);
    EXPECT_EQ(first->text(), QStringLiteral("A"));
    // Nothing is selected after the cut, so Copy leaves the clipboard as it was, and the paste
    // below puts "boring " in place of "A".
    EXPECT_EQ(commands.Copy(first), first);
    first->selectAll();
    EXPECT_EQ(commands.Paste(first), first);
    EXPECT_EQ(first->text(), QStringLiteral("boring "));
    EXPECT_EQ(engine()->history().size(), 2u);
}

TEST_F(ControlUndoTest, OtherControlsGetTheCommandThemselvesAndStayOutOfTheHistory)
{
    memo->selectAll();
    EXPECT_EQ(commands.Copy(memo), memo);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("notes"));
    // Moving the cursor drops the selection, so Delete removes the one character after it, the
    // "n". An edit box without a selection is left alone instead.
    memo->moveCursor(QTextCursor::Start);
    EXPECT_EQ(commands.Delete(memo), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("otes"));
    // Undo and Redo return null for this kind of control, although the other commands return the
    // control itself.
    EXPECT_EQ(commands.Undo(memo), nullptr);
    EXPECT_EQ(commands.Redo(memo), nullptr);
    EXPECT_EQ(commands.Cut(&window), &window) << "a control without a cut command ignores it";
    EXPECT_TRUE(engine()->history().empty());
}

TEST_F(ControlUndoTest, NoControlMeansNothing)
{
    EXPECT_EQ(commands.Delete(nullptr), nullptr);
    EXPECT_EQ(commands.Cut(nullptr), nullptr);
    EXPECT_EQ(commands.Copy(nullptr), nullptr);
    EXPECT_EQ(commands.Paste(nullptr), nullptr);
    EXPECT_EQ(commands.Undo(nullptr), nullptr);
    EXPECT_EQ(commands.Redo(nullptr), nullptr);
}

TEST_F(ControlUndoTest, WithoutABoundSetCommandsChangeTheControlAndRecordNothing)
{
    TControlByUndo unbound;
    choice->setCurrentIndex(0);
    // The command still empties the box, but null tells the caller that nothing was recorded. With
    // no history to turn to, the Undo below leaves the index at -1.
    EXPECT_EQ(unbound.Delete(choice), nullptr);
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_EQ(unbound.Undo(choice), nullptr);
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_TRUE(engine()->history().empty());
}

TEST_F(ControlUndoTest, AnUnregisteredControlRecordsNothing)
{
    QLineEdit stranger;
    stranger.setText(QStringLiteral("x"));
    // A control that was not registered has no earlier snapshot to compare with, so it gets no
    // step, whatever its text.
    EXPECT_FALSE(engine()->Record(&stranger));
    EXPECT_EQ(commands.Delete(&stranger), &stranger);
    EXPECT_TRUE(engine()->history().empty());
}

// After New or Open the window clears the history and registers its controls with the new texts: an Undo must
// not put the previous document's text back.
TEST_F(ControlUndoTest, ClearingOnANewDocumentKeepsThePreviousDocumentOut)
{
    type(first, QStringLiteral("-2"));
    ASSERT_TRUE(engine()->Record(first));
    first->setText(QStringLiteral("boring B"));

    // Clearing alone is not enough: registering again makes "boring B" the state from which the
    // next step starts.
    engine()->clear();
    registerAll();
    EXPECT_FALSE(engine()->Undo());
    EXPECT_EQ(first->text(), QStringLiteral("boring B"));

    type(first, QStringLiteral("!"));
    ASSERT_TRUE(engine()->Record(first));
    // The second box is passed so that the first one's own undo stays out of it. The first call
    // takes back the "!", and the next finds no step left and changes nothing.
    commands.Undo(second);
    EXPECT_EQ(first->text(), QStringLiteral("boring B"));
    commands.Undo(second);
    EXPECT_EQ(first->text(), QStringLiteral("boring B"));
}

TEST_F(ControlUndoTest, AForeignSnapshotIsRefusedWithTheDesignedException)
{
    // Puts a snapshot of the base class where the engine expects one of its own kind. Record has
    // to throw before it adds a step, so the history stays empty.
    engine()->SetCurrent(std::make_shared<zandrel::undo::TBasicUndoRedoObject>(first));
    type(first, QStringLiteral("x"));
    EXPECT_THROW(engine()->Record(first), platform::DesignedException);
    EXPECT_TRUE(engine()->history().empty());
}

TEST_F(ControlUndoTest, WithoutColouringTheControlsKeepTheirColours)
{
    // The property marks the box as required. The set was built without colouring, so an empty
    // required box must keep its colour both when recorded and when restored.
    first->setProperty("Tag", 1);
    const QColor before = editControlColor(first);
    first->clear();
    ASSERT_TRUE(engine()->Record(first));
    commands.Undo(second);
    EXPECT_EQ(editControlColor(first), before);
}

class ColouredControlUndoTest : public ControlUndoTest
{
protected:
    // Passing true makes the set colour required fields; the controls and texts are those of the
    // base fixture.
    ColouredControlUndoTest()
        : ControlUndoTest(true)
    {
    }
};

TEST_F(ColouredControlUndoTest, RecordingAndRestoringPaintRequiredFields)
{
    const QColor pink(255, 221, 221);
    const QColor blueGreen(204, 238, 238);
    const QColor silver(192, 192, 192);
    // The normal background is taken from the application palette, so the test does not depend on
    // the desktop's colour scheme.
    const QColor window = QApplication::palette(first).color(QPalette::Active, QPalette::Base);
    first->setProperty("Tag", 1);
    choice->setProperty("Tag", 1);

    // Record does the painting: a required box turns pink when empty and blue-green once it has
    // text.
    first->clear();
    ASSERT_TRUE(engine()->Record(first));
    EXPECT_EQ(editControlColor(first), pink);
    type(first, QStringLiteral("B"));
    ASSERT_TRUE(engine()->Record(first));
    EXPECT_EQ(editControlColor(first), blueGreen);
    // Takes back the "B", so the box is empty and pink again. Recording the combo box next drops
    // this undone step from the history.
    commands.Undo(second);
    EXPECT_EQ(editControlColor(first), pink) << "restoring repaints";

    commands.Delete(choice);
    EXPECT_EQ(editControlColor(choice), pink);
    // A combo box has its button colour set as well as its base colour.
    EXPECT_EQ(choice->palette().color(QPalette::Button), pink);

    type(second, QStringLiteral("0"));
    ASSERT_TRUE(engine()->Record(second));
    EXPECT_EQ(editControlColor(second), window) << "not required";

    // The steps still in the history are first's clearing, choice's delete and second's typing.
    // They are undone through the combo box, because the second box would now use its own undo.
    // The last Undo restores a disabled box, which is painted silver although it is required and
    // filled.
    first->setEnabled(false);
    for (int step = 0; step < 3; ++step) // second's, choice's and first's step
        ASSERT_EQ(commands.Undo(choice), choice);
    EXPECT_EQ(first->text(), QStringLiteral("boring A"));
    EXPECT_EQ(editControlColor(first), silver);
}

} // namespace
