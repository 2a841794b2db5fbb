/*
 * Checks how a layer's code is matched to an entry of a hatch set when the set may lack that exact
 * code. setWith fills one component's list, the fixture loads a small rock form database, and Init
 * binds a THachCorrection to the set and a priority of components. FindEntry then looks up one
 * code in one component, and FindForRockClass tries the layer's components in priority order. The
 * results are pointers into the bound set, so the set has to outlive the correction and its
 * copies.
 */
#include "rockformtestfiles.h"

#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"

#include "boringdata/rockclass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Entry
{
    qint32 code;
    const char *name;
};

THachSet setWith(qint32 component, std::initializer_list<Entry> entries)
{
    THachSet set;
    for (const Entry &e : entries) {
        THachEntry entry;
        entry.codeType = component;
        entry.code = e.code;
        entry.name = QString::fromUtf8(e.name);
        // The component number picks the list: 1 is rock and 3 is mrock, as the priority test
        // shows.
        set.GetList(component)->Append(entry);
    }
    return set;
}

class HachCorrectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = folder.filePath(QStringLiteral("RockFormData2.dat"));
        // The order of the names matters: 粘土 stands first here, so it wins in FindEntrySteps
        // although that set lists シルト first. 531111123 is the code that 531150123 is remapped to,
        // which lets 礫 be found through it.
        ASSERT_TRUE(grundora::test::writeRockFormDatabase(path, R"({"rock_forms": [
            {"type": "rock", "childs": [
                {"code": 111200002, "names": ["粘土", "シルト"]},
                {"code": 531111123, "names": ["礫"]}]},
            {"type": "form", "childs": [{"code": 40, "names": ["崖錐"]}]}]})"));
        ASSERT_TRUE(database.LoadRockFormData(path));
    }

    // Each test gets a fresh fixture, and with it a folder and a database of its own; the folder
    // is removed with the fixture.
    QTemporaryDir folder;
    zandrel::TRockFormDatas database;
};

