/*
 * Checks the table of geological ages and the four conversions between its codes, old codes and
 * classes. Old codes and names repeat in the table, so the order of its rows decides some results,
 * and the first test pins the rows that matter. Input without a match falls back to 0 for a code,
 * 999 for a class and 99999 for an old code, while NoValueInt comes back as it is. The two
 * conversions that start from a code also take a name by reference and may overwrite or clear it.
 */
#include "classification/convgeologicalage.h"
#include "classification/geologicalagetable.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

namespace {

TEST(GeologicalAgeTable, HoldsItsTellingRows)
{
    const auto ages = GeologicalAges();
    ASSERT_EQ(ages.size(), 194u);
    EXPECT_EQ(ages[0].name, u"顕生代");
    EXPECT_EQ(ages[0].code, 100000000);
    EXPECT_EQ(ages[0].oldCode, 99999);
    // The same name stands again at row 42, so a search by name depends on this row coming first.
    EXPECT_EQ(ages[37].name, u"ジェラシアン期");
    EXPECT_EQ(ages[38].name, u"第三紀");
    EXPECT_EQ(ages[38].code, 0);
    EXPECT_EQ(ages[38].oldCode, 12000);
    EXPECT_EQ(ages[42].name, u"ジェラシアン期");
    EXPECT_EQ(ages[42].code, 113011000);
    EXPECT_EQ(ages[81].name, u"セランディアン期");
    EXPECT_EQ(ages[81].code, 112341200);
    EXPECT_EQ(ages[174].name, u"前期カンブリア紀");
    EXPECT_EQ(ages[175].name, u"原生代");
    EXPECT_EQ(ages[193].name, u"原始生代");
    EXPECT_EQ(ages[193].code, 340000000);
    // 99999 stands for no old code and many rows share it, so it does not lead back to a row: the
    // old code 99999 converts to 0 although row 0 holds it with code 100000000.
    for (size_t row = 175; row < ages.size(); ++row)
        EXPECT_EQ(ages[row].oldCode, 99999) << row;
}

TEST(GeologicalAge, ClassToCode)
{
    EXPECT_EQ(ConvGeologicalAgeClassToCode(1), 111010000);
    EXPECT_EQ(ConvGeologicalAgeClassToCode(2), 111020000);
    // 999 is what CodeToClass gives for ages other than classes 1 and 2, so it cannot be turned
    // back into a code.
    for (int other : {999, 3, 0, -1})
        EXPECT_EQ(ConvGeologicalAgeClassToCode(other), 0) << other;
    EXPECT_EQ(ConvGeologicalAgeClassToCode(zandrel::NoValueInt), zandrel::NoValueInt);
}

TEST(GeologicalAge, OldCodeToCodeTakesTheFirstRow)
{
    // This is no exact inverse of CodeToOldCode: 112341200 becomes 12510 there, but 12510 comes
    // back as 114031000.
    const std::pair<int, int> cases[] = {
        {11210, 111021000}, // 後期更新世, not its stage rows
        {11230, 111023000},
        {12110, 113011000},
        {12510, 114031000},
        {36030, 136030000},
        {12000, 0}, // 第三紀 has no nine-digit code
        {99999, 0},
        {12345, 0},
        {0, 0},
        {zandrel::NoValueInt, zandrel::NoValueInt},
    };
    for (const auto &[oldCode, code] : cases)
        EXPECT_EQ(ConvGeologicalAgeOldToCode(oldCode), code) << oldCode;
}

// Where nameOut equals nameIn, the conversion has to leave the caller's name alone.
struct NamedCase
{
    int code;
    const char16_t *nameIn;
    int result;
    const char16_t *nameOut;
};

void expectNamedConversions(int (*convert)(int, QString &), std::initializer_list<NamedCase> cases)
{
    for (const NamedCase &c : cases) {
        QString name = QString::fromUtf16(c.nameIn);
        SCOPED_TRACE(testing::Message() << c.code << " " << name.toStdString());
        EXPECT_EQ(convert(c.code, name), c.result);
        EXPECT_EQ(name, QString::fromUtf16(c.nameOut));
    }
}

TEST(GeologicalAge, CodeToClassNamesOtherKnownAges)
{
    // Class 999 does not tell which age was meant, so the name of a known age replaces the one
    // passed in. A code in no row, such as 123456789, has no name to offer and keeps the caller's.
    expectNamedConversions(ConvGeologicalAgeCodeToClass, {
        {111010000, u"keep", 1, u"keep"},
        {111020000, u"keep", 2, u"keep"},
        {111021100, u"keep", 999, u"ステージ2"},
        {111023000, u"", 999, u"前期更新世"},
        {113011000, u"", 999, u"後期鮮新世"},
        {123456789, u"keep", 999, u"keep"},
        {0, u"keep", 999, u"keep"},
        {zandrel::NoValueInt, u"keep", zandrel::NoValueInt, u"keep"},
    });
}

TEST(GeologicalAge, CodeToOldCode)
{
    // A row without an old code hands over its name instead, as 211000000 does. For a code in no
    // row, the name 先第三紀 leads to 第三紀 with old code 12000 and gives 12040; the name is then
    // cleared, as the old code now carries its meaning.
    expectNamedConversions(ConvGeologicalAgeCodeToOld, {
        {113011000, u"keep", 12110, u"keep"},
        {111023000, u"keep", 11230, u"keep"},
        {112341200, u"keep", 12510, u"keep"},
        {211000000, u"keep", 99999, u"エディアカラ紀"},
        {100000000, u"", 99999, u"顕生代"},
        {0, u"先第三紀", 99999, u"先第三紀"},
        {zandrel::NoValueInt, u"先第三紀", zandrel::NoValueInt, u"先第三紀"},
        // A code in no row: only a name "先" + a known age's name says more.
        {123456789, u"先第三紀", 12040, u""},
        {123456789, u"先新第三紀", 13040, u""},
        {123456789, u"先ジェラシアン期", 11270, u""}, // the first row of that name
        {123456789, u"先顕生代", 99999, u"先顕生代"}, // 顕生代 has no old code
        {123456789, u"先", 99999, u"先"},
        {123456789, u"", 99999, u""},
        {123456789, u"第三紀", 99999, u"第三紀"},
        {123456789, u"先 第三紀", 99999, u"先 第三紀"},
        // A code in the table never uses the name.
        {111021000, u"先第三紀", 11210, u"先第三紀"},
    });
}

} // namespace
