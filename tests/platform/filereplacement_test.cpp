// The shared whole-file save: a failed save keeps the old file byte for byte and leaves no temporary file, on a
// fault-injecting writer everywhere and on a really full disk where the test may mount one; a link is written
// through, the mode is kept, a read-only file or a folder is refused with its reason, and what a killed save left
// is removed by the next save of the same file; a save stopped after any of its steps leaves the file and a backup.

#include "platform/failurereasons.h"
#include "platform/filereplace.h"
#include "platform/filereplacement.h"
#include "platform/savefile.h"

#include "fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::filereplace::TWriteFault;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat status{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode;
}

struct FaultCase
{
    const char *name;
    TWriteFault::Step step;
    int error;
    qint64 allowedBytes;
    const char *reason;
};

const FaultCase kFaults[] = {
    {"first_write_disk_full", TWriteFault::Step::Write, ENOSPC, 0, "ディスクの空き容量が足りません"},
    {"later_write_disk_full", TWriteFault::Step::Write, ENOSPC, 4000, "ディスクの空き容量が足りません"},
    {"write_over_quota", TWriteFault::Step::Write, EDQUOT, 0, "ディスクの空き容量が足りません"},
    {"write_input_output_error", TWriteFault::Step::Write, EIO, 100, "入出力エラーが発生しました"},
    {"flush_disk_full", TWriteFault::Step::Sync, ENOSPC, 0, "ディスクの空き容量が足りません"},
    {"flush_input_output_error", TWriteFault::Step::Sync, EIO, 0, "入出力エラーが発生しました"},
};

TEST(FileReplacement, AFailedWriteOrFlushKeepsTheOldFileAndLeavesNothingElse)
{
    for (const FaultCase &c : kFaults) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("chart.dxf"));
        const QByteArray old = QByteArray("old content\n").repeated(50);
        ASSERT_TRUE(writePlain(target, old));
        platform::TFailureReasons reasons;
        bool saved = true;
        {
            const TWriteFault fault(c.step, c.error, c.allowedBytes);
            saved = platform::saveWholeFile(target, QByteArray(9000, 'n'));
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(entries(folder.path()), QStringList{"chart.dxf"});
        EXPECT_EQ(reasons.texts(), QStringList{QString::fromUtf8(c.reason)});
        EXPECT_EQ(reasons.message(QStringLiteral("x")), QStringLiteral("x\n") + QString::fromUtf8(c.reason));
    }
}

// A small save meeting a full disk once returned success over an emptied file; here the disk is really full.
TEST(FileReplacement, OnAFullDiskTheSaveFailsAndTheOldFileStays)
{
    QTemporaryDir root;
    const QString mountPoint = root.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const grundora::test::SmallDisk disk(mountPoint, "64k");
    if (!disk.isMounted())
        GTEST_SKIP() << qPrintable(disk.skipReason());
    const QString target = mountPoint + QStringLiteral("/table.csv");
    const QByteArray old = QByteArray("a,b\n").repeated(1000);
    ASSERT_TRUE(platform::saveWholeFile(target, old));

    // Larger than the disk, then, with the disk filled to its last byte, as small as one page.
    for (const qsizetype size : {qsizetype(100000), qsizetype(9000), qsizetype(1)}) {
        SCOPED_TRACE(size);
        if (size == 9000) {
            ASSERT_TRUE(grundora::test::fillUp(mountPoint));
        }
        platform::TFailureReasons reasons;
        EXPECT_FALSE(platform::saveWholeFile(target, QByteArray(size, 'n')));
        EXPECT_EQ(readAll(target), old);
        QStringList left = entries(mountPoint);
        left.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(left, QStringList{"table.csv"});
        EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("ディスクの空き容量が足りません")});
    }
}

TEST(FileReplacement, KeepsTheModeAndWritesThroughALink)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("real.xml"));
    const QString link = folder.filePath(QStringLiteral("link.xml"));
    ASSERT_TRUE(writePlain(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    ASSERT_EQ(::symlink("real.xml", QFile::encodeName(link).constData()), 0);

    ASSERT_TRUE(platform::saveWholeFile(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(modeOf(target) & 07777, 0600u);
    EXPECT_EQ(entries(folder.path()), (QStringList{"link.xml", "real.xml"}));

    // A link to a file not there yet makes the file.
    const QString dangling = folder.filePath(QStringLiteral("later.xml"));
    ASSERT_EQ(::symlink("made.xml", QFile::encodeName(dangling).constData()), 0);
    ASSERT_TRUE(platform::saveWholeFile(dangling, "made"));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("made.xml"))), "made");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
}

