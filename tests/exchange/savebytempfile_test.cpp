/*
 * Exercises replacing a file by way of a temporary file beside it, with the previous content kept
 * under a .bak name. It works at three levels: whole saves through save(), the separate Begin,
 * Write and Commit steps of TSaveByTempFile, and linkOrCopy, the step that makes a backup from an
 * existing file. Tests that touch the disk use a fresh temporary folder, and many compare its
 * whole listing, so a forgotten temporary file counts as a failure just like wrong bytes. Failures
 * are provoked by real obstacles: a file-size limit, a folder in the way, or a link call that
 * refuses.
 */
#include "exchange/savebytempfile.h"
#include "platform/filereplace.h"

#include "bdftestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// Runs step with files limited to limit bytes, so that a write beyond it fails as on a full disk.
void withFileSizeLimit(rlim_t limit, const std::function<void()> &step)
{
    // An assertion that fails in here returns from this function alone, without running step.
    // Callers therefore preset their result variable to the outcome they do not expect, so that a
    // step that never ran shows up in their own check.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns an error instead, so this has to come before the limit is lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. A lowered hard limit could not be raised again without
    // privileges, and the limit would then stay on later tests.
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    step();
    // The limit is lifted before the old signal handling returns, the reverse of the order above,
    // so no moment is left in which a long write could end the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

// lstat looks at the name itself and does not follow a symbolic link, so a backup made as such a
// link would show an inode of its own. When the call fails the test is marked failed and a zeroed
// status comes back.
struct stat statusOf(const QString &path)
{
    struct stat status{};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << qPrintable(path);
    return status;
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
    // An empty name means the old bytes are kept nowhere: for x.bak the backup name equals the
    // target's, so only the file with the new content remains.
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
    // Only what follows the last dot of the file name is exchanged: x.tar.gz gives x.tar.bak, and
    // the dot in dir.d/data belongs to the folder, so .bak is appended. A name that already ends
    // in .bak maps to itself.
    const std::pair<QString, QString> cases[] = {
        {"data.bdf", "data.bak"},           {"/a/b/data.gdx", "/a/b/data.bak"}, {"data", "data.bak"},
        {"dir.d/data", "dir.d/data.bak"},   {"x.tar.gz", "x.tar.bak"},          {"x.bak", "x.bak"},
        {"last_setting.dat", "last_setting.bak"},
    };
    for (const auto &[name, backup] : cases)
        EXPECT_EQ(zandrel::BackupFileName(name), backup) << qPrintable(name);
}

// A name that fits the file system may have a backup name that does not: the backup's stem is shortened, and every
// save works, not just the first.
TEST(SaveByTempFile, BackupNamesBeyondTheNameLimitAreShortened)
{
    QTemporaryDir root;
    const qsizetype limit = platform::filereplace::nameLimit(root.path());
    // With a limit of 255, the first name has 253 bytes and would need 257 with .bak; the second
    // has 253 and its backup exactly 255, the longest that fits; the third is 85 characters of
    // three UTF-8 bytes each, 255 in all, which shows that bytes count and not characters.
    for (const QString &name : {QString(limit - 2, u'n'), QString(limit - 4, u'n') + QStringLiteral(".x"),
                                QString(limit / 3, u'地')}) {
        SCOPED_TRACE(name.size());
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
        const QString target = root.filePath(name);
        // The second save creates the backup and the third has to replace it under the same
        // shortened name, which is why "second" is the content expected there.
        for (const char *content : {"first", "second", "third"})
            ASSERT_TRUE(save(target, content));
        EXPECT_EQ(readFile(target), "third");
        const QStringList names = folderEntries(root.path());
        ASSERT_EQ(names.size(), 2) << qPrintable(names.join(u'|'));
        const QString backup = names.front() == name ? names.back() : names.front();
        EXPECT_TRUE(backup.endsWith(QStringLiteral(".bak")));
        EXPECT_LE(QFile::encodeName(backup).size(), limit);
        EXPECT_EQ(readFile(root.filePath(backup)), "second");
    }
}

TEST(SaveByTempFile, BeginMakesAnEmptyUniquelyNamedFileBesideTheTarget)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    TSaveByTempFile first;
    TSaveByTempFile second;
    ASSERT_TRUE(first.Begin(target));
    ASSERT_TRUE(second.Begin(target));

    const QRegularExpression form(QStringLiteral("^ZR~data\\.bdf\\.[0-9A-F]{1,4}\\.TMP$"));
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

    bool saved_ok = true;
    // 5000 bytes against a limit of 1000: the first part can still be written, so a partial
    // temporary file may exist that the save has to remove.
    withFileSizeLimit(1000, [&] { saved_ok = save(target, QByteArray(5000, 'x')); });

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(folderEntries(root.path()), QStringList{"data.bdf"});
}

// A folder in the backup's place can be neither deleted nor given the old file's name, so no backup can be made
// and the new file must not take the target's name.
TEST(SaveByTempFile, WhenNoBackupCanBeMadeTheSaveFailsAndKeepsTheOldFile)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.bdf"));
    ASSERT_TRUE(writeFile(target, "old"));
    // The inner folder keeps data.bak from being empty, since an empty folder could be removed
    // with a plain rmdir.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data.bak/inside")));

    TSaveByTempFile saver;
    ASSERT_TRUE(saver.Begin(target));
    ASSERT_TRUE(saver.Write("new"));
    EXPECT_FALSE(saver.Commit());

    EXPECT_EQ(readFile(target), "old");
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("data.bak/inside"))).isDir());
    EXPECT_EQ(folderEntries(root.path()), (QStringList{"data.bak", "data.bdf"})) << "the temporary file goes too";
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
    // Deleting through the saver plays the part of a file removed from outside between Begin and
    // Commit. Commit must then fail with the old file still under its own name.
    saver.DeleteTempFile();
    EXPECT_FALSE(saver.Commit());
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(folderEntries(root.path()), QStringList{"data.bdf"});
}

