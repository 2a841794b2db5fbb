#include "platform/widgets/messagebox.h"

#include "platform/messages.h"

#include <QMessageBox>

namespace platform {

void installMessageBoxHandler()
{
    setMessageHandler([](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Grundora"), text, QMessageBox::Ok);
        box.exec();
    });
}

} // namespace platform
