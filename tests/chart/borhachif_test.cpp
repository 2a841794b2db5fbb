/*
 * Checks how a soil layer becomes hatching: which entry of a hatch set is found, which rectangle
 * it fills, and which marks or dividing line follow. The hatcher under test and a plain renderer
 * draw on the same recording back-end, and their call lists must be equal, order included. A
 * drawing test therefore lets the hatcher draw first and then runs a script of the expected steps
 * on the renderer. The fixture gives both the same scale and hatch set. The last test needs no
 * drawing and checks the flags read from a rock code.
 */
#include "hatchtestsupport.h"

#include "chart/admixturemarks.h"
#include "chart/borhachif.h"
#include "chart/drawhachif.h"

#include "boringdata/rocksoil.h"
#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"

#include <functional>
#include <vector>

using namespace grundora::test;
using zandrel::TDepth;
using zandrel::TRockSoil;
using zandrel::draw::TAdmixtureMarks;
using zandrel::draw::TBorHachIF;
using zandrel::draw::TDrawHachIF;

namespace {

constexpr qint32 EmptyHachInt = zandrel::NoValueInt;
constexpr qint32 RockA = 532000000;    // found exactly
constexpr qint32 RockB = 533000000;
constexpr qint32 CoarseRock = 531100000; // 5311000xx codes find it at hundreds precision
// No set in these tests has an entry for this code, neither exactly nor at a coarser precision.
constexpr qint32 Unhatched = 599999999;
constexpr qint32 MadeGround = 599200001;
// Has no entry even in the set with forms, so its half or layer can only get the substitute
// diagonals.
constexpr qint32 Fill = 599200002;
constexpr qint32 Topsoil = 599200003;

// Without a form argument the class carries the empty code, so only its rock code can lead to an
// entry.
TRockClass rockClass(qint32 rock, qint32 form = EmptyHachInt)
{
    TRockClass result;
    result.rock.value = rock;
    result.form.value = form;
    return result;
}

// An entry of vertical lines. The offset differs from entry to entry, so that the recorded strokes
// tell which entry was drawn.
THachEntry lines(qint32 codeType, qint32 code, qint32 offsetX)
{
    return hatchEntry(codeType, code, {hatchTile({.offsetX = offsetX, .moveX = 100}, {hatchCommand(THachCommand::Vline)})});
}

// A hatch set with rock entries, and one with the made-ground and topsoil form entries as well.
class LayerHatchingTest : public HatchDrawingTest
{
protected:
    // Both corrections search in the order 1, 3, 2, 4, where 1 is the rock list and 2 the form
    // list: a rock entry is found before a form entry.
    LayerHatchingTest()
    {
        for (THachSet *set : {&plain, &withForms}) {
            set->rock.Append(lines(1, RockA, 10));
            set->rock.Append(lines(1, RockB, 20));
            set->rock.Append(lines(1, CoarseRock, 30));
        }
        withForms.form.Append(hatchEntry(2, MadeGround, {}));
        withForms.form.Append(hatchEntry(2, Topsoil, {}));
        plainCorrection.Init(plain, {1, 3, 2, 4});
        formCorrection.Init(withForms, {1, 3, 2, 4});
        use(formCorrection);
    }

    // Points both drawers at one hatch set and one back-end. The hatcher gets the correction,
    // which does the lookup; the renderer gets the bare set, since a script names its entries
    // itself. Scale and set must stay the same for both, or equal steps would record different
    // calls.
    void use(const THachCorrection &correction)
    {
        hatcher.Attach(&draw, &correction);
        hatcher.SetScale(1.4);
        hatcher.SetColumnWidth(600);
        hatcher.SetDepthDivisor(100);
        expected.Attach(&draw, correction.GetHachSet());
        expected.SetScale(1.4);
    }
    // The list must not be empty, because a failed search reports the failure and then returns the
    // first entry to have something to refer to. Scripts for the plain set therefore ask for rock
    // entries only.
    const THachEntry &entry(const THachSet &set, qint32 codeType, qint32 code)
    {
        for (const THachEntry &e : set.GetList(codeType)->entries) {
            if (e.code == code)
                return e;
        }
        ADD_FAILURE() << "no entry " << code;
        return set.GetList(codeType)->entries.front();
    }
    // The calls since the last look are those of the renderer drawing script.
    void expectDrawing(const std::function<void(TDrawHachIF &)> &script)
    {
        // Taken before the script runs, because both drawers write to the same record. Reading
        // also empties it, so the second reading holds the script's calls alone and the next case
        // starts with nothing recorded.
        const QStringList actual = calls();
        script(expected);
        EXPECT_EQ(actual, calls());
    }

