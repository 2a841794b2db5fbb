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
        // A depth is taken whole, as in the record sheets, and shows every decimal it holds.
        {TopDepth, 0, "3.999", "3.999", true},
        {BottomDepth, 0, "1.55500", "1.555", true},
        // A digit beyond what a depth holds is refused, as in every depth cell, not rounded away.
        {BottomDepth, 0, "1.234567", "prev", false},
        {BottomDepth, 0, "1.234560", "1.23456", true},
        {TopDepth, 0, "-1", "prev", false},
        {WetDensity, 0, "1.8", "1.800", true},
        {WetDensity, 0, "1,8", "prev", false},
        {WaterContent, 0, "", "", true},
        {ConsolidationIndex, 0, "abc", "prev", false},
        // A digit beyond the row's decimals is refused, not rounded away; zeros beyond them are no digit.
        {ConsolidationIndex, 0, "0.35", "prev", false},
        {WaterContent, 0, "25.32", "prev", false},
        {WaterContent, 0, "25.30", "25.3", true},
        {WetDensity, 0, "1.8005", "prev", false},
        {D50, 0, "", "", true},
        {D50, 0, "0.01250", "0.0125", true},
        {D50, 0, "1e-3", "0.001", true},
        // A grain size is the number its text stands for, its exponent's sign too, held with the eight decimals the
        // row shows: never 1200 for 1.2e-3, never rounded beyond them, nor to nine significant digits.
        {D50, 0, "1.2e-3", "0.0012", true},
        {D10, 0, "2E-04", "0.0002", true},
        {MaxParticleSize, 0, "0.123456789", "prev", false},
        {MaxParticleSize, 0, "0.12345678", "0.12345678", true},
        {MaxParticleSize, 0, "99999999999", "99999999999", true},
        {D20, 0, "-1.5", "prev", false},
        {D20, 0, "０．５", "0.5", true},
        {WetDensity, 0, "-1.5", "prev", false},
        {WetDensity, 0, "1.8e0", "1.800", true},
        {TopDepth, 0, "1.2345678e1", "prev", false},
        {TopDepth, 0, "1.23456e1", "12.3456", true},
        {Permeability, 0, "-1.5", "prev", false},
        {D10, 0, "x", "prev", false},
        {LiquidLimit, 0, "np", "NP", true},
        {LiquidLimit, 0, "Np ", "NP", true},
        {LiquidLimit, 0, "N P", "prev", false},
        {PlasticLimit, 0, "-5", "prev", false},
        {PlasticityIndex, 0, "12.25", "prev", false},
        {PlasticityIndex, 0, "12.20", "12.2", true},
        {ConsolidationYieldStress, 1, "1.5", "1.500", true},
        {UniaxialCompression, 1, "1.5", "1.500", true},
        {UniaxialCompression, 0, "1500", "1500", true},
        {UniaxialCompression, 0, "1500.5", "prev", false},
        {UniaxialCompression, 1, "1.5005", "prev", false},
        {FractureStrain, 0, "2.25", "prev", false},
        {E50, 0, "-1", "prev", false},
        {Permeability, 0, "1.5e-3", "1.50E-03", true},
        {Permeability, 0, "0.000015", "1.50E-05", true},
        {Permeability, 0, "1.5E-", "prev", false},
        // The coefficient holds three significant digits: a further one is refused, not cut away.
        {Permeability, 0, "1.234E-05", "prev", false},
        {Permeability, 0, "0.000012345", "prev", false},
        {Permeability, 0, "1.2300E-05", "1.23E-05", true},
        {Permeability, 0, "0.0000123", "1.23E-05", true},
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

// What the user is told of a refused text: the decimals the row holds, or that the text is no number of it.
TEST(TestSheetValidation, RefusalMessages)
{
    const struct {
        int code;
        int pressureUnit;
        const char *typed;
        const char *message;
    } cases[] = {
        {WaterContent, 0, "25.32", "自然含水比には小数第1位までの数値を入力してください"},
        {DryDensity, 0, " 1.2143 ", "乾燥密度には小数第3位までの数値を入力してください"},
        {UniaxialCompression, 0, "12.5", "一軸圧縮強さには整数を入力してください"},
        {UniaxialCompression, 1, "1.2345", "一軸圧縮強さには小数第3位までの数値を入力してください"},
        {LiquidLimit, 0, "40.25", "液性限界には小数第1位までの数値を入力してください"},
        {WaterContent, 0, "abc", "自然含水比に入力できる数値ではありません"},
        {TopDepth, 0, "-1", "上端深度には0以上の数値を入力してください"},
        {TopDepth, 0, "1.2345678e1", "上端深度には小数第5位までの数値を入力してください"},
        {MaxParticleSize, 0, "0.123456789", "最大粒径には小数第8位までの数値を入力してください"},
        {D50, 0, "-1.2e-3", "D50には0以上の数値を入力してください"},
        {WetDensity, 0, "-1.5", "湿潤密度には0以上の数値を入力してください"},
        {Permeability, 0, "-1.5", "透水係数には0以上の数値を入力してください"},
        {BottomDepth, 0, "1.234567", "下端深度には小数第5位までの数値を入力してください"},
        {Permeability, 0, "1.234E-05", "透水係数には有効数字3桁までの数値を入力してください"},
        {Permeability, 0, " 0.000012345 ", "透水係数には有効数字3桁までの数値を入力してください"},
        {Permeability, 0, "1.5E-", "透水係数に入力できる数値ではありません"},
        {SampleName, 0, "x", ""},
        {ShearTotalAngle, 0, "30", ""},
        {-1, 0, "1", ""},
    };
    TGrundoraSettingData settings;
    for (const auto &c : cases) {
        settings.chart.pressure_unit.value = zandrel::ecPressureUnit(c.pressureUnit);
        EXPECT_EQ(RefusalMessage(c.code, QString::fromUtf8(c.typed), settings), QString::fromUtf8(c.message))
            << c.code << c.typed;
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