TEST_F(HachCorrectionTest, FindEntrySteps)
{
    // Some rows hold a second entry that a wrong order of steps would find. 531150123 is first
    // remapped to 531111123, so "folded" at 531111000 wins over "own" at 531150000. A 52 code gets
    // ten million added, 522000000 becoming 532000000, but 521110500 keeps to the 52 entry that
    // covers it.
    const struct
    {
        const char *label;
        qint32 component;
        // Unsigned here but signed in the entries: 3000000000 and -1294967296 are the same 32
        // bits, so they match.
        quint32 code;
        std::initializer_list<Entry> entries;
        const char *found; // the entry's name; null: none
        // This tells more about the range of the code than about the match: 531200000 is found
        // under its very own code and still counts as approximate.
        bool approximate;
    } cases[] = {
        {"hundreds_cut", 1, 531111234, {{531111200, "a"}}, "a", true},
        {"exact_code_missed_by_the_cut_found_by_the_tree", 1, 531111234, {{531111234, "a"}}, "a", true},
        {"exact_outside_the_cut_range", 1, 532000000, {{532000000, "a"}}, "a", false},
        {"exact_inside_the_approximate_range", 1, 531200000, {{531200000, "a"}}, "a", true},
        {"remapped_to_531111xxx", 1, 531150123, {{531111000, "folded"}, {531150000, "own"}}, "folded", true},
        {"remapped_by_1000_less", 1, 531112500, {{531111500, "a"}}, "a", true},
        {"remapped_to_531211000", 1, 531250000, {{531211000, "folded"}, {531200000, "coarser"}}, "folded", false},
        {"named_52_code", 1, 521111200, {{531111200, "a"}}, "a", true},
        {"52_code_ten_million_higher", 1, 522000000, {{532000000, "a"}}, "a", true},
        {"52_code_with_its_own_entry", 1, 521110500, {{521110000, "own"}}, "own", true},
        {"rock_form_names_in_their_order", 1, 111200002, {{7, "シルト"}, {8, "粘土"}}, "粘土", false},
        {"rock_form_names_of_the_remapped_code", 1, 531150123, {{531150000, "own"}, {9, "礫"}}, "礫", true},
        {"intermediate_node_gives_none", 1, 531000000, {{530000000, "a"}, {531100000, "b"}}, nullptr, false},
        {"form_codes_as_they_are", 2, 531111234, {{531111200, "a"}}, "a", false},
        {"form_has_no_52_rule", 2, 521111200, {{531111200, "a"}}, nullptr, false},
        {"form_rock_form_names", 2, 40, {{1, "崖錐"}}, "崖錐", false},
        {"unset_code_finds_nothing", 1, 0x80000008u, {{531111200, "a"}}, nullptr, false},
        // A null code in a hatch set reads as unset: such an entry must not hatch every layer without an "mrock".
        {"unset_code_borne_by_an_entry_is_no_match", 3, 0x80000008u, {{qint32(0x80000008), "empty"}}, nullptr, false},
        {"ten_digit_code_found_exactly", 1, 1000000000, {{1000000000, "big"}}, "big", false},
        {"code_outside_the_tree_found_exactly", 4, 3000000000u, {{-1294967296, "big"}}, "big", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const THachSet set = setWith(c.component, c.entries);
        THachCorrection correction(&database);
        correction.Init(set, {});
        // Starting from the opposite value shows that FindEntry really sets the flag when it finds
        // an entry.
        bool approximate = !c.approximate;
        const THachEntry *entry = correction.FindEntry(c.component, c.code, approximate);
        EXPECT_EQ(entry ? entry->name : QStringLiteral("<none>"), QString::fromUtf8(c.found ? c.found : "<none>"));
        if (entry) {
            EXPECT_EQ(approximate, c.approximate);
        }
    }
}

TEST_F(HachCorrectionTest, LookupsThatFindNothingLeaveTheFlagAlone)
{
    const THachSet set = setWith(1, {{531111200, "a"}});
    THachCorrection correction(&database);
    bool approximate = true;
    EXPECT_EQ(correction.FindEntry(1, 531111200, approximate), nullptr) << "before Init";
    correction.Init(set, {});
    // Code 0 and the components 0 and 5 are turned down before the search, so the flag keeps the
    // true it started with.
    for (const auto &[component, code] : std::initializer_list<std::pair<qint32, quint32>>{{1, 0}, {0, 531111200}, {5, 1}}) {
        EXPECT_EQ(correction.FindEntry(component, code, approximate), nullptr);
        EXPECT_TRUE(approximate);
    }
    EXPECT_EQ(correction.FindEntry(1, 999, approximate), nullptr);
    EXPECT_FALSE(approximate) << "a lookup that gets as far as the search clears it";
}

TEST_F(HachCorrectionTest, ComponentsAreTriedInThePriorityOrder)
{
    THachSet set = setWith(1, {{111200002, "rock"}});
    // Only the mrock list is taken from the second set, which leaves one set with entries for two
    // components.
    set.mrock = setWith(3, {{312030000, "mrock"}}).mrock;
    TRockClass layer;
    layer.rock = zandrel::TSInt(111200002, 0);
    layer.mrock = zandrel::TSInt(312030000, 0);

    THachCorrection correction(&database);
    correction.Init(set, {3, 1});
    qint32 component = 0;
    bool approximate = true;
    const THachEntry *entry = correction.FindForRockClass(layer, component, approximate);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, QStringLiteral("mrock"));
    EXPECT_EQ(component, 3);
    EXPECT_FALSE(approximate);

    // 312999999 shares the digits 312 with the entry 312030000 but does not lie below it, so mrock
    // gives nothing and the next component, rock, answers.
    layer.mrock = zandrel::TSInt(312999999, 0);
    entry = correction.FindForRockClass(layer, component, approximate);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, QStringLiteral("rock"));
    EXPECT_EQ(component, 1);

    // Either no component is named, or just 0 and 5, which FindEntry turns down, and 2 and 4,
    // whose lists are empty here. The caller's component number then stays as it was.
    for (const std::vector<qint32> &priority : {std::vector<qint32>{}, std::vector<qint32>{0, 5, 2, 4}}) {
        correction.Init(set, priority);
        component = 9;
        EXPECT_EQ(correction.FindForRockClass(layer, component, approximate), nullptr);
        EXPECT_EQ(component, 9);
    }
}

TEST_F(HachCorrectionTest, InitRebindsTheSetAndRebuildsTheTrees)
{
    const THachSet first = setWith(1, {{530000000, "first"}});
    const THachSet second = setWith(1, {{531000000, "second"}});
    THachCorrection correction(&database);
    EXPECT_EQ(correction.GetHachSet(), nullptr);
    correction.Init(first, {1});
    EXPECT_EQ(correction.GetHachSet(), &first);
    bool approximate = false;
    EXPECT_EQ(correction.FindEntry(1, 531500000, approximate)->name, QStringLiteral("first"));
    correction.Init(second, {1});
    EXPECT_EQ(correction.GetHachSet(), &second);
    EXPECT_EQ(correction.FindEntry(1, 531500000, approximate)->name, QStringLiteral("second"));
    // The first set's 530000000 would cover this code, so finding nothing shows that no node of
    // the old tree is left.
    EXPECT_EQ(correction.FindEntry(1, 530500000, approximate), nullptr);

    // A copy refers to the same set and finds the very same entry objects; the set is not
    // duplicated.
    const THachCorrection copy = correction;
    EXPECT_EQ(copy.FindEntry(1, 531500000, approximate), &second.rock.entries[0]);
    EXPECT_EQ(copy.GetHachSet(), &second);
}

} // namespace
