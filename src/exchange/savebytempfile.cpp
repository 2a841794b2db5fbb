#include "exchange/savebytempfile.h"

#include "platform/failurereasons.h"
#include "platform/filereplace.h"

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
    mFile.reset();
    temporary.clear();
    if (target.isEmpty())
        return false;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        platform::addFailureReason(QStringLiteral("フォルダを作成できません"));
        return false;
    }
    mFile = std::make_unique<platform::TFileReplacement>(prefix);
    if (!mFile->begin(target))
        return false;
    temporary = mFile->temporary();
    return true;
}

bool TSaveByTempFile::Write(const QByteArray &bytes)
{
    return mFile && mFile->write(bytes);
}

// The path never goes without a whole file: the old file first gets its backup name as a second name (a copy
// where the file system has no links), then one rename puts the new file in its place. A backup that cannot be
// made fails the save before anything at the target changes. A target that is itself named "<name>.bak" is its
// own backup and is replaced without one. The backup lies beside the file a link names, as the new file does.
bool TSaveByTempFile::Commit()
{
    if (!mFile || temporary.isEmpty())
        return false;
    const QString written = mFile->target();
    const QString backup =
        FittedBackupFileName(written, platform::filereplace::nameLimit(QFileInfo(written).absolutePath()));
    const bool committed = mFile->commit(backup);
    temporary = mFile->temporary();
    return committed;
}

void TSaveByTempFile::DeleteTempFile()
{
    if (mFile)
        mFile->discard();
    temporary.clear();
}

QString TSaveByTempFile::reason() const
{
    return mFile ? mFile->reason() : QString();
}

TBoringLogSaveByTempFile::~TBoringLogSaveByTempFile() = default;

QString BackupFileName(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? fileName.first(dot) : fileName;
    return stem + QStringLiteral(".bak");
}

QString FittedBackupFileName(const QString &fileName, qsizetype nameLimit)
{
    const QString backup = BackupFileName(fileName);
    const qsizetype slash = backup.lastIndexOf(QLatin1Char('/'));
    const QString folder = backup.first(slash + 1);
    const QString name = backup.sliced(slash + 1);
    return folder + platform::filereplace::fittedName(name.chopped(4), QStringLiteral(".bak"), nameLimit);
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