    // Declared before the corrections that are given its address, so it is built before them and
    // destroyed after them.
    zandrel::TRockFormDatas database;
    THachSet plain;
    THachSet withForms;
    THachCorrection plainCorrection{&database};
    THachCorrection formCorrection{&database};
    TBorHachIF hatcher;
    TDrawHachIF expected;
};

const TDepth Top(100000);    // 1.00 m
const TDepth Bottom(220000); // 2.20 m
// Top and Bottom at the fixture's divisor and width: 100000 / 100 = 1000 and 220000 / 100 = 2200,
// with the halves meeting at 600 / 2 = 300.
const TRect Full{0, 1000, 600, 2200};
const TRect Left{0, 1000, 300, 2200};
const TRect Right{300, 1000, 600, 2200};

TEST_F(LayerHatchingTest, StartsWithItsDefaults)
{
    TBorHachIF fresh;
    EXPECT_EQ(fresh.ColumnWidth(), 600);
    EXPECT_EQ(fresh.ComponentPriority(), (std::vector<qint32>{1, 3, 2, 4}));
    EXPECT_EQ(fresh.FullRect(), TRect{});
    EXPECT_FALSE(fresh.DrawLayer(layerOf(1, {rockClass(RockA)}), Top, Bottom, 0)) << "not attached";
}

TEST_F(LayerHatchingTest, LayerWithoutRockClassSetDrawsNothing)
{
    const TRockSoil bare;
    EXPECT_FALSE(hatcher.DrawLayer(bare, Top, Bottom, 0));
    EXPECT_TRUE(bare.rockClassSets.empty());
    EXPECT_EQ(calls(), QStringList{});
}

// A top of 0 is a real depth and not a missing one: the layer is drawn from the upper edge of the
// body.
TEST_F(LayerHatchingTest, FirstLayerFromTheTop)
{
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA)}), TDepth(0), TDepth(120000), 0));
    EXPECT_EQ(hatcher.FullRect(), (TRect{0, 0, 600, 1200}));
    expectDrawing([&](TDrawHachIF &r) { r.DrawPattern(entry(withForms, 1, RockA), {0, 0, 600, 1200}, false, 0); });
}

// The spare unit goes to the right half: 601 / 2 = 300, so the left is 300 wide and the right 301,
// without a gap or an overlap.
TEST_F(LayerHatchingTest, HalvesOfAnOddWidth)
{
    hatcher.SetColumnWidth(601);
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(3, {rockClass(RockA), rockClass(RockB)}), Top, Bottom, 0));
    EXPECT_EQ(hatcher.LeftRect(), (TRect{0, 1000, 300, 2200}));
    EXPECT_EQ(hatcher.RightRect(), (TRect{300, 1000, 601, 2200}));
    EXPECT_EQ(hatcher.FullRect(), (TRect{0, 1000, 601, 2200}));
}

