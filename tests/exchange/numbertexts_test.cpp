#include "exchange/numbertexts.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <gtest/gtest.h>

namespace {

// The number texts a file may hold for a number field: the plain form (read as it stands, by a short way), the
// same with blanks (trimmed), loose points (read as their number, said) and no number (said). The short way must
// give what the general one gives.
TEST(NumberTexts, ReadNumberTextAndLoosePointsForEveryFormOfText)
{
    const struct
    {
        const char16_t *text;
        const char16_t *plain; // what ReadNumberText gives
        bool loosePoint;
        bool warned;
    } cases[] = {
        {u"12.35", u"12.35", false, false},
        {u"-0.5", u"-0.5", false, false},
        {u"00012", u"00012", false, false},
        {u"7", u"7", false, false},
        {u" 12.35", u"12.35", false, false},
        {u"12.35 ", u"12.35", false, false},
        {u"\t7\n", u"7", false, false},
        {u"1234567890.5", u"1234567890.5", false, false}, // ten whole digits: the general way
        {u"54.", u"54", true, true},
        {u" 54. ", u"54", true, true},
        {u".00", u"0.00", true, true},
        {u"-.5", u"-0.5", true, true},
        {u"+5", u"+5", false, false}, // a sign the general parse takes
        {u"abc", u"", false, true},
        {u"0-1.20", u"", false, true},
        {u"", u"", false, false},
        {u"  ", u"", false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        zandrel::TXmlNode element;
        element.AddChild(QStringLiteral("数値"))->text = text;
        zandrel::TXmlChildReader reader(&element);
        ASSERT_TRUE(reader.Find(QStringLiteral("数値")));
        const zandrel::TErrorCapture capture;
        EXPECT_EQ(ReadNumberText(reader), QString::fromUtf16(c.plain));
        EXPECT_EQ(capture.warnings().size(), c.warned ? 1 : 0);
        EXPECT_EQ(HasLoosePoint(text), c.loosePoint);
    }
}

} // namespace
