#include "app/sheets/permeabilityrows.h"
#include "app/sheets/sheetkeyindex.h"
#include "app/sheets/sptrows.h"
#include "app/sheets/waterlevelrows.h"

#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

#include <random>

// The index the record sheets' stores find a row's record with: the same choice as trying every record in order,
// and keys that meet exactly the records each sheet's key match accepts.
namespace {

using sheetcontract::KeyFields;
using sheetcontract::SheetKeyIndex;

// True when a row with rowKeys meets a record with recordKeys.
bool keysMeet(const KeyFields &recordKeys, const KeyFields &rowKeys)
{
    SheetKeyIndex index({recordKeys});
    return index.match(rowKeys, {false}, [](std::size_t) { return true; }) == 0;
}

// The store's choice made by trying every record: the first match no earlier row took, else the first match.
std::size_t firstMatchTryingAll(std::size_t count, const std::vector<bool> &taken,
                                const std::function<bool(std::size_t)> &matches)
{
    std::size_t match = count;
    for (std::size_t i = 0; i < count; ++i) {
        if ((match == count || !taken[i]) && matches(i)) {
            match = i;
            if (!taken[i])
                break;
        }
    }
    return match;
}

// Records and rows of two key fields from a small alphabet, so that keys repeat, rows meet taken records and some
// rows meet none; a row's field meets by value or by text. The index takes the record every row takes when all
// are tried, also where the match accepts fewer records than the keys meet.
TEST(SheetKeyIndex, ChoosesAsTryingEveryRecordInOrder)
{
    std::mt19937 random(7);
    const auto pick = [&random](int n) { return QString::number(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<QString, QString>> records(std::size_t(round % 12));
        std::vector<KeyFields> recordKeys;
        for (auto &[a, b] : records) {
            a = pick(3);
            b = pick(3);
            recordKeys.push_back({{sheetcontract::ValueKey(a), sheetcontract::TextKey(a + u'.')},
                                  {sheetcontract::ValueKey(b), sheetcontract::TextKey(b)}});
        }
        const bool narrowed = round % 2 == 1;
        SheetKeyIndex index(recordKeys);
        std::vector<bool> taken(records.size(), false);
        for (int row = 0; row < 20; ++row) {
            const QString a = pick(4);
            const QString b = pick(3);
            const KeyFields rowKeys = {{sheetcontract::ValueKey(a), sheetcontract::TextKey(pick(4) + u'.')},
                                       {sheetcontract::ValueKey(b), sheetcontract::TextKey(pick(3))}};
            // The match the keys stand for, or in every other round one that refuses some records they meet.
            const auto matches = [&](std::size_t i) {
                const bool meets = keysMeet(recordKeys[i], rowKeys);
                return narrowed ? meets && i % 3 != 1 : meets;
            };
            const std::size_t expected = firstMatchTryingAll(records.size(), taken, matches);
            ASSERT_EQ(index.match(rowKeys, taken, matches), expected) << row;
            if (expected != records.size())
                taken[expected] = true;
        }
    }
}

TEST(SheetKeyIndex, RecordsWithoutKeysAreTriedForEveryRow)
{
    SheetKeyIndex index(std::vector<KeyFields>(3));
    const std::vector<bool> taken = {true, false, false};
    EXPECT_EQ(index.match({}, taken, [](std::size_t i) { return i != 1; }), 2u);
    EXPECT_EQ(index.match({}, taken, [](std::size_t i) { return i == 0; }), 0u);
    EXPECT_EQ(index.match({}, taken, [](std::size_t) { return false; }), 3u);
}

// Every record against every row of a table (each record's loaded rows and rows edited otherwise): the keys meet
// exactly where the sheet's match says the row stands for the record.
template <typename Record, typename Row, typename Matches, typename RecordKeys, typename RowKeys>
void expectKeysAgreeWithMatch(const std::vector<Record> &records, const std::vector<Row> &rows, Matches matches,
                              RecordKeys recordKeys, RowKeys rowKeys)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j)
            EXPECT_EQ(keysMeet(recordKeys(records[i]), rowKeys(rows[j])), matches(records[i], rows[j]))
                << "record " << i << ", row " << j;
    }
}

TPoreWaterLevel keyedWaterLevel(const QString &date, double level)
{
    TPoreWaterLevel record;
    record.date = date;
    if (level >= 0)
        record.waterLevel.SetDouble(level);
    return record;
}

