/*
 * Checks the conversion between a layer's name codes (two codes, two names, two symbols) and its
 * rock class sets, name and symbol, in both directions. The Read methods rebuild the sets, name
 * and symbol from nameCodes, and the Write methods rebuild nameCodes from them; each direction has
 * a soil and a geology variant, driven here from tables. Data that cannot be converted gives
 * false, while an entry missing from a set gives a message and a thrown bool. The remaining tests
 * cover what a failed call leaves untouched and a full write and read back.
 */
#include "boringdata/rocksoil.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zandrel::TRockSoil;
using zandrel::TSInt;

// The integer an unset code holds. In the tables it marks an absent code or entry component,
// because 0 is a real code (see soil_form_zero_wins).
constexpr int kEmptySoilCode = int(0x80000008);

enum class Form { Soil, Geology };

// Only these two components are compared; mrock and mform of an entry are not checked by the
// tables.
struct Entry
{
    int rock;
    int form;
};

// One row of the read table: the fields up to symbol2 are the input, and those from converted on
// are the state expected after the read.
struct RockSoilReadCase
{
    const char *name;
    Form form;
    int code1;
    int code2;
    QString name1;
    QString name2;
    QString symbol1;
    QString symbol2;
    bool converted;
    int kind;
    std::vector<Entry> entries;
    QString layerName;
    QString layerSymbol;
    // Expected owners after the read: a code given with owner 0 keeps 0 when it converts and
    // becomes 1 when it fails, and a second code that was never given stays at 99.
    int owner1;
    int owner2;
};

