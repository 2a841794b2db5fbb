/*
 * These tests cover the object that works out the program's data, user, shipped and settings
 * folders and sets them up. Much of the work happens in its constructor, which reads the settings,
 * may make the Documents folder and copies the shipped files into application data. So a test
 * first lays out files below a temporary folder, then constructs the object and looks at what
 * changed on disk. The remaining tests call single operations on a finished object: copying by
 * age, refreshing a user's file, opening the settings store and making folders.
 */
#include "foundation/settings/programcache.h"
#include "foundation/settings/systemsetting.h"
#include "platform/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using zandrel::TSystemSetting;

class SystemSettingTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const { return base.filePath(relative); }

    // The roots are matched by position: application data, documents, program, settings. All four
    // are strings, so a swapped pair would still compile. None of the folders is made here,
    // because several tests check which ones the constructor makes.
    zandrel::TSystemFolderRoots roots() const
    {
        return {path(QStringLiteral("data")), path(QStringLiteral("Documents")), path(QStringLiteral("program")),
                path(QStringLiteral("config"))};
    }

    // The shipped tree lies under program/org/Grundora, while its copy goes to
    // data/ZandrelSoftware/Grundora, so the two helpers differ in more than the root.
    QString shipped(const QString &relative) const { return path(QStringLiteral("program/org/Grundora/") + relative); }
    QString appData(const QString &relative) const
    {
        return path(QStringLiteral("data/ZandrelSoftware/Grundora/") + relative);
    }

    void writeFile(const QString &file, const QByteArray &contents, std::optional<QDateTime> modified = {})
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write(contents);
        // The buffer must be written out before the time is set; otherwise closing the file would
        // write it later and move the modification time to now.
        f.flush();
        if (modified)
            f.setFileTime(*modified, QFileDevice::FileModificationTime);
    }

    // A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
    // file.
    QByteArray readFile(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void writeSettings(const QByteArray &contents)
    {
        writeFile(path(QStringLiteral("config/ZandrelSoftware/Grundora.conf")), contents);
    }

    QTemporaryDir base;
    // Both times lie in the past, so a file written without an explicit time is later than either
    // of them.
    const QDateTime older = QDateTime::currentDateTime().addDays(-10);
    const QDateTime newer = QDateTime::currentDateTime().addDays(-1);
};

