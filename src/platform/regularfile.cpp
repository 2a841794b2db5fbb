#include "platform/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
class Descriptor
{
public:
    explicit Descriptor(int value)
        : mValue(value)
    {
    }
    ~Descriptor()
    {
        if (mValue >= 0)
            ::close(mValue);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int value() const { return mValue; }

private:
    int mValue;
};

// Reads to the end, but never more than one byte past the limit: a file that grows while it is read is refused
// like one that was too large from the start.
RegularFileRead readAll(int descriptor, qint64 expectedSize, QByteArray &bytes)
{
    constexpr qint64 growth = 64 * 1024;
    const qint64 cap = MaximumLoadedFileSize + 1;
    // One byte more than the size, so that reaching the end needs no larger buffer.
    bytes.resize(qsizetype(std::min(expectedSize + 1, cap)));
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total >= cap)
                return RegularFileRead::TooLarge;
            bytes.resize(qsizetype(std::min(cap, total + std::max(total, growth))));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return RegularFileRead::Unreadable;
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(qsizetype(total));
    return RegularFileRead::Read;
}

RegularFileRead kindAndSize(const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return RegularFileRead::NotRegular;
    if (status.st_size > MaximumLoadedFileSize)
        return RegularFileRead::TooLarge;
    return RegularFileRead::Read;
}
} // namespace

// The path is looked at before it is opened, so a FIFO or a device is never opened at all; the open itself does
// not block (O_NONBLOCK) and what it opened is looked at again, in case the path was replaced in between.
RegularFileRead readRegularFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (name.isEmpty() || name.contains('\0') || ::stat(name.constData(), &status) != 0)
        return RegularFileRead::Missing;
    if (const RegularFileRead kind = kindAndSize(status); kind != RegularFileRead::Read)
        return kind;

    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.value() < 0 && (errno == EACCES || errno == EPERM))
        return RegularFileRead::Forbidden;
    if (file.value() < 0 || ::fstat(file.value(), &status) != 0)
        return RegularFileRead::Unreadable;
    if (const RegularFileRead kind = kindAndSize(status); kind != RegularFileRead::Read)
        return kind;
    const RegularFileRead result = readAll(file.value(), status.st_size, bytes);
    if (result != RegularFileRead::Read)
        bytes.clear();
    return result;
}

QString regularFileReadText(RegularFileRead result)
{
    switch (result) {
    case RegularFileRead::NotRegular:
        return QStringLiteral("通常のファイルではありません");
    case RegularFileRead::TooLarge:
        return QStringLiteral("ファイルが大きすぎるため読み込めません(読み込めるのは1GiBまでです)");
    case RegularFileRead::Forbidden:
        return QStringLiteral("アクセス権がありません");
    case RegularFileRead::Unreadable:
        return QStringLiteral("ファイルを読み込めません");
    case RegularFileRead::Read:
    case RegularFileRead::Missing:
        break;
    }
    return {};
}

} // namespace platform