TEST(RockSoilCodes, ReadBuildsTheFirstSetNameAndSymbol)
{
    // Two codes do not always mean two entries. Soil codes 112 and 1 fill one entry, the second
    // supplying its form 599200002, whereas 112 and 110 each supply a rock and give kind 2 with
    // two entries. For kind 2 the names are joined with ・ and may gain 互層: 砂岩 and 泥岩 become
    // 砂岩・泥岩互層, but 砂 and 礫 stay 砂・礫, and names that already carry the word do not get it again.
    // Symbols are joined with ・ even when both are empty, while a kind 1 geology row keeps only
    // the first symbol.
    const RockSoilReadCase cases[] = {
        {"soil_single", Form::Soil, 112, kEmptySoilCode, "砂", "", "", "", true, 1, {{531111011, kEmptySoilCode}}, "砂", "", 0, 99},
        {"soil_second_code_completes_entry", Form::Soil, 112, 1, "砂", "粘土", "", "", true, 1,
         {{531111011, 599200002}}, "砂", "", 0, 0},
        {"soil_alternation", Form::Soil, 112, 110, "砂岩", "泥岩", "", "", true, 2,
         {{531111011, kEmptySoilCode}, {531111009, kEmptySoilCode}}, "砂岩・泥岩互層", "・", 0, 0},
        {"geology_second_code_joins_name", Form::Geology, 11010, 12010, "角礫", "礫質", "Ag", "g", true, 1,
         {{531111000, 210000000}}, "角礫・礫質", "Ag", 0, 0},
        {"geology_second_code_without_a_name", Form::Geology, 20060, 20020, "粘板岩優勢砂岩粘板岩互層", "", "Sl", "Ss",
         true, 1, {{111200002, kEmptySoilCode}}, "粘板岩優勢砂岩粘板岩互層", "Sl", 0, 0},
        {"geology_alternation", Form::Geology, 11010, 11020, "砂岩", "泥岩", "Ss", "Ms", true, 2,
         {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩・泥岩互層", "Ss・Ms", 0, 0},
        {"geology_alternation_without_a_second_name", Form::Geology, 11010, 11020, "砂岩泥岩互層", "", "Ss", "Ms", true,
         2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩泥岩互層", "Ss・Ms", 0, 0},
        {"geology_alternation_of_a_short_name_without_a_second_name", Form::Geology, 11010, 11020, "砂岩", "", "", "",
         true, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩", "・", 0, 0},
        {"soil_alternation_without_names", Form::Soil, 112, 110, "", "", "", "", true, 2,
         {{531111011, kEmptySoilCode}, {531111009, kEmptySoilCode}}, "", "・", 0, 0},
        {"names_already_alternating", Form::Geology, 11010, 11020, "砂岩互層", "泥岩互層", "", "", true, 2,
         {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩互層・泥岩互層", "・", 0, 0},
        {"short_names_no_alternation_word", Form::Geology, 11010, 11020, "砂", "礫", "S", "G", true, 2,
         {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂・礫", "S・G", 0, 0},
        {"group_code", Form::Geology, 1101, kEmptySoilCode, "礫", "", "G", "", true, 1, {{521111000, kEmptySoilCode}}, "礫", "G",
         0, 99},
        {"first_code_fails", Form::Geology, 20170, kEmptySoilCode, "混在岩", "", "Mx", "", false, 1, {{kEmptySoilCode, kEmptySoilCode}},
         "混在岩", "Mx", 1, 99},
        {"second_code_fails", Form::Soil, 112, 95, "砂", "不明", "", "", false, 1, {{kEmptySoilCode, kEmptySoilCode}}, "砂・不明互層",
         "・", 0, 1},
        {"empty_first_code", Form::Soil, kEmptySoilCode, kEmptySoilCode, "", "", "", "", false, 1, {{kEmptySoilCode, kEmptySoilCode}}, "", "", 1,
         99},
    };
    for (const RockSoilReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        TRockSoil layer;
        // The read has to replace this text even when the new name is empty, as in
        // empty_first_code.
        layer.name = QStringLiteral("old name");
        layer.nameCodes.code1 = TSInt(c.code1, 0);
        // Assigning the empty value here would also set owner 0, so the code is left at its
        // default to keep owner 99.
        if (c.code2 != kEmptySoilCode)
            layer.nameCodes.code2 = TSInt(c.code2, 0);
        layer.nameCodes.name1 = c.name1;
        layer.nameCodes.name2 = c.name2;
        layer.nameCodes.symbol1 = c.symbol1;
        layer.nameCodes.symbol2 = c.symbol2;

        const bool converted = c.form == Form::Soil ? layer.ReadSoilClassCodes() : layer.ReadGeologyClassCodes();
        EXPECT_EQ(converted, c.converted);
        // Name and symbol are rebuilt on failure too: first_code_fails returns false but still
        // expects 混在岩 and Mx.
        EXPECT_EQ(layer.name, c.layerName);
        EXPECT_EQ(layer.symbol, c.layerSymbol);
        EXPECT_EQ(layer.nameCodes.code1.owner, c.owner1);
        EXPECT_EQ(layer.nameCodes.code2.owner, c.owner2);
        // The layer started without sets, so a failed read must also leave one set, of kind 1 with
        // a single empty entry.
        ASSERT_EQ(layer.rockClassSets.size(), 1u);
        const TRockClassSet &set = layer.rockClassSets.front();
        EXPECT_EQ(set.kind, c.kind);
        // The loop indexes the expected entries by the set's count, so a mismatch has to end the
        // test here.
        ASSERT_EQ(size_t(set.Count()), c.entries.size());
        for (int i = 0; i < set.Count(); ++i) {
            EXPECT_EQ(set.At(i).rock.value, c.entries[size_t(i)].rock) << "entry " << i;
            EXPECT_EQ(set.At(i).form.value, c.entries[size_t(i)].form) << "entry " << i;
        }
    }
}

TEST(RockSoilCodes, FailedReadKeepsTheSetsButRepairsAnEmptyFirstSet)
{
    TRockSoil layer;
    TRockClassSet &kept = layer.AddRockClassSet();
    kept.kind = 3;
    kept.At(0).rock = TSInt(540130000, 0);
    layer.AddRockClassSet();
    // Code 95 has no conversion in either form, so both reads in this test fail and the existing
    // sets must stay.
    layer.nameCodes.code1 = TSInt(95, 0);
    EXPECT_FALSE(layer.ReadSoilClassCodes());
    ASSERT_EQ(layer.rockClassSets.size(), 2u);
    EXPECT_EQ(layer.rockClassSets[0].kind, 3);
    EXPECT_EQ(layer.rockClassSets[0].At(0).rock.value, 540130000);

    // A set without entries would make At(0) throw. The failed read resets the whole first set, so
    // kind goes from 3 back to 1, and the second set stays in place.
    layer.rockClassSets[0].classes.clear();
    EXPECT_FALSE(layer.ReadGeologyClassCodes());
    ASSERT_EQ(layer.rockClassSets.size(), 2u);
    EXPECT_EQ(layer.rockClassSets[0].kind, 1);
    EXPECT_EQ(layer.rockClassSets[0].Count(), 1);
    EXPECT_TRUE(layer.rockClassSets[0].At(0).rock.IsEmpty());
}

TEST(RockSoilCodes, SuccessfulReadReplacesEverySet)
{
    TRockSoil layer;
    // Two sets are there beforehand, so a final size of 1 shows that the list was replaced and not
    // just its first set overwritten.
    layer.AddRockClassSet();
    layer.AddRockClassSet();
    layer.nameCodes.code1 = TSInt(10, 0);
    EXPECT_TRUE(layer.ReadSoilClassCodes());
    ASSERT_EQ(layer.rockClassSets.size(), 1u);
    EXPECT_EQ(layer.rockClassSets[0].At(0).rock.value, 540130000);
}

// One row of the write table: the fields up to layerSymbol are the input. For a row with written
// false the expected codes and texts are placeholders that the loop does not compare.
struct WriteCase
{
    const char *name;
    Form form;
    // Passed to the geology write only. It can change the code chosen for the same rock: 531111000
    // gives 11010 with style 0 but 1100 with style 82.
    int logStyle;
    int kind;
    std::vector<Entry> entries;
    QString layerName;
    QString layerSymbol;
    bool written;
    // The expected entries when written (owner 0 for each code set, 99 for the others).
    int code1;
    int code2;
    QString name1;
    QString name2;
    QString symbol1;
    QString symbol2;
};

TEST(RockSoilCodes, WriteRebuildsTheNameCodes)
{
    // Kind 2 writes one code for each of two entries and splits the layer name at ・, dropping 互層:
    // 531111000 and 532100000 with 砂岩・泥岩互層 give soil codes 1 and 6, named 砂岩 and 泥岩. A third name
    // part is dropped. A name without ・ is refused, and so is a symbol without it unless the
    // symbol is empty. Kind 3 gives 98 for soil or 20170 for geology and needs no entries; geology
    // then writes Mx in place of the layer's symbol. For kind 1 the form can decide: 599200003
    // gives soil code 0 although the rock alone would give 1.
    const WriteCase cases[] = {
        {"soil_single", Form::Soil, 0, 1, {{540130000, kEmptySoilCode}}, "シルト", "", true, 10, kEmptySoilCode, "シルト", "", "", ""},
        {"soil_form_zero_wins", Form::Soil, 0, 1, {{531111000, 599200003}}, "表土", "Ts", true, 0, kEmptySoilCode, "表土", "",
         "Ts", ""},
        {"soil_outside_range", Form::Soil, 0, 1, {{kEmptySoilCode, kEmptySoilCode}}, "不明", "", true, 99, kEmptySoilCode, "不明", "", "", ""},
        {"soil_mixed", Form::Soil, 0, 3, {{kEmptySoilCode, kEmptySoilCode}}, "混在岩", "X", true, 98, kEmptySoilCode, "混在岩", "", "X", ""},
        {"geology_mixed", Form::Geology, 0, 3, {}, "混在岩", "X", true, 20170, kEmptySoilCode, "混在岩", "", "Mx", ""},
        {"geology_single", Form::Geology, 0, 1, {{531111000, kEmptySoilCode}}, "角礫", "Ag", true, 11010, kEmptySoilCode, "角礫", "",
         "Ag", ""},
        {"geology_single_group_style", Form::Geology, 82, 1, {{531111000, kEmptySoilCode}}, "角礫", "Ag", true, 1100,
         kEmptySoilCode, "角礫", "", "Ag", ""},
        {"geology_style_without_group_bit", Form::Geology, 41, 1, {{532100000, kEmptySoilCode}}, "礫", "", true, 11020,
         kEmptySoilCode, "礫", "", "", ""},
        {"geology_alternation", Form::Geology, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩・泥岩互層",
         "Ss・Ms", true, 11010, 11020, "砂岩", "泥岩", "Ss", "Ms"},
        {"soil_alternation", Form::Soil, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩・泥岩互層", "", true,
         1, 6, "砂岩", "泥岩", "", ""},
        {"alternation_of_three_names", Form::Geology, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}},
         "砂岩・泥岩・礫岩", "", true, 11010, 11020, "砂岩", "泥岩", "", ""},
        {"alternation_one_name_geology", Form::Geology, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}},
         "砂岩泥岩互層", "", false, 0, 0, "", "", "", ""},
        {"alternation_one_name_soil", Form::Soil, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "砂岩泥岩互層",
         "", false, 0, 0, "", "", "", ""},
        {"alternation_empty_name", Form::Soil, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}}, "", "", false, 0,
         0, "", "", "", ""},
        {"alternation_one_symbol", Form::Geology, 0, 2, {{531111000, kEmptySoilCode}, {532100000, kEmptySoilCode}},
         "砂岩・泥岩互層", "SsMs", false, 0, 0, "", "", "", ""},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        TRockSoil layer;
        layer.name = c.layerName;
        layer.symbol = c.layerSymbol;
        TRockClassSet &set = layer.AddRockClassSet();
        set.kind = c.kind;
        // A new set already holds one empty entry, which would otherwise come before the entries
        // of the row.
        set.classes.clear();
        for (const Entry &entry : c.entries) {
            TRockClass &added = set.AddDefault();
            added.rock.value = entry.rock;
            added.form.value = entry.form;
        }
        // Marks to tell the two outcomes apart: a successful write must replace them, and a
        // refused one must leave the name, the value 4 and the owner 1 as they are.
        layer.nameCodes.name1 = QStringLiteral("before");
        layer.nameCodes.code1 = TSInt(4, 1);

        const bool written = c.form == Form::Soil ? layer.WriteSoilClassCodes() : layer.WriteGeologyClassCodes(c.logStyle);
        EXPECT_EQ(written, c.written);
        const TRockSoilNameCodes &codes = layer.nameCodes;
        if (!c.written) {
            EXPECT_EQ(codes.name1, QStringLiteral("before"));
            EXPECT_EQ(codes.code1.value, 4);
            EXPECT_EQ(codes.code1.owner, 1);
            continue;
        }
        EXPECT_EQ(codes.code1.value, c.code1);
        EXPECT_EQ(codes.code1.owner, 0);
        EXPECT_EQ(codes.code2.value, c.code2);
        // An absent second code must carry the default owner 99 along with the empty value, not
        // the 0 of a written code.
        EXPECT_EQ(codes.code2.owner, c.code2 == kEmptySoilCode ? 99 : 0);
        EXPECT_EQ(codes.name1, c.name1);
        EXPECT_EQ(codes.name2, c.name2);
        EXPECT_EQ(codes.symbol1, c.symbol1);
        EXPECT_EQ(codes.symbol2, c.symbol2);
    }
}

TEST(RockSoilCodes, WriteWithoutTheNeededEntryShowsTheMessageAndThrows)
{
    struct Case
    {
        const char *name;
        int kind;
        int entries;
    };
    // Each row is one entry short: kind 2 needs entries 0 and 1, and kind 1 needs entry 0.
    const Case cases[] = {{"alternation_with_one_entry", 2, 1}, {"single_without_entries", 1, 0}};
    for (const Case &c : cases) {
        for (Form form : {Form::Soil, Form::Geology}) {
            SCOPED_TRACE(c.name);
            TRockSoil layer;
            // The name splits into two parts, so the alternation row cannot end in the false
            // returned for a name without ・.
            layer.name = QStringLiteral("砂岩・泥岩互層");
            TRockClassSet &set = layer.AddRockClassSet();
            set.kind = c.kind;
            set.classes.resize(size_t(c.entries));
            layer.nameCodes.name1 = QStringLiteral("before");
            platform::MessageRecorder recorder;
            EXPECT_THROW(form == Form::Soil ? layer.WriteSoilClassCodes() : layer.WriteGeologyClassCodes(0), bool);
            EXPECT_EQ(recorder.messages(), QStringList{QStringLiteral("error rockclass access")});
            // The throw must come before nameCodes is changed, so the old name is still there.
            EXPECT_EQ(layer.nameCodes.name1, QStringLiteral("before"));
        }
    }
}

TEST(RockSoilCodes, WriteOfALayerWithoutSetsUsesAnEmptyEntryAndAddsNoSet)
{
    TRockSoil layer;
    layer.name = QStringLiteral("盛土");
    // With no set to read, the result equals that of a single empty entry: 99 for soil and 99999
    // for geology. The write must not create a set to get there, which the last check confirms
    // after both calls.
    EXPECT_TRUE(layer.WriteSoilClassCodes());
    EXPECT_EQ(layer.nameCodes.code1.value, 99);
    EXPECT_TRUE(layer.WriteGeologyClassCodes(0));
    EXPECT_EQ(layer.nameCodes.code1.value, 99999);
    EXPECT_EQ(layer.nameCodes.name1, QStringLiteral("盛土"));
    EXPECT_TRUE(layer.rockClassSets.empty());
}

TEST(RockSoilCodes, GeologyCodesSurviveAWriteAndReadBack)
{
    TRockSoil layer;
    layer.name = QStringLiteral("砂岩・泥岩互層");
    layer.symbol = QStringLiteral("Ss・Ms");
    TRockClassSet &set = layer.AddRockClassSet();
    set.kind = 2;
    set.At(0).rock = TSInt(531111000, 0);
    set.AddDefault().rock = TSInt(532100000, 0);
    // A copy and not a reference, so the comparison at the end uses the entries as they were
    // before the write.
    const TRockClassSet written = set;
    ASSERT_TRUE(layer.WriteGeologyClassCodes(0));

    TRockSoil read;
    // Only the name codes pass to the second layer, so its sets, name and symbol have to come from
    // them alone. The rocks travel as 531111000 to 11010 and back, and 532100000 to 11020 and
    // back.
    read.nameCodes = layer.nameCodes;
    ASSERT_TRUE(read.ReadGeologyClassCodes());
    EXPECT_EQ(read.name, layer.name);
    EXPECT_EQ(read.symbol, layer.symbol);
    ASSERT_EQ(read.rockClassSets.size(), 1u);
    EXPECT_EQ(read.rockClassSets[0].kind, 2);
    ASSERT_EQ(read.rockClassSets[0].Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read.rockClassSets[0].At(i).rock.value, written.At(i).rock.value);
}

} // namespace
