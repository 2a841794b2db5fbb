// The abuse set of the rock-form readers: database files that cannot be read, every cut of a database file,
// every encoding the JSON reader takes, members of the wrong kind at every key, and nesting without end.

#include "refusedfiles.h"
#include "rockformtestfiles.h"

#include "classification/rockformdatas.h"

#include "foundation/errors/errorlist.h"
#include "foundation/settings/systemsetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using grundora::test::writeBytes;
using grundora::test::writeRockFormDatabase;
using zandrel::TRockFormDatas;

// The nested node, the node with two names and the second group give a dump levels, name lists and
// components to differ in.
const QByteArray kDatabase = R"({
  "rock_forms": [
    {"type": "rock", "text": "岩石", "childs": [
      {"text": "砂岩", "code": 111200002, "names": ["砂岩", "サンドストーン"], "primary": true, "childs": [
        {"text": "細粒砂岩", "code": 111200012, "names": ["細粒砂岩"]}]},
      {"text": "泥岩", "code": 111300002, "names": ["泥岩"]}]},
    {"type": "form", "text": "地層", "childs": [{"text": "崖錐堆積物", "code": 111000000, "names": ["崖錐堆積物"]}]}
  ]
})";

// What a database holds, as one text, to compare loads.
QString dump(const zandrel::TBasicRockFormData &node, int depth = 0)
{
    // The walk is depth first, and the node passed in is not shown itself, so an empty database
    // gives empty text. A line holds text, code, component and names, indented two spaces per
    // level: group g with a node a of code 1 and name n gives "g 0 1 " and then "  a 1 1 n". A
    // line without names keeps its trailing space, which expected texts must have too. The primary
    // mark is not shown.
    QString text;
    for (const auto &child : node.children) {
        text += QString(depth * 2, QLatin1Char(' ')) + child->text + QLatin1Char(' ') + QString::number(child->code)
                + QLatin1Char(' ') + QString::number(child->component) + QLatin1Char(' ')
                + child->names.join(QLatin1Char('|')) + QLatin1Char('\n') + dump(*child, depth + 1);
    }
    return text;
}

// The test framework builds a new fixture for each test, so files and captured errors do not carry
// over from one test to the next.
class RockFormAbuseTest : public ::testing::Test
{
protected:
    QString databasePath() const { return folder.filePath(QStringLiteral("RockFormData2.dat")); }

    QTemporaryDir folder;
    zandrel::TErrorCapture errors;
};