TEST_F(SystemSettingTest, FolderSlotsWithoutSettingsKey)
{
    // Has to exist before the object under test, since messages can already be raised in the
    // constructor.
    platform::MessageRecorder messages;
    const TSystemSetting setting(roots());
    EXPECT_EQ(setting.GetAppDataCompanyFolder(), path(QStringLiteral("data/ZandrelSoftware")));
    EXPECT_EQ(setting.GetAppDataProductFolder(), path(QStringLiteral("data/ZandrelSoftware/Grundora")));
    EXPECT_EQ(setting.GetAppDataSubFolder(), path(QStringLiteral("data/ZandrelSoftware/Grundora/Grundora")));
    EXPECT_EQ(setting.GetUserCompanyFolder(), path(QStringLiteral("Documents/ZandrelSoftware")));
    EXPECT_EQ(setting.GetUserProductFolder(), path(QStringLiteral("Documents/ZandrelSoftware/Grundora")));
    EXPECT_EQ(setting.GetUserSubFolder(), path(QStringLiteral("Documents/ZandrelSoftware/Grundora/Grundora")));
    EXPECT_EQ(setting.GetShippedFolder(), path(QStringLiteral("program/org/Grundora")));
    EXPECT_TRUE(setting.userFolder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Documents")))) << "without the key Documents is not made";
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("config")))) << "nothing is written to the settings";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SystemSettingTest, UserFolderOverride)
{
    const QString existing = path(QStringLiteral("elsewhere"));
    QDir().mkpath(existing);
    // The override counts only when it is the absolute path of an existing folder. A missing
    // folder, a relative path and an empty value all fall back to Documents, and the company and
    // product folders are appended in either case.
    const struct
    {
        const char *name;
        QString value;
        QString userProduct;
    } cases[] = {
        {"existing_absolute_folder", existing, existing + QStringLiteral("/ZandrelSoftware/Grundora")},
        {"missing_folder", path(QStringLiteral("missing")),
         path(QStringLiteral("Documents/ZandrelSoftware/Grundora"))},
        {"relative_path", QStringLiteral("elsewhere"), path(QStringLiteral("Documents/ZandrelSoftware/Grundora"))},
        {"empty", QString(), path(QStringLiteral("Documents/ZandrelSoftware/Grundora"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that the check at the end sees only what this
        // case's constructor made.
        QDir(path(QStringLiteral("Documents"))).removeRecursively();
        writeSettings("[General]\nSettingDataFolder=" + c.value.toUtf8() + "\n");
        const TSystemSetting setting(roots());
        EXPECT_EQ(setting.GetUserProductFolder(), c.userProduct);
        // The Documents folder is made only when no override applies.
        EXPECT_EQ(QFileInfo(path(QStringLiteral("Documents"))).isDir(), c.value != existing);
    }
}

TEST_F(SystemSettingTest, DocumentsThatCannotBeMadeAreReportedAndSetUpContinues)
{
    // The value itself does not matter, but the settings key must exist: without it Documents is
    // not made at all, and the failure wanted here could not occur.
    writeSettings("[General]\nwp_flags=0\n");
    // A plain file with the folder's name makes creating the folder fail.
    writeFile(path(QStringLiteral("Documents")), "a file where the folder should be");
    writeFile(shipped(QStringLiteral("RockFormData2.dat")), "rocks");
    platform::MessageRecorder messages;
    const TSystemSetting setting(roots());
    // Compares the whole list, so a second message would fail the test as well.
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("fails to create User folder.")});
    EXPECT_EQ(readFile(appData(QStringLiteral("RockFormData2.dat"))), QByteArray("rocks"));
}

TEST_F(SystemSettingTest, KeyPathsAndCacheOpening)
{
    const TSystemSetting setting(roots());
    std::shared_ptr<zandrel::TProgramCache> cache;
    QString key;
    // Depth 1 stops at the company, 2 at the product and 3 at the subkey; 0 gives the same full
    // path as 3.
    const struct
    {
        int depth;
        const char *path;
    } cases[] = {{1, "Software\\ZandrelSoftware"},
                 {2, "Software\\ZandrelSoftware\\Grundora"},
                 {3, "Software\\ZandrelSoftware\\Grundora\\Grundora"},
                 {0, "Software\\ZandrelSoftware\\Grundora\\Grundora"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(setting.MakeKeyPath(cache, c.depth, key));
        EXPECT_EQ(key, QString::fromLatin1(c.path));
    }

    // Nothing has been written yet, so the read fails, and the caller's pointer is left empty
    // rather than holding a closed store.
    EXPECT_FALSE(setting.OpenReadCache(cache, 2));
    EXPECT_FALSE(cache);
    ASSERT_TRUE(setting.OpenWriteCache(cache, 2));
    EXPECT_TRUE(cache->WriteInteger(QStringLiteral("wp_flags"), 0));
    // The writer is dropped without a call to Close, and the read that follows must still find the
    // key.
    cache.reset();
    ASSERT_TRUE(setting.OpenReadCache(cache, 2));
    EXPECT_EQ(cache->key, QStringLiteral("\\Software\\ZandrelSoftware\\Grundora"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("config/ZandrelSoftware/Grundora.conf"))));
}

TEST_F(SystemSettingTest, ShippedTreeIsCopiedOverTheApplicationDataCopy)
{
    // The dates are set against the copy: the shipped file is ten days old and the local edit one
    // day. A copy that compared ages would keep the edit, so finding "shipped" proves that the
    // constructor copies regardless of age.
    writeFile(shipped(QStringLiteral("RockFormData2.dat")), "shipped", older);
    writeFile(appData(QStringLiteral("RockFormData2.dat")), "local edit", newer);
    writeFile(appData(QStringLiteral("only-here.txt")), "mine");
    writeFile(appData(QStringLiteral("kept/own.txt")), "mine too");
    // Dotted names are treated by whether the target folder already exists. The folder hatch is
    // new in application data and is taken over whole, with .hidden and v1.0. The folder merged is
    // already there, so its contents are merged one by one and v2.0 is left out. The top level
    // follows the second rule, which drops a.b and .hidden-file.
    writeFile(shipped(QStringLiteral("hatch/default.tvhach")), "hatch");
    writeFile(shipped(QStringLiteral("hatch/.hidden")), "hidden in a new folder");
    writeFile(shipped(QStringLiteral("hatch/v1.0/inner.txt")), "dotted below a new folder");
    writeFile(shipped(QStringLiteral("merged/new.txt")), "new");
    writeFile(shipped(QStringLiteral("merged/v2.0/x.txt")), "dotted below a merged folder");
    writeFile(appData(QStringLiteral("merged/old.txt")), "old");
    writeFile(shipped(QStringLiteral("a.b/skipped.txt")), "dotted folder");
    writeFile(shipped(QStringLiteral(".hidden-file")), "hidden");

    const TSystemSetting setting(roots());

    EXPECT_EQ(readFile(appData(QStringLiteral("RockFormData2.dat"))), QByteArray("shipped"))
        << "an older shipped file still replaces the copy";
    // The copy takes over the source's modification time. Later comparisons by age depend on it,
    // because the time of copying would make every copy look newer than its source.
    EXPECT_EQ(QFileInfo(appData(QStringLiteral("RockFormData2.dat"))).lastModified(),
              QFileInfo(shipped(QStringLiteral("RockFormData2.dat"))).lastModified());
    // Files that exist only in application data survive, as the copy adds and replaces but does
    // not delete.
    EXPECT_EQ(readFile(appData(QStringLiteral("only-here.txt"))), QByteArray("mine"));
    EXPECT_EQ(readFile(appData(QStringLiteral("kept/own.txt"))), QByteArray("mine too"));
    EXPECT_EQ(readFile(appData(QStringLiteral("hatch/default.tvhach"))), QByteArray("hatch"));
    EXPECT_EQ(readFile(appData(QStringLiteral("hatch/.hidden"))), QByteArray("hidden in a new folder"));
    EXPECT_EQ(readFile(appData(QStringLiteral("hatch/v1.0/inner.txt"))), QByteArray("dotted below a new folder"));
    EXPECT_EQ(readFile(appData(QStringLiteral("merged/new.txt"))), QByteArray("new"));
    EXPECT_EQ(readFile(appData(QStringLiteral("merged/old.txt"))), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(appData(QStringLiteral("merged/v2.0"))));
    EXPECT_FALSE(QFileInfo::exists(appData(QStringLiteral("a.b"))));
    EXPECT_FALSE(QFileInfo::exists(appData(QStringLiteral(".hidden-file"))));
}

TEST_F(SystemSettingTest, CopyFileIfNewer)
{
    TSystemSetting setting(roots());
    const QString from = path(QStringLiteral("from"));
    const QString to = path(QStringLiteral("to/deeper"));
    writeFile(from + QStringLiteral("/f.txt"), "source", newer);

    // The arguments run file name, destination folder, source folder, force; the destination comes
    // before the source.
    EXPECT_FALSE(setting.CopyFileIfNewer(QStringLiteral("missing.txt"), to, from, true));
    EXPECT_FALSE(QFileInfo::exists(to)) << "a missing source makes no folder";

    // The source is one day old. It is copied when the destination is missing or older, but not
    // when the times are equal, so only a strictly newer source replaces a file unless force is
    // set. The call returns true even when it leaves the destination alone: the result means that
    // the file is in place, not that it was copied.
    const struct
    {
        const char *name;
        std::optional<QDateTime> destinationTime; // none: no destination file
        bool force;
        const char *expected;
    } cases[] = {
        {"missing_destination", std::nullopt, false, "source"},
        {"older_destination", older, false, "source"},
        {"same_time", newer, false, "destination"},
        {"later_destination", QDateTime::currentDateTime(), false, "destination"},
        {"later_destination_forced", QDateTime::currentDateTime(), true, "source"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start without the file the previous one left; the first case depends on
        // there being none.
        QFile::remove(to + QStringLiteral("/f.txt"));
        if (c.destinationTime)
            writeFile(to + QStringLiteral("/f.txt"), "destination", *c.destinationTime);
        EXPECT_TRUE(setting.CopyFileIfNewer(QStringLiteral("f.txt"), to, from, c.force));
        EXPECT_EQ(readFile(to + QStringLiteral("/f.txt")), QByteArray(c.expected));
    }

    // A destination that cannot be replaced keeps what it had.
    QDir().mkpath(to + QStringLiteral("/dir.txt"));
    // A folder of the same name now stands where the file should go, and even force must not
    // remove it.
    writeFile(from + QStringLiteral("/dir.txt"), "source");
    EXPECT_FALSE(setting.CopyFileIfNewer(QStringLiteral("dir.txt"), to, from, true));
    EXPECT_TRUE(QFileInfo(to + QStringLiteral("/dir.txt")).isDir());
}

TEST_F(SystemSettingTest, UpdateUserFile)
{
    TSystemSetting setting(roots());
    const QString user = path(QStringLiteral("Documents/ZandrelSoftware/Grundora/default.tvhach"));

    EXPECT_FALSE(setting.UpdateUserFile(QStringLiteral("default.tvhach"), true)) << "in neither folder";

    // Missing in application data: refreshed from the shipped folder first.
    writeFile(shipped(QStringLiteral("default.tvhach")), "shipped", older);
    // The shipped file was written after the object was constructed, so the constructor's copy
    // cannot have brought it along. This call has to make both steps itself, from shipped to
    // application data and from there to the user's folder.
    EXPECT_TRUE(setting.UpdateUserFile(QStringLiteral("default.tvhach"), false));
    EXPECT_EQ(readFile(appData(QStringLiteral("default.tvhach"))), QByteArray("shipped"));
    EXPECT_EQ(readFile(user), QByteArray("shipped"));

    // Gives application data a text of its own, which shows in the last check that the user's file
    // is taken from there and not from the shipped folder.
    writeFile(appData(QStringLiteral("default.tvhach")), "application data", older);
    writeFile(user, "user edit", newer);
    // Without force the user's edit stays, being nine days newer than the application data copy;
    // the call still reports success.
    EXPECT_TRUE(setting.UpdateUserFile(QStringLiteral("default.tvhach"), false));
    EXPECT_EQ(readFile(user), QByteArray("user edit"));
    EXPECT_TRUE(setting.UpdateUserFile(QStringLiteral("default.tvhach"), true));
    EXPECT_EQ(readFile(user), QByteArray("application data"));
}

TEST_F(SystemSettingTest, InstanceIsTheLatestLivingObject)
{
    {
        const TSystemSetting first(roots());
        EXPECT_EQ(TSystemSetting::Instance(), &first);
        {
            const TSystemSetting second(roots());
            EXPECT_EQ(TSystemSetting::Instance(), &second);
        }
        // The earlier object is still alive here but is not put back: when the registered object
        // ends, the pointer is cleared.
        EXPECT_EQ(TSystemSetting::Instance(), nullptr) << "never a destroyed object";
    }
    EXPECT_EQ(TSystemSetting::Instance(), nullptr);
}

TEST_F(SystemSettingTest, ForceFolder)
{
    const TSystemSetting setting(roots());
    const QString folder = path(QStringLiteral("a/b/c"));
    // The second argument decides whether a missing folder is made. With false the call only
    // reports whether the folder exists, which is why the same call succeeds once the folder has
    // been created.
    EXPECT_FALSE(setting.ForceFolder(folder, false));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(setting.ForceFolder(folder, true));
    EXPECT_TRUE(setting.ForceFolder(folder, false));
    EXPECT_FALSE(setting.ForceFolder(QString(), true));
    writeFile(path(QStringLiteral("file")), "x");
    // A plain file at the path counts as failure, even when creation is allowed.
    EXPECT_FALSE(setting.ForceFolder(path(QStringLiteral("file")), true));
}

} // namespace
