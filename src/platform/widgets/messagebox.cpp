#include "platform/widgets/messagebox.h"

#include "platform/messages.h"
#include "platform/question.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace platform {

// A box without an owner may open behind the window the user works in (a window manager stacks it as a window
// of its own), where it waits unseen while a progress dialog stands still. The owner is the window in front: a
// modal dialog (a progress dialog) when one is open, else the active window.
QWidget *messageBoxOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    // A progress dialog still waiting for its delay stays down while a box is up (it comes up only at a step of
    // the work), so the box stands over the window the user works in.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // No window is active yet (just started, or the desktop had the focus): the program's visible main window.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QMainWindow"))
            return window;
    }
    return nullptr;
}

namespace {

// The box is modal over its owner and its owner's dialogs: the whole program waits for it, and it stays on top
// while it is shown.
void prepareBox(QMessageBox &box)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace

void installMessageBoxHandler()
{
    setMessageHandler([](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Grundora"), text, QMessageBox::Ok, messageBoxOwner());
        prepareBox(box);
        box.exec();
    });
}

void installQuestionBoxHandler()
{
    setQuestionHandler([](const QString &text, QuestionButtons buttons) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Grundora"), text, QMessageBox::NoButton,
                        messageBoxOwner());
        prepareBox(box);
        struct Choice
        {
            QMessageBox::StandardButton button;
            const char16_t *caption; // null: Qt's own caption
            Answer answer;
        };
        std::vector<Choice> choices;
        switch (buttons) {
        case QuestionButtons::YesNo:
            choices = {{QMessageBox::Yes, nullptr, Answer::Yes}, {QMessageBox::No, nullptr, Answer::No}};
            break;
        case QuestionButtons::OkCancel:
            choices = {{QMessageBox::Ok, nullptr, Answer::Ok}, {QMessageBox::Cancel, nullptr, Answer::Cancel}};
            break;
        case QuestionButtons::SaveDiscardCancel:
            choices = {{QMessageBox::Save, u"保存", Answer::Save},
                       {QMessageBox::Discard, u"保存しない", Answer::Discard},
                       {QMessageBox::Cancel, u"キャンセル", Answer::Cancel}};
            break;
        }
        for (const Choice &choice : choices) {
            QPushButton *button = box.addButton(choice.button);
            if (choice.caption)
                button->setText(QString::fromUtf16(choice.caption));
        }
        // The close box and Escape choose the last, refusing button.
        box.setEscapeButton(box.button(choices.back().button));
        box.setDefaultButton(choices.front().button);
        box.exec();
        for (const Choice &choice : choices) {
            if (box.clickedButton() == box.button(choice.button))
                return choice.answer;
        }
        return choices.back().answer;
    });
}

} // namespace platform
