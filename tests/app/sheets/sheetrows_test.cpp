#include "app/sheets/permeabilityrows.h"
#include "app/sheets/sptrows.h"
#include "app/sheets/waterlevelrows.h"

#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

// What one row of the water-level, permeability and SPT sheets makes of a record and back, without the grid.
namespace {

TPoreWaterLevel waterLevel(const QString &date, double level, std::int32_t kind)
{
    TPoreWaterLevel record;
    record.date = date;
    record.waterLevel.SetDouble(level);
    record.levelKindCode = zandrel::TInt(kind);
    record.levelKindRemark = QStringLiteral("from the file");
    return record;
}

TEST(WaterLevelRows, KindCodesShowByTheirRangeAndStoreAsTenTwentyOrNone)
{
    const struct
    {
        std::int32_t code;
        const char *text;
    } shown[] = {{10, "清水位"}, {13, "清水位"}, {19, "清水位"}, {20, "泥水位"}, {25, "泥水位"},
                 {29, "泥水位"}, {9, ""},       {30, ""},       {91, ""},       {-1, ""}};
    for (const auto &c : shown)
        EXPECT_EQ(WaterLevelKindText(zandrel::TInt(c.code)), QString::fromUtf8(c.text)) << c.code;
    EXPECT_EQ(WaterLevelKindText(zandrel::TInt()), QString());
    EXPECT_EQ(WaterLevelKindCode(QStringLiteral("泥水位")).value, 20);
    for (const char *text : {"清水位", "other"})
        EXPECT_EQ(WaterLevelKindCode(QString::fromUtf8(text)).value, 10) << text;
    // An empty cell is no kind, which it shows.
    for (const char *text : {"", " "})
        EXPECT_TRUE(WaterLevelKindCode(QString::fromUtf8(text)).IsEmpty()) << text;
}

TEST(WaterLevelRows, NewRowMakesARecordFromItsCells)
{
    const TPoreWaterLevel record =
        WaterLevelRowRecord({QStringLiteral("2019年5月1日"), QStringLiteral("3.5"), QStringLiteral("泥水位"), false});
    EXPECT_EQ(record.date, "2019-05-01");
    EXPECT_EQ(record.waterLevel.value, 350000);
    EXPECT_EQ(record.levelKindCode.value, 20);
    EXPECT_FALSE(record.draw);
    const TPoreWaterLevel blank = WaterLevelRowRecord({QString(), QStringLiteral("x"), QString(), true});
    EXPECT_EQ(blank.date, QString());
    EXPECT_TRUE(blank.waterLevel.IsEmpty());
    EXPECT_TRUE(blank.levelKindCode.IsEmpty());
}

// A row loaded from a record and left alone stands for that record and changes nothing in it, whatever its
// date text or kind code; in either date form.
TEST(WaterLevelRows, AnUnchangedRowKeepsItsRecordAsItIs)
{
    const TPoreWaterLevel records[] = {
        waterLevel("2018-01-13", 1.2, 13), waterLevel("2002-3-9", 0.5, 91), waterLevel("", 2.0, 29),
        waterLevel("not a date", 2.0, 11), waterLevel("2019-05-01", 1.23456, 99),
    };
    for (const TPoreWaterLevel &record : records) {
        for (const bool loadedWithGengo : {false, true}) {
            SCOPED_TRACE(record.date.toStdString() + (loadedWithGengo ? " gengo" : ""));
            const TWaterLevelRow row = WaterLevelLoadRow(record, loadedWithGengo);
            TPoreWaterLevel kept = record;
            WaterLevelRowUpdate(kept, row);
            EXPECT_EQ(kept.date, record.date);
            EXPECT_EQ(kept.waterLevel.value, record.waterLevel.value);
            EXPECT_EQ(kept.levelKindCode.value, record.levelKindCode.value);
            EXPECT_EQ(kept.levelKindRemark, record.levelKindRemark);
        }
    }
}

TEST(WaterLevelRows, EditedCellsDecideAsTyped)
{
    const TPoreWaterLevel record = waterLevel("2018-01-13", 1.2, 13);
    TWaterLevelRow row = WaterLevelLoadRow(record, false);
    EXPECT_EQ(row.date, "2018年1月13日");
    EXPECT_EQ(row.level, "1.20");
    EXPECT_EQ(row.kind, "清水位");

    // Another date written in another form still names the same day; another level or day is taken.
    TPoreWaterLevel kept = record;
    row.date = QStringLiteral("2018/1/13");
    row.level = QStringLiteral("1.3");
    WaterLevelRowUpdate(kept, row);
    EXPECT_EQ(kept.date, "2018-01-13");
    EXPECT_EQ(kept.waterLevel.value, 130000);
    kept = record;
    row = WaterLevelLoadRow(record, false);
    row.date = QStringLiteral("2018年1月14日");
    WaterLevelRowUpdate(kept, row);
    EXPECT_EQ(kept.date, "2018-01-14");
    EXPECT_EQ(kept.waterLevel.value, record.waterLevel.value);

    // 清水位 -> 泥水位 -> 清水位 stores 10 at the end: the compare is with the record as it now is.
    kept = record;
    row = WaterLevelLoadRow(record, false);
    row.kind = QStringLiteral("泥水位");
    WaterLevelRowUpdate(kept, row);
    EXPECT_EQ(kept.levelKindCode.value, 20);
    row.kind = QStringLiteral("清水位");
    WaterLevelRowUpdate(kept, row);
    EXPECT_EQ(kept.levelKindCode.value, 10);
    row.draw = false;
    WaterLevelRowUpdate(kept, row);
    EXPECT_FALSE(kept.draw);
}

zandrel::TPermeability permeability(double top, double bottom, std::int32_t code, const QString &coefficient)
{
    zandrel::TPermeability test;
    test.topDepth.SetDouble(top);
    test.depth.SetDouble(bottom);
    test.testCode = code;
    test.method = QStringLiteral("method text of the file");
    test.coefficient.SetText(coefficient);
    return test;
}

TEST(PermeabilityRows, MethodItemsAndCodes)
{
    EXPECT_EQ(PermeabilityMethodItems(), QStringList({"回復法", "注水法", "定常法", "その他"}));
    const struct
    {
        std::int32_t code;
        const char *text;
    } cases[] = {{1, "回復法"}, {2, "注水法"}, {3, "定常法"}, {16, "その他"}, {0, "その他"}, {99, "その他"},
                 {-1, ""}, {zandrel::NoValueInt, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(PermeabilityMethodText(c.code), QString::fromUtf8(c.text)) << c.code;
    for (const char *text : {"その他", "回復"})
        EXPECT_EQ(PermeabilityMethodCode(QString::fromUtf8(text)), 99) << text;
    // An empty cell is no method, as a file without a code states.
    EXPECT_EQ(PermeabilityMethodCode(QString()), NoPermeabilityMethod);
    EXPECT_EQ(PermeabilityMethodCode(QStringLiteral("定常法")), 3);
}

// A file's test without a code, depths or coefficient loads as a row without text, which keeps it.
TEST(PermeabilityRows, ATestWithoutCodeOrValuesShowsNothing)
{
    zandrel::TPermeability test;
    EXPECT_TRUE(PermeabilityShowsNothing(test, true));
    test.testCode = 99;
    EXPECT_FALSE(PermeabilityShowsNothing(test, true));
    test = permeability(1.0, 2.0, -1, QString());
    EXPECT_FALSE(PermeabilityShowsNothing(test, false));
}

TEST(PermeabilityRows, CentimetreShiftsTheShownExponentOnly)
{
    zandrel::TExponential stored;
    stored.SetText(QStringLiteral("1.00E-05"));
    EXPECT_EQ(CoefficientCellText(stored, true), "1.00E-03");
    EXPECT_EQ(CoefficientCellText(stored, false), "1.00E-05");
    EXPECT_EQ(CoefficientOfCell(QStringLiteral("2.00E-03"), true).ToString(), "2.00E-05");
    EXPECT_EQ(CoefficientOfCell(QStringLiteral("2.00E-03"), false).ToString(), "2.00E-03");
    EXPECT_EQ(CoefficientCellText(zandrel::TExponential(), true), QString());
    EXPECT_TRUE(CoefficientOfCell(QString(), true).IsEmpty());
    EXPECT_TRUE(CoefficientOfCell(QStringLiteral("abc"), true).IsEmpty());

    // An exponent with no counterpart in the other unit is never wrapped.
    zandrel::TExponential top;
    top.SetText(QStringLiteral("1.00E+2147483647"));
    EXPECT_EQ(CoefficientCellText(top, true), QString());
    EXPECT_TRUE(CoefficientOfCell(QStringLiteral("1E-2147483647"), true).IsEmpty());
}

TEST(PermeabilityRows, NewRowMakesATestFromItsCells)
{
    const zandrel::TPermeability test = PermeabilityRowRecord(
        {QStringLiteral("3.46"), QStringLiteral("4"), QString(), QStringLiteral("2.00E-03")}, true);
    EXPECT_EQ(test.topDepth.value, 346000);
    EXPECT_EQ(test.depth.value, 400000);
    EXPECT_EQ(test.testCode, NoPermeabilityMethod);
    EXPECT_EQ(test.coefficient.ToString(), "2.00E-05");
    EXPECT_EQ(PermeabilityRowRecord({"", "", QStringLiteral("注水法"), ""}, false).testCode, 2);
}

TEST(PermeabilityRows, AnUnchangedRowKeepsItsTestAsItIs)
{
    const zandrel::TPermeability tests[] = {
        permeability(1.0, 2.0, 16, QStringLiteral("1.5E-05")),
        // Depths with more than two decimals show cut to two.
        permeability(1.555, 2.0051, 2, QStringLiteral("3.2E-07")),
        permeability(1.0, 2.0, -1, QString()),
    };
    for (const zandrel::TPermeability &test : tests) {
        for (const bool centimetre : {false, true}) {
            SCOPED_TRACE(test.topDepth.ToString().toStdString() + (centimetre ? " cm" : " m"));
            const TPermeabilityRow row = PermeabilityLoadRow(test, centimetre);
            zandrel::TPermeability kept = test;
            PermeabilityRowUpdate(kept, row, centimetre);
            EXPECT_EQ(kept.topDepth.value, test.topDepth.value);
            EXPECT_EQ(kept.depth.value, test.depth.value);
            EXPECT_EQ(kept.testCode, test.testCode);
            EXPECT_EQ(kept.coefficient.ToString(), test.coefficient.ToString());
            EXPECT_EQ(kept.coefficient.GetExponent(), test.coefficient.GetExponent());
        }
    }
}

TEST(PermeabilityRows, EditedCellsDecideAsTyped)
{
    zandrel::TPermeability kept = permeability(1.0, 2.0, 16, QStringLiteral("1.5E-05"));
    TPermeabilityRow row = PermeabilityLoadRow(kept, false);
    row.method = QStringLiteral("注水法");
    row.coefficient = QString();
    PermeabilityRowUpdate(kept, row, false);
    EXPECT_EQ(kept.testCode, 2);
    EXPECT_TRUE(kept.coefficient.IsEmpty());
    EXPECT_EQ(kept.method, "method text of the file");
    // "その他" chosen for a test of a listed method or of none makes it another method; a file's code of another
    // method is still one. The cell emptied is no method, whatever the code was. The file's method text stays.
    const struct
    {
        std::int32_t code;
        const char *cell;
        std::int32_t stored;
    } methods[] = {{2, "その他", OtherPermeabilityMethod}, {-1, "その他", OtherPermeabilityMethod},
                   {16, "その他", 16}, {2, "", NoPermeabilityMethod}, {16, "", NoPermeabilityMethod},
                   {99, "", NoPermeabilityMethod}, {-1, "", NoPermeabilityMethod}};
    for (const auto &m : methods) {
        SCOPED_TRACE(std::to_string(m.code) + " " + m.cell);
        kept.testCode = m.code;
        row.method = QString::fromUtf8(m.cell);
        PermeabilityRowUpdate(kept, row, false);
        EXPECT_EQ(kept.testCode, m.stored);
        EXPECT_EQ(kept.method, "method text of the file");
    }

    // A depth written otherwise but of the same value stays as it is; another depth is taken.
    kept = permeability(1.555, 2.0, 16, QStringLiteral("1.5E-05"));
    row = PermeabilityLoadRow(kept, false);
    row.topDepth = QStringLiteral("1.5550");
    row.bottomDepth = QStringLiteral("2.50");
    PermeabilityRowUpdate(kept, row, false);
    EXPECT_EQ(kept.topDepth.value, 155500);
    EXPECT_EQ(kept.depth.value, 250000);
}

zandrel::TSPT spt(double top, std::int32_t blows, std::int32_t penetration)
{
    zandrel::TSPT test;
    test.topDepth.SetDouble(top);
    test.depth.SetDouble(top + (zandrel::IsNoValue(penetration) ? 0.3 : penetration / 1000.0));
    test.totalBlows = zandrel::TSInt(blows, 0);
    test.totalPenetration = zandrel::IsNoValue(penetration) ? zandrel::TSInt() : zandrel::TSInt(penetration, 0);
    test.blows1 = zandrel::TSInt(10, 0);
    test.remark = QStringLiteral(" remark ");
    return test;
}

// The bottom depth is the one a file's reader gives the same test: the records sort alike in memory and once saved
// and opened again, so the chart drawn before a save is the chart after it.
TEST(SptRows, NewRowMakesATestWithTheBottomDepthAReadGivesIt)
{
    const struct
    {
        const char *top;
        const char *nValue;
        std::int32_t blows;
        std::int32_t penetration;
        std::int32_t bottom;
    } cases[] = {
        {"2.00", "50", 50, 300, 230000},
        {"2.00", "50/10", 50, 100, 210000},
        {"2.00", "30/0", 30, 0, 200000},
        {"2.00", "", zandrel::NoValueInt, zandrel::NoValueInt, 200000},
        {"", "50", 50, 300, zandrel::NoValueInt},
        // A sum beyond the stored range stays empty instead of wrapping.
        {"21474", "1/100", 1, 1000, zandrel::NoValueInt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.top) + " " + c.nValue);
        const zandrel::TSPT test = SptRowRecord({QString::fromUtf8(c.top), QString::fromUtf8(c.nValue), " a "});
        EXPECT_EQ(test.totalBlows.value, c.blows);
        EXPECT_EQ(test.totalPenetration.value, c.penetration);
        EXPECT_EQ(test.depth.value, c.bottom);
        EXPECT_EQ(test.remark, "a");
        EXPECT_TRUE(test.blows1.IsEmpty());
    }
}

TEST(SptRows, AnUnchangedRowKeepsItsTestAsItIs)
{
    // Penetrations the N value cannot show exactly, and none at all, as exchange files give them.
    for (const std::int32_t penetration : {300, 305, 295, 120, zandrel::NoValueInt}) {
        SCOPED_TRACE(penetration);
        const zandrel::TSPT test = spt(4.555, 50, penetration);
        const TSptRow row = SptLoadRow(test);
        zandrel::TSPT kept = test;
        SptRowUpdate(kept, row);
        EXPECT_EQ(kept.topDepth.value, test.topDepth.value);
        EXPECT_EQ(kept.totalBlows.value, 50);
        EXPECT_EQ(kept.totalPenetration.value, penetration);
        EXPECT_EQ(kept.depth.value, test.depth.value);
        EXPECT_EQ(kept.remark, " remark ");
    }
}

TEST(SptRows, EditedCellsDecideAsTyped)
{
    const zandrel::TSPT test = spt(2.0, 50, 100);
    zandrel::TSPT kept = test;
    TSptRow row = SptLoadRow(kept);
    EXPECT_EQ(row.nValue, "50/10");
    // The same N value written otherwise changes nothing; another one is taken with the bottom depth from it.
    row.nValue = QStringLiteral("50 / 10");
    SptRowUpdate(kept, row);
    EXPECT_EQ(kept.totalPenetration.value, 100);
    EXPECT_EQ(kept.depth.value, 210000);
    row.nValue = QStringLiteral("50");
    SptRowUpdate(kept, row);
    EXPECT_EQ(kept.totalPenetration.value, 300);
    EXPECT_EQ(kept.depth.value, 230000);
    kept = test;
    row = SptLoadRow(kept);
    row.topDepth = QStringLiteral("2.1");
    SptRowUpdate(kept, row);
    EXPECT_EQ(kept.topDepth.value, 210000);
    EXPECT_EQ(kept.depth.value, 220000);

    kept = test;
    row = SptLoadRow(kept);
    row.remark = QStringLiteral("  new  ");
    SptRowUpdate(kept, row);
    EXPECT_EQ(kept.remark, "new");
    EXPECT_EQ(kept.blows1.value, 10);
    EXPECT_EQ(kept.depth.value, 210000);
}

} // namespace