struct RefusedCase
{
    const char *name;
    const char *reason;
};

// Refused targets: each keeps what it was and the folder gains nothing. A read-only file is refused even where
// the folder would let it be replaced, the superuser included.
TEST(FileReplacement, RefusesWhatMustNotBeReplacedWithItsReason)
{
    const RefusedCase cases[] = {
        {"read_only_file", "読み取り専用のファイルです"},
        {"folder", "通常のファイルではありません"},
        {"fifo", "通常のファイルではありません"},
        {"links_in_a_loop", "シンボリックリンクが循環しています"},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("t"));
        const QByteArray native = QFile::encodeName(target);
        const std::string name = c.name;
        if (name == "read_only_file") {
            ASSERT_TRUE(writePlain(target, "old"));
            ASSERT_EQ(::chmod(native.constData(), 0444), 0);
        } else if (name == "folder") {
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("t")));
        } else if (name == "fifo") {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        } else {
            ASSERT_EQ(::symlink("u", native.constData()), 0);
            ASSERT_EQ(::symlink("t", QFile::encodeName(folder.filePath(QStringLiteral("u"))).constData()), 0);
        }
        const QStringList before = entries(folder.path());
        platform::TFailureReasons reasons;
        EXPECT_FALSE(platform::saveWholeFile(target, "new"));
        EXPECT_EQ(reasons.texts(), QStringList{QString::fromUtf8(c.reason)});
        EXPECT_EQ(entries(folder.path()), before);
        if (name == "read_only_file") {
            EXPECT_EQ(readAll(target), "old");
            EXPECT_EQ(modeOf(target) & 0777, 0444u);
        }
    }
}

TEST(FileReplacement, WithoutWritePermissionTheReasonSaysSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write everywhere";
    QTemporaryDir folder;
    const QString inner = folder.filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkpath(inner));
    ASSERT_EQ(::chmod(QFile::encodeName(inner).constData(), 0500), 0);
    platform::TFailureReasons reasons;
    EXPECT_FALSE(platform::saveWholeFile(inner + QStringLiteral("/t"), "new"));
    EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("アクセス権がありません")});
    ::chmod(QFile::encodeName(inner).constData(), 0700);
}

// What a killed save left carries the target's name and no lock: the next save of that target removes it. A
// temporary file a living save holds, and those of other targets, stay.
TEST(FileReplacement, TheNextSaveRemovesWhatKilledSavesOfTheSameFileLeft)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("survey.gdx"));
    ASSERT_TRUE(writePlain(target, "old"));
    for (const char *name : {"ZR~survey.gdx.1A2B.TMP", "ZR~survey.gdx.F.TMP", "ZR~other.gdx.1A2B.TMP",
                             "ZR~survey.gdx.notanumber.TMP"}) {
        ASSERT_TRUE(writePlain(folder.filePath(QString::fromUtf8(name)), "left"));
    }
    platform::TFileReplacement living;
    ASSERT_TRUE(living.begin(target));
    const QString held = QFileInfo(living.temporary()).fileName();

    ASSERT_TRUE(platform::saveWholeFile(target, "new"));
    EXPECT_EQ(readAll(target), "new");
    QStringList expected{"survey.gdx", "ZR~other.gdx.1A2B.TMP", "ZR~survey.gdx.notanumber.TMP", held};
    expected.sort();
    EXPECT_EQ(entries(folder.path()), expected);
    living.discard();
}

// Names at the file system's limit: the temporary name is shortened, and the save works again and again.
TEST(FileReplacement, ALongNameSavesAgainAndAgain)
{
    QTemporaryDir folder;
    const qsizetype limit = platform::filereplace::nameLimit(folder.path());
    for (const QString &name : {QString(limit, u'a'), QString(limit / 3 - 1, u'地') + QStringLiteral(".x")}) {
        SCOPED_TRACE(name.size());
        const QString target = folder.filePath(name);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(platform::saveWholeFile(target, QByteArray::number(round)));
        }
        EXPECT_EQ(readAll(target), "2");
        EXPECT_EQ(entries(folder.path()), QStringList{name});
        QFile::remove(target);
    }
}

