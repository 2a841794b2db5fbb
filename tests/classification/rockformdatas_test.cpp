/*
 * Tests the two sources a TRockFormDatas reads: the enciphered rock-form database, loaded as a
 * tree of nodes with lookups by name and by code, and the user's own plain JSON list. One fixture
 * enciphers JSON given in the test and loads it, and the other writes the user file to the path
 * the database itself reports. Lookups are then checked for order, exact comparison and for
 * leaving the caller's output alone on a miss. GoogleTest builds a new fixture for each test, so
 * entries loaded by one test are not seen by the next.
 */
#include "rockformtestfiles.h"

#include "classification/rockformdatas.h"

#include "foundation/settings/systemsetting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using grundora::test::writeBytes;
using grundora::test::writeRockFormDatabase;
using zandrel::TRockFormData;
using zandrel::TRockFormDatas;

class RockFormDatasTest : public ::testing::Test
{
protected:
    // Loads json, enciphered, into database and returns the load's result.
    bool load(const QByteArray &json)
    {
        const QString path = folder.filePath(QStringLiteral("RockFormData2.dat"));
        // The ASSERT macros return without a value and do not compile in a function returning
        // bool, so a failed write is only recorded here and the load still runs.
        EXPECT_TRUE(writeRockFormDatabase(path, json));
        return database.LoadRockFormData(path);
    }

    QStringList namesOf(const TRockFormList &list) const
    {
        // Keeps the order of the list, which the tests compare too. Each node is dereferenced, so
        // a list holding a null node must not be passed.
        QStringList texts;
        for (const TRockFormData *node : list.nodes)
            texts << node->text;
        return texts;
    }

    QTemporaryDir folder;
    TRockFormDatas database;
};

TEST_F(RockFormDatasTest, ThePrimaryOfANameIsTheLastMarkedBearer)
{
    // For "one", b and c are both marked and the later c wins; d comes after c but is unmarked, so
    // it does not take over. "three" has only the unmarked a and therefore no primary.
    ASSERT_TRUE(load(R"({"rock_forms": [{"type": "rock", "childs": [
        {"text": "a", "code": 1, "names": ["one", "two", "three"]},
        {"text": "b", "code": 2, "names": ["one", "two"], "primary": true},
        {"text": "c", "code": 3, "names": ["one", "two"], "primary": true},
        {"text": "d", "code": 4, "names": ["one"]}]}]})"));
    const struct
    {
        const char *name;
        const char *primary; // null: none
        QStringList nodes;
    } cases[] = {
        {"one", "c", {"a", "b", "c", "d"}},
        {"two", "c", {"a", "b", "c"}},
        {"three", nullptr, {"a"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TRockFormList list;
        ASSERT_TRUE(database.FindRockForms(QString::fromUtf8(c.name), &list));
        // A missing primary is compared as an empty text. That is unambiguous here because every
        // node in the JSON has a non-empty text.
        EXPECT_EQ(list.primary ? list.primary->text : QString(), QString::fromUtf8(c.primary ? c.primary : ""));
        EXPECT_EQ(namesOf(list), c.nodes);
        // With a null list the call only answers whether the name is known.
        EXPECT_TRUE(database.FindRockForms(QString::fromUtf8(c.name), nullptr));
    }
}

TEST_F(RockFormDatasTest, OnlyNodesWithCodeAndNamesAreIndexed)
{
    // The group type "form" gives component 2, which nodes at every depth take over. "coded" has
    // code 0 and "unnamed" has no names, so neither is indexed, yet the children of "coded" are
    // still read. The number 5 among the names of "inner" is dropped because it is not a string.
    ASSERT_TRUE(load(R"({"rock_forms": [{"type": "form", "text": "group", "childs": [
        {"text": "coded", "code": 0, "names": ["nameless code"], "childs": [
            {"text": "inner", "code": 200, "names": ["inner", 5, "inner two"], "childs": [
                {"text": "deep", "code": 300, "names": ["deep"]}]}]},
        {"text": "unnamed", "code": 400},
        {"text": "first", "code": 200, "names": ["first"]}]}]})"));
    EXPECT_FALSE(database.FindRockForms(QStringLiteral("nameless code"), nullptr));
    EXPECT_FALSE(database.FindByCode(2, 0, nullptr));
    EXPECT_FALSE(database.FindByCode(2, 400, nullptr)) << "a code without names is in no index";

    TRockFormData found;
    // Both "inner" and "first" carry the pair (2, 200); the one read first is returned, although
    // it lies deeper in the tree.
    ASSERT_TRUE(database.FindByCode(2, 200, &found));
    EXPECT_EQ(found.text, QStringLiteral("inner")) << "the first node with the pair";
    EXPECT_EQ(found.names, QStringList({QStringLiteral("inner"), QStringLiteral("inner two")}));
    EXPECT_TRUE(found.children.empty()) << "the copy is taken before the children are read";
    // The copy keeps its link to "coded", a node that no lookup can find because its code is 0.
    ASSERT_NE(found.parent, nullptr);
    EXPECT_EQ(found.parent->text, QStringLiteral("coded"));
    EXPECT_EQ(found.component, 2);
    EXPECT_FALSE(database.FindByCode(1, 200, nullptr)) << "the component is part of the key";

    TRockFormList deep;
    ASSERT_TRUE(database.FindRockForms(QStringLiteral("deep"), &deep));
    EXPECT_EQ(deep.Get(0)->component, 2);
    // Climbs from "deep" over "inner" and "coded" to "group", so nodes left out of the indexes
    // still take their place in the chain of parents.
    EXPECT_EQ(deep.Get(0)->parent->parent->parent->text, QStringLiteral("group"));
    EXPECT_EQ(deep.Get(0)->parent->parent->parent->parent, nullptr) << "a group node has no parent";
}