// Where links work the backup is the old file itself under a second name, not a copy, and the new file arrives
// whole by its rename.
TEST(SaveByTempFile, TheBackupIsASecondNameOfTheOldFile)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.gdx"));
    ASSERT_TRUE(writeFile(target, "old"));
    const ino_t oldFile = statusOf(target).st_ino;

    TSaveByTempFile saver;
    ASSERT_TRUE(saver.Begin(target));
    ASSERT_TRUE(saver.Write("new"));
    const ino_t newFile = statusOf(saver.temporary).st_ino;
    ASSERT_TRUE(saver.Commit());

    EXPECT_EQ(statusOf(root.filePath(QStringLiteral("data.bak"))).st_ino, oldFile);
    EXPECT_EQ(statusOf(target).st_ino, newFile);
    // A link count of one means the new file has no name besides the target's: the temporary name
    // is gone and the backup is a different file.
    EXPECT_EQ(statusOf(target).st_nlink, 1u);
}

// Another process that opens the path while saves replace it always finds a file there.
TEST(SaveByTempFile, ThePathNeverGoesMissingWhileSavesReplaceIt)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("data.gdx"));
    ASSERT_TRUE(save(target, "first"));
    std::atomic<bool> saving{true};
    std::atomic<int> missing{0};
    std::thread watcher([&] {
        const QByteArray name = QFile::encodeName(target);
        while (saving) {
            struct stat status{};
            if (lstat(name.constData(), &status) != 0)
                ++missing;
        }
    });
    int saved = 0;
    // Successes are counted instead of asserted, because a fatal assertion would return while the
    // watcher is still joinable, and destroying such a thread terminates the program.
    for (int i = 0; i < 50; ++i)
        saved += save(target, QByteArray::number(i)) ? 1 : 0;
    // The watcher loops until this flag falls, so it must be cleared before join or join would
    // wait forever.
    saving = false;
    watcher.join();
    EXPECT_EQ(saved, 50);
    EXPECT_EQ(missing, 0);
}

// Has the signature of link() and touches nothing on disk, so the copying branch can be tested on
// a file system where links work.
int refuseLink(const char *, const char *)
{
    errno = EPERM; // what FAT and several network file systems answer
    return -1;
}

enum class Source { File, Folder, Fifo };

struct BackupStepCase
{
    const char *name;
    bool linksWork;
    Source source;
    bool nameTaken;    // the backup name holds "older" before the step
    bool diskFull;     // writes beyond 10 bytes fail
    bool made;         // the step's result; the backup then holds the source's bytes
};

// Googletest finds this by argument-dependent lookup and prints the case's name in messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const BackupStepCase &c, std::ostream *os)
{
    *os << c.name;
}

class BackupStep : public testing::TestWithParam<BackupStepCase>
{
};

TEST_P(BackupStep, MakesAWholeBackupOrNothing)
{
    const BackupStepCase &c = GetParam();
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("data.gdx"));
    const QString backup = root.filePath(QStringLiteral("data.bak"));
    const QByteArray content = QByteArray(200000, 'x') + "end";
    switch (c.source) {
    case Source::File:
        ASSERT_TRUE(writeFile(source, content));
        ASSERT_EQ(chmod(QFile::encodeName(source).constData(), 0600), 0); // stays private in the copy
        break;
    case Source::Folder:
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("data.gdx")));
        break;
    case Source::Fifo:
        // Opening a pipe for reading normally blocks until a writer appears, so a step that tried
        // to copy it would hang the test instead of failing.
        ASSERT_EQ(mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        break;
    }
    if (c.nameTaken) {
        ASSERT_TRUE(writeFile(backup, "older"));
    }
    const auto linkCall = c.linksWork ? platform::filereplace::TLinkCall(::link) : refuseLink;

    bool made = !c.made;
    if (c.diskFull)
        withFileSizeLimit(10, [&] { made = platform::filereplace::linkOrCopy(source, backup, linkCall); });
    else
        made = platform::filereplace::linkOrCopy(source, backup, linkCall);

    EXPECT_EQ(made, c.made);
    if (c.made) {
        EXPECT_EQ(readFile(backup), content);
        EXPECT_EQ(statusOf(backup).st_mode & 0777, 0600u);
        EXPECT_EQ(statusOf(backup).st_ino == statusOf(source).st_ino, c.linksWork);
    } else if (c.nameTaken) {
        // Both ways must refuse a taken name: link() does so by itself with EEXIST, while a copy
        // has to avoid opening the existing file for overwriting.
        EXPECT_EQ(readFile(backup), "older");
    } else {
        EXPECT_FALSE(QFileInfo::exists(backup)) << "a failed step leaves no partial backup";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupStep,
    testing::Values(BackupStepCase{"linked", true, Source::File, false, false, true},
                    BackupStepCase{"copied_where_links_fail", false, Source::File, false, false, true},
                    BackupStepCase{"linking_never_replaces", true, Source::File, true, false, false},
                    BackupStepCase{"copying_never_replaces", false, Source::File, true, false, false},
                    BackupStepCase{"copy_cut_short_is_removed", false, Source::File, false, true, false},
                    BackupStepCase{"folder_is_not_copied", false, Source::Folder, false, false, false},
                    BackupStepCase{"pipe_is_not_read", false, Source::Fifo, false, false, false}),
    [](const testing::TestParamInfo<BackupStepCase> &info) { return std::string(info.param.name); });

} // namespace
