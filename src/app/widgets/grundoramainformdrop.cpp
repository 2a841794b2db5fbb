#include "app/widgets/grundoramainform.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// The drop target. Refuses everything until the accept rule is built.

bool TGrundoraMainForm::AcceptDroppedFiles(const QStringList &)
{
    return false;
}

bool TGrundoraMainForm::DropFiles(const QStringList &)
{
    return true;
}

void TGrundoraMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void TGrundoraMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void TGrundoraMainForm::dropEvent(QDropEvent *event)
{
    event->ignore();
}
