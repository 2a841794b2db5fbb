/*
 * Checks how a text with "^", "_" and "~" marks is split into pieces, measured and drawn. The
 * fixture sets the font height to 370 and empties the call log; drawn() then draws one text at
 * (1000, 2000) and returns its TextOut and SetFontHeight calls. The expected lists fix the order:
 * base pieces first, script pieces after them at the smaller height, and the old height restored
 * last.
 */
#include "graph/markuptext.h"

#include "graphtestsupport.h"

#include <gtest/gtest.h>

using zandrel::graph::DrawMarkupText;
using zandrel::graph::MeasureMarkupText;
using grundora::test::only;
using grundora::test::RecordedChart;

namespace {

// A facade whose texts measure 100 per character, in a font 370 high: the gap after each piece is 37.
class MarkupText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recorded.draw->SetFontHeight(370);
        // Reading the log empties it, so the SetFontHeight call above does not turn up in the
        // first drawn() result.
        recorded.calls();
    }
    QStringList drawn(const QString &text)
    {
        DrawMarkupText(*recorded.draw, 1000, 2000, text);
        return only(recorded.calls(), {"TextOut", "SetFontHeight"});
    }

    RecordedChart recorded;
};

TEST_F(MarkupText, Widths)
{
    const struct
    {
        const char *text;
        int width;
    } cases[] = {
        {"", 0},
        {"abc", 300 + 37},           // one piece and its gap
        {"kN/m^2", 437 + 65 + 37},   // a script piece advances 0.65 of its width
        {"(kN/m^2~)", 537 + 102 + 137},
        {"k_D20~", 137 + 195 + 37},  // the closing "~" adds nothing
        {"a^^b", 137 + 137},         // two carets make no piece
        {"^~_~", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MeasureMarkupText(*recorded.draw, QString::fromUtf8(c.text)), c.width);
    }
    // The gap follows the width ratio, 37 * 50 / 100 = 18 with the fraction dropped, while the
    // facade still measures the text itself as 300.
    recorded.draw->SetFontWidthRatio(50);
    EXPECT_EQ(MeasureMarkupText(*recorded.draw, QStringLiteral("abc")), 300 + 18);
}

TEST_F(MarkupText, SuperscriptsStandAboveTheBaselineAtASmallerHeight)
{
    EXPECT_EQ(drawn(QStringLiteral("kN/m^2")),
              QStringList({R"(TextOut(1000, 2000, 33, "kN/m"))", "SetFontHeight(240)", R"(TextOut(1437, 1852, 33, "2"))",
                           "SetFontHeight(370)"}));
    // The ")" starts after both earlier pieces, 1000 + 537 + 102 = 1639, yet is drawn before the
    // "2". Its raw string needs the delimiter x because the text itself contains )" and would end
    // a plain one.
    EXPECT_EQ(drawn(QStringLiteral("(kN/m^2~)")),
              QStringList({R"(TextOut(1000, 2000, 33, "(kN/m"))", R"x(TextOut(1639, 2000, 33, ")"))x",
                           "SetFontHeight(240)", R"(TextOut(1537, 1852, 33, "2"))", "SetFontHeight(370)"}));
}

TEST_F(MarkupText, SubscriptsStandBelowIt)
{
    EXPECT_EQ(drawn(QStringLiteral("k_D20~")),
              QStringList({R"(TextOut(1000, 2000, 33, "k"))", "SetFontHeight(240)", R"(TextOut(1137, 2074, 33, "D20"))",
                           "SetFontHeight(370)"}));
    EXPECT_EQ(drawn(QString()), QStringList({"SetFontHeight(240)", "SetFontHeight(370)"}));
}

TEST_F(MarkupText, TurnedTextRunsUpwards)
{
    // At 90 degrees the advance of 437 goes up the page, 2000 - 437 = 1563, and the superscript's
    // shift of 148 goes to the left, 1000 - 148 = 852.
    recorded.draw->SetFontAngle(90);
    recorded.calls();
    EXPECT_EQ(drawn(QStringLiteral("kN/m^2")),
              QStringList({R"(TextOut(1000, 2000, 33, "kN/m"))", "SetFontHeight(240)", R"(TextOut(852, 1563, 33, "2"))",
                           "SetFontHeight(370)"}));
}

TEST_F(MarkupText, AMacronBecomesACombiningOverline)
{
    // The combining overline counts as a character of its own here, so "q" with it advances 200 +
    // 37 and the subscript starts at 1237.
    EXPECT_EQ(drawn(QStringLiteral("q\u00AF_u~")),
              QStringList({QStringLiteral("TextOut(1000, 2000, 33, \"q\u0305\")"), "SetFontHeight(240)",
                           R"(TextOut(1237, 2074, 33, "u"))", "SetFontHeight(370)"}));
}

} // namespace
