/*
 * These tests cover a store that keeps registry-style keys in settings files: a key path picks a
 * file and a group in it, and typed values are then read or written there. A key has to be opened
 * before its values can be reached, and the way it was opened decides whether writes are taken.
 * Each test has its own temporary root, and what was written is checked through a second store on
 * the same root, so the values must really have reached the disk.
 */
#include "foundation/settings/settingsfileprogramcache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString productKey = QStringLiteral("Software\\ZandrelSoftware\\Grundora");

class ProgramCacheTest : public ::testing::Test
{
protected:
    QString productFile() const { return root.filePath(QStringLiteral("ZandrelSoftware/Grundora.conf")); }

    // ASSERT_TRUE needs a void function, and a failure leaves only this helper, not the calling
    // test.
    void writeProductFile(const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(productFile()).absolutePath());
        QFile file(productFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Must stay above the cache: members are initialised in declaration order, and the cache takes
    // its path from this folder.
    QTemporaryDir root;
    zandrel::TSettingsFileProgramCache cache{root.path()};
};

TEST_F(ProgramCacheTest, KeyPathsMapToFilesAndGroups)
{
    // The part after Software names the folder, the next one the file, and what remains becomes
    // the group, joined with slashes: Software\ZandrelSoftware\Grundora\a\b gives
    // ZandrelSoftware/Grundora.conf and group a/b. With a single part the file lies directly in
    // the root. One leading backslash is accepted. Refused are a path that ends at Software,
    // another first part, and parts that are empty, are ".." or contain a slash, which would
    // otherwise change the file's place.
    const struct
    {
        const char *path;
        const char *file; // nullptr: refused
        const char *group;
    } cases[] = {
        {"Software\\ZandrelSoftware", "ZandrelSoftware.conf", ""},
        {"Software\\ZandrelSoftware\\Grundora", "ZandrelSoftware/Grundora.conf", ""},
        {"\\Software\\ZandrelSoftware\\Grundora\\Grundora", "ZandrelSoftware/Grundora.conf", "Grundora"},
        {"Software\\ZandrelSoftware\\Grundora\\a\\b", "ZandrelSoftware/Grundora.conf", "a/b"},
        {"Software", nullptr, ""},
        {"Hardware\\ZandrelSoftware", nullptr, ""},
        {"Software\\..\\Grundora", nullptr, ""},
        {"Software\\Zandrel/Software\\Grundora", nullptr, ""},
        {"Software\\\\Grundora", nullptr, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto location = zandrel::SettingsLocationForKey(QStringLiteral("/cfg"), QString::fromLatin1(c.path));
        if (!c.file) {
            // A refused path has no location to look into, so the checks below must be skipped.
            EXPECT_FALSE(location);
            continue;
        }
        ASSERT_TRUE(location);
        EXPECT_EQ(location->file, QStringLiteral("/cfg/") + QString::fromLatin1(c.file));
        EXPECT_EQ(location->group, QString::fromLatin1(c.group));
    }
}

TEST_F(ProgramCacheTest, OpenReadOfAMissingKeyFailsAndCreatesNothing)
{
    EXPECT_FALSE(cache.OpenRead(productKey));
    // The key is recorded, with a leading backslash added, even though the open failed.
    EXPECT_EQ(cache.key, QLatin1Char('\\') + productKey);
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // A failed open leaves the store closed: reads give their defaults, writes write nothing.
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("wp_flags"), 7), std::optional<qint32>(7));
    EXPECT_EQ(cache.ReadBool(QStringLiteral("b"), true), std::optional<bool>(true));
    EXPECT_EQ(cache.ReadString(QStringLiteral("s"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_FALSE(cache.WriteInteger(QStringLiteral("wp_flags"), 1));
    // An empty name is accepted while a key is open, so here it fails because the store is closed.
    EXPECT_FALSE(cache.OpenSubKey(QString()));
    EXPECT_FALSE(QFileInfo::exists(productFile()));
}

TEST_F(ProgramCacheTest, OpenWriteCreatesTheKeyAndValuesReadBack)
{
    ASSERT_TRUE(cache.OpenWrite(productKey));
    EXPECT_TRUE(QFileInfo::exists(productFile()));
    EXPECT_TRUE(cache.WriteInteger(QStringLiteral("wp_norm_pos_left"), -500));
    EXPECT_TRUE(cache.WriteBool(QStringLiteral("flag"), true));
    // The comma is deliberate: INI readers such as QSettings split an unquoted value there, yet
    // the text has to come back whole.
    EXPECT_TRUE(cache.WriteString(QStringLiteral("SettingDataFolder"), QStringLiteral("/data/a, b")));
    EXPECT_TRUE(cache.Close());

    zandrel::TSettingsFileProgramCache reader(root.path());
    ASSERT_TRUE(reader.OpenRead(productKey));
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("wp_norm_pos_left"), 0), std::optional<qint32>(-500));
    EXPECT_EQ(reader.ReadBool(QStringLiteral("flag"), false), std::optional<bool>(true));
    EXPECT_EQ(reader.ReadString(QStringLiteral("SettingDataFolder"), {}), QStringLiteral("/data/a, b"));
    EXPECT_FALSE(reader.WriteInteger(QStringLiteral("x"), 1)) << "a key opened for reading takes no writes";
}

TEST_F(ProgramCacheTest, MissingValuesFailExceptStringsWhichReadEmpty)
{
    writeProductFile("[General]\nword=abc\nnumber=12\nhand_edited=/home/me/a, b\n");
    ASSERT_TRUE(cache.OpenRead(productKey));
    // An open key ignores the caller's default: a missing string reads empty, and a missing or
    // non-numeric integer gives no value at all. The default comes back only from a closed store.
    EXPECT_EQ(cache.ReadString(QStringLiteral("missing"), QStringLiteral("dflt")), QString());
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("missing"), 7), std::nullopt);
    EXPECT_EQ(cache.ReadBool(QStringLiteral("missing"), true), std::nullopt);
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("word"), 7), std::nullopt);
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("number"), 7), std::optional<qint32>(12));
    EXPECT_EQ(cache.ReadString(QStringLiteral("number"), {}), QStringLiteral("12"));
    EXPECT_EQ(cache.ReadString(QStringLiteral("hand_edited"), {}), QStringLiteral("/home/me/a, b"));
}

