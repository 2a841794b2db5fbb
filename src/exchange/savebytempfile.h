#pragma once

#include "platform/filereplacement.h"

#include <memory>

#include <QString>

class QBuffer;
class QByteArray;

// Replacing a file through a temporary file in its folder, keeping the previous file as "<name>.bak". One object
// serves one save: Begin, Write, then Commit, or DeleteTempFile on a failed write. Every failure removes the
// temporary file and keeps the old target; so does destroying the object before Commit. The steps are
// platform::TFileReplacement's (links written through, mode kept, read-only targets refused).
namespace zandrel {

class TSaveByTempFile
{
public:
    TSaveByTempFile();
    virtual ~TSaveByTempFile();
    TSaveByTempFile(const TSaveByTempFile &) = delete;
    TSaveByTempFile &operator=(const TSaveByTempFile &) = delete;

    // Creates the target's folder when missing and a new empty temporary file in it; false when either fails or
    // the target may not be replaced.
    bool Begin(const QString &newTarget);
    // Appends bytes to the temporary file; false when Begin has not succeeded or writing fails.
    bool Write(const QByteArray &bytes);
    // Keeps an existing target under its backup name too (shortened where the name would be too long for the
    // file system), then renames the temporary file over the target. False, the target untouched and the
    // temporary file removed, when flushing, the backup or the rename fails; false too when the new name could not
    // be flushed to the disk (the new file is then in place).
    bool Commit();
    // Removes the temporary file when it exists.
    void DeleteTempFile();

    QString prefix;    // start of the temporary file name
    QString target;    // the file to be written
    QString temporary; // the temporary file; empty until Begin succeeds

    // Why the last step failed, in the user's words; empty when nothing failed.
    QString reason() const;

private:
    std::unique_ptr<platform::TFileReplacement> mFile;
};

// The saver that container files use.
class TBoringLogSaveByTempFile : public TSaveByTempFile
{
public:
    ~TBoringLogSaveByTempFile() override;
};

// The backup name of a file: its extension replaced by ".bak", or ".bak" appended when it has none.
QString BackupFileName(const QString &fileName);
// BackupFileName with its stem shortened so that the name fits nameLimit bytes.
QString FittedBackupFileName(const QString &fileName, qsizetype nameLimit);

// Saves the stream's whole content as fileName through a temporary file; false, with the target and its backup
// untouched, when no temporary file can be made or written, and false when Commit fails.
bool SaveStreamByTempFile(const QBuffer &stream, const QString &fileName);

} // namespace zandrel
