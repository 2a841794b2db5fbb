#include "app/mainwindow/grundoramainform.h"

#include "app/mainwindow/droppedfiles.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

// The drop target: a drag of a boring-log, exchange or document file shows the link cursor; a drop does nothing.

namespace {

// Takes event as a link when the window accepts what it carries; otherwise refuses it.
template <typename Event> QStringList decide(TGrundoraMainForm &form, Event *event)
{
    const QMimeData *data = event->mimeData();
    QStringList names = data ? zandrel::ReadDroppedFileNames(*data) : QStringList();
    if (names.isEmpty() || !form.AcceptDroppedFiles(names)) {
        event->ignore();
        return {};
    }
    event->setDropAction(Qt::LinkAction);
    event->accept();
    return names;
}

} // namespace

bool TGrundoraMainForm::AcceptDroppedFiles(const QStringList &paths)
{
    return AcceptDroppedFileNames(paths);
}

bool TGrundoraMainForm::DropFiles(const QStringList &)
{
    return true;
}

void TGrundoraMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    decide(*this, event);
}

void TGrundoraMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    decide(*this, event);
}

void TGrundoraMainForm::dropEvent(QDropEvent *event)
{
    const QStringList names = decide(*this, event);
    if (!names.isEmpty())
        DropFiles(names);
}
