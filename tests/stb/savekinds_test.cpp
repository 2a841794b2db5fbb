// Every kind of file the program writes, saved over an older file of its kind while the disk fails: on a
// fault-injecting writer (everywhere) and on a really full small disk (where the test may mount one). Each save
// says false, the older file stays byte for byte, and no temporary file is left beside it.

#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "draw/drawdxf.h"
#include "exchange/bedfile.h"
#include "foundation/settings/settingsfileprogramcache.h"
#include "platform/failurereasons.h"
#include "platform/filereplace.h"
#include "stb/stbio.h"
#include "stb/testdatatext.h"

#include "fulldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::filereplace::TWriteFault;

// Puts each kind of saved file through the same trouble and checks what is left on disk. saveKinds
// pairs a name with a call that writes content depending on round into a folder and hands back the
// path. Round 0 puts the older file in place, and a later save of round 1 meets the failing
// writer, full disk, read-only file, damaged container or FIFO. The tests then compare bytes,
// folder entries and the collected failure reasons. A file that cannot be opened reads as a marker
// text, so it is not mistaken for an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden and system entries are listed as well, so a leftover temporary file with a leading dot
// would show. Sorting by name lets two listings be compared directly.
QStringList entries(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    // An entry named filler is ignored, so one that appears between the two listings does not
    // count as a leftover of the save.
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// A save of the kind into folder, of a content that differs with round; returns the file it wrote.
using SaveCall = std::function<bool(const QString &folder, int round, QString &written)>;

grundora::TBoring boringOf(int round)
{
    grundora::TBoring boring;
    boring.log.info.boringName = QStringLiteral("B-%1").arg(round);
    // Round 0 gives the word once and round 1 gives it 51 times, so the two saves differ in length
    // as well as in the boring name.
    boring.log.info.surveyName = QStringLiteral("調査").repeated(round * 50 + 1);
    return boring;
}

// The name labels failures and also selects the container kinds in the last test, so renaming an
// entry there changes what that test covers.
struct SaveKind
{
    const char *name;
    SaveCall save;
};

std::vector<SaveKind> saveKinds()
{
    // Each call sets written before it saves, so the path is known even when the save fails. The
    // counts built from round make the second content clearly larger than the first, for example
    // 401 characters against 1 in the survey document.
    return {
        {"survey_document",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/survey.gdx");
             TGrundoraSettingData holder;
             holder.AddBoring()->log.info.boringName = QStringLiteral("B").repeated(round * 400 + 1);
             return holder.SaveToFile(written);
         }},
        {"last_state",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/last_setting.dat");
             TGrundoraSettingData holder;
             // The loop includes its upper bound, so round 0 still adds one recent file and round
             // 1 adds eleven.
             for (int i = 0; i <= round * 10; ++i)
                 holder.AddRecentFile(QStringLiteral("/data/survey%1.gdx").arg(i));
             return holder.SaveLastSetting(written, true);
         }},
        {"exchange_xml",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/boring.xml");
             TBoringLog log = boringOf(round).log;
             zandrel::TBoringVersion version(400);
             version.agency = 2;
             return SaveBedFile(written, log, version, nullptr);
         }},
        {"boring_container",
         [](const QString &folder, int round, QString &written) {
             // The call is the same as for the exchange XML; only the ending of the file name
             // differs.
             written = folder + QStringLiteral("/boring.bdf");
             TBoringLog log = boringOf(round).log;
             zandrel::TBoringVersion version(400);
             version.agency = 2;
             return SaveBedFile(written, log, version, nullptr);
         }},
        {"soil_test_results",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/STB0001.XML");
             grundora::TBoring boring = boringOf(round);
             return WriteStbFile(written, boring, StbVersion400);
         }},
        {"laboratory_table",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/table.csv");
             TGrundoraSettingData settings;
             grundora::TBoring boring = boringOf(round);
             // One sample in round 0 and 21 in round 1, so even the older table has a sample to
             // write.
             boring.samples.resize(size_t(round * 20 + 1));
             return WriteTestDataText(written, boring, settings);
         }},
        {"dxf",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/chart.dxf");
             zandrel::draw::TDrawDxf dxf(14);
             dxf.BeginDraw();
             for (int i = 0; i <= round * 20; ++i)
                 dxf.TextOut(0, i * 100, 0, QStringLiteral("行%1").arg(i));
             dxf.EndDraw();
             return dxf.SaveToFile(written);
         }},
        {"settings",
         [](const QString &folder, int round, QString &written) {
             // This kind writes into a subfolder made from the settings key, not into folder
             // itself, so the checks must take the file's folder from the path.
             written = folder + QStringLiteral("/Company/Program.conf");
             zandrel::TSettingsFileProgramCache cache(folder);
             // A failed open ends the save at once, and a failed write gives false too; either
             // counts as the save's result.
             return cache.OpenWrite(QStringLiteral("Software\\Company\\Program"))
                 && cache.WriteString(QStringLiteral("value"), QStringLiteral("x").repeated(round * 3000 + 1));
         }},
    };
}

