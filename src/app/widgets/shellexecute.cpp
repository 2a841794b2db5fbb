/*
 * Hands local files to the desktop as file URLs, whatever it answers.
 */
#include "app/widgets/shellexecute.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace zandrel {

bool ShellExecuteFile(const QString &file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

bool OpenManual(const QString &name)
{
    QString path = name;
    // "help/a.pdf" is passed on unchanged; "a.pdf" is joined to the executable's folder.
    if (!name.contains(QLatin1Char('/')))
        path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return ShellExecuteFile(path);
}

} // namespace zandrel
