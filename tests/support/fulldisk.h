#pragma once

#include <QString>

// A small file system of its own (tmpfs) mounted on a folder the test made, so a save can meet a really full
// disk. Only the superuser may mount: elsewhere skipReason() says why there is none.
namespace grundora::test {

class SmallDisk
{
public:
    // Mounts a tmpfs of sizeText ("64k") on folder, which must exist and be empty.
    SmallDisk(const QString &folder, const char *sizeText);
    // Unmounts it again.
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return mMounted; }
    // Why no disk was mounted; empty when it was.
    const QString &skipReason() const { return mSkipReason; }
    const QString &folder() const { return mFolder; }

private:
    QString mFolder;
    QString mSkipReason;
    bool mMounted = false;
};

// Fills the file system holding folder up to its last bytes with a file of its own.
bool fillUp(const QString &folder);

} // namespace grundora::test