// The older file in place, then the failing save: false, the older file unchanged, nothing else new.
void expectFailedSaveKeepsTheOlderFile(const SaveKind &kind, const QString &folder,
                                       const std::function<void(const std::function<void()> &)> &failing)
{
    QString written;
    ASSERT_TRUE(kind.save(folder, 0, written));
    // Leftovers are looked for beside the file itself, which for the settings is below the folder
    // passed in.
    const QString fileFolder = QFileInfo(written).absolutePath();
    const QByteArray older = readAll(written);
    const QStringList before = entries(fileFolder);
    // Starting from true catches a failing callback that returns before it calls save: the
    // expectation of false then fails instead of passing by accident.
    bool saved = true;
    // Created after the first save, so the reasons expected at the end come from the failing one.
    platform::TFailureReasons reasons;
    // The save is handed over as a callable, so the caller can set up its fault after the older
    // file is in place and directly around the second save.
    failing([&] { saved = kind.save(folder, 1, written); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(written), older);
    EXPECT_EQ(entries(fileFolder), before);
    EXPECT_FALSE(reasons.texts().isEmpty());
}

TEST(SaveKinds, AFailingDiskKeepsEveryKindOfOlderFile)
{
    // The faults strike at the very start, after part of the content has been written, and at the
    // flush when the writes have already gone through. For the second, the round 1 content must
    // run past the allowance of 300, or the save would succeed.
    const struct
    {
        const char *name;
        TWriteFault::Step step;
        qint64 allowed;
    } faults[] = {
        {"first_write", TWriteFault::Step::Write, 0},
        {"later_write", TWriteFault::Step::Write, 300},
        {"flush", TWriteFault::Step::Sync, 0},
    };
    for (const SaveKind &kind : saveKinds()) {
        for (const auto &fault : faults) {
            SCOPED_TRACE(std::string(kind.name) + " " + fault.name);
            QTemporaryDir folder;
            expectFailedSaveKeepsTheOlderFile(kind, folder.path(), [&](const std::function<void()> &save) {
                // The fault object lives only inside this callback, so the older file is written
                // before it exists and the comparisons run after it has gone.
                const TWriteFault failing(fault.step, ENOSPC, fault.allowed);
                save();
            });
        }
    }
}

TEST(SaveKinds, AFullDiskKeepsEveryKindOfOlderFile)
{
    for (const SaveKind &kind : saveKinds()) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir root;
        // The disk gets its own folder below root. Being declared later, the disk object is
        // destroyed before the temporary folder is removed.
        const QString mountPoint = root.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        const grundora::test::SmallDisk disk(mountPoint, "64k");
        // Skipping leaves the whole test, not just this kind.
        if (!disk.isMounted())
            GTEST_SKIP() << qPrintable(disk.skipReason());
        expectFailedSaveKeepsTheOlderFile(kind, mountPoint, [&](const std::function<void()> &save) {
            // The disk is filled only now, when the older file already has its place. If filling
            // fails, the assertion leaves just this callback, and the save that never ran still
            // shows up as a failure in the helper.
            ASSERT_TRUE(grundora::test::fillUp(mountPoint));
            save();
        });
    }
}

