#include "exchange/filereplace_p.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandrel::filereplace {

namespace {

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

TFileHandle::~TFileHandle()
{
    close();
}

TFileHandle::TFileHandle(TFileHandle &&other) noexcept : mDescriptor(other.mDescriptor)
{
    other.mDescriptor = -1;
}

TFileHandle &TFileHandle::operator=(TFileHandle &&other) noexcept
{
    if (this != &other) {
        close();
        mDescriptor = other.mDescriptor;
        other.mDescriptor = -1;
    }
    return *this;
}

bool TFileHandle::syncAndClose()
{
    if (!isOpen())
        return false;
    const bool synced = ::fsync(mDescriptor) == 0;
    const bool closed = ::close(mDescriptor) == 0;
    mDescriptor = -1;
    return synced && closed;
}

void TFileHandle::close()
{
    if (isOpen())
        ::close(mDescriptor);
    mDescriptor = -1;
}

TFileHandle createUniqueFile(const QString &folder, const QString &prefix, QString &name)
{
    // The numbers 1 to FFFF from a random start, each tried once: a name in use is skipped, any other refusal
    // ends the search.
    constexpr quint32 kNumbers = 0xFFFF;
    const quint32 start = QRandomGenerator::global()->bounded(kNumbers);
    for (quint32 step = 0; step < kNumbers; ++step) {
        const quint32 number = (start + step) % kNumbers + 1;
        const QString candidate = folder + QLatin1Char('/') + prefix + QString::number(number, 16).toUpper()
            + QStringLiteral(".TMP");
        const int descriptor = ::open(nativeName(candidate).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            name = candidate;
            return TFileHandle(descriptor);
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool writeAll(const TFileHandle &file, const char *data, qint64 size)
{
    if (!file.isOpen())
        return false;
    while (size > 0) {
        const ssize_t written = ::write(file.descriptor(), data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

namespace {

// The regular file at from copied into the new file to and flushed to the disk. A file at to is never touched;
// the new file is removed again when a later step fails.
bool copyNewFile(const QByteArray &from, const QByteArray &to)
{
    // Not blocking, so a pipe planted at the name is refused by its type instead of waiting for a writer.
    const TFileHandle source(::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (!source.isOpen() || ::fstat(source.descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    TFileHandle copy(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            status.st_mode & 0777));
    if (!copy.isOpen())
        return false;
    bool copied = false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source.descriptor(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        copied = got == 0;
        if (got <= 0 || !writeAll(copy, buffer, got))
            break;
    }
    if (copied && copy.syncAndClose())
        return true;
    copy.close();
    ::unlink(to.constData());
    return false;
}

} // namespace

bool linkOrCopy(const QString &from, const QString &to)
{
    return linkOrCopy(from, to, ::link);
}

// Some file systems have no hard links (FAT, several network and user-space ones) and refuse with one error or
// another; whatever the refusal, a copy needs nothing but reading the file and creating the new name, and fails
// by itself where that is not allowed either, the name being taken included.
bool linkOrCopy(const QString &from, const QString &to, TLinkCall linkCall)
{
    const QByteArray source = nativeName(from);
    const QByteArray destination = nativeName(to);
    return linkCall(source.constData(), destination.constData()) == 0 || copyNewFile(source, destination);
}

bool renameOver(const QString &from, const QString &to)
{
    return ::rename(nativeName(from).constData(), nativeName(to).constData()) == 0;
}

bool syncFolder(const QString &folder)
{
    const TFileHandle handle(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen())
        return true;
    return ::fsync(handle.descriptor()) == 0 || errno == EINVAL || errno == EROFS;
}

bool existsAsNonFolder(const QString &path)
{
    struct stat status{};
    return ::lstat(nativeName(path).constData(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool removeFile(const QString &path)
{
    return existsAsNonFolder(path) && ::unlink(nativeName(path).constData()) == 0;
}

} // namespace zandrel::filereplace
