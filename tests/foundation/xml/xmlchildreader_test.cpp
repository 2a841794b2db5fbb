#include "foundation/xml/xmlchildreader.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

// An element "e" whose children have the given names; each child's text is its name and its index.
std::unique_ptr<TXmlNode> elementWith(const QStringList &names)
{
    auto element = std::make_unique<TXmlNode>(nullptr);
    element->name = QStringLiteral("e");
    for (const QString &name : names)
        element->AddChild(name, name + QString::number(element->children.size()));
    return element;
}

QString readerTextOf(const TXmlNode *node)
{
    return node ? node->text : QStringLiteral("(null)");
}

class XmlChildReader : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mWarnings;
};

TEST_F(XmlChildReader, BeginChecksTheElement)
{
    TXmlChildReader none(nullptr);
    EXPECT_FALSE(none.Begin(QStringLiteral("x")));
    auto element = elementWith({"a"});
    TXmlChildReader reader(element.get());
    EXPECT_FALSE(reader.Begin(QStringLiteral("E")));
    EXPECT_TRUE(reader.Begin(QStringLiteral("e")));
    EXPECT_EQ(mWarnings.warnings(), (QStringList{"xがありません", "Eがありません"}));
    EXPECT_TRUE(mMessages.messages().isEmpty());
    EXPECT_EQ(reader.expectedName(), "");
}

TEST_F(XmlChildReader, BeginOnAnEmptyElementShowsItsMessageOnceAndGoesOn)
{
    auto element = elementWith({});
    TXmlChildReader reader(element.get());
    EXPECT_TRUE(reader.Begin(QStringLiteral("e")));
    EXPECT_EQ(mMessages.messages(), QStringList{"e中にデータが存在しません"});
    EXPECT_FALSE(reader.Find(QStringLiteral("a")));
    EXPECT_TRUE(mWarnings.warnings().isEmpty());
}

TEST_F(XmlChildReader, FindNextWalksRepeatedChildrenAndFindWorksInAnyOrder)
{
    auto element = elementWith({"a", "b", "a"});
    TXmlChildReader reader(element.get());
    ASSERT_TRUE(reader.Begin(QStringLiteral("e")));
    QStringList found;
    while (reader.FindNext(QStringLiteral("a")))
        found.append(reader.Text());
    EXPECT_EQ(found, (QStringList{"a0", "a2"}));
    EXPECT_TRUE(reader.Find(QStringLiteral("b")));
    EXPECT_EQ(reader.Text(), "b1");
    // A search for another name started the next loop over at the first child.
    EXPECT_TRUE(reader.FindNext(QStringLiteral("a")));
    EXPECT_EQ(reader.Text(), "a0");
    EXPECT_TRUE(reader.CheckNoMore());
}

TEST_F(XmlChildReader, RestartBeginsTheSameLoopAgain)
{
    auto element = elementWith({"a", "a", "b"});
    TXmlChildReader reader(element.get());
    while (reader.FindNext(QStringLiteral("a"))) {
    }
    // Without restart the search goes on from where the cursor stands, after the last a.
    EXPECT_FALSE(reader.FindNext(QStringLiteral("a")));
    reader.restart = true;
    EXPECT_TRUE(reader.FindNext(QStringLiteral("a")));
    EXPECT_EQ(reader.Text(), "a0");
}

TEST_F(XmlChildReader, FailedFindKeepsTheCurrentChildAndWarnsOnRequest)
{
    auto element = elementWith({"a", "b", "c"});
    TXmlChildReader reader(element.get());
    ASSERT_TRUE(reader.Find(QStringLiteral("a")));
    EXPECT_FALSE(reader.Find(QStringLiteral("x")));
    EXPECT_EQ(readerTextOf(reader.current), "a0");
    EXPECT_FALSE(reader.WarnRequired());
    EXPECT_TRUE(reader.Find(QStringLiteral("c")));
    EXPECT_FALSE(reader.WarnUndefined());
    EXPECT_EQ(mWarnings.warnings(), (QStringList{"xは必須です", "このバージョンにおいてcは定義されていません"}));
}