// The only caller is start-up: a database file it cannot read is a false result, never an exception, and a
// FIFO or a device is never opened.
TEST_F(RockFormAbuseTest, DatabaseFilesThatCannotBeReadGiveFalseAndAddNothing)
{
    const QString empty = folder.filePath(QStringLiteral("empty.dat"));
    ASSERT_TRUE(writeBytes(empty, QByteArray()));
    const QString directory = folder.filePath(QStringLiteral("directory.dat"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString locked = folder.filePath(QStringLiteral("locked.dat"));
    ASSERT_TRUE(writeRockFormDatabase(locked, kDatabase));
    // Taking every permission away leaves the file in place but closed to an ordinary user; it can
    // still be deleted with the folder, as that depends on the folder's rights.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    const bool lockedIsReadable = QFile(locked).open(QIODevice::ReadOnly); // root reads it all the same

    // The cases fail at different stages: some paths cannot be opened as a file, the empty one
    // opens but has no text, and /proc/self/mem opens on Linux while a read at its start fails
    // because nothing is mapped at address 0.
    const struct
    {
        const char *label;
        QString path;
    } cases[] = {
        {"zero_bytes", empty},
        {"directory", directory},
        {"no_permission", locked},
        {"missing", folder.filePath(QStringLiteral("missing.dat"))},
        {"open_but_unreadable", QStringLiteral("/proc/self/mem")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.path == locked && lockedIsReadable)
            continue;
        // A new database per case keeps the check for no children from depending on an earlier
        // load.
        TRockFormDatas database;
        EXPECT_FALSE(database.LoadRockFormData(c.path));
        EXPECT_TRUE(database.children.empty());
    }
    for (const grundora::test::RefusedFile &file : grundora::test::filesALoaderRefuses(folder.path())) {
        SCOPED_TRACE(file.name);
        TRockFormDatas database;
        EXPECT_FALSE(database.LoadRockFormData(file.path));
        EXPECT_TRUE(database.children.empty());
    }
}

// Each cut of the enciphered file deciphers to the same cut of the text; none but the whole text reads, and a cut
// that fails adds nothing.
TEST_F(RockFormAbuseTest, EveryPrefixOfADatabaseFileFailsExceptTheWhole)
{
    ASSERT_TRUE(writeRockFormDatabase(databasePath(), kDatabase));
    const QByteArray whole = grundora::test::readFile(databasePath());
    TRockFormDatas reference;
    ASSERT_TRUE(reference.LoadRockFormData(databasePath()));
    // Both ends are included: length 0 is an empty file and the last round is the whole file, the
    // one round that must succeed.
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const QString path = folder.filePath(QStringLiteral("cut.dat"));
        ASSERT_TRUE(writeBytes(path, whole.first(length)));
        TRockFormDatas database;
        const bool read = database.LoadRockFormData(path);
        EXPECT_EQ(read, length == whole.size());
        // A cut may fall after a complete first group, so the empty dump shows that no group read
        // before the cut is kept.
        EXPECT_EQ(dump(database), read ? dump(reference) : QString());
    }
}

TEST_F(RockFormAbuseTest, EveryEncodingTheJsonReaderTakesReadsTheSameTree)
{
    TRockFormDatas reference;
    ASSERT_TRUE(writeRockFormDatabase(databasePath(), kDatabase));
    ASSERT_TRUE(reference.LoadRockFormData(databasePath()));
    // The reference tree is already in memory, so the same path can be overwritten for each
    // encoding. The encoded bytes are enciphered like the plain text, which leaves the encoding as
    // the only difference.
    for (const grundora::test::EncodedText &c : grundora::test::markedEncodings(kDatabase)) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeRockFormDatabase(databasePath(), c.bytes));
        TRockFormDatas database;
        EXPECT_TRUE(database.LoadRockFormData(databasePath()));
        EXPECT_EQ(dump(database), dump(reference));
    }
}

// A member of the wrong kind never throws out of the reader: a group or node with one is passed over like an item
// that is no object, "names" that is no array gives no names, and "rock_forms" or "childs" that is no array fails.
TEST_F(RockFormAbuseTest, MembersOfTheWrongKindAtEveryKey)
{
    // The result and the tree are stated apart because they can disagree. A "childs" text in a
    // group gives false, yet the group g already added stays; a "childs" object in a node gives
    // true, and the node stays without children. Among names, {} and ["x"] are dropped and "n" is
    // kept, while a code given as the text "12" is read as 12.
    const struct
    {
        const char *label;
        const char *json;
        bool result;
        const char *tree;
    } cases[] = {
        {"rock_forms_object", R"({"rock_forms": {}})", false, ""},
        {"group_type_object", R"({"rock_forms": [{"type": {}, "childs": []}, {"type": "rock", "text": "g", "childs": []}]})",
         true, "g 0 1 \n"},
        {"group_text_array", R"({"rock_forms": [{"type": "rock", "text": [], "childs": []}]})", true, ""},
        {"childs_text", R"({"rock_forms": [{"type": "rock", "text": "g", "childs": "x"}]})", false, "g 0 1 \n"},
        {"node_code_object",
         R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": {}, "names": ["a"]}, {"text": "b", "code": 2}]}]})",
         true, "g 0 1 \n  b 2 1 \n"},
        {"node_text_array", R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": ["a"], "code": 1}]}]})",
         true, "g 0 1 \n"},
        {"node_primary_object",
         R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": 1, "primary": {}}]}]})", true,
         "g 0 1 \n"},
        {"names_number", R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": 1, "names": 5}]}]})",
         true, "g 0 1 \n  a 1 1 \n"},
        {"names_holding_containers",
         R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": 1, "names": [{}, ["x"], "n"]}]}]})",
         true, "g 0 1 \n  a 1 1 n\n"},
        {"node_childs_object",
         R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": 1, "childs": {"text": "b"}}]}]})",
         true, "g 0 1 \n  a 1 1 \n"},
        {"code_as_text", R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [{"text": "a", "code": "12", "names": ["a"]}]}]})",
         true, "g 0 1 \n  a 12 1 a\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeRockFormDatabase(databasePath(), c.json));
        TRockFormDatas database;
        EXPECT_EQ(database.LoadRockFormData(databasePath()), c.result);
        EXPECT_EQ(dump(database), QString::fromUtf8(c.tree));
    }
}

