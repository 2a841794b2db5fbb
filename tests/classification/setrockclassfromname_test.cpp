/*
 * Tests the two ways a layer's name is applied to its rock classes. SetRockClassFromName compares
 * the codes of the first set with the analysed name and records the outcome in their owners, while
 * FillRockClassFromName gives a layer without codes the analysed set. The helpers build layers
 * whose codes start with owner 99, and describeSet turns a set into text such as "2:
 * r111300002/0", read as kind, rock code and owner. A message recorder lets the tests check that
 * nothing is shown.
 */
#include "boringdata/rocksoil.h"
#include "classification/setrockclassfromname.h"
#include "nametestdatabase.h"

#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {

using grundora::test::describeSet;
using grundora::test::kMudstone;
using grundora::test::kSandstone;
using grundora::test::NameTestDatabase;

// Owner 99 differs from the 0 and 1 that marking writes, so a code that still shows 99 was not
// touched.
TRockClassSet setOf(int kind, std::initializer_list<int> rocks)
{
    TRockClassSet set;
    set.kind = kind;
    // A new set already holds one class, which would otherwise stand before the given ones.
    set.classes.clear();
    for (int rock : rocks) {
        TRockClass &entry = set.AddDefault();
        entry.rock = zandrel::TSInt(rock, 99);
    }
    return set;
}

zandrel::TRockSoil layerNamed(const QString &name, std::vector<TRockClassSet> sets = {})
{
    zandrel::TRockSoil layer;
    layer.name = name;
    layer.rockClassSets = std::move(sets);
    return layer;
}

class SetRockClassFromNameTest : public ::testing::Test
{
protected:
    NameTestDatabase database;
    platform::MessageRecorder messages;
};

