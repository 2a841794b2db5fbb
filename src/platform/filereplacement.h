#pragma once

#include "platform/filereplace.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One save of a whole file through a temporary file in the target's folder: begin, write, commit. The target is
// replaced only by a complete new file that reached the disk; every failure leaves the old target as it was,
// removes the temporary file and tells why (reason(), also added as a failure reason). A symbolic link is written
// through, the target's mode and (where allowed) owner and group are kept, and a read-only target is refused.
namespace platform {

class TFileReplacement
{
public:
    explicit TFileReplacement(QString prefix = QStringLiteral("ZR~"));
    // Removes a temporary file that was not committed.
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement &) = delete;
    TFileReplacement &operator=(const TFileReplacement &) = delete;

    // Refuses a target that is no regular file or may not be written; removes the temporary files of earlier
    // killed saves of the same target and makes a new one. False when any of this fails.
    bool begin(const QString &target);
    // Appends bytes to the temporary file; false when begin has not succeeded or writing fails.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Flushes the temporary file to the disk, gives the old target the name backup as well (when backup is not
    // empty, not the target itself and the target exists; a file at backup is replaced in one step, so a backup
    // is there at every moment), then renames the temporary file over the target and flushes the folder. False,
    // with the target as it was and the temporary file removed, when a step before the rename fails; false too
    // when the folder could not be flushed (the new file is then in place).
    bool commit(const QString &backup = {});
    // Removes the temporary file; nothing is replaced.
    void discard();

    // The file that is replaced: the target, or what its links name.
    const QString &target() const { return mTarget; }
    // The temporary file; empty before begin and after commit or discard.
    const QString &temporary() const { return mTemporary; }
    // Why the last step failed, in the user's words; empty when nothing failed.
    const QString &reason() const { return mReason; }

    // The steps of commit() that change what is on the disk, in order.
    enum class CommitStep { TemporaryFlushed, BackupLinked, BackupReplaced, TargetReplaced };
    // For tests: watch is called after each step commit() takes; false stops the commit there (commit() returns
    // false) and leaves the files as a process killed at that moment would, its lock on the temporary file gone.
    using TCommitWatch = std::function<bool(CommitStep)>;
    void setCommitWatchForTest(TCommitWatch watch) { mCommitWatch = std::move(watch); }

private:
    bool fail(const QString &reason);
    bool failWithError(int error);
    bool replaceBackup(const QString &backup);
    // Tells the watch that step is done; false when it stops the commit.
    bool reached(CommitStep step);

    QString mPrefix;
    QString mTarget;
    QString mTemporary;
    QString mReason;
    filereplace::TFileHandle mFile;
    TCommitWatch mCommitWatch;
};

} // namespace platform
