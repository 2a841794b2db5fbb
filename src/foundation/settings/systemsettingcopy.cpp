// Copying the shipped data over the application-data copy (part of TSystemSetting).
#include "foundation/settings/systemsetting.h"

#include "platform/regularfile.h"
#include "platform/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zandrel {

namespace {
// Writes a copy of source over destination through a temporary file, so that a failed copy leaves the old file
// whole, and gives the copy the source's modification time as a file copy does.
bool copyFile(const QString &source, const QString &destination)
{
    QByteArray bytes;
    if (platform::readRegularFile(source, bytes) != platform::RegularFileRead::Read)
        return false;
    if (!platform::saveWholeFile(destination, bytes))
        return false;
    const QDateTime modified = QFileInfo(source).lastModified();
    QFile copy(destination);
    if (copy.open(QIODevice::ReadOnly))
        copy.setFileTime(modified, QFileDevice::FileModificationTime);
    return true;
}

// Copies the whole folder, hidden entries and dotted names included; single failures are passed over. Linked
// folders are not followed, so a link loop cannot recurse without end.
void copyWholeFolder(const QString &source, const QString &destination)
{
    QDir().mkpath(destination);
    const QDir dir(source);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!entry.isSymLink())
                copyWholeFolder(entry.filePath(), target);
        } else if (entry.isFile()) {
            copyFile(entry.filePath(), target);
        }
    }
}
} // namespace

void TSystemSetting::CopyFolderTree(const QString &destination, const QString &source)
{
    const QDir from(source);
    if (!from.exists())
        return;
    // Subfolders are taken only when their names have no dot (no extension), as the shipped layout expects.
    QStringList subfolders;
    for (const QString &name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        if (!name.contains(QLatin1Char('.')))
            subfolders.append(name);
    }
    for (const QString &name : from.entryList(QDir::Files, QDir::Name))
        CopyFileIfNewer(name, destination, source, true);
    for (const QString &name : subfolders) {
        const QString target = destination + QLatin1Char('/') + name;
        if (QFileInfo(target).isDir())
            CopyFolderTree(target, source + QLatin1Char('/') + name);
        else
            copyWholeFolder(source + QLatin1Char('/') + name, target);
    }
}

bool TSystemSetting::CopyFileIfNewer(const QString &name, const QString &destination, const QString &source,
                                     bool force)
{
    const QFileInfo from(source + QLatin1Char('/') + name);
    if (!from.isFile())
        return false;
    if (!ForceFolder(destination, true))
        return false;
    const QFileInfo to(destination + QLatin1Char('/') + name);
    if (!force && to.exists() && from.lastModified() <= to.lastModified())
        return true;
    return copyFile(from.filePath(), to.filePath());
}

} // namespace zandrel
