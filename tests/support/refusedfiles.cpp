/*
 * Makes the test files in the given folder and returns them with their names and the expected
 * reason for refusal.
 */
#include "refusedfiles.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace grundora::test {

std::vector<RefusedFile> filesALoaderRefuses(const QString &folder)
{
    const QDir dir(folder);
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    // mkfifo fails if the name exists, so the folder must be fresh for each call. A failed
    // expectation marks the test but the list is still returned.
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << "mkfifo " << fifo.toStdString();
    const QString subfolder = dir.filePath(QStringLiteral("folder.xml"));
    EXPECT_TRUE(dir.mkpath(subfolder));
    QFile sparse(dir.filePath(QStringLiteral("sparse.xml")));
    EXPECT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Growing the file by resize writes no data, and one byte over is the smallest size past the
    // limit.
    EXPECT_TRUE(sparse.resize(platform::MaximumLoadedFileSize + 1));
    sparse.close();
    return {
        {"fifo", fifo, false},
        {"dev_zero", QStringLiteral("/dev/zero"), false},
        {"folder", subfolder, false},
        {"sparse_over_the_limit", sparse.fileName(), true},
    };
}

} // namespace grundora::test
