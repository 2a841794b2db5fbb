/*
 * Checks how one soil sample passes between TSoilPropertyData and the children of a "sample"
 * element. The tests fill an element in memory, through the writer or by hand, read it into a
 * sample and compare fields or exact child texts. No file or XML parser takes part, so what they
 * pin down is the mapping itself: child order, number texts, the marks for empty values, and the
 * three specimen lists that are matched by position. Each test builds its own elements, so nothing
 * carries over between them.
 */
#include "document/samplexml.h"

#include "boringdata/soilpropertydata.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmlnode.h"

#include <gtest/gtest.h>

using zandrel::NoValueDouble;
using zandrel::TXmlNode;

namespace {

// A detached "sample" element.
struct SampleElement : TXmlNode
{
    SampleElement() { name = QStringLiteral("sample"); }
};

// Writes to a new element and reads into a new sample, so a field that the writer or reader skips
// comes back with its constructed value and not with the one under test. The results of both calls
// are dropped; the callers' comparisons have to reveal a failure.
TSoilPropertyData readBack(const TSoilPropertyData &sample)
{
    SampleElement node;
    grundora::WriteSampleXml(node, sample);
    TSoilPropertyData read;
    grundora::ReadSampleXml(node, read);
    return read;
}

// A missing child gives "<missing>", so a test can tell it from a child that is there with an
// empty text.
QString textOf(TXmlNode &node, const QString &name)
{
    TXmlNode *child = node.FindChild(name);
    return child ? child->text : QStringLiteral("<missing>");
}

// The elements under node with their texts, one line each, nested ones indented.
QString xmlText(const TXmlNode &node, const QString &indent = {})
{
    // Depth first: each child's line is followed by its own children with one more space of
    // indent. A parent without text still gets a line, such as "e50s=". Comparing two such strings
    // therefore compares names, order, nesting and texts at once.
    QString text;
    for (const auto &child : node.children)
        text += indent + child->name + u'=' + child->text + u'\n' + xmlText(*child, indent + u' ');
    return text;
}

bool isEmpty(double value)
{
    // Exact comparison is right here: emptiness is one particular stored double, not the outcome
    // of a calculation, so a tolerance would only blur it with real tiny values.
    return value == NoValueDouble;
}

} // namespace

TEST(SampleXml, AllEmptySampleWritesEveryChildInOrderAndReadsBackEmpty)
{
    SampleElement node;
    ASSERT_TRUE(grundora::WriteSampleXml(node, TSoilPropertyData()));
    // The count must stop the test on a mismatch, because the fixed indexes below, up to 54, would
    // otherwise reach past the end.
    ASSERT_EQ(node.children.size(), 55u);
    EXPECT_EQ(node.children[0]->name, "st_depth");
    EXPECT_EQ(node.children[34]->name, "consolidation_test_code");
    EXPECT_EQ(node.children[54]->name, "e50s");
    EXPECT_EQ(textOf(node, "st_depth"), "");
    // Empty values have different texts by type: a depth writes nothing, while integers and
    // doubles write their reserved number. The test code is a string, yet when empty it writes the
    // integer mark, which the reader has to turn back into an empty string.
    EXPECT_EQ(textOf(node, "sample_number"), "-2147483640");
    EXPECT_EQ(textOf(node, "clay"), "1.6E-307");
    EXPECT_EQ(textOf(node, "consolidation_test_code"), "-2147483640");
    // The list's own element is written even without entries, and it is one of the 55.
    EXPECT_TRUE(node.FindChild(QStringLiteral("uniaxial_compressions"))->children.empty());

    TSoilPropertyData read;
    // Old contents are put in first, to show that reading clears a field whose saved value is
    // empty and does not merely leave it alone.
    read.sample_name = QStringLiteral("old");
    read.uniaxial_compressions = {1.0};
    ASSERT_TRUE(grundora::ReadSampleXml(node, read));
    EXPECT_TRUE(read.st_depth.IsEmpty());
    EXPECT_TRUE(read.sample_name.isEmpty());
    EXPECT_EQ(read.sample_number, zandrel::NoValueInt);
    EXPECT_TRUE(isEmpty(read.clay));
    EXPECT_TRUE(isEmpty(read.fine_soil));
    EXPECT_TRUE(read.consolidation_test_code.isEmpty());
    EXPECT_TRUE(read.uniaxial_compressions.empty());
}

