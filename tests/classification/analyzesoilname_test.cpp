/*
 * Checks the rules that turn a soil name into a nine-digit code, and the clean-up of a raw name's
 * brackets, dots and outer blanks. The tables go from bare soils to names with size, roundness,
 * qualifiers and admixtures; most codes are a soil's base value plus a share for the words in
 * front. Names that the rules must refuse have a test of their own.
 */
#include "classification/analyzesoilname.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

struct SoilCase
{
    const char16_t *name;
    int code;
};

void expectSoilCodes(const std::vector<SoilCase> &cases)
{
    for (const SoilCase &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        // Zero is no expected result, so both values must come from the call.
        int component = 0;
        int code = 0;
        ASSERT_TRUE(AnalyzeSoilName(name, component, code));
        EXPECT_EQ(component, 1);
        EXPECT_EQ(code, c.code);
    }
}

// Grading adds to the hundreds: 粗 100, 中粒 200, 細 300, so 細砂 is 531211000 + 300. 極細粒 and 微細粒 count
// as 細.
TEST(AnalyzeSoilName, HeadWordsWithTheirGrading)
{
    expectSoilCodes({
        {u"砂", 531211000}, // a single coarse fraction still takes the own value
        {u"礫", 531111000},
        {u"砂礫", 531120000},
        {u"シルト", 532110000},
        {u"粘土", 532120000},
        {u"火山灰", 540120000},
        {u"有機質土", 532200000},
        {u"有機質粘土", 532120050},
        {u"高有機質土", 533100000},
        {u"砂質土", 531211000},
        {u"礫質土", 531111000},
        {u"細砂", 531211300},
        {u"極細粒砂", 531211300},
        {u"微細粒砂", 531211300},
        {u"中粒砂", 531211200},
        {u"粗砂", 531211100},
        {u"粗礫", 531111100},
        {u"細粒礫", 531111300},
        {u"火山灰質土", 532300000},
        {u"火山灰質粘性土", 532300000},
        {u"有機質火山灰土", 532203000},
    });
}

// For シルト and 粘土 a low limit adds 1000 and a high one 2000. 有機質粘土 changes its base as well:
// 532120050 without a limit, 532201000 with the low one.
TEST(AnalyzeSoilName, LiquidLimitAndTypeFormsPassTheirBracketsUnexamined)
{
    expectSoilCodes({
        {u"火土（I型）", 532302000},
        {u"火土（Ⅰ型）", 532302000},
        {u"火土（II型）", 532303000},
        {u"火土（Ⅱ型）", 532303000},
        {u"火土(II型)", 532303000},
        {u"火土（低液性限界）", 532301000},
        {u"シルト（低液性限界）", 532111000},
        {u"シルト（高液性限界）", 532112000},
        {u"粘土（低液性限界）", 532121000},
        {u"粘土（高液性限界）", 532122000},
        {u"有機質粘土（低液性限界）", 532201000},
        {u"有機質粘土（高液性限界）", 532202000},
    });
}

// Size goes into the hundreds and roundness into the tens: 亜円巨石 is 510000000 + 100 + 20.
TEST(AnalyzeSoilName, StonesTakeSizeAndRoundnessAndIgnoreTheirWords)
{
    expectSoilCodes({
        {u"石", 510000000},
        {u"玉石", 510000010},
        {u"巨石", 510000100},
        {u"粗石", 510000200},
        {u"円石", 510000010},
        {u"亜円石", 510000020},
        {u"亜角石", 510000030},
        {u"角石", 510000040},
        {u"亜円巨石", 510000120},
        {u"角粗石", 510000240},
        {u"円玉石", 510000010}, // 玉 ends the rule before the roundness
        {u"砂混じり玉石", 510000010},
        {u"亜円礫", 531111000},
        {u"角礫", 531111000},
        {u"砂質角礫", 531121000},
        {u"円礫混じり砂", 531212000}, // the first 礫 is not last: 円礫 is an admixture ending with 礫
    });
}

