#include "grundoraapplication.h"

#include "platform/designedexception.h"

#include <QDebug>

GrundoraApplication::GrundoraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Grundora"));
    setOrganizationName(QStringLiteral("ZandrelSoftware"));
}

bool GrundoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (platform::DesignedException) {
        // The operation has shown its own message before throwing; the event is dropped and the loop goes on.
        qWarning("an operation was abandoned by its designed exception");
        return false;
    }
}
