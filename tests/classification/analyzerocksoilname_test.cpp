/*
 * Checks how a Japanese rock or soil name is split into parts and turned into a set of classes,
 * and how a single part is looked up. The name tests go through expectAnalyses, which compares
 * text forms of the set and of the part records with a table. The RecogniseNamePart tests call the
 * lookup directly, with values chosen to show which outputs it writes and which it leaves alone.
 * Small databases of rock forms, with or without user forms, supply the names.
 */
#include "boringdata/rockclassset.h"
#include "classification/analyzerocksoilname.h"
#include "classification/recognisenamepart.h"
#include "nametestdatabase.h"

#include "foundation/values/sint.h"

#include <gtest/gtest.h>

namespace {

using grundora::test::describeParts;
using grundora::test::describeSet;
using grundora::test::NameTestDatabase;

// In set, classes are parted by "|" and a code is followed by its owner: 1 from a user rock form,
// 99 as a new value has it, 0 in the default 999999999. The leading number is no count of classes,
// as 3 can head two. A record in parts reads part=matched text:component:class index, with -1:-1
// for a part that went into no class.
struct NameCase
{
    const char16_t *name;
    const char *set;
    const char *parts;
};

void expectAnalyses(const zandrel::TRockFormDatas &forms, std::initializer_list<NameCase> cases)
{
    for (const NameCase &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        TRockClassSet set;
        // Starts with one entry, so the call meets a vector in use; the two records expected for
        // 砂(細粒分混じり) leave no room for it.
        std::vector<TRockSoilNamePart> parts(1);
        // A failure here leaves this helper, so the remaining cases of the same table are not run.
        ASSERT_TRUE(AnalyzeRockSoilName(name, set, parts, forms));
        EXPECT_EQ(describeSet(set), c.set);
        EXPECT_EQ(describeParts(parts), c.parts);
    }
}

// An admixture counts in front of its soil but not in brackets behind it: 砂(細粒分混じり) stays at 砂's
// 531211000, where 細粒分混じり砂 would give 531213000.
TEST(AnalyzeRockSoilName, WorkedExamples)
{
    const NameTestDatabase database;
    expectAnalyses(database.forms(), {
        {u"砂質シルト", "1: r532110020/99", ""},
        {u"礫混じり砂", "1: r531212000/99", ""},
        {u"泥岩・砂岩互層", "2: r111300002/99 | r111200002/99", ""},
        {u"砂岩泥岩互層", "2: r111200002/99 | r111300002/99", ""},
        {u"砂岩優勢砂岩泥岩互層", "2: r111200002/99 | r111300002/99", ""},
        {u"砂岩・泥岩", "3: r111200002/99 | r111300002/99", ""},
        {u"砂岩泥岩混在岩", "1: r111300002/99", ""},
        {u"砂(細粒分混じり)", "1: r531211000/99", "砂=砂:1:0, 細粒分混じり=じり:-1:-1"},
        {u"不明な層", "1: r999999999/0", "不明な層=明な:-1:-1"},
        {u"(", "1: r999999999/0", ""},
    });
}

// A third rock is recorded with -1:-1 although the lookup knows it. An unknown or empty part uses
// up no class, so 泥岩 in 砂岩・・泥岩 still gets index 1, and 塊状 joins the class of 砂岩 instead of opening
// one.
TEST(AnalyzeRockSoilName, MainPartsFillAtMostTwoClasses)
{
    const NameTestDatabase database;
    expectAnalyses(database.forms(), {
        {u"砂岩・塊状", "1: r111200002/99 f200000010/99", ""},
        {u"砂岩・砂岩・砂岩", "3: r111200002/99 | r111200002/99", "砂岩=砂岩:1:0, 砂岩=砂岩:1:1, 砂岩=砂岩:-1:-1"},
        {u"砂岩・砂岩・不明・泥岩", "3: r111200002/99 | r111200002/99",
            "砂岩=砂岩:1:0, 砂岩=砂岩:1:1, 不明=不明:-1:-1, 泥岩=泥岩:-1:-1"},
        {u"砂岩・・泥岩", "3: r111200002/99 | r111300002/99", "砂岩=砂岩:1:0, =:-1:-1, 泥岩=泥岩:1:1"},
        {u"(砂)", "1: r531211000/99", "=:-1:-1"},
        {u"砂岩層", "1: r111200002/99", ""},
        {u"頁岩", "1: r111300013/99", ""},
        {u"礫岩", "1: r111101002/99", ""},
        // The second of two alternating parts opens its class even when it names nothing; that part's record
        // keeps no list.
        {u"泥岩・不明互層", "2: r111300002/99 |", ""},
    });
}

TEST(AnalyzeRockSoilName, AlternationsAndMixturesOfOneClassGainASecond)
{
    const NameTestDatabase database;
    expectAnalyses(database.forms(), {
        {u"砂岩互層", "2: r111200002/99 | r999999999/0", ""},
        {u"泥岩混在層", "3: r111300002/99 | r999999999/0", ""},
        {u"塊状互層", "2: f200000010/99 | r999999999/0", ""},
        {u"不明互層", "2: r999999999/0 | r999999999/0", "不明=不明:-1:-1"},
        {u"互層", "1: r999999999/0", "互層=互:-1:-1"}, // tried as 互 without its 層,
        {u"泥岩層互層", "2: r111300002/99 | r999999999/0", ""}, // the front 泥 names nothing
        {u"不明砂岩互層", "2: r111200002/99 | r999999999/0", ""},
    });
}

// A rock in front of the brackets wins over those inside: 泥岩(砂岩) stays 泥岩. Without one, the
// bracketed rocks open the classes, two at most, and the front part's 200000010 is repeated in
// both.
TEST(AnalyzeRockSoilName, ParenthesisedParts)
{
    const NameTestDatabase database;
    expectAnalyses(database.forms(), {
        {u"泥岩(砂岩)", "1: r111300002/99", ""},
        {u"塊状(砂岩)", "1: r111200002/99 f200000010/99", ""},
        {u"塊状(不明)", "1: f200000010/99", "塊状=塊状:2:0, 不明=不明:-1:-1"},
        {u"塊状(砂岩・泥岩)", "3: r111200002/99 f200000010/99 | r111300002/99 f200000010/99", ""},
        {u"塊状(砂岩・泥岩・砂岩)", "3: r111200002/99 f200000010/99 | r111300002/99 f200000010/99", ""},
        {u"塊状(片状・砂岩)", "1: r111200002/99 f200000010/99", ""},
        {u"塊状(ホルンフェルス・泥岩)", "1: r111300002/99 f200000010/99 mr310000010/99", ""},
        {u"砂岩(砂岩・泥岩)", "1: r111200002/99", ""},
        {u"砂岩(塊状・片状)", "1: r111200002/99 f200000010/99", ""},
    });
}

TEST(AnalyzeRockSoilName, UserRockFormsMarkTheirCodes)
{
    const NameTestDatabase withUserForms(grundora::test::kNameTestForms, grundora::test::kNameTestUserForms);
    expectAnalyses(withUserForms.forms(), {
        {u"花こう岩", "1: r219122200/1", ""},
        {u"風化花こう岩", "1: r219122200/1", ""},
        {u"まさ土", "1: r531200000/1", ""},
        {u"礫混じりまさ土", "1: r531212000/1", ""},
        {u"花こう岩・砂岩互層", "2: r219122200/1 | r111200002/99", ""},
        // One code value serves every parenthesised part: 砂岩 keeps the owner 花こう岩 left in it.
        {u"塊状(花こう岩・砂岩)", "3: r219122200/1 f200000010/99 | r111200002/1 f200000010/99", ""},
        // ローム's soil code does not count as an ending; a disabled user rock form is never found.
        {u"赤色ローム", "1: r999999999/0", "赤色ローム=ーム:-1:-1"},
        {u"風化", "1: r999999999/0", "風化=風化:-1:-1"},
    });
    // The same name and code, now from the database instead of a user form: the owner stays 99.
    const NameTestDatabase inTheDatabase(R"({"rock_forms": [{"type": "rock", "childs": [
        {"text": "花こう岩", "code": 219122200, "names": ["花こう岩"]}]}]})");
    expectAnalyses(inTheDatabase.forms(), {{u"花こう岩", "1: r219122200/99", ""}});
}