// The kind of the set decides the layout: 1 fills the whole width, 2 draws two halves, 3 draws two
// halves and a divider, and 4 is refused. A known kind with a class returns true here even if no
// entry was found and nothing was drawn; a set without classes returns false.
TEST_F(LayerHatchingTest, SetKinds)
{
    const THachEntry &a = entry(withForms, 1, RockA);
    const THachEntry &b = entry(withForms, 1, RockB);
    const struct
    {
        const char *label;
        TRockSoil layer;
        bool result;
        std::function<void(TDrawHachIF &)> script;
    } cases[] = {
        {"single", layerOf(1, {rockClass(RockA)}), true, [&](TDrawHachIF &r) { r.DrawPattern(a, Full, false, 0); }},
        {"single_without_hatch", layerOf(1, {rockClass(Unhatched)}), true, [](TDrawHachIF &) {}},
        {"alternating_two_halves_no_divider", layerOf(2, {rockClass(RockA), rockClass(RockB)}), true,
         [&](TDrawHachIF &r) {
             r.DrawPattern(a, Left, false, 0);
             r.DrawPattern(b, Right, false, 0);
         }},
        {"alternating_third_class_ignored", layerOf(2, {rockClass(RockA), rockClass(RockB), rockClass(RockA)}), true,
         [&](TDrawHachIF &r) {
             r.DrawPattern(a, Left, false, 0);
             r.DrawPattern(b, Right, false, 0);
         }},
        {"alternating_left_without_hatch", layerOf(2, {rockClass(Unhatched), rockClass(RockB)}), true,
         [&](TDrawHachIF &r) { r.DrawPattern(b, Right, false, 0); }},
        {"mixed_with_divider", layerOf(3, {rockClass(RockA), rockClass(RockB)}), true,
         [&](TDrawHachIF &r) {
             // The divider is given the right half's rectangle and comes after both patterns.
             // Since the call lists are compared in order, drawing it earlier would fail.
             r.DrawPattern(a, Left, false, 0);
             r.DrawPattern(b, Right, false, 0);
             r.DrawDividerLine(Right);
         }},
        {"mixed_one_class_right_half_empty", layerOf(3, {rockClass(RockA)}), true,
         [&](TDrawHachIF &r) {
             // A missing second class leaves its half blank, but the divider is still drawn.
             r.DrawPattern(a, Left, false, 0);
             r.DrawDividerLine(Right);
         }},
        {"other_kind", layerOf(4, {rockClass(RockA)}), false, [](TDrawHachIF &) {}},
        {"single_without_classes", layerOf(1, {}), false, [](TDrawHachIF &) {}},
        {"mixed_without_classes", layerOf(3, {}), false, [](TDrawHachIF &) {}},
        // The form codes of made ground and topsoil split only a single layer; in halves they are looked up like
        // any other code, in the correction's order (rock first).
        {"made_ground_in_halves", layerOf(2, {rockClass(RockA, MadeGround), rockClass(0, Topsoil)}), true,
         [&](TDrawHachIF &r) {
             // On the left the rock entry is found first, so the made-ground code is never
             // reached. On the right the rock code 0 finds nothing, and the search goes on to the
             // form entry.
             r.DrawPattern(a, Left, false, 0);
             r.DrawPattern(entry(withForms, 2, Topsoil), Right, false, 0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(hatcher.DrawLayer(c.layer, Top, Bottom, 0), c.result);
        expectDrawing(c.script);
    }
}

// A single layer with one of these form codes is split: the form on the left, the rock on the
// right, then the divider. If the rock has no hatch, the form takes the full width. If the form
// has no entry, diagonals replace it, but topsoil without a rock code then draws nothing and
// returns false.
TEST_F(LayerHatchingTest, MadeGroundAndTopsoilSplit)
{
    const struct
    {
        const char *label;
        // Chooses between the set with the form entries and the one without them.
        bool formEntries;
        TRockClass rockClass;
        bool result;
        std::function<void(TDrawHachIF &, const THachSet &)> script;
    } cases[] = {
        {"topsoil_alone", true, rockClass(0, Topsoil), true,
         [&](TDrawHachIF &r, const THachSet &s) { r.DrawPattern(entry(s, 2, Topsoil), Full, false, 0); }},
        {"topsoil_with_empty_rock_code", true, rockClass(EmptyHachInt, Topsoil), true,
         [&](TDrawHachIF &r, const THachSet &s) { r.DrawPattern(entry(s, 2, Topsoil), Full, false, 0); }},
        {"topsoil_alone_without_its_entry", false, rockClass(0, Topsoil), false,
         [](TDrawHachIF &, const THachSet &) {}},
        {"made_ground_over_hatched_rock", true, rockClass(RockA, MadeGround), true,
         [&](TDrawHachIF &r, const THachSet &s) {
             r.DrawPattern(entry(s, 2, MadeGround), Left, false, 0);
             r.DrawPattern(entry(s, 1, RockA), Right, false, 0);
             r.DrawDividerLine(Right);
         }},
        {"made_ground_without_its_entry", false, rockClass(RockA, MadeGround), true,
         [&](TDrawHachIF &r, const THachSet &s) {
             // The substitute differs by form: a double diagonal for made ground and fill, a
             // single one for topsoil.
             r.DrawDoubleDiagonal(Left);
             r.DrawPattern(entry(s, 1, RockA), Right, false, 0);
             r.DrawDividerLine(Right);
         }},
        {"topsoil_without_its_entry", false, rockClass(RockB, Topsoil), true,
         [&](TDrawHachIF &r, const THachSet &s) {
             r.DrawDiagonal(Left);
             r.DrawPattern(entry(s, 1, RockB), Right, false, 0);
             r.DrawDividerLine(Right);
         }},
        {"made_ground_over_unhatched_rock", true, rockClass(Unhatched, MadeGround), true,
         [&](TDrawHachIF &r, const THachSet &s) { r.DrawPattern(entry(s, 2, MadeGround), Full, false, 0); }},
        {"fill_over_unhatched_rock_without_entry", false, rockClass(Unhatched, Fill), true,
         [&](TDrawHachIF &r, const THachSet &) { r.DrawDoubleDiagonal(Full); }},
        {"marks_of_an_approximate_rock_on_the_right", true, rockClass(CoarseRock + 45, Topsoil), true,
         [&](TDrawHachIF &r, const THachSet &s) {
             // The code 531100045 finds its pattern as 531100000; its tens digit 4 gives the
             // quality flag and its last digit 5 the admixture flag. The marks belong to the rock,
             // so they stay in the right half and come before the divider.
             TAdmixtureMarks quality;
             TAdmixtureMarks admixture;
             quality[4] = true;
             admixture[5] = true;
             r.DrawPattern(entry(s, 2, Topsoil), Left, false, 0);
             r.DrawPattern(entry(s, 1, CoarseRock), Right, false, 0);
             r.DrawAdmixtureMarks(quality, admixture, Right);
             r.DrawDividerLine(Right);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const THachCorrection &correction = c.formEntries ? formCorrection : plainCorrection;
        // Attaches both drawers anew for each case, because the cases switch between the two sets.
        use(correction);
        EXPECT_EQ(hatcher.DrawLayer(layerOf(1, {c.rockClass}), Top, Bottom, 0), c.result);
        expectDrawing([&](TDrawHachIF &r) { c.script(r, *correction.GetHachSet()); });
    }
}

// Marks stand for what the coarser pattern does not show: 531100045 is drawn with the pattern of
// 531100000 and gets marks for its last digits, 4 and 5. The code 531100000 itself is found
// exactly and gets the pattern alone.
TEST_F(LayerHatchingTest, MarksFollowOnlyAnApproximateRockHatch)
{
    const THachEntry &coarse = entry(withForms, 1, CoarseRock);
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(CoarseRock + 45)}), Top, Bottom, 0));
    expectDrawing([&](TDrawHachIF &r) {
                  TAdmixtureMarks quality;
                  TAdmixtureMarks admixture;
                  quality[4] = true;
                  admixture[5] = true;
                  r.DrawPattern(coarse, Full, false, 0);
                  r.DrawAdmixtureMarks(quality, admixture, Full);
              });
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(CoarseRock)}), Top, Bottom, 0));
    expectDrawing([&](TDrawHachIF &r) { r.DrawPattern(coarse, Full, false, 0); });
}

