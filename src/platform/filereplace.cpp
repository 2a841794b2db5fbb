#include "platform/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::filereplace {

namespace {

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

struct FaultState
{
    TWriteFault::Step step = TWriteFault::Step::Write;
    int error = 0;
    qint64 allowed = 0;
    bool active = false;
};

FaultState &fault()
{
    static FaultState state;
    return state;
}

constexpr qsizetype kDefaultNameLimit = 255;
const QString kTemporarySuffix = QStringLiteral(".TMP");
constexpr qsizetype kNumberDigits = 4; // the hexadecimal numbers go up to FFFF

} // namespace

TWriteFault::TWriteFault(Step step, int error, qint64 allowedBytes) : mStep(step), mError(error), mAllowed(allowedBytes)
{
    fault() = FaultState{step, error, allowedBytes, true};
}

TWriteFault::~TWriteFault()
{
    fault() = FaultState{};
}

bool TWriteFault::failsWrite(qint64 size)
{
    FaultState &state = fault();
    if (!state.active || state.step != Step::Write)
        return false;
    if (size <= state.allowed) {
        state.allowed -= size;
        return false;
    }
    errno = state.error;
    return true;
}

bool TWriteFault::failsSync()
{
    const FaultState &state = fault();
    if (!state.active || state.step != Step::Sync)
        return false;
    errno = state.error;
    return true;
}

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

bool TFileHandle::sync() const
{
    if (!isOpen())
        return false;
    if (TWriteFault::failsSync())
        return false;
    return ::fsync(mDescriptor) == 0;
}

bool TFileHandle::syncAndClose()
{
    if (!isOpen())
        return false;
    const bool synced = sync();
    const int error = errno;
    const bool closed = ::close(mDescriptor) == 0;
    mDescriptor = -1;
    if (!synced)
        errno = error;
    return synced && closed;
}

void TFileHandle::close()
{
    if (isOpen())
        ::close(mDescriptor);
    mDescriptor = -1;
}

