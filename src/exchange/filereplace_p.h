#pragma once

#include <QString>

// The file-system steps of saving through a temporary file, on POSIX calls so that every failure is a result,
// never an exception, and no step follows a link planted under a temporary name.
namespace zandrel::filereplace {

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
    // Flushes the file to the disk and closes it; false when either fails or nothing is open.
    bool syncAndClose();
    void close();

private:
    int mDescriptor = -1;
};

// Creates a new empty file "<folder>/<prefix><hexadecimal number>.TMP" that did not exist before, open for
// writing, with the mode the umask leaves of rw-rw-rw-. An empty handle when no such file can be made; name
// receives the full name otherwise.
TFileHandle createUniqueFile(const QString &folder, const QString &prefix, QString &name);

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

} // namespace zandrel::filereplace
