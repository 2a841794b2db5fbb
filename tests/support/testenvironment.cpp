/*
 * Points the process's home and XDG variables at a temporary folder, prepares the era list and
 * offers small file and process helpers. One function-local static owns the temporary folder:
 * isolateHome() fills it, homeDir() reads it, and its destruction at program end removes the
 * folder. isolateHome() has to run before startUp() and before the application object, because
 * both depend on the environment it sets.
 */
#include "testenvironment.h"

#include "foundation/dates/japaneseera.h"
#include "foundation/settings/japaneseerasettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace grundora::test {

namespace {
std::unique_ptr<QTemporaryDir> &temporaryHome()
{
    static std::unique_ptr<QTemporaryDir> home;
    return home;
}

void setFolder(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}
} // namespace

void isolateHome()
{
    auto &home = temporaryHome();
    // On a second call the new folder is made first, then the assignment destroys the old one with
    // its contents.
    home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/grundora-test-XXXXXX"));
    const QString root = home->path();
    setFolder("HOME", root);
    setFolder("XDG_CONFIG_HOME", root + QStringLiteral("/.config"));
    setFolder("XDG_DATA_HOME", root + QStringLiteral("/.local/share"));
    setFolder("XDG_CACHE_HOME", root + QStringLiteral("/.cache"));
    setFolder("XDG_STATE_HOME", root + QStringLiteral("/.local/state"));
    setFolder("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone (mode 0700), and Qt checks
    // this.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // XDG_DOCUMENTS_DIR is honoured through user-dirs.dirs; a plain folder under HOME is what Qt falls back to.
    QDir().mkpath(root + QStringLiteral("/Documents"));
    // Offscreen always, with the options a test entry gives it (a screen configuration). Other platforms stay
    // out: the X one trips the address sanitizer's string checks inside the system's keyboard library.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void startUp()
{
    std::vector<zandrel::TJapaneseEra> eras;
    zandrel::LoadJapaneseEras(eras);
    zandrel::SetJapaneseEras(std::move(eras));
}

QString homeDir()
{
    const auto &home = temporaryHome();
    // Empty until isolateHome() has run.
    return home ? home->path() : QString();
}

QString publicDataDir(const QString &subfolder, const char *overrideVariable)
{
    if (overrideVariable) {
        const QByteArray value = qgetenv(overrideVariable);
        // A variable that is set but empty counts as unset.
        if (!value.isEmpty())
            return QFile::decodeName(value);
    }
    return QDir::cleanPath(QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR) + QLatin1Char('/') + subfolder);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start fails the wait as well. After a timeout, the QProcess destructor
    // kills the program that is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace grundora::test