TEST_F(RockFormAbuseTest, UserFileMembersOfTheWrongKindSkipTheEntry)
{
    QTemporaryDir base;
    // The folder object is declared before the setting, so it exists when the roots are named and
    // outlasts the setting.
    zandrel::TSystemSetting setting(zandrel::TSystemFolderRoots{base.filePath(QStringLiteral("data")),
                                                                base.filePath(QStringLiteral("Documents")),
                                                                base.filePath(QStringLiteral("program")),
                                                                base.filePath(QStringLiteral("config"))});
    TRockFormDatas database;
    // Four entries each have one member of the wrong kind, in turn type, text, code and enabled;
    // only the last entry can be kept.
    const QByteArray json = R"({"rocks": [
        {"type": {}, "text": "a", "code": 1}, {"type": "rock", "text": [], "code": 1},
        {"type": "rock", "text": "b", "code": {}}, {"type": "rock", "text": "c", "code": 1, "enabled": []},
        {"type": "rock", "text": "kept", "code": 1}]})";
    ASSERT_TRUE(writeBytes(database.GetUserRockFormPath(), json));
    ASSERT_TRUE(database.LoadUserRockForm());
    for (const grundora::test::EncodedText &c : grundora::test::markedEncodings(json)) {
        ASSERT_TRUE(writeBytes(database.GetUserRockFormPath(), c.bytes));
        ASSERT_TRUE(database.LoadUserRockForm());
    }
    // Each load adds its one good entry to those already held, duplicates included: one from the
    // plain file and one for each of three encodings make 4. The number must change if the list of
    // encodings does. The assertion also guards the index below.
    ASSERT_EQ(database.userRockForms().size(), 4u);
    EXPECT_EQ(database.userRockForms()[0].text, QStringLiteral("kept"));
}

// The reader's nesting limit ends a file nested without end; nodes nested up to it are read.
TEST_F(RockFormAbuseTest, NestingWithoutEnd)
{
    // Each node opens an object and an array, closed by one "]}" per level; the final "]}]}"
    // closes the group and the root. The four outer levels plus two per node make 244 for a depth
    // of 120, and 200,004 for 100,000.
    const auto nested = [](int depth) {
        QByteArray text = R"({"rock_forms": [{"type": "rock", "text": "g", "childs": [)";
        for (int i = 0; i < depth; ++i)
            text += R"({"code": 1, "names": ["n"], "childs": [)";
        text += QByteArray("]}").repeated(depth) + "]}]}";
        return text;
    };
    TRockFormDatas deepButAllowed;
    ASSERT_TRUE(writeRockFormDatabase(databasePath(), nested(120)));
    EXPECT_TRUE(deepButAllowed.LoadRockFormData(databasePath()));
    TRockFormList bearers;
    ASSERT_TRUE(deepButAllowed.FindRockForms(QStringLiteral("n"), &bearers));
    // All nodes bear the same name and code, so finding 120 shows that every level was read and
    // that equal nodes are not merged.
    EXPECT_EQ(bearers.nodes.size(), 120u);

    TRockFormDatas tooDeep;
    ASSERT_TRUE(writeRockFormDatabase(databasePath(), nested(100'000)));
    EXPECT_FALSE(tooDeep.LoadRockFormData(databasePath()));
    EXPECT_TRUE(tooDeep.children.empty());
    // The capture has run since the fixture was built, so this one error is the total for both
    // loads.
    EXPECT_EQ(errors.errors().size(), 1);
}

} // namespace
