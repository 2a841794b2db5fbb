// The values a soil test result file holds with fewer digits than the boring: each named with the text written,
// the others (held at the file's digits, or differing only in a double's last bits) not at all. The values it has
// no element for: each named in the sheet's order.

#include "stb/stbwrittendigits.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "stb/stbcontext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(StbWrittenDigits, ValuesTheFileShortensAreNamed)
{
    struct Case
    {
        const char *name;
        std::function<void(TSoilPropertyData &)> set;
        int version;
        QStringList lines;
    };
    const QString sample = QStringLiteral("試料「T-1」（深度なし）の");
    const Case cases[] = {
        {"held at the file's digits", [](TSoilPropertyData &s) { s.wet_density = 1.85; s.shear_total_angle = 33.33; },
         StbVersion400, {}},
        {"a double's last bits", [](TSoilPropertyData &s) { s.shear_total_strength = 0.1 + 0.2; }, StbVersion400, {}},
        {"density", [](TSoilPropertyData &s) { s.wet_density = 1.8766; }, StbVersion400,
         {sample + "湿潤密度「1.8766」は「1.877」"}},
        {"shear, in the order written",
         [](TSoilPropertyData &s) {
             s.shear_effective_angle = 30.125;
             s.shear_total_strength = 12.345;
         },
         StbVersion400, {sample + "せん断強さ_全応力「12.345」は「12.3」", sample + "せん断抵抗角_有効応力「30.125」は「30.13」"}},
        {"a specimen's strength and E50",
         [](TSoilPropertyData &s) {
             s.uniaxial_compressions = {45.0, 50.25};
             s.e50s = {zandrel::NoValueDouble, 1.23456};
         },
         StbVersion400, {sample + "一軸圧縮強さ「50.25」は「50.3」", sample + "E50「1.23456」は「1.235」"}},
        {"permeability in metres", [](TSoilPropertyData &s) { s.permeability = 1.234e-5; }, StbVersion400,
         {sample + "透水係数「1.234E-5」は「1.23E-05」"}},
        {"permeability in centimetres before 4.00", [](TSoilPropertyData &s) { s.permeability = 1.234e-5; },
         StbVersion300, {sample + "透水係数「1.234E-3」は「1.23E-03」"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        TSoilPropertyData held;
        held.sample_name = QStringLiteral("T-1");
        c.set(held);
        boring.samples.push_back(held);
        EXPECT_EQ(StbValuesWrittenShorter(boring, c.version), c.lines);
    }
}

// Every number the file has no element for, in the sheet's order and the words the user knows them by.
TEST(StbWrittenDigits, ValuesWithoutAnElementAreNamedInTheSheetsOrder)
{
    TSoilPropertyData held;
    held.sample_name = QStringLiteral("T-1");
    for (double TSoilPropertyData::*number :
         {&TSoilPropertyData::coarse_gravel, &TSoilPropertyData::medium_gravel, &TSoilPropertyData::fine_gravel,
          &TSoilPropertyData::coarse_sand, &TSoilPropertyData::medium_sand, &TSoilPropertyData::fine_sand,
          &TSoilPropertyData::shear_resistance_angle, &TSoilPropertyData::viscosity, &TSoilPropertyData::d20})
        held.*number = 12.5;
    grundora::TBoring boring;
    boring.samples.push_back(held);
    QStringList expected;
    for (const char16_t *caption : {u"粗礫分", u"中礫分", u"細礫分", u"粗砂分", u"中砂分", u"細砂分", u"せん断抵抗角",
                                    u"粘性", u"D20"})
        expected << QStringLiteral("試料「T-1」（深度なし）の") + QString::fromUtf16(caption) + QStringLiteral("「12.5」");
    EXPECT_EQ(StbValuesNotCarried(boring), expected);
}

} // namespace