TEST_F(RockFormDatasTest, GroupsWithOtherTypesAreSkippedAndAGroupWithoutChildsEndsTheLoad)
{
    // "Rock", "rocks" and 7 are passed over without failing the load. "empty" has a known type but
    // no childs, which makes the load return false at that point, so "missing" after it is never
    // read.
    EXPECT_FALSE(load(R"({"rock_forms": [
        {"type": "Rock", "childs": [{"code": 9, "names": ["case"]}]},
        {"type": "rocks", "childs": [{"code": 9, "names": ["letter more"]}]},
        7,
        {"type": "mrock", "text": "complete", "childs": [{"code": 1, "names": ["first"]}]},
        {"type": "mform", "text": "empty"},
        {"type": "rock", "text": "missing", "childs": [{"code": 3, "names": ["third"]}]}]})"));
    // The failed load keeps what it read so far: "complete" with its child, and "empty" itself,
    // which was added before its childs were found to be lacking.
    ASSERT_EQ(database.children.size(), 2u);
    EXPECT_EQ(database.children[0]->text, QStringLiteral("complete"));
    EXPECT_EQ(database.children[0]->component, 3);
    EXPECT_EQ(database.children[0]->children.size(), 1u);
    EXPECT_EQ(database.children[1]->text, QStringLiteral("empty"));
    EXPECT_TRUE(database.children[1]->children.empty());
    EXPECT_TRUE(database.FindRockForms(QStringLiteral("first"), nullptr));
    EXPECT_FALSE(database.FindRockForms(QStringLiteral("third"), nullptr));
    EXPECT_FALSE(database.FindRockForms(QStringLiteral("case"), nullptr));
    EXPECT_FALSE(database.FindRockForms(QStringLiteral("letter more"), nullptr));
}

TEST_F(RockFormDatasTest, NamesAreComparedExactly)
{
    ASSERT_TRUE(load(R"({"rock_forms": [{"type": "rock", "childs": [{"code": 5, "names": ["Sand", "砂岩"]}]}]})"));
    TRockFormList untouched;
    // The null entry is a marker: a miss that cleared the list or added to it would change the
    // size from 1.
    untouched.nodes.push_back(nullptr);
    for (const QString &name : {QStringLiteral("sand"), QStringLiteral("Sand "), QStringLiteral("砂"), QString()}) {
        EXPECT_FALSE(database.FindRockForms(name, &untouched)) << name.toStdString();
        EXPECT_EQ(untouched.nodes.size(), 1u);
    }
    TRockFormData node;
    node.text = QStringLiteral("kept");
    // Code 5 exists under component 1 and code 6 does not, so the node must keep the text set
    // above.
    EXPECT_FALSE(database.FindByCode(1, 6, &node));
    EXPECT_EQ(node.text, QStringLiteral("kept"));
}

