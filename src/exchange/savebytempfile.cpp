#include "exchange/savebytempfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace zandrel {

TSaveByTempFile::TSaveByTempFile() : prefix(QStringLiteral("ZR~")) {}

TSaveByTempFile::~TSaveByTempFile() = default;

bool TSaveByTempFile::Begin(const QString &newTarget)
{
    target = newTarget;
    mFile.close();
    temporary.clear();
    if (target.isEmpty())
        return false;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QString name;
    mFile = filereplace::createUniqueFile(folder, prefix, name);
    if (!mFile.isOpen())
        return false;
    temporary = name;
    return true;
}

bool TSaveByTempFile::Write(const QByteArray &bytes)
{
    return filereplace::writeAll(mFile, bytes.constData(), bytes.size());
}

// The path never goes without a whole file: the old file first gets its backup name as a second name (a copy
// where the file system has no links), then one rename puts the new file in its place. A backup that cannot be
// made fails the save before anything at the target changes. A target that is itself named "<name>.bak" is its
// own backup and is replaced without one.
bool TSaveByTempFile::Commit()
{
    if (temporary.isEmpty() || !filereplace::existsAsNonFolder(temporary))
        return false;
    // The content reaches the disk before its name does, so a crash cannot leave a short file at the target.
    if (mFile.isOpen() && !mFile.syncAndClose()) {
        DeleteTempFile();
        return false;
    }
    const QString backup = BackupFileName(target);
    if (backup != target && filereplace::existsAsNonFolder(target)) {
        filereplace::removeFile(backup);
        if (!filereplace::linkOrCopy(target, backup))
            return false;
    }
    if (!filereplace::renameOver(temporary, target))
        return false;
    // The new name reaches the disk before the save counts as done.
    return filereplace::syncFolder(QFileInfo(target).absolutePath());
}

void TSaveByTempFile::DeleteTempFile()
{
    mFile.close();
    if (!temporary.isEmpty())
        filereplace::removeFile(temporary);
}

TBoringLogSaveByTempFile::~TBoringLogSaveByTempFile() = default;

QString BackupFileName(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? fileName.first(dot) : fileName;
    return stem + QStringLiteral(".bak");
}

bool SaveStreamByTempFile(const QBuffer &stream, const QString &fileName)
{
    TBoringLogSaveByTempFile saver;
    if (!saver.Begin(fileName))
        return false;
    if (!saver.Write(stream.data())) {
        saver.DeleteTempFile();
        return false;
    }
    return saver.Commit();
}

} // namespace zandrel
