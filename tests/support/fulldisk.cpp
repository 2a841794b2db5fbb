/*
 * Lets a test run out of disk space for real: SmallDisk mounts a tmpfs of limited size on a
 * folder, and fillUp writes a file there until nothing more fits.
 */
#include "fulldisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace grundora::test {

SmallDisk::SmallDisk(const QString &folder, const char *sizeText) : mFolder(folder)
{
    if (::geteuid() != 0) {
        mSkipReason = QStringLiteral("a full disk needs a tmpfs of its own, which only the superuser may mount");
        return;
    }
    const QByteArray options = QByteArray("size=") + sizeText;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        mSkipReason = QStringLiteral("no tmpfs could be mounted: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mMounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH takes the mount out of the tree at once even while a file on it is open, where a
    // plain unmount would fail as busy.
    if (mMounted)
        ::umount2(QFile::encodeName(mFolder).constData(), MNT_DETACH);
}

bool fillUp(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    static const char block[512] = {};
    bool full = false;
    for (;;) {
        const ssize_t written = ::write(file, block, sizeof block);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Only ENOSPC counts as full; after another error the function returns false.
            // Interrupted writes are retried, and a short write just leads to the next one. The
            // filler file is not removed, as that would free the space again.
            full = errno == ENOSPC;
            break;
        }
    }
    // Single bytes too, so that not even a short write fits any more.
    while (full && ::write(file, block, 1) == 1) {
    }
    ::close(file);
    return full;
}

} // namespace grundora::test