TEST(SampleXml, ValuesRoundTrip)
{
    TSoilPropertyData sample;
    sample.st_depth = zandrel::TDepth(1.5);
    sample.ed_depth = zandrel::TDepth(2.25);
    sample.sample_name = QStringLiteral("P-1 <&>");
    sample.sample_number = 12;
    sample.clay = 12.345678901234;
    sample.silt = 1e-9;
    // A negative number is an ordinary value and must not be taken for an empty one.
    sample.liquid_limit = -1;
    sample.permeability = 3.2e-7;
    sample.consolidation_yield_stress = 123456789012.0;
    sample.consolidation_test_code = QStringLiteral("JGS 0411");
    // All three lists have two entries, so no padding is added on reading and whole vectors can be
    // compared. The empty entry stands last in one list and first in another.
    sample.uniaxial_compressions = {100.5, 200};
    sample.fracture_strains = {1.25, NoValueDouble};
    sample.e50s = {NoValueDouble, 3.5e-8};
    const TSoilPropertyData read = readBack(sample);
    EXPECT_EQ(read.st_depth, sample.st_depth);
    EXPECT_EQ(read.ed_depth, sample.ed_depth);
    EXPECT_EQ(read.sample_name, sample.sample_name);
    EXPECT_EQ(read.sample_number, 12);
    // This comparison allows a few units in the last place; EveryNumberReadsBackAsTheSameDouble
    // asks for identical doubles.
    EXPECT_DOUBLE_EQ(read.clay, sample.clay);
    EXPECT_DOUBLE_EQ(read.silt, sample.silt);
    EXPECT_TRUE(isEmpty(read.fine_soil)); // saved empty
    EXPECT_EQ(read.liquid_limit, -1);
    EXPECT_DOUBLE_EQ(read.permeability, sample.permeability);
    EXPECT_DOUBLE_EQ(read.consolidation_yield_stress, sample.consolidation_yield_stress);
    EXPECT_EQ(read.consolidation_test_code, sample.consolidation_test_code);
    EXPECT_EQ(read.uniaxial_compressions, sample.uniaxial_compressions);
    EXPECT_EQ(read.fracture_strains, sample.fracture_strains);
    EXPECT_EQ(read.e50s, sample.e50s);
}

