// A window's edit actions wired as the program's are (each gives its command to the focused widget's grid), over an
// in-place editor of every kind: by key and by the action (as the Edit menu gives it), the command is given once,
// never again through the shortcuts, and does in the editor what its text field allows.

#include "foundation/widgets/zandreladvstringgrid.h"
#include "gridtestwindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>

using grundora::test::GridTestWindow;
using platform::DataGrid;
using platform::GridEditor;
using zandrel::advstringgrid::TZandrelAdvStringGrid;

namespace {

using GridCommand = DataGrid *(TZandrelAdvStringGrid::*)(QWidget *);

struct Command
{
    const char *name;
    QKeyCombination key;
    GridCommand command; // null: a key the window has no action for
};

const Command Commands[] = {
    {"Delete", QKeyCombination(Qt::Key_Delete), &TZandrelAdvStringGrid::DeleteCells},
    {"Cut", QKeyCombination(Qt::ControlModifier, Qt::Key_X), &TZandrelAdvStringGrid::Cut},
    {"Copy", QKeyCombination(Qt::ControlModifier, Qt::Key_C), &TZandrelAdvStringGrid::Copy},
    {"Paste", QKeyCombination(Qt::ControlModifier, Qt::Key_V), &TZandrelAdvStringGrid::Paste},
    {"SelectAll", QKeyCombination(Qt::ControlModifier, Qt::Key_A), nullptr},
    {"Undo", QKeyCombination(Qt::ControlModifier, Qt::Key_Z), nullptr},
};

// The editor's one-line text field, null for an editor without one.
QLineEdit *textFieldOf(QWidget *editor)
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        return spin->findChild<QLineEdit *>();
    return nullptr;
}

// The window's actions, each counting how often it fires and how deep it came back into itself.
struct EditActions
{
    explicit EditActions(GridTestWindow &w)
    {
        for (const Command &c : Commands) {
            if (!c.command)
                continue;
            auto *action = new QAction(&w.window);
            action->setShortcut(QKeySequence(c.key));
            w.window.addAction(action);
            QObject::connect(action, &QAction::triggered, &w.window, [this, &w, command = c.command] {
                ++fired;
                // A command that came back stops here rather than running the stack out.
                if (++depth == 1)
                    (w.behaviour.*command)(QApplication::focusWidget());
                deepest = std::max(deepest, depth);
                --depth;
            });
            actions.push_back(action);
        }
    }
    QAction *actionFor(const Command &command) const
    {
        const auto at = std::find_if(std::begin(Commands), std::end(Commands),
                                     [&](const Command &c) { return &c == &command; });
        return command.command ? actions[std::size_t(at - std::begin(Commands))] : nullptr;
    }

    std::vector<QAction *> actions;
    int fired = 0;
    int depth = 0;
    int deepest = 0;
};

TEST(GridEditCommands, EveryEditorKindTakesEachCommandOnceByKeyAndByAction)
{
    const struct
    {
        GridEditor kind;
        const char *text;
    } kinds[] = {
        {GridEditor::Normal, "ab12"},        {GridEditor::Numeric, "-12"},       {GridEditor::Float, "1.5"},
        {GridEditor::Date, "2024/05/06"},    {GridEditor::Time, "10:30:00"},     {GridEditor::Spin, "12"},
        {GridEditor::ComboList, "注水法"},   {GridEditor::ComboEdit, "abc"},     {GridEditor::ColorPicker, "clRed"},
        {GridEditor::Button, "…"},           {GridEditor::CheckBox, ""},
    };
    GridTestWindow w;
    EditActions actions(w);
    GridEditor kindShown = GridEditor::Normal;
    w.grid->setEditorTypeHandler([&kindShown](int, int, GridEditor &editor) { editor = kindShown; });
    w.grid->setComboItems({QStringLiteral("回復法"), QStringLiteral("注水法")});
    for (const auto &k : kinds) {
        kindShown = k.kind;
        for (const Command &c : Commands) {
            for (const bool byKey : {true, false}) {
                if (!byKey && !c.command)
                    continue;
                SCOPED_TRACE(std::to_string(int(k.kind)) + " " + c.name + (byKey ? " by key" : " by action"));
                w.grid->setCellText(1, 1, QString::fromUtf8(k.text));
                w.grid->setFocus();
                w.grid->setCurrentCell(1, 1);
                w.grid->edit(w.grid->currentIndex());
                // The colour editor shows its palette, which then has the focus.
                QCoreApplication::processEvents();
                QWidget *editor = w.grid->inplaceEditor();
                QLineEdit *field = textFieldOf(editor);
                if (field)
                    field->selectAll();
                const QString shown = field ? field->text() : QString();
                QApplication::clipboard()->setText(QStringLiteral("7"));
                actions.fired = 0;
                actions.deepest = 0;
                if (byKey)
                    QTest::keyClick(w.keyTarget(), c.key.key(), c.key.keyboardModifiers());
                else
                    actions.actionFor(c)->trigger();
                EXPECT_LE(actions.fired, 1);
                EXPECT_LE(actions.deepest, 1) << "the command came back";
                if (editor && !field) {
                    // A list or a colour has no text: it has nothing to delete, cut or paste, and an action gives it
                    // nothing to copy either (a key over the colour palette copies the cell).
                    if (!byKey || k.kind == GridEditor::ComboList) {
                        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7"));
                    }
                    EXPECT_EQ(w.grid->cellText(1, 1), QString::fromUtf8(k.text));
                    EXPECT_TRUE(w.grid->isEditing());
                }
                if (field && c.command == &TZandrelAdvStringGrid::Copy) {
                    EXPECT_EQ(QApplication::clipboard()->text(), shown);
                }
                if (field && c.command == &TZandrelAdvStringGrid::Cut && k.kind == GridEditor::Normal) {
                    EXPECT_EQ(field->text(), QString());
                    EXPECT_EQ(QApplication::clipboard()->text(), shown);
                }
                if (field && c.command == &TZandrelAdvStringGrid::Paste && k.kind != GridEditor::Date
                    && k.kind != GridEditor::Time) {
                    EXPECT_EQ(field->text(), QStringLiteral("7"));
                }
                if (field && c.command == &TZandrelAdvStringGrid::DeleteCells && k.kind == GridEditor::Normal) {
                    EXPECT_EQ(field->text(), QString());
                }
                // The colour palette closes as Escape closes it, and takes its editor with it.
                while (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                for (int round = 0; round < 2; ++round)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (w.grid->isEditing()) {
                    EXPECT_EQ(w.grid->cellText(1, 1), QString::fromUtf8(k.text)) << "the cell waits for the editor";
                    w.grid->cancelInplaceEdit();
                }
            }
        }
    }
}

} // namespace
