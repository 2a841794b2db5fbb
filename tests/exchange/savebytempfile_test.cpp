#include "exchange/savebytempfile.h"

#include "bdftestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using grundora::test::folderEntries;
using grundora::test::readFile;
using grundora::test::writeFile;
using zandrel::SaveStreamByTempFile;
using zandrel::TSaveByTempFile;

bool save(const QString &path, const QByteArray &bytes)
{
    QBuffer stream;
    stream.setData(bytes);
    return SaveStreamByTempFile(stream, path);
}

struct BackupCase
{
    const char *name;
    const char *target;      // relative to a fresh folder
    bool targetExists;       // holds "old" before the save
    bool olderBackupExists;  // the backup name holds "older" before the save
    const char *backup;      // where "old" is afterwards; empty: kept nowhere
    QStringList folderAfter; // every name in the target's folder afterwards
};

class SaveBackup : public testing::TestWithParam<BackupCase>
{
};

TEST_P(SaveBackup, LeavesTheNewFileAndOneBackupOfTheOld)
{
    const BackupCase &c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString target = root.filePath(QString::fromUtf8(c.target));
    const QString folder = QFileInfo(target).absolutePath();
    if (c.targetExists) {
        ASSERT_TRUE(writeFile(target, "old"));
    }
    if (c.olderBackupExists) {
        ASSERT_TRUE(writeFile(zandrel::BackupFileName(target), "older"));
    }

    ASSERT_TRUE(save(target, "new"));

    EXPECT_EQ(readFile(target), "new");
    if (*c.backup) {
        EXPECT_EQ(readFile(QDir(folder).filePath(QString::fromUtf8(c.backup))), "old");
    }
    EXPECT_EQ(folderEntries(folder), c.folderAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBackup,
    testing::Values(
        BackupCase{"new_file", "data.bdf", false, false, "", {"data.bdf"}},
        BackupCase{"over_a_file", "data.bdf", true, false, "data.bak", {"data.bak", "data.bdf"}},
        BackupCase{"older_backup_replaced", "data.bdf", true, true, "data.bak", {"data.bak", "data.bdf"}},
        BackupCase{"name_without_extension", "data", true, false, "data.bak", {"data", "data.bak"}},
        BackupCase{"target_named_bak_keeps_no_backup", "x.bak", true, false, "", {"x.bak"}},
        BackupCase{"missing_folders_created", "a/b/c/data.bdf", false, false, "", {"data.bdf"}}),
    [](const testing::TestParamInfo<BackupCase> &info) { return std::string(info.param.name); });

TEST(SaveByTempFile, BackupNameReplacesOnlyTheFileNamesExtension)
{
    const std::pair<QString, QString> cases[] = {
        {"data.bdf", "data.bak"},           {"/a/b/data.gdx", "/a/b/data.bak"}, {"data", "data.bak"},
        {"dir.d/data", "dir.d/data.bak"},   {"x.tar.gz", "x.tar.bak"},          {"x.bak", "x.bak"},
        {"last_setting.dat", "last_setting.bak"},
    };
    for (const auto &[name, backup] : cases)
        EXPECT_EQ(zandrel::BackupFileName(name), backup) << qPrintable(name);
}

TEST(SaveByTempFile, BeginMakesAnEmptyUniquelyNamedFileBesideTheTarget)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    TSaveByTempFile first;
    TSaveByTempFile second;
    ASSERT_TRUE(first.Begin(target));
    ASSERT_TRUE(second.Begin(target));

    const QRegularExpression form(QStringLiteral("^ZR~[0-9A-F]{1,4}\\.TMP$"));
    for (const TSaveByTempFile *saver : {&first, &second}) {
        const QFileInfo info(saver->temporary);
        EXPECT_TRUE(form.match(info.fileName()).hasMatch()) << qPrintable(saver->temporary);
        EXPECT_EQ(info.absolutePath(), QFileInfo(target).absolutePath());
        EXPECT_EQ(info.size(), 0);
    }
    EXPECT_NE(first.temporary, second.temporary);
    EXPECT_EQ(first.target, target);
    EXPECT_FALSE(QFileInfo::exists(target));

    first.DeleteTempFile();
    second.DeleteTempFile();
    EXPECT_TRUE(folderEntries(root.path()).isEmpty());
}

TEST(SaveByTempFile, NoFolderOrNoTargetNameMeansNothingIsWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("plain")), "file"));
    TSaveByTempFile saver;
    EXPECT_FALSE(saver.Begin(root.filePath(QStringLiteral("plain/data.bdf"))));
    EXPECT_TRUE(saver.temporary.isEmpty());
    EXPECT_FALSE(saver.Begin(QString()));
    EXPECT_FALSE(saver.Commit());
    EXPECT_FALSE(save(QString(), "new"));
    EXPECT_EQ(folderEntries(root.path()), QStringList{"plain"});
}

// The file-size limit makes the write itself fail, as a full disk would.
TEST(SaveByTempFile, FailedWriteLeavesNoTemporaryFileAndTheTargetUntouched)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    ASSERT_TRUE(writeFile(target, "old"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = save(target, QByteArray(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(folderEntries(root.path()), QStringList{"data.bdf"});
}

// A folder in the backup's place can be neither deleted nor replaced by the old file, so the old file stays where
// it is and the new one must not take its name.
TEST(SaveByTempFile, WhenTheOldFileCannotMoveAsideTheSaveFailsAndKeepsIt)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    ASSERT_TRUE(writeFile(target, "old"));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data.bak/inside")));

    TSaveByTempFile saver;
    ASSERT_TRUE(saver.Begin(target));
    ASSERT_TRUE(saver.Write("new"));
    EXPECT_FALSE(saver.Commit());

    EXPECT_EQ(readFile(target), "old");
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("data.bak/inside"))).isDir());
    EXPECT_EQ(readFile(saver.temporary), "new"); // kept, as after any failed final rename
}

TEST(SaveByTempFile, AFolderAtTheTargetIsNeverReplaced)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("data.bdf")));
    EXPECT_FALSE(save(target, "new"));
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST(SaveByTempFile, CommitAfterTheTemporaryFileVanishedKeepsTheTarget)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    ASSERT_TRUE(writeFile(target, "old"));
    TSaveByTempFile saver;
    ASSERT_TRUE(saver.Begin(target));
    saver.DeleteTempFile();
    EXPECT_FALSE(saver.Commit());
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(folderEntries(root.path()), QStringList{"data.bdf"});
}

} // namespace
