#pragma once

#include "exchange/filereplace_p.h"

#include <QString>

class QBuffer;
class QByteArray;

// Replacing a file through a temporary file in its folder, keeping the previous file as "<name>.bak". One object
// serves one save: Begin, Write (or write to `temporary` by name), then Commit, or DeleteTempFile on a failed
// write. Destroying the object closes the temporary file and deletes nothing.
namespace zandrel {

class TSaveByTempFile
{
public:
    TSaveByTempFile();
    virtual ~TSaveByTempFile();
    TSaveByTempFile(const TSaveByTempFile &) = delete;
    TSaveByTempFile &operator=(const TSaveByTempFile &) = delete;

    // Creates the target's folder when missing and a new empty temporary file in it; false when either fails.
    bool Begin(const QString &newTarget);
    // Appends bytes to the temporary file; false when Begin has not succeeded or writing fails.
    bool Write(const QByteArray &bytes);
    // Keeps an existing target under its backup name too, then renames the temporary file over the target. False,
    // the target untouched and the temporary file kept, when the backup or the rename fails; false too when the
    // new name could not be flushed to the disk (the new file is then in place).
    bool Commit();
    // Removes the temporary file when it exists.
    void DeleteTempFile();

    QString prefix;    // start of the temporary file name
    QString target;    // the file to be written
    QString temporary; // the temporary file; empty until Begin succeeds

private:
    filereplace::TFileHandle mFile;
};

// The saver that container files use.
class TBoringLogSaveByTempFile : public TSaveByTempFile
{
public:
    ~TBoringLogSaveByTempFile() override;
};

// The backup name of a file: its extension replaced by ".bak", or ".bak" appended when it has none.
QString BackupFileName(const QString &fileName);

// Saves the stream's whole content as fileName through a temporary file; false, with the target and its backup
// untouched, when no temporary file can be made or written, and false when Commit fails.
bool SaveStreamByTempFile(const QBuffer &stream, const QString &fileName);

} // namespace zandrel