TEST(FileReplacement, FittedNamesKeepWholeCharactersWithinTheLimit)
{
    using platform::filereplace::fittedName;
    EXPECT_EQ(fittedName(QStringLiteral("abcdef"), QStringLiteral(".bak"), 8), QStringLiteral("abcd.bak"));
    EXPECT_EQ(fittedName(QStringLiteral("abc"), QStringLiteral(".bak"), 255), QStringLiteral("abc.bak"));
    // Three bytes a character in UTF-8: one more byte of room does not cut into the next one.
    EXPECT_EQ(fittedName(QStringLiteral("地名地名"), QStringLiteral(".bak"), 11), QStringLiteral("地名.bak"));
    // A character outside the basic plane goes whole.
    EXPECT_EQ(fittedName(QStringLiteral("a\U0001F600"), QStringLiteral(".b"), 4), QStringLiteral("a.b"));
}

using platform::TFileReplacement;

// A save with a backup stopped after each of its steps, as a kill at that moment would stop it: the target holds a
// whole file and the backup name one too, the old backup until the new one replaces it. The next save then
// finishes the work and removes what the stopped one left.
TEST(FileReplacement, ASaveStoppedAfterAnyStepLeavesTheFileAndABackup)
{
    using Step = TFileReplacement::CommitStep;
    struct StopCase
    {
        const char *name;
        Step step;
        const char *target; // what the target and the backup hold after the stop
        const char *backup;
        const char *nextBackup; // the backup after the next save
    };
    const StopCase cases[] = {
        {"temporary_flushed", Step::TemporaryFlushed, "old", "older", "old"},
        {"backup_linked", Step::BackupLinked, "old", "older", "old"},
        {"backup_replaced", Step::BackupReplaced, "old", "old", "old"},
        {"target_replaced", Step::TargetReplaced, "new", "old", "new"},
    };
    for (const StopCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("survey.gdx"));
        const QString backup = folder.filePath(QStringLiteral("survey.bak"));
        ASSERT_TRUE(writePlain(target, "old"));
        ASSERT_TRUE(writePlain(backup, "older"));
        std::vector<Step> seen;
        {
            TFileReplacement stopped;
            ASSERT_TRUE(stopped.begin(target));
            ASSERT_TRUE(stopped.write("new"));
            stopped.setCommitWatchForTest([&](Step step) {
                seen.push_back(step);
                // At every step the path and the backup name hold a whole file.
                EXPECT_TRUE(readAll(target) == "old" || readAll(target) == "new");
                EXPECT_TRUE(readAll(backup) == "older" || readAll(backup) == "old");
                return step != c.step;
            });
            EXPECT_FALSE(stopped.commit(backup));
        }
        EXPECT_EQ(seen.back(), c.step);
        EXPECT_EQ(readAll(target), c.target);
        EXPECT_EQ(readAll(backup), c.backup);

        TFileReplacement next;
        ASSERT_TRUE(next.begin(target));
        ASSERT_TRUE(next.write("newest"));
        ASSERT_TRUE(next.commit(backup));
        EXPECT_EQ(readAll(target), "newest");
        EXPECT_EQ(readAll(backup), c.nextBackup);
        EXPECT_EQ(entries(folder.path()), (QStringList{"survey.bak", "survey.gdx"}));
    }
}

// Every step is taken, in order, by a save that replaces a backup; and a backup that is already another name of
// the target (left by a save stopped between its steps) stays the old file, with no name left over.
TEST(FileReplacement, ASaveWithABackupTakesEveryStepAndLeavesTwoNames)
{
    using Step = TFileReplacement::CommitStep;
    for (const bool backupIsTheTarget : {false, true}) {
        SCOPED_TRACE(backupIsTheTarget);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("survey.gdx"));
        const QString backup = folder.filePath(QStringLiteral("survey.bak"));
        ASSERT_TRUE(writePlain(target, "old"));
        if (backupIsTheTarget) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(backup).constData()), 0);
        } else {
            ASSERT_TRUE(writePlain(backup, "older"));
        }
        std::vector<Step> seen;
        TFileReplacement save;
        ASSERT_TRUE(save.begin(target));
        ASSERT_TRUE(save.write("new"));
        save.setCommitWatchForTest([&](Step step) {
            seen.push_back(step);
            return true;
        });
        ASSERT_TRUE(save.commit(backup));
        EXPECT_EQ(seen, (std::vector<Step>{Step::TemporaryFlushed, Step::BackupLinked, Step::BackupReplaced,
                                          Step::TargetReplaced}));
        EXPECT_EQ(readAll(target), "new");
        EXPECT_EQ(readAll(backup), "old");
        EXPECT_EQ(entries(folder.path()), (QStringList{"survey.bak", "survey.gdx"}));
    }
}

} // namespace
