#include "app/dialogs/shellexecute.h"

#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zandrel {
namespace {

bool openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

FileOpener &installedOpener()
{
    static FileOpener opener = openWithDesktop;
    return opener;
}

bool openFile(const QString &path)
{
    return installedOpener()(path);
}

} // namespace

FileOpener setFileOpener(FileOpener opener)
{
    FileOpener previous = std::move(installedOpener());
    installedOpener() = opener ? std::move(opener) : FileOpener(openWithDesktop);
    return previous;
}

bool ShellExecuteFile(const QString &file)
{
    openFile(file);
    return true;
}

// Unlike a shell on other systems, the Linux desktop says nothing when the file is missing or nothing can show it,
// so the user hears it from us, with the path, rather than seeing nothing happen.
bool OpenManual(const QString &name)
{
    QString path = name;
    if (!name.contains(QLatin1Char('/')))
        path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    path = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (!QFileInfo(path).isFile()) {
        platform::showMessage(QStringLiteral("マニュアルのファイルが見つかりません。\n%1\nプログラムと同じフォルダーに"
                                             "「%2」があるか確かめてください")
                                  .arg(path, QFileInfo(path).fileName()));
        return false;
    }
    if (!openFile(path)) {
        platform::showMessage(QStringLiteral("マニュアルを開けませんでした。\n%1\nPDFを表示するプログラムが"
                                             "設定されていない可能性があります")
                                  .arg(path));
        return false;
    }
    return true;
}

} // namespace zandrel