TEST_F(RockFormDatasTest, CollectMatchesAppendsEachCodedNodeOnceWhateverItsParent)
{
    // "group" bears a matching name but has no code, so it is not collected itself while its
    // children are still searched. "sandstone" contains the searched text in both of its names and
    // must be appended once, not twice.
    ASSERT_TRUE(load(R"({"rock_forms": [{"type": "rock", "childs": [
        {"text": "group", "names": ["砂"], "childs": [
            {"text": "sandstone", "code": 1, "names": ["砂岩", "細砂岩"]},
            {"text": "mudstone", "code": 2, "names": ["泥岩"]}]}]}]})"));
    const TRockFormData &top = *database.children.at(0);
    TRockFormList list;
    list.primary = &top;
    top.CollectMatches(QStringLiteral("砂"), list);
    ASSERT_EQ(namesOf(list), QStringList{QStringLiteral("sandstone")});
    EXPECT_EQ(list.primary, &top) << "the primary is left alone";

    TRockFormList none;
    // An empty text is contained in every string, so it needs its own rule: it matches nothing.
    top.CollectMatches(QString(), none);
    EXPECT_TRUE(none.nodes.empty());
    // This text occurs in names of both coded nodes, yet the call on the database finds none of
    // them; a search has to start at a group node such as top.
    database.CollectMatches(QStringLiteral("岩"), none);
    EXPECT_TRUE(none.nodes.empty()) << "the database root itself matches nothing";
}

class UserRockFormTest : public ::testing::Test
{
protected:
    // The setting is not handed to the database, but the user path expected below lies under the
    // Documents root given here.
    UserRockFormTest()
        : setting(zandrel::TSystemFolderRoots{base.filePath(QStringLiteral("data")),
                                             base.filePath(QStringLiteral("Documents")),
                                             base.filePath(QStringLiteral("program")),
                                             base.filePath(QStringLiteral("config"))})
    {
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // after a failed write.
    void writeUserFile(const QByteArray &json) { ASSERT_TRUE(writeBytes(database.GetUserRockFormPath(), json)); }

    // Must be declared before setting, because members are built in the order of declaration and
    // the constructor takes the folders of setting from base.
    QTemporaryDir base;
    zandrel::TSystemSetting setting;
    TRockFormDatas database;
};

TEST_F(UserRockFormTest, EntriesAreReadFromTheUserProductFolder)
{
    EXPECT_EQ(database.GetUserRockFormPath(),
              base.filePath(QStringLiteral("Documents/ZandrelSoftware/Grundora/UserRockForm.json")));
    EXPECT_TRUE(database.LoadUserRockForm()) << "no file is no failure";
    EXPECT_TRUE(database.userRockForms().empty());

    // The first five entries are kept, disabled ones included. A missing "enabled" counts as true,
    // the string "TRUE" is accepted in capitals, and another string such as "yes" gives false.
    // Code 0, an empty text, an unknown type and a value that is no object each drop the entry
    // without failing the load.
    writeUserFile(R"({"rocks": [
        {"type": "rock", "text": "upper", "code": 11, "enabled": "TRUE"},
        {"type": "form", "text": "off", "code": 12, "enabled": false},
        {"type": "mrock", "text": "missing", "code": 13},
        {"type": "mform", "text": "json true", "code": 14, "enabled": true},
        {"type": "rock", "text": "other text", "code": 15, "enabled": "yes"},
        {"type": "rock", "text": "no code", "code": 0},
        {"type": "rock", "text": "", "code": 16},
        {"type": "Rock", "text": "other type", "code": 17},
        "not an object"]})");
    ASSERT_TRUE(database.LoadUserRockForm());
    const struct
    {
        const char *text;
        int code;
        int component;
        bool enabled;
    } expected[] = {
        {"upper", 11, 1, true}, {"off", 12, 2, false}, {"missing", 13, 3, true},
        {"json true", 14, 4, true}, {"other text", 15, 1, false},
    };
    // Stops the test on a wrong size, since the loop below indexes the loaded list by the expected
    // count.
    ASSERT_EQ(database.userRockForms().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const TUserRockForm &entry = database.userRockForms()[i];
        EXPECT_EQ(entry.text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(entry.code, expected[i].code);
        EXPECT_EQ(entry.component, expected[i].component);
        EXPECT_EQ(entry.enabled, expected[i].enabled);
    }

    TUserRockForm record;
    EXPECT_TRUE(database.FindName(QStringLiteral("missing"), record));
    EXPECT_EQ(record.code, 13);
    EXPECT_EQ(record.component, 3);
    // Resets the record filled by the hit above, so that code 0 at the end shows that none of the
    // three misses wrote to it.
    record = TUserRockForm();
    EXPECT_FALSE(database.FindName(QStringLiteral("off"), record)) << "listed but disabled";
    EXPECT_FALSE(database.FindName(QStringLiteral("Upper"), record));
    EXPECT_FALSE(database.FindName(QStringLiteral("upper "), record));
    EXPECT_EQ(record.code, 0) << "a miss leaves the record alone";
}

