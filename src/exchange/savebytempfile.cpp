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

// The final rename never replaces a file: when the old backup cannot be deleted or the target cannot be moved
// aside, the target still exists and the save fails with the old file intact. A target that is itself named
// "<name>.bak" is deleted as its own old backup, cannot be moved aside and is then replaced without a backup.
bool TSaveByTempFile::Commit()
{
    if (temporary.isEmpty() || !filereplace::existsAsNonFolder(temporary))
        return false;
    // The content reaches the disk before any name changes, so a crash cannot leave a short file at the target.
    if (mFile.isOpen() && !mFile.syncAndClose()) {
        DeleteTempFile();
        return false;
    }
    if (filereplace::existsAsNonFolder(target)) {
        const QString backup = BackupFileName(target);
        filereplace::removeFile(backup);
        filereplace::renameNoReplace(target, backup);
    }
    return filereplace::renameNoReplace(temporary, target);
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
