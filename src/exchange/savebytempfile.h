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
    // Moves an existing target to its backup name and the temporary file to the target name; false when the
    // final rename fails (the temporary file then stays, and the target is never replaced).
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