qsizetype nameLimit(const QString &folder)
{
    const long limit = ::pathconf(nativeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(std::min<long>(limit, INT_MAX)) : kDefaultNameLimit;
}

QString fittedName(const QString &stem, const QString &suffix, qsizetype limit)
{
    const qsizetype suffixBytes = nativeName(suffix).size();
    QString kept = stem;
    while (!kept.isEmpty() && nativeName(kept).size() + suffixBytes > limit) {
        kept.chop(1);
        if (!kept.isEmpty() && kept.back().isHighSurrogate())
            kept.chop(1);
    }
    return kept + suffix;
}

// The target's name in the temporary names lets the next save of the same target find what a killed save left.
QString temporaryStem(const QString &folder, const QString &prefix, const QString &targetName)
{
    const qsizetype room = nameLimit(folder) - kNumberDigits - kTemporarySuffix.size();
    return fittedName(prefix + targetName, QStringLiteral("."), room);
}

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name is stem, one to four upper-case hexadecimal digits and ".TMP".
bool isTemporaryName(const QByteArray &name, const QByteArray &stem)
{
    const QByteArray suffix = kTemporarySuffix.toLatin1();
    if (!name.startsWith(stem) || !name.endsWith(suffix))
        return false;
    const QByteArray number = name.sliced(stem.size(), name.size() - stem.size() - suffix.size());
    return !number.isEmpty() && number.size() <= kNumberDigits
        && std::all_of(number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

} // namespace

namespace {

// The numbers 1 to FFFF from a random start, each tried once: make(candidate) gives the new file's open handle, or
// none with errno EEXIST for a name in use (the next number is tried); any other refusal ends the search.
template <typename Make>
TFileHandle firstFreeName(const QString &folder, const QString &stem, QString &name, Make make)
{
    constexpr quint32 kNumbers = 0xFFFF;
    const quint32 start = QRandomGenerator::global()->bounded(kNumbers);
    for (quint32 step = 0; step < kNumbers; ++step) {
        const quint32 number = (start + step) % kNumbers + 1;
        const QString candidate = folder + QLatin1Char('/') + stem + QString::number(number, 16).toUpper()
            + kTemporarySuffix;
        TFileHandle file = make(candidate);
        if (file.isOpen()) {
            name = candidate;
            return file;
        }
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

// Locks the file open in file, so that no other save takes it for a leftover, and checks that native still names
// it; should another save have removed it in that moment, errno EEXIST sends the search to the next number.
bool lockAsTemporary(const TFileHandle &file, const QByteArray &native)
{
    struct stat opened{};
    struct stat named{};
    ::flock(file.descriptor(), LOCK_EX | LOCK_NB);
    if (::fstat(file.descriptor(), &opened) == 0 && ::lstat(native.constData(), &named) == 0
        && sameFile(opened, named))
        return true;
    errno = EEXIST;
    return false;
}

} // namespace

// The new file is locked at once, so that no other save takes it for a leftover.
TFileHandle createUniqueFile(const QString &folder, const QString &stem, QString &name)
{
    return firstFreeName(folder, stem, name, [](const QString &candidate) {
        const QByteArray native = nativeName(candidate);
        TFileHandle file(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.isOpen() && !lockAsTemporary(file, native))
            file.close();
        return file;
    });
}

// Both a link and a copy refuse a name in use with EEXIST, so a taken number is skipped either way. The lock lies on
// the file itself, which no save locks otherwise (a save locks only the new file it writes).
TFileHandle linkUnderUniqueName(const QString &from, const QString &folder, const QString &stem, QString &name)
{
    return firstFreeName(folder, stem, name, [&from](const QString &candidate) {
        if (!linkOrCopy(from, candidate))
            return TFileHandle();
        const QByteArray native = nativeName(candidate);
        TFileHandle file(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.isOpen() && lockAsTemporary(file, native))
            return file;
        const int error = errno == EEXIST ? EIO : errno; // the name was made: no reason to try another
        ::unlink(native.constData());
        errno = error;
        return TFileHandle();
    });
}

bool removeNameOf(const QString &path, const TFileHandle &file)
{
    const QByteArray native = nativeName(path);
    struct stat opened{};
    struct stat named{};
    return file.isOpen() && ::fstat(file.descriptor(), &opened) == 0 && ::lstat(native.constData(), &named) == 0
        && sameFile(opened, named) && ::unlink(native.constData()) == 0;
}

// A file no save holds is one whose lock can be taken: the lock of a killed process went with it.
void removeLeftovers(const QString &folder, const QString &stem)
{
    const QByteArray nativeFolder = nativeName(folder);
    const QByteArray nativeStem = nativeName(stem);
    DIR *listing = ::opendir(nativeFolder.constData());
    if (!listing)
        return;
    QList<QByteArray> found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (isTemporaryName(entryName, nativeStem))
            found.append(entryName);
    }
    ::closedir(listing);
    for (const QByteArray &entryName : found) {
        const QByteArray path = nativeFolder + '/' + entryName;
        const TFileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened{};
        struct stat named{};
        if (!file.isOpen() || ::fstat(file.descriptor(), &opened) != 0 || !S_ISREG(opened.st_mode))
            continue;
        if (::flock(file.descriptor(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::lstat(path.constData(), &named) == 0 && sameFile(opened, named))
            ::unlink(path.constData());
    }
}

QString followLinks(const QString &path)
{
    // As many links as the system itself follows before it gives up.
    constexpr int kMaximumLinks = 40;
    QString current = path;
    for (int step = 0; step <= kMaximumLinks; ++step) {
        const QByteArray native = nativeName(current);
        struct stat status{};
        if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        QByteArray destination(qsizetype(PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(native.constData(), destination.data(), size_t(destination.size()));
        if (length <= 0 || length >= destination.size())
            return current;
        const QString named = QFile::decodeName(destination.first(length));
        current = named.startsWith(QLatin1Char('/')) ? named
                                                      : QFileInfo(current).absolutePath() + QLatin1Char('/') + named;
    }
    errno = ELOOP;
    return {};
}

bool writeAll(const TFileHandle &file, const char *data, qint64 size)
{
    if (!file.isOpen())
        return false;
    while (size > 0) {
        if (TWriteFault::failsWrite(size))
            return false;
        const ssize_t written = ::write(file.descriptor(), data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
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

} // namespace platform::filereplace
