#include "platform/filereplacement.h"

#include "platform/failurereasons.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TFileReplacement::TFileReplacement(QString prefix) : mPrefix(std::move(prefix)) {}

TFileReplacement::~TFileReplacement()
{
    discard();
}

bool TFileReplacement::fail(const QString &reason)
{
    discard();
    mReason = reason;
    addFailureReason(reason);
    return false;
}

bool TFileReplacement::failWithError(int error)
{
    return fail(systemErrorText(error));
}

// Checks come before anything is made: a read-only file is kept even where this process could replace it (the
// folder being writable, or as the superuser).
bool TFileReplacement::begin(const QString &target)
{
    discard();
    mReason.clear();
    mTarget = filereplace::followLinks(target);
    if (mTarget.isEmpty())
        return failWithError(errno);
    const QByteArray native = QFile::encodeName(mTarget);
    struct stat status{};
    const bool exists = !native.isEmpty() && ::stat(native.constData(), &status) == 0;
    if (exists) {
        if (!S_ISREG(status.st_mode))
            return fail(QStringLiteral("通常のファイルではありません"));
        if ((status.st_mode & 0222) == 0)
            return fail(QStringLiteral("読み取り専用のファイルです"));
        if (::access(native.constData(), W_OK) != 0)
            return failWithError(errno);
    }
    const QFileInfo info(mTarget);
    if (mTarget.isEmpty() || info.fileName().isEmpty())
        return fail(QStringLiteral("ファイル名がありません"));
    const QString folder = info.absolutePath();
    const QString stem = filereplace::temporaryStem(folder, mPrefix, info.fileName());
    filereplace::removeLeftovers(folder, stem);
    QString name;
    mFile = filereplace::createUniqueFile(folder, stem, name);
    if (!mFile.isOpen())
        return failWithError(errno);
    mTemporary = name;
    if (exists) {
        // The owner may only be given away by the superuser and the group only to one of the owner's groups; what
        // is not allowed stays the saving user's. The mode comes last, as a change of owner clears set-id bits.
        if (::fchown(mFile.descriptor(), status.st_uid, status.st_gid) != 0)
            (void)::fchown(mFile.descriptor(), uid_t(-1), status.st_gid);
        if (::fchmod(mFile.descriptor(), status.st_mode & 07777) != 0)
            return failWithError(errno);
    }
    return true;
}

bool TFileReplacement::write(const char *data, qint64 size)
{
    if (!mFile.isOpen())
        return false;
    if (!filereplace::writeAll(mFile, data, size))
        return failWithError(errno);
    return true;
}

bool TFileReplacement::reached(CommitStep step)
{
    if (!mCommitWatch || mCommitWatch(step))
        return true;
    mFile.close();
    mTemporary.clear();
    return false;
}

// The old target first gets a second name of its own beside the backup, and that name replaces the backup in one
// rename: the old backup stays until the new one takes its place, so a save killed at any moment leaves one. The
// second name is a temporary name of the target's, so a killed save's is removed by the next save as its other
// leftovers are.
bool TFileReplacement::replaceBackup(const QString &backup)
{
    const QString folder = QFileInfo(backup).absolutePath();
    const QString stem = filereplace::temporaryStem(folder, mPrefix, QFileInfo(mTarget).fileName());
    QString linked;
    const filereplace::TFileHandle held = filereplace::linkUnderUniqueName(mTarget, folder, stem, linked);
    if (!held.isOpen())
        return failWithError(errno);
    if (!reached(CommitStep::BackupLinked))
        return false;
    if (!filereplace::renameOver(linked, backup)) {
        const int error = errno;
        filereplace::removeNameOf(linked, held);
        return failWithError(error);
    }
    // A backup that already was the target's file (another name of it) is left as it is by the rename, and so is
    // the second name.
    filereplace::removeNameOf(linked, held);
    return reached(CommitStep::BackupReplaced);
}

// The temporary file stays open (and locked) up to the rename, so no other save takes it for a leftover.
bool TFileReplacement::commit(const QString &backup)
{
    if (!mFile.isOpen() || !filereplace::existsAsNonFolder(mTemporary))
        return fail(QStringLiteral("一時ファイルがありません"));
    // The content reaches the disk before its name does, so a crash cannot leave a short file at the target.
    if (!mFile.sync())
        return failWithError(errno);
    if (!reached(CommitStep::TemporaryFlushed))
        return false;
    if (!backup.isEmpty() && backup != mTarget && filereplace::existsAsNonFolder(mTarget) && !replaceBackup(backup))
        return false;
    if (!filereplace::renameOver(mTemporary, mTarget))
        return failWithError(errno);
    mTemporary.clear();
    mFile.close();
    if (!reached(CommitStep::TargetReplaced))
        return false;
    // The new name reaches the disk before the save counts as done.
    if (!filereplace::syncFolder(QFileInfo(mTarget).absolutePath())) {
        mReason = systemErrorText(errno);
        addFailureReason(mReason);
        return false;
    }
    return true;
}

void TFileReplacement::discard()
{
    mFile.close();
    if (!mTemporary.isEmpty())
        filereplace::removeFile(mTemporary);
    mTemporary.clear();
}

} // namespace platform