// The searches by a lasting name and by a copied one are one kind of search: a loop goes on across them, and the
// warnings name whichever came last, also once a copied name's text is gone.
TEST_F(XmlChildReader, SearchesByALastingNameMixWithCopiedOnes)
{
    auto element = elementWith({"a", "b", "a", "a"});
    TXmlChildReader reader(element.get());
    const QString a = QStringLiteral("a");
    const QString x = QStringLiteral("x");
    QStringList found;
    ASSERT_TRUE(reader.FindNextLasting(a));
    found.append(reader.Text());
    ASSERT_TRUE(reader.FindNext(QString(a))); // a copy of another text of the same name goes on with the loop
    found.append(reader.Text());
    ASSERT_TRUE(reader.FindNextLasting(a));
    found.append(reader.Text());
    EXPECT_FALSE(reader.FindNextLasting(a));
    EXPECT_EQ(found, (QStringList{"a0", "a2", "a3"}));
    EXPECT_FALSE(reader.FindLasting(x));
    EXPECT_EQ(readerTextOf(reader.current), "a3");
    reader.WarnRequired();
    EXPECT_FALSE(reader.Find(QStringLiteral("y") + QString()));
    reader.WarnRequired();
    reader.setExpectedName(QStringLiteral("z"));
    reader.WarnUndefined();
    EXPECT_EQ(mWarnings.warnings(),
              (QStringList{"xは必須です", "yは必須です", "このバージョンにおいてzは定義されていません"}));
}

TEST_F(XmlChildReader, NextReturnsTheCurrentChildOnceAfterAFailedSearch)
{
    auto element = elementWith({"a", "b", "c"});
    TXmlChildReader reader(element.get());
    EXPECT_EQ(readerTextOf(reader.Next()), "a0");
    ASSERT_TRUE(reader.Find(QStringLiteral("b")));
    EXPECT_FALSE(reader.Find(QStringLiteral("x")));
    EXPECT_EQ(readerTextOf(reader.Next()), "b1");
    // The failed search reset the element's cursor, so the walk starts over.
    EXPECT_EQ(readerTextOf(reader.Next()), "a0");
    ASSERT_TRUE(reader.Find(QStringLiteral("b")));
    EXPECT_EQ(readerTextOf(reader.Next()), "c2");
    EXPECT_EQ(reader.Next(), nullptr);
}

TEST_F(XmlChildReader, ReadFunctionsFallBackToTheirDefaults)
{
    auto element = elementWith({"n"});
    element->AddChild(QStringLiteral("empty"));
    element->AddChild(QStringLiteral("num"), QStringLiteral("-12"));
    element->AddChild(QStringLiteral("real"), QStringLiteral("2.5"));
    TXmlChildReader reader(element.get());
    EXPECT_EQ(reader.ReadText(QStringLiteral("n"), QStringLiteral("d")), "n0");
    EXPECT_EQ(reader.ReadText(QStringLiteral("empty"), QStringLiteral("d")), "");
    EXPECT_EQ(reader.ReadText(QStringLiteral("missing"), QStringLiteral("d")), "d");
    EXPECT_EQ(reader.ReadInt(QStringLiteral("num"), 7), -12);
    EXPECT_EQ(reader.ReadInt(QStringLiteral("empty"), 7), 7);
    EXPECT_EQ(reader.ReadInt(QStringLiteral("n"), 7), 7);
    EXPECT_EQ(reader.ReadInt(QStringLiteral("missing"), 7), 7);
    EXPECT_EQ(reader.ReadDouble(QStringLiteral("real"), 1.0), 2.5);
    EXPECT_EQ(reader.ReadDouble(QStringLiteral("empty"), 1.0), 1.0);
    EXPECT_EQ(reader.ReadDouble(QStringLiteral("missing"), 1.0), 1.0);
    EXPECT_TRUE(mWarnings.warnings().isEmpty());
}

// A reader whose current child holds text.
struct CurrentText
{
    explicit CurrentText(const QString &text)
        : element(elementWith({}))
        , reader(element.get())
    {
        element->AddChild(QStringLiteral("v"), text);
        reader.Find(QStringLiteral("v"));
    }
    std::unique_ptr<TXmlNode> element;
    TXmlChildReader reader;
};

struct ConversionCase
{
    const char *text;
    const char *fixFloat2; // ToFixFloat(2) as text; "" when empty
    const char *depth;     // ToDepth as its stored integer; "" when empty
    const char *exponential;
};

