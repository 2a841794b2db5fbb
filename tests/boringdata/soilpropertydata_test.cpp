/*
 * Checks the soil sample record and its header: what a new object holds, which values
 * ComputeDerived fills in, how the strength lists grow, how the middle depth is rounded and that
 * copies are independent. Empty numbers are held as special marks and not as 0, so the tests keep
 * a measured 0 apart from a missing value. ComputeDerived works on the inputs already set in a
 * sample and keeps values that were given, so each table row starts from a fresh sample.
 */
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zandrel::NoValueDouble;
using zandrel::TDepth;

// Short form for the tables: an input that was not given, or a result that must stay empty.
constexpr double E = NoValueDouble;

TEST(SoilPropertyData, NewSampleIsEmptyThroughout)
{
    const TSoilPropertyData s;
    EXPECT_TRUE(s.st_depth.IsEmpty());
    EXPECT_TRUE(s.ed_depth.IsEmpty());
    for (std::int32_t code : {s.sample_number, s.sampling_info_code, s.status})
        EXPECT_EQ(code, zandrel::NoValueInt);
    // Pointers are listed so that the loop looks at the sample's own strings without copying them.
    for (const QString *text : {&s.sample_name, &s.class_name, &s.symbol, &s.consolidation_test_code,
                                &s.consolidation_test_method, &s.compression_range, &s.shear_test_code,
                                &s.shear_test_method, &s.permeability_test_code, &s.permeability_test_method})
        EXPECT_TRUE(text->isEmpty());
    for (double value : {s.clay, s.silt, s.fine_sand, s.medium_sand, s.coarse_sand, s.fine_gravel, s.medium_gravel,
                         s.coarse_gravel, s.fine_soil, s.sand, s.gravel, s.stone, s.max_particle_size, s.equal_coeff,
                         s.d50, s.d20, s.d10, s.liquid_limit, s.plastic_limit, s.plasticity_index,
                         s.water_content_ratio, s.particle_density, s.wet_density, s.dry_density, s.void_ratio,
                         s.saturation, s.consolidation_index, s.consolidation_yield_stress,
                         s.consolidation_mass_compression_index, s.consolidation_coefficient, s.shear_total_strength,
                         s.shear_effective_strength, s.shear_total_angle, s.shear_effective_angle,
                         s.shear_resistance_angle, s.viscosity, s.permeability})
        EXPECT_TRUE(zandrel::IsNoValueDouble(value));
    EXPECT_TRUE(s.uniaxial_compressions.empty());
    EXPECT_TRUE(s.fracture_strains.empty());
    EXPECT_TRUE(s.e50s.empty());
}

struct DerivedCase
{
    const char *name;
    double wet, water, particle, dry, voids, saturation; // inputs; E for empty
    double expectDry, expectVoids, expectSaturation;     // E for "stays empty"
};

// The first row shows the chain: dry density 1.8 / (1 + 20/100) = 1.5, void ratio 2.7 / 1.5 - 1 =
// 0.8, saturation 20 * 2.7 / 0.8 = 67.5. A given value is kept and feeds the later steps, so a
// void ratio of 0.5 leads to 108, which is not capped at 100. A step is skipped when its divisor
// is zero or negative: water content -100 makes 1 + w/100 zero, and a void ratio of -0.2 is stored
// but gives no saturation.
const DerivedCase kDerivedCases[] = {
    {"all_three_derived", 1.8, 20, 2.7, E, E, E, 1.5, 0.8, 67.5},
    {"dry_density_only", 1.8, 20, E, E, E, E, 1.5, E, E},
    {"given_dry_density_kept", 1.8, 20, 2.7, 1.35, E, E, 1.35, 1.0, 54.0},
    {"given_void_ratio_kept", 1.8, 20, 2.7, E, 0.5, E, 1.5, 0.5, 108.0},
    {"given_saturation_kept", 1.8, 20, 2.7, E, E, 99.0, 1.5, 0.8, 99.0},
    {"particle_equals_dry_gives_no_saturation", E, 20, 1.5, 1.5, E, E, 1.5, 0.0, E},
    {"zero_dry_density", E, 20, 2.7, 0.0, E, E, 0.0, E, E},
    {"negative_void_ratio", E, 20, 1.2, 1.5, E, E, 1.5, 1.2 / 1.5 - 1, E},
    {"water_content_minus_100", 1.8, -100, 2.7, E, E, E, E, E, E},
    {"water_content_below_minus_100", 1.8, -150, 2.7, E, E, E, E, E, E},
    {"no_wet_density", E, 20, 2.7, E, E, E, E, E, E},
    {"no_water_content", 1.8, E, 2.7, E, E, E, E, E, E},
};

// An expected empty value is tested with IsNoValueDouble, and other values with a small tolerance
// because quotients such as 1.8 / 1.2 need not be exact in binary.
void expectValue(const char *what, double actual, double expected)
{
    if (zandrel::IsNoValueDouble(expected))
        EXPECT_TRUE(zandrel::IsNoValueDouble(actual)) << what << " should stay empty, is " << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-12) << what;
}