// An empty name is refused with false, unlike "(", which is analysed and gives the default class.
// The values set beforehand would show a reset.
TEST(AnalyzeRockSoilName, AnEmptyNameLeavesSetAndPartsAlone)
{
    const NameTestDatabase database;
    TRockClassSet set;
    set.kind = 2;
    set.AddDefault();
    std::vector<TRockSoilNamePart> parts(3);
    EXPECT_FALSE(AnalyzeRockSoilName(QString(), set, parts, database.forms()));
    EXPECT_EQ(set.kind, 2);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(parts.size(), 3u);
}

TEST(RecogniseNamePart, LookupOrderMatchedTextAndOwner)
{
    const NameTestDatabase database(grundora::test::kNameTestForms, grundora::test::kNameTestUserForms);
    const RockFormLookup lookup(database.forms());
    struct Case
    {
        const char16_t *part;
        int component;
        int code; // 0: the value is left as given
        int owner;
        const char16_t *matched;
    };
    const Case cases[] = {
        {u"砂岩", 1, 111200002, 7, u"砂岩"},
        {u" 砂岩\t", 1, 111200002, 7, u"砂岩"},
        {u"砂岩 層 層", 1, 111200002, 7, u"砂岩"},
        {u"塊状", 2, 200000010, 7, u"塊状"},
        {u"ホルンフェルス", 3, 310000010, 7, u"ホルンフェルス"},
        {u"片状", 4, 400000010, 7, u"片状"},
        {u"砂", 1, 531211000, 7, u"砂"},
        {u"砂岩泥岩", 1, 111300002, 7, u"泥岩"},
        {u"花こう岩", 1, 219122200, 1, u"花こう岩"},
        {u"風化花こう岩", 1, 219122200, 1, u"花こう岩"},
        {u"ローム", 1, 532100000, 1, u"ローム"},
        {u"礫質まさ土", 1, 531221000, 1, u"礫質まさ土"},
        {u"不明な層", -1, 0, 7, u"明な"},
        {u"赤色ローム", -1, 0, 7, u"ーム"},
        {u"不明", -1, 0, 7, u"不明"},
        {u"層", -1, 0, 7, u""},
        {u" ", -1, 0, 7, u""},
        {u"", -1, 0, 7, u""},
    };
    for (const Case &c : cases) {
        const QString part = QString::fromUtf16(c.part);
        SCOPED_TRACE(part.toStdString());
        // Code 5 and owner 7 are markers. A database or soil match replaces the code but keeps
        // owner 7, a user form also sets owner 1, and a failed lookup keeps both. That is how an
        // owner can pass from one part to the next when a value is reused. The matched text is
        // replaced even on failure, by an empty string if nothing is left of the part.
        zandrel::TSInt value(5, 7);
        QString matched = QStringLiteral("old");
        EXPECT_EQ(RecogniseNamePart(part, value, matched, lookup), c.component);
        EXPECT_EQ(value.value, c.code == 0 ? 5 : c.code);
        EXPECT_EQ(value.owner, c.owner);
        EXPECT_EQ(matched, QString::fromUtf16(c.matched));
    }
}