// stat follows links, so for a link this is the mode of its target. The mask drops the file type
// and keeps the permission, set-id and sticky bits. A failed stat is recorded and yields 0,
// because the structure starts zeroed.
mode_t modeOf(const QString &path)
{
    struct stat status{};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

// Every kind keeps what the older file was to the system: its mode, a link in its place, and a read-only file
// stays as it is, the save refused with its reason.
TEST(SaveKinds, TheOlderFileKeepsItsModeAndLinkAndReadOnlyFilesAreRefused)
{
    for (const SaveKind &kind : saveKinds()) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir folder;
        QString written;
        ASSERT_TRUE(kind.save(folder.path(), 0, written));
        const QByteArray native = QFile::encodeName(written);
        // 0640 differs from the 0644 a new file gets under the common umask 022, so a save that
        // put a new file in place without carrying the mode over would be noticed.
        ASSERT_EQ(::chmod(native.constData(), 0640), 0);
        ASSERT_TRUE(kind.save(folder.path(), 1, written));
        EXPECT_EQ(modeOf(written), 0640u);

        // The file moves elsewhere and a link takes its place: the save goes through the link.
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QFile::rename(written, elsewhere));
        ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()), 0);
        const QByteArray throughLink = readAll(elsewhere);
        // The content goes back to round 0, so the bytes at the target must change. Together with
        // the check that the link is still a link, this rules out a save that replaces the link by
        // a plain file.
        ASSERT_TRUE(kind.save(folder.path(), 0, written));
        EXPECT_TRUE(QFileInfo(written).isSymLink());
        EXPECT_NE(readAll(elsewhere), throughLink);

        // Replacing a file by renaming needs write permission on the folder only, so the file's
        // own mode would not stop it; the save has to look at the mode itself.
        ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0444), 0);
        const QByteArray readOnly = readAll(elsewhere);
        platform::TFailureReasons reasons;
        EXPECT_FALSE(kind.save(folder.path(), 1, written));
        EXPECT_EQ(readAll(elsewhere), readOnly);
        EXPECT_TRUE(reasons.texts().contains(QStringLiteral("読み取り専用のファイルです")));
    }
}

// A damaged container does not stop the save that would mend it: the new file takes its place and the damaged one
// is kept as the backup. What is no file at all is never replaced.
TEST(SaveKinds, ADamagedContainerIsReplacedAndKeptAsTheBackup)
{
    for (const SaveKind &kind : saveKinds()) {
        const std::string name = kind.name;
        // Only these three kinds are expected to leave a backup of a damaged file.
        if (name != "survey_document" && name != "last_state" && name != "boring_container")
            continue;
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        QString written;
        ASSERT_TRUE(kind.save(folder.path(), 0, written));
        const QByteArray whole = readAll(written);
        // One damage has nothing of the format, the other is the first half of a real file. In the
        // second pass the backup must hold the new damage, so the earlier backup has to give way.
        for (const QByteArray &damaged : {QByteArray("not a container"), whole.first(whole.size() / 2)}) {
            QFile file(written);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
            // Closing writes out the damaged bytes before the save looks at the file.
            file.close();
            EXPECT_TRUE(kind.save(folder.path(), 1, written));
            // The backup takes the file's name with its last ending exchanged: survey.gdx gives
            // survey.bak.
            const QString backup = folder.filePath(QFileInfo(written).completeBaseName() + QStringLiteral(".bak"));
            EXPECT_EQ(readAll(backup), damaged);
        }
        // mkfifo fails on a name that is in use, so the file is removed first.
        ASSERT_TRUE(QFile::remove(written));
        ASSERT_EQ(::mkfifo(QFile::encodeName(written).constData(), 0600), 0);
        platform::TFailureReasons reasons;
        // Opening a FIFO for reading normally blocks until a writer appears, so the save must find
        // out what the path is before opening it, or the test would hang.
        EXPECT_FALSE(kind.save(folder.path(), 1, written));
        EXPECT_TRUE(reasons.texts().contains(QStringLiteral("通常のファイルではありません")))
            << qPrintable(reasons.texts().join(u'|'));
    }
}

} // namespace