// A first coarse or fine admixture moves the thousands (砂 531211000, 礫混じり砂 531212000), while 貝殻
// and サンゴ also show in the last digit as 7 and 8. 玉石混じり lowers the code by 10000000.
TEST(AnalyzeSoilName, QualifiersAndAdmixturesOfCoarseSoils)
{
    expectSoilCodes({
        {u"礫混じり砂", 531212000},
        {u"礫まじり砂", 531212000},
        {u"礫混り砂", 531212000},
        {u"れき混じり砂", 531212000},
        {u"レキ混じり砂", 531212000},
        {u"礫質砂", 531221000},
        {u"砂混じり礫", 531112000},
        {u"砂質礫", 531121000},
        {u"シルト質砂", 531231030},
        {u"粘土質礫質砂", 531233040},
        {u"細粒分混じり砂", 531213000},
        {u"細粒分まじり礫質砂", 531222000},
        {u"シルト混じり礫混じり砂", 531214003},
        {u"貝殻混じり砂", 531213007},
        {u"サンゴ混じり砂", 531213008},
        {u"細粒分混じり貝殻混じり砂", 531213007},
        {u"玉石混じり礫", 521111000},
        {u"玉石混じり砂礫", 521120000},
        {u"シルト混じり砂礫", 531120003},
        {u"砂礫質シルト", 532110010}, // 砂礫 ends with 礫, which the tens rule tries before 砂
    });
}

// Qualifiers fill the tens and admixtures the last digit: 砂質 gives 20 and 砂混じり 2.
TEST(AnalyzeSoilName, QualifiersAndAdmixturesOfFineAndOrganicSoils)
{
    expectSoilCodes({
        {u"砂質シルト", 532110020},
        {u"粘土質シルト", 532110040},
        {u"シルト混じり粘土", 532120003},
        {u"シルト質粘土", 532120030},
        {u"シルト質シルト", 532110000}, // the soil's own word is used up first
        {u"礫混じり砂混じりシルト", 532110002}, // admixtures are tried from the last one
        {u"腐植物混じり粘土", 532120005},
        {u"砂混じり有機質土", 532200002},
        {u"腐植物混じり有機質土", 532200000},
        {u"砂質火山灰質土", 532300020},
        {u"火山灰混じり火山灰質土", 532300000},
        {u"細粒分質火山灰質土", 532300000},
        {u"シルト質高有機質土", 533100030},
    });
}

// Words cut short, such as 火 or 粗シ, must fail without reading past the end. Qualifiers need a soil
// behind them, and two soils cannot follow each other directly, as in 礫砂. 火土 knows the low limit
// but not the high one.
TEST(AnalyzeSoilName, NamesTheRulesDoNotKnow)
{
    for (const char16_t *name : {u"", u"粘性土", u"泥岩", u"砂岩", u"細", u"極", u"極細", u"砂質", u"礫混じり", u"火",
             u"粘", u"有", u"火山", u"中粒", u"粗粒分", u"粗シ", u"極砂", u"火土（III型）", u"シルト（中液性限界）",
             u"砂質粘性土", u"ローム", u"砂砂", u"礫砂", u"火土（高液性限界）", u"粘土（中液性限界）"}) {
        const QString text = QString::fromUtf16(name);
        int component = 0;
        int code = 0;
        EXPECT_FALSE(AnalyzeSoilName(text, component, code)) << text.toStdString();
    }
}

TEST(NormaliseRockSoilName, TrimsAlwaysAndReportsOnlyTheWidthMapping)
{
    struct Case
    {
        const char16_t *in;
        const char16_t *out;
        bool changed;
    };
    // Blanks and control characters up to U+0020 are cut from the ends, but the wide space U+3000
    // stays, so QString::trimmed() would not do here. Trimming by itself returns false: a caller
    // cannot tell from the result that the text is unchanged.
    const Case cases[] = {
        {u"  砂（細粒分まじり）", u"砂(細粒分まじり)", true},
        {u" 砂 ", u"砂", false},
        {u"\t砂\u3000\r\n", u"砂\u3000", false},
        {u"泥岩\uFF65砂岩", u"泥岩・砂岩", true},
        {u"泥岩・砂岩", u"泥岩・砂岩", false},
        {u"（）", u"()", true},
        {u"", u"", false},
        {u" \x01 ", u"", false},
    };
    for (const Case &c : cases) {
        QString text = QString::fromUtf16(c.in);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(NormaliseRockSoilName(text), c.changed);
        EXPECT_EQ(text, QString::fromUtf16(c.out));
    }
}

} // namespace
