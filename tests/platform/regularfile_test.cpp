/*
 * Checks a reader that fills the caller's byte array and returns an outcome code. Refused and
 * missing paths must leave the array empty, and a regular file must arrive complete. The outcomes
 * also map to texts for the user, which stay empty for a missing file and for a successful read.
 */
#include "platform/regularfile.h"
#include "refusedfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::RegularFileRead;

TEST(RegularFile, FifosDevicesFoldersAndFilesOverTheLimitAreRefusedUnread)
{
    QTemporaryDir folder;
    for (const grundora::test::RefusedFile &file : grundora::test::filesALoaderRefuses(folder.path())) {
        SCOPED_TRACE(file.name);
        // Starts with content, so the empty check below proves that a refusal clears the caller's
        // array.
        QByteArray bytes("old");
        EXPECT_EQ(platform::readRegularFile(file.path, bytes),
                  file.tooLarge ? RegularFileRead::TooLarge : RegularFileRead::NotRegular);
        EXPECT_TRUE(bytes.isEmpty());
    }
}

TEST(RegularFile, RegularFilesAreReadWhole)
{
    QTemporaryDir folder;
    // The length 3 keeps the zero byte inside the literal; repeated 50000 times it makes 150000
    // bytes, so a reader stopping at a zero would fail.
    const QByteArray contents = QByteArray("a\0b", 3).repeated(50000);
    for (const QByteArray &expected : {QByteArray(), contents}) {
        QFile file(folder.filePath(QStringLiteral("f%1").arg(expected.size())));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(expected);
        file.close();
        QByteArray bytes("old");
        ASSERT_EQ(platform::readRegularFile(file.fileName(), bytes), RegularFileRead::Read);
        EXPECT_EQ(bytes, expected);
    }
}

// A file of the proc folder says it is empty and is not: it is read to its end all the same.
TEST(RegularFile, AFileLongerThanItsStatedSizeIsReadToItsEnd)
{
    QByteArray bytes;
    ASSERT_EQ(platform::readRegularFile(QStringLiteral("/proc/self/status"), bytes), RegularFileRead::Read);
    EXPECT_TRUE(bytes.startsWith("Name:")) << bytes.left(40).toStdString();
}

TEST(RegularFile, MissingPathsAreToldApartAndHaveNoText)
{
    QTemporaryDir folder;
    QByteArray bytes("old");
    // The last path is three characters long with a zero in the middle; it must not be cut to "a".
    for (const QString &path : {folder.filePath(QStringLiteral("none")), QString(), QStringLiteral("a\0b")}) {
        EXPECT_EQ(platform::readRegularFile(path, bytes), RegularFileRead::Missing);
        EXPECT_TRUE(bytes.isEmpty());
    }
    EXPECT_TRUE(platform::regularFileReadText(RegularFileRead::Missing).isEmpty());
    EXPECT_TRUE(platform::regularFileReadText(RegularFileRead::Read).isEmpty());
    EXPECT_FALSE(platform::regularFileReadText(RegularFileRead::TooLarge).isEmpty());
}

} // namespace