TEST(SheetKeyIndex, WaterLevelKeysMeetWhereTheRowMatches)
{
    const std::vector<TPoreWaterLevel> records = {
        keyedWaterLevel("2018-01-13", 1.2), keyedWaterLevel("2018-01-13", 1.3), keyedWaterLevel("2002-3-9", 0.5),
        keyedWaterLevel("", 2.0),           keyedWaterLevel("not a date", 2.0), keyedWaterLevel("2019-05-01", -1),
    };
    std::vector<TWaterLevelRow> rows;
    for (const TPoreWaterLevel &record : records) {
        rows.push_back(WaterLevelLoadRow(record, false));
        rows.push_back(WaterLevelLoadRow(record, true));
    }
    const char *const edited[][2] = {{"2018/1/13", "1.2"}, {"2018-01-13", " 1.20 "}, {"2002-03-09", "0.50"},
                                     {"", "2"},            {"2019-05-01", ""},       {"x", "1e0"}};
    for (const auto &[date, level] : edited)
        rows.push_back({QString::fromUtf8(date), QString::fromUtf8(level), QString(), true});
    expectKeysAgreeWithMatch(records, rows, WaterLevelRowMatches, WaterLevelRecordKeys, WaterLevelRowKeys);
}

zandrel::TPermeability keyedPermeability(double top, double bottom)
{
    zandrel::TPermeability test;
    if (top >= 0)
        test.topDepth.SetDouble(top);
    if (bottom >= 0)
        test.depth.SetDouble(bottom);
    return test;
}

TEST(SheetKeyIndex, PermeabilityKeysMeetWhereTheRowMatches)
{
    const std::vector<zandrel::TPermeability> records = {keyedPermeability(1.0, 2.0), keyedPermeability(1.0, 2.5),
                                                         keyedPermeability(-1, 2.0), keyedPermeability(-1, -1),
                                                         keyedPermeability(1.23456, 3.0)};
    std::vector<TPermeabilityRow> rows;
    for (const zandrel::TPermeability &test : records)
        rows.push_back(PermeabilityLoadRow(test, false));
    const char *const edited[][2] = {{"1", "2"}, {"1.0", "2.50"}, {"", "2.00"}, {"x", ""}, {"1.23", "3"},
                                     {"1e0", "2e0"}};
    for (const auto &[top, bottom] : edited)
        rows.push_back({QString::fromUtf8(top), QString::fromUtf8(bottom), QString(), QString()});
    expectKeysAgreeWithMatch(records, rows, PermeabilityRowMatches, PermeabilityTestKeys, PermeabilityRowKeys);
}

zandrel::TSPT keyIndexSpt(double top, std::int32_t blows, std::int32_t penetration)
{
    zandrel::TSPT test;
    if (top >= 0)
        test.topDepth.SetDouble(top);
    if (!zandrel::IsNoValue(blows))
        test.totalBlows = zandrel::TSInt(blows, 0);
    if (!zandrel::IsNoValue(penetration))
        test.totalPenetration = zandrel::TSInt(penetration, 0);
    return test;
}

TEST(SheetKeyIndex, SptKeysMeetWhereTheRowMatches)
{
    // Penetrations the N value cannot show exactly among them, as exchange files give them.
    const std::vector<zandrel::TSPT> records = {
        keyIndexSpt(2.0, 50, 100), keyIndexSpt(2.0, 50, 300), keyIndexSpt(2.0, 50, 305), keyIndexSpt(2.0, 50, zandrel::NoValueInt),
        keyIndexSpt(-1, zandrel::NoValueInt, zandrel::NoValueInt), keyIndexSpt(4.555, 30, 295), keyIndexSpt(3.0, 50, 100)};
    std::vector<TSptRow> rows;
    for (const zandrel::TSPT &test : records)
        rows.push_back(SptLoadRow(test));
    const char *const edited[][2] = {{"2", "50 / 10"}, {"2.00", "50"}, {"2.0", ""}, {"", ""},
                                     {"4.56", "30"},   {"3", "50/10"}, {"x", "y"}};
    for (const auto &[top, nValue] : edited)
        rows.push_back({QString::fromUtf8(top), QString::fromUtf8(nValue), QString()});
    expectKeysAgreeWithMatch(records, rows, SptRowMatches, SptTestKeys, SptRowKeys);
}

} // namespace
