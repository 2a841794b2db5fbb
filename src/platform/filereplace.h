#pragma once

#include <QString>

// The file-system steps of saving through a temporary file, on POSIX calls so that every failure is a result
// (with errno telling why), never an exception, and no step follows a link planted under a temporary name.
namespace platform::filereplace {

// An open file descriptor, closed when it goes.
class TFileHandle
{
public:
    TFileHandle() = default;
    explicit TFileHandle(int descriptor) : mDescriptor(descriptor) {}
    ~TFileHandle();
    TFileHandle(TFileHandle &&other) noexcept;
    TFileHandle &operator=(TFileHandle &&other) noexcept;
    TFileHandle(const TFileHandle &) = delete;
    TFileHandle &operator=(const TFileHandle &) = delete;

    bool isOpen() const { return mDescriptor >= 0; }
    int descriptor() const { return mDescriptor; }
    // Flushes the file to the disk; false when that fails or nothing is open.
    bool sync() const;
    // Flushes the file to the disk and closes it; false when either fails or nothing is open.
    bool syncAndClose();
    void close();

private:
    int mDescriptor = -1;
};

// The longest file name (in bytes) the folder's file system takes; 255 when it cannot tell.
qsizetype nameLimit(const QString &folder);
// stem + suffix, with stem shortened (never inside a character) so that the name takes at most limit bytes.
QString fittedName(const QString &stem, const QString &suffix, qsizetype limit);

// The start of the temporary file names of a save to targetName in folder: "<prefix><targetName>.", the target's
// name shortened to leave room for the number and ".TMP".
QString temporaryStem(const QString &folder, const QString &prefix, const QString &targetName);
// Creates a new empty file "<folder>/<stem><hexadecimal number>.TMP" that did not exist before, open for writing
// and locked for as long as it is open, with the mode the umask leaves of rw-rw-rw-. An empty handle when no such
// file can be made; name receives the full name otherwise.
TFileHandle createUniqueFile(const QString &folder, const QString &stem, QString &name);
// Gives the file at from a second name "<folder>/<stem><hexadecimal number>.TMP" that did not exist before
// (linkOrCopy) and holds it open and locked, as a temporary file is, so that no other save takes it for a leftover.
// An empty handle when no such name can be made; name receives the full name otherwise.
TFileHandle linkUnderUniqueName(const QString &from, const QString &folder, const QString &stem, QString &name);
// Removes the name path when it still names the file open in file; false otherwise.
bool removeNameOf(const QString &path, const TFileHandle &file);
// Removes the files "<folder>/<stem><hexadecimal number>.TMP" that no living save holds (left by a killed one).
void removeLeftovers(const QString &folder, const QString &stem);

// Writes all bytes at the descriptor's position; false on any failure.
bool writeAll(const TFileHandle &file, const char *data, qint64 size);

// Gives the file at from the second name to: a hard link, or, where the file system refuses the link, a copy of
// the regular file flushed to the disk. Never replaces anything at to; false, with nothing left at to, when
// neither works.
bool linkOrCopy(const QString &from, const QString &to);
// The same with linkCall in the place of ::link (tests make it fail).
using TLinkCall = int (*)(const char *from, const char *to);
bool linkOrCopy(const QString &from, const QString &to, TLinkCall linkCall);

// Renames from to to in one step, replacing a file at to; false on any failure (a folder at to is never
// replaced).
bool renameOver(const QString &from, const QString &to);

// Flushes the folder's entries (names made, replaced or removed in it) to the disk. True as well on a file
// system that cannot sync a folder and for a folder this process may not read; false on a write error.
bool syncFolder(const QString &folder);

// True when something other than a folder exists at path (a link counts as itself, not as what it names).
bool existsAsNonFolder(const QString &path);

// Removes the file (never a folder) at path; false when there is none or it stays.
bool removeFile(const QString &path);

// The path a save to path writes: path itself, or, for a symbolic link, the file it names in the end (which may
// not exist yet). The empty text, with errno ELOOP, for links that go round.
QString followLinks(const QString &path);

// Makes the writes and flushes of saves fail while it lives, as a full or broken disk would: the step chosen fails
// with error once saves have written allowedBytes bytes in all. For tests, which need no full disk to show that
// every save keeps the old file; one at a time.
class TWriteFault
{
public:
    enum class Step { Write, Sync };
    TWriteFault(Step step, int error, qint64 allowedBytes = 0);
    ~TWriteFault();
    TWriteFault(const TWriteFault &) = delete;
    TWriteFault &operator=(const TWriteFault &) = delete;

    // Whether a save's write of size bytes (Step::Write) or its flush (Step::Sync) is to fail now; sets errno.
    static bool failsWrite(qint64 size);
    static bool failsSync();

private:
    Step mStep;
    int mError;
    qint64 mAllowed;
};

} // namespace platform::filereplace