TEST_F(XmlChildReader, DecimalConversionsTakePlainNumberTextOnly)
{
    const ConversionCase cases[] = {
        {"12.345", "12.35", "1234500", "1.23E+01"},
        {"-0.25", "-0.25", "-25000", "-2.50E-01"},
        {"3", "3.00", "300000", "3.00E+00"},
        {"12.34999", "12.35", "1234999", "1.23E+01"},
        {"1.2.3", "", "", ""},
        {".5", "", "", ""},
        {"5.", "", "", ""},
        {"", "", "", ""},
        {"1,5", "", "", ""},
        {"abc", "", "", ""},
        {"1.5E-3", "", "", "1.50E-03"},
        {"2e99", "", "", "2.00E+99"},
        {"1E100", "", "", ""},
        {"1E-100", "", "", ""},
        {"1E", "", "", ""},
        {"1.2E+x", "", "", ""},
        {".5E3", "", "", ""},
        // The mantissa gets one non-zero digit before the point before it is rounded.
        {"00005.41", "5.41", "541000", "5.41E+00"},
        {"0.000468", "0.00", "47", "4.68E-04"},
        {"00005.41E+00", "", "", "5.41E+00"},
        {"0.468E-03", "", "", "4.68E-04"},
        {"-00.05E2", "", "", "-5.00E+00"},
        {"-0.0", "0.00", "0", "0.00E+00"},
        {"+120", "120.00", "12000000", "1.20E+02"},
        {"0", "0.00", "0", "0.00E+00"},
        {"000.000E5", "", "", "0.00E+05"},
        {"1.-5", "", "", ""},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.text);
        CurrentText current(QString::fromUtf8(c.text));
        const zandrel::TFixFloat fixed = current.reader.ToFixFloat(2);
        EXPECT_EQ(fixed.ToString(), QString::fromUtf8(c.fixFloat2));
        EXPECT_EQ(fixed.kind, zandrel::KindFixFloat);
        const zandrel::TDepth depth = current.reader.ToDepth();
        EXPECT_EQ(depth.IsEmpty() ? QString() : QString::number(depth.value), QString::fromUtf8(c.depth));
        const zandrel::TMeter meter = current.reader.ToMeter();
        EXPECT_EQ(meter.value, depth.value);
        EXPECT_EQ(meter.kind, zandrel::KindMeter);
        EXPECT_EQ(current.reader.ToExponential().ToString(), QString::fromUtf8(c.exponential));
    }
}

