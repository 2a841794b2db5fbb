#include "platform/widgets/messagebox.h"

#include "platform/messages.h"
#include "platform/question.h"

#include <QMessageBox>

namespace platform {

void installMessageBoxHandler()
{
    setMessageHandler([](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Grundora"), text, QMessageBox::Ok);
        box.exec();
    });
}

void installQuestionBoxHandler()
{
    setQuestionHandler([](const QString &text, QuestionButtons buttons) {
        const bool yesNo = buttons == QuestionButtons::YesNo;
        const auto accept = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
        const auto refuse = yesNo ? QMessageBox::No : QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Grundora"), text, accept | refuse);
        box.setEscapeButton(refuse);
        if (box.exec() == accept)
            return yesNo ? Answer::Yes : Answer::Ok;
        return yesNo ? Answer::No : Answer::Cancel;
    });
}

} // namespace platform
