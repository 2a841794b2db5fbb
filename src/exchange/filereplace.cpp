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

bool flagRefused(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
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

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = nativeName(from);
    const QByteArray destination = nativeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!flagRefused(errno))
        return false;
    // A file system without the flag: a new link fails when the name is taken.
    if (::link(source.constData(), destination.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno != EPERM && !flagRefused(errno))
        return false;
    // Nor hard links (some network and user-space file systems): look, then rename, which leaves only the
    // moment between the two unguarded.
    if (existsAtAll(to))
        return false;
    return ::rename(source.constData(), destination.constData()) == 0;
}

bool existsAsNonFolder(const QString &path)
{
    struct stat status{};
    return ::lstat(nativeName(path).constData(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool existsAtAll(const QString &path)
{
    struct stat status{};
    return ::lstat(nativeName(path).constData(), &status) == 0;
}

bool removeFile(const QString &path)
{
    return existsAsNonFolder(path) && ::unlink(nativeName(path).constData()) == 0;
}

} // namespace zandrel::filereplace