// A saved survey opened again holds the very doubles it held: 計算's values keep all their digits (cut to 15, a
// void ratio derived again after an open came out different in its last digit), and so do list entries of many
// digits; a typed value keeps the text it always had.
TEST(SampleXml, EveryNumberReadsBackAsTheSameDouble)
{
    TSoilPropertyData sample;
    sample.wet_density = 1.85;
    sample.water_content_ratio = 25.3;
    sample.particle_density = 2.65;
    sample.ComputeDerived();
    // The sum is not the double nearest to 0.3. It needs 17 digits, 0.30000000000000004; cut to 15
    // it would be read back as 0.3, a different double.
    sample.clay = 0.1 + 0.2;
    sample.silt = 1.0 / 3e9;
    sample.consolidation_yield_stress = 123456789.0123456;
    sample.liquid_limit = 2000000;
    sample.permeability = 0.0001;
    // Six entries in each list keep padding out of the comparison, with empty ones at different
    // positions.
    sample.uniaxial_compressions = {1.0 / 3, 123456.7891, NoValueDouble, 2e-9 / 3, 3.5e-8, 100.5};
    sample.fracture_strains = {0.123456789012, NoValueDouble, 7.0 / 3, 5, NoValueDouble, NoValueDouble};
    sample.e50s = {98765432.1, 1e300, NoValueDouble, 1.0 / 7, NoValueDouble, NoValueDouble};
    const TSoilPropertyData read = readBack(sample);
    EXPECT_EQ(read.dry_density, sample.dry_density);
    EXPECT_EQ(read.void_ratio, sample.void_ratio);
    EXPECT_EQ(read.saturation, sample.saturation);
    EXPECT_EQ(read.clay, sample.clay);
    EXPECT_EQ(read.silt, sample.silt);
    EXPECT_EQ(read.consolidation_yield_stress, sample.consolidation_yield_stress);
    EXPECT_EQ(read.uniaxial_compressions, sample.uniaxial_compressions);
    EXPECT_EQ(read.fracture_strains, sample.fracture_strains);
    EXPECT_EQ(read.e50s, sample.e50s);

    SampleElement node;
    grundora::WriteSampleXml(node, sample);
    EXPECT_EQ(textOf(node, "wet_density"), "1.85");
    EXPECT_EQ(textOf(node, "water_content_ratio"), "25.3");
    EXPECT_EQ(textOf(node, "liquid_limit"), "2000000");
    EXPECT_EQ(textOf(node, "permeability"), "0.0001");
    EXPECT_EQ(textOf(node, "clay"), "0.30000000000000004");
    // Inside a list an empty entry is an empty text, unlike the reserved number of a single empty
    // value. Numbers take only the digits they need to read back the same: 1.0 / 3 takes sixteen,
    // 7.0 / 3 seventeen, and 5 has no decimal point.
    EXPECT_EQ(xmlText(*node.FindChild(QStringLiteral("uniaxial_compressions"))),
              "uniaxial_compression=0.3333333333333333\nuniaxial_compression=123456.7891\nuniaxial_compression=\n"
              "uniaxial_compression=6.666666666666667E-10\nuniaxial_compression=3.5E-8\nuniaxial_compression=100.5\n");
    EXPECT_EQ(xmlText(*node.FindChild(QStringLiteral("fracture_strains"))), "fracture_strain=0.123456789012\nfracture_strain=\n"
                                                                          "fracture_strain=2.3333333333333335\nfracture_strain=5\n"
                                                                          "fracture_strain=\nfracture_strain=\n");
}

// The values 計算 would derive are read as saved: empty stays empty, so a survey opened again shows and draws what
// was saved, and a typed value is never replaced.
TEST(SampleXml, DerivedValuesReadAsSaved)
{
    TSoilPropertyData inputs;
    inputs.wet_density = 1.85;
    inputs.water_content_ratio = 25.3;
    inputs.particle_density = 2.65;
    inputs.clay = 10;
    inputs.silt = 15;
    // The typed values disagree with the inputs on purpose: 30 is not clay plus silt, 10 + 15 =
    // 25. A reader that put the sum in its place would be noticed.
    TSoilPropertyData typed = inputs;
    typed.dry_density = 1.6;
    typed.fine_soil = 30;
    const struct
    {
        const char *name;
        TSoilPropertyData sample;
    } cases[] = {{"empty derived values", inputs}, {"typed derived values", typed}};
    for (const auto &c : cases) {
        const TSoilPropertyData read = readBack(c.sample);
        EXPECT_EQ(read.dry_density, c.sample.dry_density) << c.name;
        EXPECT_EQ(read.void_ratio, c.sample.void_ratio) << c.name;
        EXPECT_EQ(read.saturation, c.sample.saturation) << c.name;
        EXPECT_EQ(read.fine_soil, c.sample.fine_soil) << c.name;
        EXPECT_DOUBLE_EQ(read.wet_density, 1.85) << c.name;
    }
}