TEST_F(LayerHatchingTest, BackgroundColourAndFilling)
{
    THachSet coloured;
    THachEntry red = lines(1, RockA, 10);
    red.colorFlag = true;
    red.color = 0x0000FF;
    coloured.rock.Append(red);
    THachCorrection correction(&database);
    correction.Init(coloured, {1, 3, 2, 4});
    use(correction);
    // Set on the hatcher only: the renderer receives the choice as the third argument of
    // DrawPattern. The last argument of DrawLayer must arrive there as the fourth, whatever colour
    // the entry has.
    hatcher.SetFillBackground(true);
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA)}), Top, Bottom, 0));
    expectDrawing([&](TDrawHachIF &r) { r.DrawPattern(red, Full, true, 0); });
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA)}), Top, Bottom, 0x00FF00));
    expectDrawing([&](TDrawHachIF &r) { r.DrawPattern(red, Full, true, 0x00FF00); });
}

// A damaged document could give the chart a scale of 0: dividing the depths by it would end the program.
TEST_F(LayerHatchingTest, DepthDivisorOfZeroDrawsNothing)
{
    hatcher.SetDepthDivisor(0);
    EXPECT_FALSE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA)}), Top, Bottom, 0));
    EXPECT_EQ(calls(), QStringList{});
    // The refusal does not last: with a usable divisor the same layer is drawn, from 100000 / 250
    // = 400 to 220000 / 250 = 880.
    hatcher.SetDepthDivisor(250);
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA)}), Top, Bottom, 0));
    EXPECT_EQ(hatcher.FullRect(), (TRect{0, 400, 600, 880}));
}