// Short plain numbers are read directly; every conversion must give what the general parse of plain number text
// gives, at every count of decimals.
TEST_F(XmlChildReader, NumberConversionsAgreeWithTheGeneralParse)
{
    const struct
    {
        const char *text;
        const char *depth; // ToDepth as its stored integer; "" when empty
    } cases[] = {
        {"", ""},
        {" 1.5", "150000"},
        {"1.", ""},
        {".5", ""},
        {"-0", "0"},
        {"-0.00", "0"},
        {"+1", "100000"},
        {"00012.500", "1250000"},
        {"0.000005", "1"},
        {"-0.000005", "-1"},
        {"0.999999999", "100000"},
        {"123456789.123456789", ""},
        {"1234567890", ""},
        {"0.1234567895", "12346"},
        {"21474.83647", "2147483647"},
        {"21474.836475", ""},
        {"-21474.83648", "-2147483648"},
        {"-21474.8364", ""},
        {"\xef\xbc\x91", ""},
        {"1e5", ""},
        {"-", ""},
        {"1.-5", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        CurrentText current(text);
        const zandrel::TDepth depth = current.reader.ToDepth();
        EXPECT_EQ(depth.IsEmpty() ? QString() : QString::number(depth.value), QString::fromUtf8(c.depth));
        EXPECT_EQ(current.reader.ToMeter().value, depth.value);
        const bool plain = zandrel::IsPlainNumberText(text);
        for (std::uint16_t decimals = 0; decimals <= zandrel::MaxDecimals; ++decimals) {
            SCOPED_TRACE(decimals);
            const std::int32_t general
                = plain ? zandrel::ParseScaledNumber(text, decimals).value_or(zandrel::NoValueInt) : zandrel::NoValueInt;
            EXPECT_EQ(current.reader.ToFixFloat(decimals).value, general);
        }
        const std::optional<std::int32_t> whole = platform::parseInt32(platform::trimmedView(text));
        EXPECT_EQ(current.reader.ToInt(99), whole && !zandrel::IsNoValue(*whole) ? *whole : 99);
    }
}

TEST_F(XmlChildReader, WholeNumberAndDoubleConversions)
{
    const struct
    {
        const char *text;
        std::int32_t toInt;
        std::int32_t tIntValue;
        double toDouble;
    } cases[] = {
        {"42", 42, 42, 42.0},
        {"-7", -7, -7, -7.0},
        {"", 99, zandrel::NoValueInt, -1.0},
        {"12abc", 99, 12, -1.0},
        {"1.5", 99, 1, 1.5},
        {"abc", 99, zandrel::NoValueInt, -1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        CurrentText current(QString::fromUtf8(c.text));
        EXPECT_EQ(current.reader.ToInt(99), c.toInt);
        const zandrel::TInt number = current.reader.ToTInt(zandrel::NoValueInt);
        EXPECT_EQ(number.value, c.tIntValue);
        EXPECT_EQ(number.kind, zandrel::KindInt);
        EXPECT_EQ(current.reader.ToDouble(-1.0), c.toDouble);
    }
    CurrentText empty(QString{});
    EXPECT_EQ(empty.reader.ToTInt(5).value, 5);
}

TEST_F(XmlChildReader, ConversionsWithoutACurrentChildReadEmptyText)
{
    auto element = elementWith({"a"});
    TXmlChildReader reader(element.get());
    EXPECT_EQ(reader.Text(), "");
    EXPECT_EQ(reader.ToInt(3), 3);
    EXPECT_TRUE(reader.ToDepth().IsEmpty());
    EXPECT_TRUE(reader.ToExponential().IsEmpty());
}

// An element of many children is searched through runs of one name; each search must end where a walk of the
// children would: the same child found, the same cursor for the searches and walks that follow.
TEST_F(XmlChildReader, SearchesAmongManyChildrenEndWhereAWalkWould)
{
    QStringList names{"a", "a", "a", "b"};
    for (int i = 0; i < 30; ++i)
        names.append(QStringLiteral("c"));
    names.append({"a", "a", "b", "d", "b", "d"});
    auto element = elementWith(names);
    TXmlChildReader reader(element.get());
    QStringList steps;
    const auto note = [&](const QString &step, bool found) {
        steps.append(step + u':' + (found ? reader.Text() : QStringLiteral("-")) + u'@'
                     + QString::number(element->cursorIndex()));
    };
    while (reader.FindNext(QStringLiteral("a")))
        note(QStringLiteral("a"), true);
    note(QStringLiteral("a"), false);
    // Without restart the search goes on with the name of the child under the cursor (b).
    note(QStringLiteral("a again"), reader.FindNext(QStringLiteral("a")));
    note(QStringLiteral("find c"), reader.Find(QStringLiteral("c")));
    note(QStringLiteral("next c"), reader.FindNext(QStringLiteral("c")));
    note(QStringLiteral("next c"), reader.FindNext(QStringLiteral("c")));
    note(QStringLiteral("find x"), reader.Find(QStringLiteral("x")));
    steps.append(readerTextOf(reader.Next()));
    steps.append(readerTextOf(reader.Next()));
    note(QStringLiteral("find d"), reader.Find(QStringLiteral("d")));
    reader.restart = false;
    note(QStringLiteral("next d"), reader.FindNext(QStringLiteral("d")));
    note(QStringLiteral("next d"), reader.FindNext(QStringLiteral("d")));
    // A child added after the searches began is found too.
    element->AddChild(QStringLiteral("x"), QStringLiteral("x40"));
    note(QStringLiteral("find x"), reader.Find(QStringLiteral("x")));
    EXPECT_EQ(steps, (QStringList{"a:a0@0", "a:a1@1", "a:a2@2", "a:a34@34", "a:a35@35", "a:-@36",
                                  "a again:b38@38", "find c:c4@4", "next c:c4@4", "next c:c5@5", "find x:-@-1",
                                  "c5", "a0", "find d:d37@37", "next d:d39@39", "next d:-@-1",
                                  "find x:x40@40"}));
}

// Names in many runs each, names that differ in one unit ("akcde" beside "axcde") and names no child has: every
// FindNext loop finds the children a walk finds, in order.
TEST_F(XmlChildReader, SearchesAmongManyNamesFindWhatAWalkFinds)
{
    QStringList names;
    for (int round = 0; round < 7; ++round) {
        for (int i = 0; i < 40; ++i) {
            const QString name = QStringLiteral("a") + QChar(u'a' + i % 26) + QStringLiteral("cd")
                + QString(i / 26, u'z') + QStringLiteral("e");
            names.append(name);
            if (i % 3 == round)
                names.append(name);
        }
    }
    auto element = elementWith(names);
    TXmlChildReader reader(element.get());
    QStringList sought = names;
    sought.removeDuplicates();
    sought.append({"abcde", "aqcdze", "", "e", "acde"});
    for (const QString &name : sought) {
        QStringList found;
        reader.restart = true;
        while (reader.FindNext(name))
            found.append(reader.Text());
        QStringList walked;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                walked.append(name + QString::number(i));
        }
        EXPECT_EQ(found, walked) << name.toStdString();
    }
}

// A few children: after a search that finds nothing, later searches for names no child has are answered without a
// walk; a name of the same length and last character as a child's ("ab" beside "bb") still needs one, and a child
// added afterwards is found.
TEST_F(XmlChildReader, SearchesAmongFewChildrenAfterAMiss)
{
    auto element = elementWith({"bb", "c", "bb", "dd"});
    TXmlChildReader reader(element.get());
    QStringList steps;
    const auto note = [&](const char *name, bool found) {
        steps.append(QString::fromUtf8(name) + u':' + (found ? reader.Text() : QStringLiteral("-")) + u'@'
                     + QString::number(element->cursorIndex()));
    };
    note("find c", reader.Find(QStringLiteral("c")));
    note("find x", reader.Find(QStringLiteral("x")));
    note("find ab", reader.Find(QStringLiteral("ab")));
    note("find dd", reader.Find(QStringLiteral("dd")));
    note("find e", reader.Find(QStringLiteral("e")));
    reader.restart = true;
    note("next bb", reader.FindNext(QStringLiteral("bb")));
    note("next bb", reader.FindNext(QStringLiteral("bb")));
    note("next bb", reader.FindNext(QStringLiteral("bb")));
    element->AddChild(QStringLiteral("x"), QStringLiteral("x4"));
    note("find x", reader.Find(QStringLiteral("x")));
    note("find ab", reader.Find(QStringLiteral("ab")));
    EXPECT_EQ(steps, (QStringList{"find c:c1@1", "find x:-@-1", "find ab:-@-1", "find dd:dd3@3", "find e:-@-1",
                                  "next bb:bb0@0", "next bb:bb2@2", "next bb:-@3", "find x:x4@4",
                                  "find ab:-@-1"}));
}

// Every Find gives the first child of its name, whatever the order of the searches before it, the names that fall
// into one class ("ab" and "bb") and the children added in between.
TEST_F(XmlChildReader, FindGivesTheFirstChildOfTheNameInAnyOrderOfSearches)
{
    struct Case
    {
        QStringList children;
        QStringList searches;
    };
    const Case cases[] = {
        {{"a", "b", "c", "d"}, {"a", "b", "c", "d", "a", "d"}},
        {{"a", "b", "c", "d"}, {"d", "c", "b", "a", "x", "d"}},
        {{"a", "b", "a", "c"}, {"a", "b", "a", "c", "a"}},
        {{"ab", "c", "bb", "d"}, {"ab", "c", "bb", "ab", "d", "bb"}},
        {{"x", "bb", "y", "ab", "bb"}, {"ab", "bb", "x", "y", "bb"}},
        {{"a", "b", "b", "c", "a"}, {"b", "c", "a", "b", "q", "c"}},
        {{"aa", "ba", "ca", "da"}, {"aa", "da", "ba", "ca", "da"}},
    };
    for (const Case &entry : cases) {
        auto element = elementWith(entry.children);
        TXmlChildReader reader(element.get());
        QStringList found;
        QStringList expected;
        for (const QString &name : entry.searches) {
            found.append(reader.Find(name) ? reader.Text() : QStringLiteral("-"));
            const qsizetype first = entry.children.indexOf(name);
            expected.append(first < 0 ? QStringLiteral("-") : name + QString::number(first));
        }
        // A child added in front of the others changes which child is first.
        element->InsertChild(0, entry.searches.front())->text = QStringLiteral("front");
        found.append(reader.Find(entry.searches.front()) ? reader.Text() : QStringLiteral("-"));
        expected.append(QStringLiteral("front"));
        EXPECT_EQ(found, expected) << entry.children.join(u',').toStdString();
    }
}

TEST(IsPlainNumberText, WholeNumbersJoinedByOnePoint)
{
    const struct
    {
        const char *text;
        bool plain;
    } cases[] = {
        {"12", true},   {"-0.25", true}, {"3.50", true}, {"+1.5", true}, {"", false},   {".5", false},
        {"5.", false},  {"1.2.3", false}, {"1e5", false}, {"1,5", false}, {"abc", false}, {"-", false},
        {"99999999999", false},
        // Around the short form that needs no parse: nine digits a part, then the 32-bit limits and the empty value.
        {"123456789.123456789", true}, {"1234567890", true}, {"2147483647.5", true}, {"2147483648", false},
        {"1.2147483648", false}, {"-2147483639", true}, {"-2147483640", false}, {"-0", true},
        // Each part is a whole number on its own: blanks around it and a sign after the point pass.
        {" 1.5 ", true}, {"1.-5", true}, {"-.5", false}, {"1.x", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zandrel::IsPlainNumberText(QString::fromUtf8(c.text)), c.plain);
    }
}

} // namespace
