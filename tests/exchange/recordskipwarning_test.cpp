#include "exchange/corecontext.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"
#include "familytestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A skipped record is reported with the element, the depth the file gives it and why, so the user can find it.
TEST(RecordSkipWarning, NamesTheElementTheDepthAsWrittenAndTheReason)
{
    const struct
    {
        const char *core;
        const char *depth;
        const char *detail;
    } cases[] = {
        {"<色調><色調_下端深度>2.50</色調_下端深度></色調>", "2.50", "色調_色調名がありません"},
        {"<色調><色調_下端深度> .7 </色調_下端深度></色調>", ".7", "色調_色調名がありません"},
        {"<色調><色調_色調名>褐</色調_色調名></色調>", "", "色調_下端深度がありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.core);
        const zandrel::TErrorCapture capture;
        readCore(QString::fromUtf8(c.core), 400);
        ASSERT_EQ(zandrel::WarningList().size(), 1u) << familyWarnings().join(u'\n').toStdString();
        const zandrel::TErrorObject &warning = zandrel::WarningList().front();
        EXPECT_EQ(warning.message, QStringLiteral("色調を読み飛ばしました"));
        EXPECT_EQ(warning.secondArgument, QStringLiteral("色調"));
        EXPECT_EQ(warning.thirdArgument, QString::fromUtf8(c.detail));
        EXPECT_EQ(warning.depth, QString::fromUtf8(c.depth));
    }
}

TEST(RecordSkipWarning, DepthTextIsTheFirstDepthChildElseAWaterLevel)
{
    const struct
    {
        const char *record;
        const char *depth;
    } cases[] = {
        {"<r><r_上端深度>1.20</r_上端深度><r_下端深度>3</r_下端深度></r>", "1.20"},
        {"<r><r_上端深度></r_上端深度><r_下端深度>3</r_下端深度></r>", "3"},
        {"<r><r_測定年月日>2002-02-09</r_測定年月日><r_孔内水位>30.4</r_孔内水位></r>", "30.4"},
        {"<r><r_孔内水位>30.4</r_孔内水位><r_測定深度>12</r_測定深度></r>", "12"},
        {"<r><r_名>x</r_名></r>", ""},
        {"<r/>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        zandrel::TXmlData document;
        parseDocument(QString::fromUtf8(c.record), document);
        EXPECT_EQ(RecordDepthText(document.GetRootElement()), QString::fromUtf8(c.depth));
    }
    EXPECT_EQ(RecordDepthText(nullptr), QString());
}

} // namespace
