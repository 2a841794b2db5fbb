#include "hatchtestsupport.h"

#include "chart/admixturemarks.h"
#include "chart/drawhachif.h"
#include "chart/markpattern.h"

using namespace grundora::test;
using zandrel::draw::TAdmixtureMarks;
using zandrel::draw::TDrawHachIF;

namespace {

class AdmixtureMarksTest : public HatchDrawingTest
{
protected:
    AdmixtureMarksTest() { renderer.Attach(&draw, nullptr); }

    QStringList marks(std::initializer_list<int> admixtureFlags, std::initializer_list<int> qualityFlags,
                      const TRect &rect, double scale = 1.0)
    {
        TAdmixtureMarks quality;
        TAdmixtureMarks admixture;
        for (const int flag : admixtureFlags)
            admixture[flag] = true;
        for (const int flag : qualityFlags)
            quality[flag] = true;
        renderer.SetScale(scale);
        renderer.DrawAdmixtureMarks(quality, admixture, rect);
        return strokes();
    }

    TDrawHachIF renderer;
};

QString filledCircle(int x, int y, int r)
{
    return QStringLiteral("Circle(%1, %2, %3, true)").arg(x).arg(y).arg(r);
}

// Pitch 100 + 50 + 40 = 190, span 160: the gravel band starts 40 below the margin line y = 5, the sand band
// 40 + 40 + 32 below it; each band walks down-left from x = 195 (a first stop too close to the edge is dropped)
// and repeats 350 lower.
TEST_F(AdmixtureMarksTest, GravelAndSandBands)
{
    const QStringList gravel{filledCircle(155, 77, 15),  filledCircle(115, 109, 15), filledCircle(75, 141, 15),
                             filledCircle(35, 173, 15),  filledCircle(155, 427, 15), filledCircle(115, 459, 15),
                             filledCircle(75, 491, 15),  filledCircle(35, 523, 15)};
    const QStringList sand{filledCircle(154, 149, 8), filledCircle(113, 182, 8), filledCircle(72, 215, 8),
                           filledCircle(31, 248, 8),  filledCircle(154, 499, 8), filledCircle(113, 532, 8),
                           filledCircle(72, 565, 8)};
    EXPECT_EQ(marks({1, 2}, {}, {0, 0, 200, 600}), gravel + sand);
}

QString openTriangle(int x, int y)
{
    return QStringLiteral("Triangle(%1, %2, 50, 43, false)").arg(x).arg(y);
}

// The empty mark draws nothing but takes its share of the pitch (100 + 20 + 60) and its advance of 5: the pumice
// band after it starts at 5 + 5 + 50 and repeats 180 + 160 lower.
TEST_F(AdmixtureMarksTest, EmptyMarkTakesPitchAndAdvance)
{
    EXPECT_EQ(marks({8}, {}, {0, 0, 200, 600}), QStringList{});
    EXPECT_EQ(marks({8, 9}, {}, {0, 0, 200, 600}),
              (QStringList{openTriangle(136, 107), openTriangle(77, 154), openTriangle(18, 201),
                           openTriangle(136, 447), openTriangle(77, 494), openTriangle(18, 541)}));
}

// One clay diagonal, then three clayey diagonals 42 (scaled) apart; the advances between the bands stay the same
// at any scale, the margin and pitch grow with it.
TEST_F(AdmixtureMarksTest, LineMarksAndUnscaledAdvances)
{
    EXPECT_EQ(marks({4}, {4}, {0, 0, 200, 600}),
              (QStringList{"(195,45)-(0,205)", "(195,515)-(91,600)", "(195,163)-(0,323)", "(195,205)-(0,365)",
                           "(195,247)-(0,407)"}));
    EXPECT_EQ(marks({4}, {4}, {0, 0, 200, 600}, 2.0),
              (QStringList{"(190,50)-(0,210)", "(190,126)-(0,286)", "(190,210)-(0,370)", "(190,294)-(0,454)"}));
}

TEST_F(AdmixtureMarksTest, QualityMarksStampGroups)
{
    const QString black = QStringLiteral("SetPenColor(0x000000)");
    EXPECT_EQ(marks({}, {5}, {0, 0, 200, 300}),
              (QStringList{"(195,50)-(195,80)", black,
                           "(141,93)-(141,123)", "(161,93)-(161,123)", "(191,103)-(191,133)", black,
                           "(87,136)-(87,166)", "(107,136)-(107,166)", "(137,146)-(137,176)", "(157,146)-(157,176)",
                           black,
                           "(33,179)-(33,209)", "(53,179)-(53,209)", "(83,189)-(83,219)", "(103,189)-(103,219)",
                           black}));
}

TEST_F(AdmixtureMarksTest, WalksThatGoNowhereEnd)
{
    // A negative scale turns the step rightwards and the margin outwards: one stop per band, right of the
    // rectangle, where nothing is drawn.
    EXPECT_EQ(marks({1}, {}, {0, 0, 200, 600}, -1.0), QStringList{});
    // A reversed rectangle repeats its diagonals upwards: the first diagonal ends the walk.
    EXPECT_EQ(marks({0, 1, 2, 3, 5, 6, 7, 9}, {1, 2, 3, 5, 6, 10}, {300, 0, 0, 600}), QStringList{});
}

TEST_F(AdmixtureMarksTest, EveryRendererDrawsTheSameMarks)
{
    const std::initializer_list<int> everyAdmixture{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::initializer_list<int> everyQuality{1, 2, 3, 4, 5, 6, 10};
    const QStringList first = marks(everyAdmixture, everyQuality, {0, 0, 800, 20000}, 1.4);
    EXPECT_GT(first.size(), 500);
    TDrawHachIF second;
    second.Attach(&draw, nullptr);
    second.SetScale(1.4);
    TAdmixtureMarks quality;
    TAdmixtureMarks admixture;
    admixture.flags.fill(true);
    quality.flags.fill(true);
    second.DrawAdmixtureMarks(quality, admixture, {0, 0, 800, 20000});
    EXPECT_EQ(strokes(), first) << "flags that are never drawn change nothing";
}

TEST(MarkPatterns, OnlyTheDrawnFlagsHaveMarks)
{
    using zandrel::draw::AdmixtureMark;
    using zandrel::draw::QualityMark;
    for (int flag = 0; flag < TAdmixtureMarks::Count; ++flag) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(AdmixtureMark(flag) != nullptr, flag <= 9);
        EXPECT_EQ(QualityMark(flag) != nullptr, (flag >= 1 && flag <= 6) || flag == 10);
    }
    EXPECT_EQ(AdmixtureMark(-1), nullptr);
    EXPECT_EQ(QualityMark(11), nullptr);
    EXPECT_TRUE(AdmixtureMark(8)->tile.commands.empty());
    EXPECT_EQ(AdmixtureMark(7)->tile.CommandCount(), 14) << "shell outline and its filled circle";
}

} // namespace