// Marking leaves a layer without codes as it is; what is drawn of it takes the analysed set.
TEST_F(SetRockClassFromNameTest, OnlyTheFillGivesALayerWithoutCodesTheAnalysedSet)
{
    TRockClassSet emptyFirstClass;
    // An owner without a code must not make the class count as coded.
    emptyFirstClass.classes.front().rock.owner = 5;
    TRockClassSet noClass;
    noClass.classes.clear();
    // In the second and third case the later set has a code, but only the first set decides, so
    // the layer still counts as one without codes. The fill then replaces all its sets by the
    // single analysed one.
    const std::vector<TRockClassSet> layerSets[] = {
        {},
        {noClass, setOf(1, {kSandstone})},
        {emptyFirstClass, setOf(1, {kSandstone})},
    };
    for (const std::vector<TRockClassSet> &sets : layerSets) {
        zandrel::TRockSoil layer = layerNamed(QStringLiteral("泥岩・砂岩互層"), sets);
        SetRockClassFromName(layer, database.forms());
        ASSERT_EQ(layer.rockClassSets.size(), sets.size());
        for (size_t i = 0; i < sets.size(); ++i)
            EXPECT_EQ(describeSet(layer.rockClassSets[i]), describeSet(sets[i]));
        EXPECT_TRUE(FillRockClassFromName(layer, database.forms()));
        ASSERT_EQ(layer.rockClassSets.size(), 1u);
        EXPECT_EQ(describeSet(layer.rockClassSets.front()), "2: r111300002/99 | r111200002/99");
    }
    // A layer with a code in any class of its first set is no layer without codes.
    TRockClassSet secondClassOnly = setOf(2, {kSandstone, kMudstone});
    // Leaves the first class without a rock code and mudstone in the second, so a check of the
    // first class alone would wrongly fill this layer.
    secondClassOnly.classes[0].rock = zandrel::TSInt();
    zandrel::TRockSoil stated = layerNamed(QStringLiteral("泥岩・砂岩互層"), {secondClassOnly});
    EXPECT_FALSE(FillRockClassFromName(stated, database.forms()));
    EXPECT_EQ(describeSet(stated.rockClassSets.front()), describeSet(secondClassOnly));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The analysis reads a normalised copy of the name; the layer keeps its name as written.
TEST_F(SetRockClassFromNameTest, TheNameStaysAsWritten)
{
    for (const char16_t *name : {u"  砂（細粒分混じり） ", u"泥岩\uFF65砂岩", u"  砂岩  ", u"砂岩"}) {
        zandrel::TRockSoil layer = layerNamed(QString::fromUtf16(name));
        SetRockClassFromName(layer, database.forms());
        EXPECT_TRUE(layer.rockClassSets.empty());
        ASSERT_TRUE(FillRockClassFromName(layer, database.forms()));
        EXPECT_EQ(layer.name, QString::fromUtf16(name));
        ASSERT_EQ(layer.rockClassSets.size(), 1u);
        // 999999999 is the code left for a name that was not resolved, so spaces, wide brackets or
        // a half-width dot must not lead to it.
        EXPECT_NE(layer.rockClassSets.front().classes.front().rock.value, 999999999) << layer.name.toStdString();
        // Gives the filled set to a second layer with the raw name. Its owner turns from 99 to 0
        // only if marking normalises the name the way the fill does.
        zandrel::TRockSoil marked = layerNamed(QString::fromUtf16(name), layer.rockClassSets);
        SetRockClassFromName(marked, database.forms());
        EXPECT_EQ(marked.name, QString::fromUtf16(name));
        EXPECT_EQ(marked.rockClassSets.front().classes.front().rock.owner, 0) << "the normalised name agrees";
    }
}

TEST_F(SetRockClassFromNameTest, AnEmptyNameChangesNothing)
{
    // The layer has neither name nor sets, so even the fill, which would otherwise act here, must
    // return false.
    zandrel::TRockSoil layer = layerNamed(QString());
    SetRockClassFromName(layer, database.forms());
    EXPECT_FALSE(FillRockClassFromName(layer, database.forms()));
    EXPECT_TRUE(layer.rockClassSets.empty());
}

TEST_F(SetRockClassFromNameTest, OwnersOfTheFirstSetSayWhetherItsCodesAgreeWithTheName)
{
    TRockClassSet withForm = setOf(2, {kMudstone, kSandstone});
    withForm.classes[1].form = zandrel::TSInt(200000010, 99);
    struct Case
    {
        const char *what;
        TRockClassSet layerSet;
        const char *marked;
    };
    // The name analyses to kind 2 with mudstone, then sandstone. Classes are compared by position:
    // owner 0 means the code agrees, 1 that it differs, so swapped classes get 1 twice. A
    // different kind makes even the matching mudstone 1. The third class of the kind-3 set has no
    // analysed partner and keeps 99. With the extra form only that code gets 1, while the rock
    // beside it stays 0.
    const Case cases[] = {
        {"the same codes", setOf(2, {kMudstone, kSandstone}), "2: r111300002/0 | r111200002/0"},
        {"the classes swapped", setOf(2, {kSandstone, kMudstone}), "2: r111200002/1 | r111300002/1"},
        {"a form the name lacks", withForm, "2: r111300002/0 | r111200002/0 f200000010/1"},
        {"another kind, one class", setOf(1, {kMudstone}), "1: r111300002/1"},
        {"another kind, three classes", setOf(3, {kMudstone, kSandstone, kMudstone}),
            "3: r111300002/1 | r111200002/1 | r111300002/99"},
        // A hand-made or imported kind-2 set of one class: class 0 is still compared, and nothing is thrown.
        {"the same kind, one class", setOf(2, {kMudstone}), "2: r111300002/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The second set holds sandstone, which also occurs in the name, so an owner other than 99
        // would show that marking went beyond the first set.
        zandrel::TRockSoil layer = layerNamed(QStringLiteral("泥岩・砂岩互層"), {c.layerSet, setOf(1, {kSandstone})});
        SetRockClassFromName(layer, database.forms());
        ASSERT_EQ(layer.rockClassSets.size(), 2u);
        EXPECT_EQ(describeSet(layer.rockClassSets[0]), c.marked);
        EXPECT_EQ(describeSet(layer.rockClassSets[1]), "1: r111200002/99") << "later sets stay";
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SetRockClassFromNameTest, EmptyCodesAgreeWithEmptyAnalysedCodes)
{
    // Only the rock code is given, and the analysis of this name yields no other code either.
    // Empty against empty counts as agreement, so all four owners become 0 while the form itself
    // stays empty.
    zandrel::TRockSoil layer = layerNamed(QStringLiteral("砂岩"), {setOf(1, {kSandstone})});
    SetRockClassFromName(layer, database.forms());
    const TRockClass &first = layer.rockClassSets.front().classes.front();
    EXPECT_EQ(first.rock.owner, 0);
    EXPECT_EQ(first.form.owner, 0);
    EXPECT_EQ(first.mrock.owner, 0);
    EXPECT_EQ(first.mform.owner, 0);
    EXPECT_TRUE(first.form.IsEmpty());
}

} // namespace
