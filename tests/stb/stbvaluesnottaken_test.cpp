// Tests of a file merged into a boring whose samples hold values of their own: the merge fills only empty values,
// and the import report names each value of the file that differs from the one a sample keeps.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

namespace {

using grundora::test::stbText;
using grundora::test::stbTitle;

// "試料「P-1」（深度1.00～1.80）は<field>を既に「<held>」で持っているため、ファイルの「<stated>」を取り込みませんでした"
QString notTaken(const char *field, const char *held, const char *stated, const char *sample = "P-1",
                 const char *depths = "深度1.00～1.80")
{
    return QStringLiteral("試料「%1」（%2）は%3を既に「%4」で持っているため、ファイルの「%5」を取り込みませんでした")
        .arg(QString::fromUtf8(sample), QString::fromUtf8(depths), QString::fromUtf8(field), QString::fromUtf8(held),
             QString::fromUtf8(stated));
}

// A test of P-1 at 1.00 to 1.80 m: more children of "試料情報", then the sections.
QString testOfP1(const QString &sections, const QString &sampleInfo = {})
{
    return QStringLiteral("<試験情報><試料情報><試料番号>P-1</試料番号>%1<上端深度>1.00</上端深度><下端深度>1.80</下端深度>"
                          "</試料情報>%2</試験情報>")
        .arg(sampleInfo, sections);
}

// P-1 at 1.00 to 1.80 m as the boring holds it.
TSoilPropertyData heldP1()
{
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("P-1");
    sample.st_depth = zandrel::TDepth(QStringLiteral("1.00"));
    sample.ed_depth = zandrel::TDepth(QStringLiteral("1.80"));
    sample.sample_number = 3;
    sample.wet_density = 1.7;
    sample.dry_density = 1.7 / 1.3; // derived: the file writes 1.308
    sample.symbol = QStringLiteral("CH");
    sample.permeability = 1.0e-7;
    return sample;
}

// Every kind of value: a number the file changed or states otherwise, one it cannot state more exactly, a blank
// text (which fills no empty text either), a text, an integer, the coefficient in the units of each version.
TEST(StbValuesNotTaken, EachValueTheSampleKeepsAnotherOfIsNamed)
{
    const struct
    {
        const char *name;
        const char *version;
        QString test;
        QStringList warnings;
    } cases[] = {
        {"a_number_the_file_changed", "4.00", testOfP1("<一般><湿潤密度>2.700</湿潤密度></一般>"),
         {notTaken("湿潤密度", "1.700", "2.700")}},
        {"the_same_number_written_otherwise", "4.00", testOfP1("<一般><湿潤密度>1.7</湿潤密度></一般>"), {}},
        {"a_derived_number_at_the_precision_written", "4.00", testOfP1("<一般><乾燥密度>1.308</乾燥密度></一般>"), {}},
        {"a_derived_number_changed", "4.00", testOfP1("<一般><乾燥密度>1.309</乾燥密度></一般>"),
         {notTaken("乾燥密度", "1.308", "1.309")}},
        {"a_blank_text", "4.00", testOfP1("<一般><湿潤密度> </湿潤密度></一般>"), {}},
        {"not_a_number", "4.00", testOfP1("<一般><湿潤密度>abc</湿潤密度></一般>"),
         {notTaken("湿潤密度", "1.700", "abc")}},
        {"an_empty_value_takes_the_file's", "4.00", testOfP1("<一般><土粒子密度>2.650</土粒子密度></一般>"),
         {QStringLiteral("試料「P-1」（深度1.00～1.80）は土粒子密度が空のため、ファイルの「2.650」を取り込みました")}},
        {"blank_texts_fill_nothing", "4.00",
         testOfP1("<分類><地盤材料の分類名>　</地盤材料の分類名><分類記号>　 </分類記号></分類>"), {}},
        {"a_text", "4.00", testOfP1("<分類><分類記号>(CH)</分類記号></分類>"), {notTaken("分類記号", "CH", "(CH)")}},
        {"a_text_alike_but_for_blanks_at_its_ends", "4.00", testOfP1("<分類><分類記号>\u3000CH&#32;</分類記号></分類>"), {}},
        {"an_integer", "4.00", testOfP1({}, "<試料連番>5</試料連番>"), {notTaken("試料連番", "3", "5")}},
        {"the_same_integer", "4.00", testOfP1({}, "<試料連番>03</試料連番>"), {}},
        {"the_coefficient_of_400", "4.00", testOfP1("<透水><透水係数>2.00E-07</透水係数></透水>"),
         {notTaken("透水係数", "1.00E-07", "2.00E-07")}},
        {"the_same_coefficient_of_300_in_its_unit", "3.00", testOfP1("<透水><透水係数>1.00E-05</透水係数></透水>"), {}},
        {"the_coefficient_of_300", "3.00", testOfP1("<透水><透水係数>1.00E-07</透水係数></透水>"),
         {notTaken("透水係数", "1.00E-05", "1.00E-07")}},
        {"several_in_the_file's_order", "4.00",
         testOfP1("<一般><湿潤密度>2.700</湿潤密度></一般><分類><分類記号>CL</分類記号></分類>", "<試料連番>4</試料連番>"),
         {notTaken("試料連番", "3", "4"), notTaken("湿潤密度", "1.700", "2.700"), notTaken("分類記号", "CH", "CL")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.samples = {heldP1()};
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QString::fromUtf8(c.version), stbTitle() + c.test), boring));
        ASSERT_EQ(boring.samples.size(), 1u);
        EXPECT_EQ(boring.samples[0].wet_density, 1.7);
        EXPECT_EQ(boring.samples[0].symbol, QStringLiteral("CH"));
        EXPECT_EQ(boring.samples[0].class_name, QString()) << "a text of blanks states no value";
        EXPECT_EQ(report.warnings(), c.warnings);
    }
}

// A sample that is new to the boring takes the file's values; a second test of it in the file is compared with what
// the first gave, as a sample the boring held.
TEST(StbValuesNotTaken, ASecondTestOfANewSampleIsComparedWithTheFirst)
{
    grundora::TBoring boring;
    zandrel::TErrorCapture report;
    ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"),
                                     stbTitle() + testOfP1("<一般><湿潤密度>1.800</湿潤密度></一般>")
                                         + testOfP1("<一般><湿潤密度>1.900</湿潤密度></一般>")),
                             boring));
    ASSERT_EQ(boring.samples.size(), 1u);
    EXPECT_EQ(boring.samples[0].wet_density, 1.8);
    EXPECT_EQ(report.warnings(),
              (QStringList{QStringLiteral("試料「P-1」（深度1.00～1.80）を室内試験に追加しました"),
                           QStringLiteral("試料「P-1」（深度1.00～1.80）は試料番号と深度が同じ試験情報が複数あるため、"
                                          "同じ試料の試験として一つの試料に読み込みました"),
                           notTaken("湿潤密度", "1.800", "1.900")}));
}

} // namespace
