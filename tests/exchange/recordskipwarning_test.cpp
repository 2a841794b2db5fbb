/*
 * Checks the warning left by a record that is dropped while a whole document is read, above all
 * the depth it carries. One test reads documents with an incomplete 色調 and looks at the entry in
 * the warning list. The other calls RecordDepthText on small elements built by hand, to show which
 * child supplies that depth.
 */
#include "exchange/corecontext.h"

#include "foundation/errors/errorlist.h"
#include "boringdata/boringlog.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"
#include "familytestsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace grundora::test;

// A complete layer that goes into each document, so that the single warning expected can only come
// from the 色調 beside it.
const QString kLayer = QStringLiteral("<工学的地質区分名現場土質名><工学的地質区分名現場土質名_下端深度>1.00"
                                      "</工学的地質区分名現場土質名_下端深度><工学的地質区分名現場土質名_工学的地質区分名現場土質名>砂"
                                      "</工学的地質区分名現場土質名_工学的地質区分名現場土質名></工学的地質区分名現場土質名>");

// The record element of a "<name>=<text>" list, built as the parser builds it.
std::unique_ptr<zandrel::TXmlNode> recordOf(const QStringList &children)
{
    // Splits at the first equals sign only, so a text may contain more of them, and "r_上端深度="
    // gives a child with empty text.
    auto record = std::make_unique<zandrel::TXmlNode>();
    record->name = QStringLiteral("r");
    for (const QString &child : children)
        record->AddChild(child.section(u'=', 0, 0), child.section(u'=', 1));
    return record;
}

// A skipped record is reported with the element, the depth the file gives it and why, so the user can find it.
TEST(RecordSkipWarning, NamesTheElementTheDepthAsWrittenAndTheReason)
{
    const struct
    {
        const char *core;
        // The depth is the file's own text with the blanks around it removed: " .7 " becomes ".7"
        // and not "0.70".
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
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(standardDocument(400, QString::fromUtf8(c.core) + kLayer), log));
        // This has to be fatal, as front() on an empty list is undefined.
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
    // An empty depth is passed over, so the second row gives 3. The water level is only a
    // fallback: in the fourth row it stands first, yet 測定深度 wins with 12. A date or a name never
    // serves as the depth.
    const struct
    {
        QStringList children;
        const char *depth;
    } cases[] = {
        {{"r_上端深度=1.20", "r_下端深度=3"}, "1.20"},
        {{"r_上端深度=", "r_下端深度=3"}, "3"},
        {{"r_測定年月日=2002-02-09", "r_孔内水位=30.4"}, "30.4"},
        {{"r_孔内水位=30.4", "r_測定深度=12"}, "12"},
        {{"r_名=x"}, ""},
        {{}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.children.join(u',').toStdString());
        EXPECT_EQ(RecordDepthText(recordOf(c.children).get()), QString::fromUtf8(c.depth));
    }
    // A null element gives an empty text. QString compares null and empty as equal, so this does
    // not tell the two apart.
    EXPECT_EQ(RecordDepthText(nullptr), QString());
}

} // namespace