TEST(SoilPropertyData, ComputeDerivedFillsOnlyEmptyValuesAndNeverDividesByZero)
{
    for (const DerivedCase &c : kDerivedCases) {
        SCOPED_TRACE(c.name);
        // Reusing a sample would carry the results of one row into the next, since ComputeDerived
        // does not overwrite them.
        TSoilPropertyData s;
        s.wet_density = c.wet;
        s.water_content_ratio = c.water;
        s.particle_density = c.particle;
        s.dry_density = c.dry;
        s.void_ratio = c.voids;
        s.saturation = c.saturation;
        s.ComputeDerived();
        expectValue("dry density", s.dry_density, c.expectDry);
        expectValue("void ratio", s.void_ratio, c.expectVoids);
        expectValue("saturation", s.saturation, c.expectSaturation);
        // Rows with empty results pass through here too, so the empty mark itself has to be a
        // finite number.
        for (double v : {s.dry_density, s.void_ratio, s.saturation})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(SoilPropertyData, FinesAreClayAndSiltTogetherWhenNotZero)
{
    // A missing part counts as 0 as long as the other is there: 12 and empty give 12. A sum of 0
    // leaves the fines empty, yet a fines value given as 0 is kept and not replaced by 12 + 30.
    const struct
    {
        const char *name;
        double clay, silt, fines, expected;
    } cases[] = {
        {"clay_only", 12, E, E, 12},
        {"silt_only", E, 30, E, 30},
        {"both", 12, 30, E, 42},
        {"both_zero", 0, 0, E, E},
        {"both_empty", E, E, E, E},
        {"given_fines_kept", 12, 30, 50, 50},
        {"given_zero_fines_kept", 12, 30, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSoilPropertyData s;
        s.clay = c.clay;
        s.silt = c.silt;
        s.fine_soil = c.fines;
        s.ComputeDerived();
        expectValue("fines", s.fine_soil, c.expected);
    }
}

TEST(SoilPropertyData, StrengthListsKeepEntryOrderAndOnlyQuSkipsEmptyValues)
{
    TSoilPropertyData s;
    s.AddQu(120.5);
    // The empty strength is dropped, so 98.0 lands at index 1 although it was the third call. The
    // strain and E50 lists keep empty values in place, so equal indices in the three lists need
    // not belong together.
    s.AddQu(E);
    s.AddQu(98.0);
    s.AddFailureStrain(E);
    s.AddFailureStrain(2.5);
    s.AddE50(E);
    EXPECT_EQ(s.uniaxial_compressions, (std::vector<double>{120.5, 98.0}));
    ASSERT_EQ(s.fracture_strains.size(), 2u);
    EXPECT_TRUE(zandrel::IsNoValueDouble(s.fracture_strains[0]));
    EXPECT_EQ(s.fracture_strains[1], 2.5);
    ASSERT_EQ(s.e50s.size(), 1u);
    EXPECT_TRUE(zandrel::IsNoValueDouble(s.e50s[0]));
}

TEST(SoilPropertyData, MiddleDepthIsTruncatedAndEmptyWithoutBothDepths)
{
    const struct
    {
        const char *name;
        const char *top;
        const char *bottom;
        // Depths are stored in units of 0.00001 m, so 2.00 and 3.00 m give 250000. An odd sum
        // loses its half: 200001 + 200002 = 400003 gives 200001. Truncation goes toward zero, so
        // -1 + -2 = -3 gives -1 where rounding down would give -2.
        std::int32_t expected; // stored integer; NoValueInt for empty
    } cases[] = {
        {"whole_metres", "2.00", "3.00", 250000},
        {"odd_sum_truncated", "2.00001", "2.00002", 200001},
        {"negative_sum_truncated_toward_zero", "-0.00001", "-0.00002", -1},
        {"empty_top", "", "3.00", zandrel::NoValueInt},
        {"empty_bottom", "2.00", "", zandrel::NoValueInt},
        {"both_empty", "", "", zandrel::NoValueInt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSoilPropertyData s;
        s.st_depth = TDepth(QString::fromUtf8(c.top));
        s.ed_depth = TDepth(QString::fromUtf8(c.bottom));
        EXPECT_EQ(s.MiddleDepth().value, c.expected);
    }
}

TEST(SoilPropertyData, CopiesAreDeep)
{
    TSoilPropertyData source;
    source.sample_name = QStringLiteral("T-1");
    source.AddQu(100);
    TSoilPropertyData copy(source);
    // Growing the copy's list and replacing its text must not show in the source, which a shared
    // list would fail.
    copy.uniaxial_compressions.push_back(200);
    copy.sample_name = QStringLiteral("T-2");
    EXPECT_EQ(source.uniaxial_compressions.size(), 1u);
    EXPECT_EQ(source.sample_name, QStringLiteral("T-1"));
}

TEST(SoilPropertyHeader, NewHeaderIsEmptyExceptTheDatumText)
{
    const TSoilPropertyHeader h;
    // The one text a new header carries, so a header with no data entered is still not blank
    // throughout.
    EXPECT_EQ(h.heightDatum, QStringLiteral("T.P."));
    EXPECT_TRUE(h.surveyName.isEmpty());
    EXPECT_TRUE(h.boringName.isEmpty());
    EXPECT_TRUE(h.groundElevation.IsEmpty());
    EXPECT_TRUE(h.height.IsEmpty());
    EXPECT_TRUE(h.tpCorrection.IsEmpty());
    EXPECT_TRUE(h.waterLevel.IsEmpty());
    EXPECT_TRUE(h.surveyWaterLevel.IsEmpty());
    EXPECT_TRUE(h.waterLevelNote.isEmpty());
}

} // namespace