TEST_F(UserRockFormTest, FindSuffixTakesTheFirstEnabledEntryThatEndsTheText)
{
    // The order of the file decides, not the length of the match: "砂岩" ends with entries 3 and 4
    // and gives 3. "石灰岩" would give 2, but that entry is disabled, so 3 follows. "砂岩の名前" is itself
    // the end of entry 1, which is the wrong way round, and finds nothing.
    writeUserFile(R"({"rocks": [
        {"type": "rock", "text": "長い砂岩の名前", "code": 1},
        {"type": "rock", "text": "灰岩", "code": 2, "enabled": "false"},
        {"type": "rock", "text": "岩", "code": 3},
        {"type": "rock", "text": "砂岩", "code": 4}]})");
    ASSERT_TRUE(database.LoadUserRockForm());
    const struct
    {
        const char *text;
        int code; // 0: not found
    } cases[] = {
        {"石灰岩", 3}, {"砂岩", 3}, {"岩", 3}, {"砂岩の名前", 0}, {"長い砂岩の名前", 1}, {"", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A new record for each case, so a miss must leave the code at 0.
        TUserRockForm record;
        EXPECT_EQ(database.FindSuffix(QString::fromUtf8(c.text), record), c.code != 0);
        EXPECT_EQ(record.code, c.code);
    }
}

TEST_F(UserRockFormTest, ASecondLoadAppendsAgainAndBrokenFilesAddNothing)
{
    // Entries with the same text are not merged: two loads leave the codes 1, 2, 1, 2, and
    // FindName takes the first.
    writeUserFile(R"({"rocks": [{"type": "rock", "text": "a", "code": 1}, {"type": "rock", "text": "a", "code": 2}]})");
    ASSERT_TRUE(database.LoadUserRockForm());
    ASSERT_TRUE(database.LoadUserRockForm());
    EXPECT_EQ(database.userRockForms().size(), 4u);
    TUserRockForm record;
    ASSERT_TRUE(database.FindName(QStringLiteral("a"), record));
    EXPECT_EQ(record.code, 1);

    // Covers cut-off JSON, a missing "rocks", "rocks" as an object instead of an array, and an
    // empty file. Unlike a file that does not exist, an empty one is a failure.
    for (const QByteArray &broken : {QByteArray(R"({"rocks": [)"), QByteArray(R"({"rock": []})"),
                                     QByteArray(R"({"rocks": {}})"), QByteArray()}) {
        SCOPED_TRACE(broken.toStdString());
        writeUserFile(broken);
        EXPECT_FALSE(database.LoadUserRockForm());
        EXPECT_EQ(database.userRockForms().size(), 4u);
    }
}

TEST(RockFormDatas, TheProgramHasOneDatabase)
{
    // Compares addresses, so equal but separate objects would fail. The fixtures use databases of
    // their own and leave this shared one unloaded.
    EXPECT_EQ(&TRockFormDatas::Instance(), &TRockFormDatas::Instance());
}

} // namespace
