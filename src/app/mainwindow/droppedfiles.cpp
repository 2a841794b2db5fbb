#include "app/mainwindow/droppedfiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace zandrel {

QStringList ReadDroppedFileNames(const QMimeData &data)
{
    QStringList names;
    for (QUrl url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        // A file URL with a host names a file on that machine, which the local path would not.
        const QString host = url.host();
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            url.setHost(QString());
        else if (!host.isEmpty())
            continue;
        // No file system path holds a NUL.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && !path.contains(QChar(0)))
            names << path;
    }
    return names;
}

} // namespace zandrel

bool AcceptDroppedFileNames(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    const QFileInfo file(paths.first());
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot).toLower();
    if (extension != QLatin1String(".bdf") && extension != QLatin1String(".xml") && extension != QLatin1String(".gdx"))
        return false;
    // A folder named like a document is no document to open.
    return file.isFile();
}