TEST(RecogniseNamePart, UserSuffixFirstThenDatabaseThenUserNameThenSoilRules)
{
    // 砂岩 is a user rock form and a database name; シルト a database name and a soil word. 赤泥 is a user rock
    // form that the suffix step passes by: 泥, listed first, ends it, and the rest 赤 is no soil word for 泥's code.
    const NameTestDatabase database(R"({"rock_forms": [{"type": "rock", "childs": [
            {"text": "砂岩", "code": 111200002, "names": ["砂岩"]},
            {"text": "シルト", "code": 532110099, "names": ["シルト"]}]}]})",
        R"({"rocks": [{"type": "rock", "text": "砂岩", "code": 111200099},
                      {"type": "rock", "text": "泥", "code": 999000001},
                      {"type": "mrock", "text": "赤泥", "code": 300000099}]})");
    const RockFormLookup lookup(database.forms());
    // 砂岩 takes the user's 111200099 over the database's 111200002, and シルト the database's
    // 532110099 over the soil rules' 532110000. 粘土 stands in neither list and falls through to the
    // soil rules. Owner 99 is the one a new value starts with.
    const std::tuple<const char16_t *, int, int, int> cases[] = {
        {u"砂岩", 1, 111200099, 1},
        {u"シルト", 1, 532110099, 99},
        {u"赤泥", 3, 300000099, 1},
        {u"粘土", 1, 532120000, 99},
    };
    for (const auto &[part, component, code, owner] : cases) {
        SCOPED_TRACE(QString::fromUtf16(part).toStdString());
        zandrel::TSInt value;
        QString matched;
        EXPECT_EQ(RecogniseNamePart(QString::fromUtf16(part), value, matched, lookup), component);
        EXPECT_EQ(value.value, code);
        EXPECT_EQ(value.owner, owner);
    }
}

} // namespace

namespace {

// A user rock form may carry any code; soil words in front of one whose class has no soil rules leave it alone
// (玉石 would otherwise lower a code at the bottom of the range below it).
TEST(RecogniseNamePart, SoilWordsBeforeAUserFormWithoutSoilRulesChangeNoCode)
{
    // Both codes lie at the ends of the int range. 玉石混じり takes 10000000 off a soil code (礫
    // 531111000, 玉石混じり礫 521111000), which would overflow on the first of them.
    const NameTestDatabase database(grundora::test::kNameTestForms,
        R"({"rocks": [{"type": "rock", "text": "玉", "code": -2147483647},
                      {"type": "rock", "text": "巨礫", "code": 2147483647}]})");
    const RockFormLookup lookup(database.forms());
    for (const char16_t *part : {u"玉石混じり玉", u"玉石混じり巨礫", u"砂質玉石混じり巨礫"}) {
        SCOPED_TRACE(QString::fromUtf16(part).toStdString());
        zandrel::TSInt value;
        QString matched;
        const int component = RecogniseNamePart(QString::fromUtf16(part), value, matched, lookup);
        // Either outcome is accepted as long as no code was altered. 玉石混じり玉 can pass just through
        // this branch, since it does not contain the 巨礫 the other one asks for.
        if (component == -1) {
            EXPECT_TRUE(value.IsEmpty());
        } else {
            EXPECT_EQ(value.value, 2147483647) << "found only as an ending";
            EXPECT_EQ(matched, u"巨礫");
        }
    }
}

} // namespace