TEST_F(ProgramCacheTest, SubKeysAreGroupsOfTheKey)
{
    ASSERT_TRUE(cache.OpenWrite(productKey));
    ASSERT_TRUE(cache.OpenSubKey(QStringLiteral("Grundora")));
    EXPECT_TRUE(cache.WriteInteger(QStringLiteral("v"), 3));
    // An empty name leads out of the subkey again. The value v lies in group Grundora, so it is
    // not found from here.
    ASSERT_TRUE(cache.OpenSubKey(QString()));
    EXPECT_EQ(cache.ReadInteger(QStringLiteral("v"), 0), std::nullopt);
    cache.Close();

    zandrel::TSettingsFileProgramCache reader(root.path());
    // The file exists by now, but a group with nothing in it still counts as a missing key. The
    // failed open does not keep the same reader from opening another key.
    EXPECT_FALSE(reader.OpenRead(productKey + QStringLiteral("\\Other")));
    ASSERT_TRUE(reader.OpenRead(productKey + QStringLiteral("\\Grundora")));
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("v"), 0), std::optional<qint32>(3));
}

TEST_F(ProgramCacheTest, CreateProgramCacheReplacesTheStore)
{
    std::shared_ptr<zandrel::TProgramCache> store;
    ASSERT_TRUE(zandrel::CreateProgramCache(store, root.path()));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->key.isEmpty());
    // Kept only to compare addresses; it must not be dereferenced after the next call, which may
    // have ended that object.
    const zandrel::TProgramCache *first = store.get();
    ASSERT_TRUE(zandrel::CreateProgramCache(store, root.path()));
    EXPECT_NE(store.get(), first);
}

} // namespace