// A depth is written with every decimal it holds, at least two, and reads back as the same depth; a file's depth
// of two decimals reads as before.
TEST(SampleXml, DepthsKeepEveryDecimalTheyHold)
{
    const struct
    {
        // The count is stored as it is, so 399900 stands for 3.999 m. Zeros after the second
        // decimal are dropped: 400000 gives "4.00" and 100500 gives "1.005". For -50000 the whole
        // part is 0, so the minus sign has to be written separately from it.
        std::int32_t held; // 0.00001 m
        const char *written;
    } cases[] = {
        {399900, "3.999"}, {1234567, "12.34567"}, {10, "0.0001"}, {123456, "1.23456"},
        {-50000, "-0.50"}, {400000, "4.00"},      {1, "0.00001"}, {-1, "-0.00001"}, {100500, "1.005"},
        {1230000, "12.30"},
        {zandrel::NoValueInt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        TSoilPropertyData sample;
        // An integer argument is taken as the raw count, as the checks on value below confirm.
        sample.st_depth = zandrel::TDepth(c.held);
        sample.ed_depth = zandrel::TDepth(c.held);
        SampleElement node;
        grundora::WriteSampleXml(node, sample);
        EXPECT_EQ(textOf(node, "st_depth"), c.written);
        EXPECT_EQ(textOf(node, "ed_depth"), c.written);
        const TSoilPropertyData read = readBack(sample);
        EXPECT_EQ(read.st_depth.value, c.held);
        EXPECT_EQ(read.ed_depth.value, c.held);
    }
    const struct
    {
        const char *stated;
        // Texts with fewer decimals are scaled to the same unit: "12" becomes 12 * 100000 =
        // 1200000. An empty text gives the empty mark.
        std::int32_t read;
    } files[] = {{"3.99", 399000}, {"1.23", 123000}, {"-0.50", -50000}, {"12", 1200000}, {"", zandrel::NoValueInt}};
    for (const auto &f : files) {
        SampleElement node;
        node.AddChild(QStringLiteral("st_depth"), QString::fromUtf8(f.stated));
        TSoilPropertyData read;
        grundora::ReadSampleXml(node, read);
        EXPECT_EQ(read.st_depth.value, f.read) << f.stated;
    }
}

TEST(SampleXml, PorosityStandsInForVoidRatio)
{
    SampleElement node;
    node.AddChild(QStringLiteral("void_ratio"), QStringLiteral("0.8"));
    // Both children are present with different numbers, so the result shows which one is kept: the
    // 0.6 given as porosity, not 0.8.
    node.AddChild(QStringLiteral("porosity"), QStringLiteral("0.6"));
    TSoilPropertyData read;
    grundora::ReadSampleXml(node, read);
    EXPECT_DOUBLE_EQ(read.void_ratio, 0.6);
}

// Strains and E50 values keep their places beside the strengths and reach at least as far; entries beyond the
// strengths, empty ones included, are kept as the file states them, so that a save of what was read gives the
// same elements. Once they were cut at the number of strengths: a strain typed without a strength was lost.
TEST(SampleXml, StrainsAndE50KeepTheirPlaceAndEveryStatedEntry)
{
    struct Case
    {
        const char *name;
        QStringList strengths;
        QStringList strains;
        // What either list must hold after reading. Its length is the larger of the two input
        // counts, with empty values filling the gap: three strengths and one strain give {1.5, e,
        // e}. An unreadable strength such as "x" still counts as a place.
        std::vector<double> expected;
    };
    const double e = NoValueDouble;
    const Case cases[] = {
        {"more_strains_than_strengths", {"100", "200", "300"}, {"1", "2", "3", "4", "5"}, {1, 2, 3, 4, 5}},
        {"empty_strain_keeps_its_place", {"100", "200", "300"}, {"1.5", "", "2.0", "3.0", "4.0"},
         {1.5, e, 2.0, 3.0, 4.0}},
        {"one_strain_padded", {"100", "200", "300"}, {"1.5"}, {1.5, e, e}},
        {"no_strengths", {}, {"1.5", "2.5"}, {1.5, 2.5}},
        {"an_empty_entry_beyond_the_strengths_stays", {"100"}, {"1", ""}, {1, e}},
        {"empty_strengths_keep_their_place", {"", "100", "x"}, {"1", "2"}, {1, 2, e}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Strains and E50 follow the same rule, so every case runs for both; the parent's name is
        // the entry's name with an "s".
        for (const QString &list : {QStringLiteral("fracture_strain"), QStringLiteral("e50")}) {
            SampleElement node;
            TXmlNode *strengths = node.AddChild(QStringLiteral("uniaxial_compressions"));
            for (const QString &text : c.strengths)
                strengths->AddChild(QStringLiteral("uniaxial_compression"), text);
            TXmlNode *values = node.AddChild(list + QStringLiteral("s"));
            for (const QString &text : c.strains)
                values->AddChild(list, text);
            TSoilPropertyData read;
            grundora::ReadSampleXml(node, read);
            EXPECT_EQ(list == "e50" ? read.e50s : read.fracture_strains, c.expected);
            // The second save is compared with the first, not with the hand-made element, since
            // padding may already have added entries: one stated strain becomes three.
            SampleElement again;
            grundora::WriteSampleXml(again, read);
            TSoilPropertyData reread;
            grundora::ReadSampleXml(again, reread);
            SampleElement third;
            grundora::WriteSampleXml(third, reread);
            EXPECT_EQ(xmlText(third), xmlText(again)) << "a second save writes what the first wrote";
        }
    }
}

// An empty strength between others was skipped, so the next specimen's strength moved up beside this one's strain.
TEST(SampleXml, AnEmptyStrengthKeepsItsPlaceBesideItsStrainAndE50)
{
    const double e = NoValueDouble;
    SampleElement node;
    TXmlNode *strengths = node.AddChild(QStringLiteral("uniaxial_compressions"));
    for (const char *text : {"100", "", "300"})
        strengths->AddChild(QStringLiteral("uniaxial_compression"), QString::fromUtf8(text));
    TXmlNode *strains = node.AddChild(QStringLiteral("fracture_strains"));
    for (const char *text : {"1", "2", "3"})
        strains->AddChild(QStringLiteral("fracture_strain"), QString::fromUtf8(text));
    TSoilPropertyData read;
    grundora::ReadSampleXml(node, read);
    EXPECT_EQ(read.uniaxial_compressions, (std::vector<double>{100, e, 300}));
    EXPECT_EQ(read.fracture_strains, (std::vector<double>{1, 2, 3}));
    // The element has no e50s child at all, yet the list is filled with empty values up to the
    // three strengths.
    EXPECT_EQ(read.e50s, (std::vector<double>{e, e, e}));
    SampleElement again;
    grundora::WriteSampleXml(again, read);
    TSoilPropertyData reread;
    grundora::ReadSampleXml(again, reread);
    EXPECT_EQ(reread.uniaxial_compressions, read.uniaxial_compressions);
}

TEST(SampleXml, ChildrenAreFoundByNameInAnyOrderAndBadTextsTakeDefaults)
{
    SampleElement node;
    // The children are out of the written order and most are absent. Text that is not a number
    // reads as empty, and so does "1.5" for the integer status, which is not cut to 1. One bad
    // text does not stop the reading of the others.
    node.AddChild(QStringLiteral("silt"), QStringLiteral("abc"));
    node.AddChild(QStringLiteral("status"), QStringLiteral("1.5"));
    node.AddChild(QStringLiteral("clay"), QStringLiteral("4"));
    node.AddChild(QStringLiteral("st_depth"), QStringLiteral("x"));
    node.AddChild(QStringLiteral("sample_name"), QStringLiteral("A"));
    TSoilPropertyData read;
    grundora::ReadSampleXml(node, read);
    EXPECT_TRUE(isEmpty(read.silt));
    EXPECT_EQ(read.status, zandrel::NoValueInt);
    EXPECT_EQ(read.clay, 4);
    EXPECT_TRUE(isEmpty(read.fine_soil)); // not in the element
    EXPECT_TRUE(read.st_depth.IsEmpty());
    EXPECT_EQ(read.sample_name, "A");
}
