// Texts a merge compares that differ only by blanks at their ends (ASCII or full-width) are alike: the sample number
// finds its sample, a sample's text and a header text are no other value, and the boring keeps its own text. A blank
// inside a text still makes another.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using grundora::test::dumpStbBoring;
using grundora::test::stbText;

enum class MergedField { SampleNumber, ClassName, PointName };

// A text as two parts, so that a blank can go between them.
struct BlankField
{
    const char *name;
    MergedField field;
    QString first;
    QString second;
};

const BlankField kBlankFields[] = {
    {"sample_number", MergedField::SampleNumber, QStringLiteral("P"), QStringLiteral("-1")},
    {"class_name", MergedField::ClassName, QStringLiteral("粘性"), QStringLiteral("土")},
    {"point_name", MergedField::PointName, QStringLiteral("B"), QStringLiteral("-12")},
};

// Where the blanks go: "%1%2" is the text, "%1 %2" one with an inner blank.
struct BlankPlace
{
    const char *name;
    const char *held;
    const char *stated;
    bool alike;
};

const BlankPlace kBlankPlaces[] = {
    {"ascii_blank_at_the_end_in_the_file", "%1%2", "%1%2 ", true},
    {"ascii_blank_at_the_end_in_the_boring", "%1%2 ", "%1%2", true},
    {"full-width_blank_at_the_end_in_the_file", "%1%2", "%1%2\u3000", true},
    {"full-width_blank_at_the_end_in_the_boring", "%1%2\u3000", "%1%2", true},
    {"blanks_at_both_ends_in_the_file", "%1%2", "\u3000%1%2 ", true},
    {"blanks_at_both_ends_in_the_boring", " %1%2\u3000", "%1%2", true},
    {"blanks_at_both_ends_on_both_sides", "\u3000%1%2", "%1%2\u3000\u3000", true},
    {"ascii_blank_inside", "%1%2", "%1 %2", false},
    {"full-width_blank_inside", "%1%2", "%1\u3000%2", false},
};

QString blankedText(const BlankField &field, const char *pattern)
{
    return QString::fromUtf8(pattern).arg(field.first, field.second);
}

// A boring holding "B-12" with one sample "P-1" (1.00-1.80 m, 粘性土, one specimen), the field's text replaced.
grundora::TBoring boringHolding(const BlankField &field, const QString &text)
{
    grundora::TBoring boring;
    boring.log.info.boringName = field.field == MergedField::PointName ? text : QStringLiteral("B-12");
    TSoilPropertyData sample;
    sample.sample_name = field.field == MergedField::SampleNumber ? text : QStringLiteral("P-1");
    sample.st_depth = zandrel::TDepth(QStringLiteral("1.00"));
    sample.ed_depth = zandrel::TDepth(QStringLiteral("1.80"));
    sample.class_name = field.field == MergedField::ClassName ? text : QStringLiteral("粘性土");
    sample.uniaxial_compressions = {45.2};
    boring.samples = {sample};
    return boring;
}

// The same as a file, the field's text replaced.
QByteArray fileStating(const BlankField &field, const QString &text, const QString &version)
{
    const auto stated = [&](MergedField which, const QString &other) { return field.field == which ? text : other; };
    return stbText(version,
                   QStringLiteral("<標題情報><位置情報><地点名>%1</地点名></位置情報></標題情報>"
                                  "<試験情報><試料情報><試料番号>%2</試料番号><上端深度>1.00</上端深度>"
                                  "<下端深度>1.80</下端深度></試料情報><分類><地盤材料の分類名>%3</地盤材料の分類名>"
                                  "</分類><一軸圧縮><一軸圧縮強さ>45.2</一軸圧縮強さ></一軸圧縮></試験情報>")
                       .arg(stated(MergedField::PointName, QStringLiteral("B-12")),
                            stated(MergedField::SampleNumber, QStringLiteral("P-1")),
                            stated(MergedField::ClassName, QStringLiteral("粘性土"))));
}

// 「P-1」 and 「P-1　」 were two samples, the specimen doubled, without a word.
TEST(StbMergeBlanks, TextsAlikeButForBlanksAtTheirEndsAreOneAndTheBoringKeepsItsOwn)
{
    for (const QString &version : {QStringLiteral("3.00"), QStringLiteral("4.00")}) {
        for (const BlankField &field : kBlankFields) {
            for (const BlankPlace &blank : kBlankPlaces) {
                SCOPED_TRACE(version.toStdString() + " " + field.name + " " + blank.name);
                const QString held = blankedText(field, blank.held);
                const QString stated = blankedText(field, blank.stated);
                grundora::TBoring boring = boringHolding(field, held);
                const QString before = dumpStbBoring(boring);
                zandrel::TErrorCapture report;
                ASSERT_TRUE(ReadStbBytes(fileStating(field, stated, version), boring, StbImport::Merge));
                const QStringList rows = report.warnings();
                if (blank.alike) {
                    EXPECT_EQ(dumpStbBoring(boring), before);
                    EXPECT_EQ(rows, QStringList());
                    continue;
                }
                switch (field.field) {
                case MergedField::SampleNumber:
                    // Another number: a sample of its own, with the file's specimen, named as added; the held one
                    // unchanged.
                    ASSERT_EQ(boring.samples.size(), 2u);
                    EXPECT_EQ(boring.samples[0].sample_name, held);
                    EXPECT_EQ(boring.samples[0].SpecimenCount(), 1u);
                    EXPECT_EQ(boring.samples[1].sample_name, stated);
                    EXPECT_EQ(boring.samples[1].SpecimenCount(), 1u);
                    EXPECT_EQ(rows, QStringList{QStringLiteral("試料「%1」（深度1.00～1.80）を室内試験に追加しました").arg(stated)});
                    break;
                case MergedField::ClassName:
                    EXPECT_EQ(dumpStbBoring(boring), before);
                    EXPECT_EQ(rows, QStringList{QStringLiteral("試料「P-1」（深度1.00～1.80）は地盤材料の分類名を既に「%1」で"
                                                               "持っているため、ファイルの「%2」を取り込みませんでした")
                                                    .arg(held, stated)});
                    break;
                case MergedField::PointName:
                    EXPECT_EQ(dumpStbBoring(boring), before);
                    EXPECT_EQ(rows, QStringList{QStringLiteral("孔番を既に「%1」で持っているため、ファイルの「%2」を"
                                                               "取り込みませんでした")
                                                    .arg(held, stated)});
                    break;
                }
            }
        }
    }
}

} // namespace
