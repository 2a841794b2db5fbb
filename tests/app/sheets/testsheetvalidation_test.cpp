#include "app/sheets/testsheetrows.h"

#include "document/grundorasettingdata.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

namespace {

using namespace testsheet;

// What a typed text becomes in each kind of row: accepted and normalised, or refused with the previous text back.
TEST(TestSheetValidation, TypedTextsByRow)
{
    const struct {
        int code;
        int pressureUnit;
        const char *typed;
        const char *result;
        bool valid;
    } cases[] = {
        {SampleName, 0, "  S-1 ", "S-1", true},
        {ClassName, 0, "砂　", "砂　", true}, // the full-width space is text
        {TopDepth, 0, "1.5", "1.50", true},
        {TopDepth, 0, "-1", "prev", false},
        {WetDensity, 0, "1.8", "1.800", true},
        {WetDensity, 0, "1,8", "prev", false},
        {WaterContent, 0, "", "", true},
        {ConsolidationIndex, 0, "abc", "prev", false},
        {ConsolidationIndex, 0, "0.35", "0.4", true},
        {D50, 0, "", "", true},
        {D50, 0, "0.01250", "0.0125", true},
        {D50, 0, "1e-3", "0.001", true},
        {D10, 0, "x", "prev", false},
        {LiquidLimit, 0, "np", "NP", true},
        {LiquidLimit, 0, "Np ", "NP", true},
        {LiquidLimit, 0, "N P", "prev", false},
        {PlasticLimit, 0, "-5", "prev", false},
        {PlasticityIndex, 0, "12.25", "12.3", true},
        {ConsolidationYieldStress, 1, "1.5", "1.500", true},
        {UniaxialCompression, 1, "1.5", "1.500", true},
        {UniaxialCompression, 0, "1500", "1500", true},
        {FractureStrain, 0, "2.25", "2.3", true},
        {E50, 0, "-1", "prev", false},
        {Permeability, 0, "1.5e-3", "1.50E-03", true},
        {Permeability, 0, "0.000015", "1.50E-05", true},
        {Permeability, 0, "1.5E-", "prev", false},
        {ShearTestCondition, 0, "UU三軸", "UU三軸", false},
        {ShearTotalAngle, 0, " 30 ", "30", false},
        {-1, 0, "1", "1", false},
    };
    TGrundoraSettingData settings;
    for (const auto &c : cases) {
        settings.chart.pressure_unit.value = zandrel::ecPressureUnit(c.pressureUnit);
        QString value = QString::fromUtf8(c.typed);
        EXPECT_EQ(ValidateCell(c.code, value, QStringLiteral("prev"), settings), c.valid) << c.code << c.typed;
        EXPECT_EQ(value, QString::fromUtf8(c.result)) << c.code << c.typed;
    }
}

TEST(TestSheetValidation, LimitTexts)
{
    EXPECT_EQ(LimitTextToValue(QStringLiteral(" NP ")), -1);
    EXPECT_EQ(LimitTextToValue(QStringLiteral("np")), zandrel::NoValueDouble);
    EXPECT_EQ(LimitTextToValue(QStringLiteral("35.5")), 35.5);
    EXPECT_EQ(LimitTextToValue(QString()), zandrel::NoValueDouble);
}

TEST(TestSheetValidation, ShearTestNamesAndCodes)
{
    const struct {
        const char *name;
        const char *code;
    } cases[] = {{"UU三軸", "B0521"}, {"K0CUbE三軸", "B0526"}, {"繰返三軸", "B0542"}, {"定圧一面せん断", "B0561"}};
    for (const auto &c : cases) {
        EXPECT_EQ(ShearTestCode(QString::fromUtf8(c.name)), QString::fromUtf8(c.code));
        EXPECT_EQ(ShearTestName(QString::fromUtf8(c.code)), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(ShearTestName(QStringLiteral("B0528")), QString());
    EXPECT_EQ(ShearTestCode(QStringLiteral("uu三軸")), QString());
    EXPECT_EQ(ShearTestCode(QString()), QString());
}

} // namespace