TEST_F(LayerHatchingTest, SettersKeepWhatTheyDoNotSet)
{
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(3, {rockClass(RockA)}), Top, Bottom, 0));
    // The halves follow the new width without another drawing, 800 / 2 = 400, while the heights of
    // the last layer, 1000 to 2200, remain.
    hatcher.SetColumnWidth(800);
    hatcher.SetComponentPriority({4, 3});
    EXPECT_EQ(hatcher.RightRect(), (TRect{400, 1000, 800, 2200}));
    EXPECT_EQ(hatcher.ComponentPriority(), (std::vector<qint32>{4, 3}));
    // Drops the calls of the first layer, so that the comparison below sees only the second one.
    calls();
    // The stored order is not consulted: the correction's order still finds the rock entry first.
    EXPECT_TRUE(hatcher.DrawLayer(layerOf(1, {rockClass(RockA, Topsoil)}), TDepth(0), TDepth(10000), 0));
    expectDrawing([&](TDrawHachIF &r) {
                  r.DrawPattern(entry(withForms, 2, Topsoil), {0, 0, 400, 100}, false, 0);
                  r.DrawPattern(entry(withForms, 1, RockA), {400, 0, 800, 100}, false, 0);
                  r.DrawDividerLine({400, 0, 800, 100});
              });
}

// Flags come from two places. The last two digits give a quality flag (tens) and an admixture flag
// (units), and certain code ranges add a flag of their own: 531112045 gives quality 4 and
// admixture 5 by its digits and admixture 2 by its range. A cobble code such as 521112045 sets
// admixture 0 and is then read as 531112045.
TEST(AnalyzeAdmixtures, FlagsOfARockCode)
{
    const struct
    {
        const char *label;
        qint32 code;
        std::vector<int> quality;
        std::vector<int> admixture;
    } cases[] = {
        {"last_digits_and_sand_range", 531112045, {4}, {2, 5}},
        {"sand_range_without_digits", 531112000, {}, {2}},
        {"sandy_range", 531121099, {2}, {}},
        {"gravelly_range_of_a_hundred", 531229917, {1}, {7}},
        {"gravel_range", 531233000, {1}, {}},
        {"cobbles_and_read_ten_million_higher", 521112045, {4}, {0, 2, 5}},
        {"last_cobble_code", 529999999, {}, {0}},
        {"first_code_past_the_cobbles", 530000000, {}, {}},
        {"below_the_cobble_codes", 521109999, {}, {}},
        {"digit_9_is_no_admixture", 531000009, {}, {}},
        {"digit_7_is_no_quality", 531000070, {}, {}},
        {"special_codes_have_no_digit_flags", 599100001, {}, {}},
        {"second_special_code", 599100002, {}, {}},
        {"empty_code", EmptyHachInt, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TAdmixtureMarks quality;
        TAdmixtureMarks admixture;
        // Filled beforehand, so that a flag from an earlier layer that is not cleared shows up as
        // an extra one.
        quality.flags.fill(true);
        admixture.flags.fill(true);
        TBorHachIF::AnalyzeAdmixtures(rockClass(c.code), quality, admixture);
        std::vector<int> setQuality;
        std::vector<int> setAdmixture;
        // Collects the set flags in rising order, so the expected lists in the table must be
        // sorted too.
        for (int flag = 0; flag < TAdmixtureMarks::Count; ++flag) {
            if (quality[flag])
                setQuality.push_back(flag);
            if (admixture[flag])
                setAdmixture.push_back(flag);
        }
        EXPECT_EQ(setQuality, c.quality);
        EXPECT_EQ(setAdmixture, c.admixture);
    }
}

} // namespace
