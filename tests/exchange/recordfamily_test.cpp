/*
 * Runs the table-driven reading and writing of record elements on two families made up for the
 * tests, Sample and the Part nested in it. The family tables give each child its need and its
 * versions; the fixture parses a fragment and passes it to ReadRecordFamily, or passes records to
 * WriteRecordFamily and dumps the resulting tree. Skipped records and version complaints arrive in
 * the warning list, which the tests compare entry by entry. The closing tests take the helpers
 * that compare number texts and the text a child's writer reports.
 */
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"

#include "boringdata/boringlogdata.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlNode;

// A record with one child of each kind the conventions know, and a nested group.
struct Part
{
    zandrel::TSInt code;
    QString label;
};

struct Sample : zandrel::TBasicDepthDataObject
{
    QString name;
    zandrel::TSInt code;
    // A default that is not empty lets a test tell a child that was absent from one that was read
    // as empty.
    QString note = QStringLiteral("(default)");
    QString addition;
    QString withdrawn;
    QString tolerated;
    std::vector<Part> parts;
};

// Part code has no number format, so 2 is written as "2", while the "000" given for 試料_コード turns 5
// into "005". A Part without its code is dropped; one without its label is kept. The empty last
// member means that no further check can refuse a Part.
TRecordFamily<Part> partFamily()
{
    return {QStringLiteral("試料_部分"),
            {recordchild::ownedCode<Part>(QStringLiteral("試料_部分コード"), TChildNeed::Required, &Part::code, {}, false),
             recordchild::text<Part>(QStringLiteral("試料_部分名"), TChildNeed::Optional, &Part::label)},
            {}};
}

// The order of this table is the order in which the children are written, whatever order a file
// has them in. Changing it changes the expected dumps below.
TRecordFamily<Sample> sampleFamily()
{
    TRecordChild<Sample> code =
        recordchild::ownedCode<Sample>(QStringLiteral("試料_コード"), TChildNeed::Optional, &Sample::code, "000", true);
    // This is weaker than TChildNeed::Required: at version 200 a missing code gives a warning but
    // the record stays, and at 210 there is not even a warning.
    code.requiredBy = Versions(200, 200);
    TRecordChild<Sample> withdrawn =
        recordchild::text<Sample>(QStringLiteral("試料_旧項目"), TChildNeed::Optional, &Sample::withdrawn);
    // Up to 300 the child is read and written. From 301 it is neither, and undefinedIn adds a
    // warning when a file still has it.
    withdrawn.in(Versions(0, 300));
    withdrawn.undefinedIn = Versions(301);
    TRecordChild<Sample> tolerated =
        recordchild::text<Sample>(QStringLiteral("試料_参考"), TChildNeed::Optional, &Sample::tolerated);
    // There is no in() here, so version 400 still reads and writes the child; undefinedIn alone
    // only adds the warning.
    tolerated.undefinedIn = Versions(400);
    return {QStringLiteral("試料"),
            {
                recordchild::depth<Sample>(QStringLiteral("試料_深度"), TChildNeed::Required, &Sample::depth),
                recordchild::text<Sample>(QStringLiteral("試料_名称"), TChildNeed::Required, &Sample::name),
                code,
                recordchild::text<Sample>(QStringLiteral("試料_注記"), TChildNeed::Expected, &Sample::note),
                recordchild::text<Sample>(QStringLiteral("試料_新項目"), TChildNeed::Optional, &Sample::addition)
                    .in(Versions(300)),
                withdrawn,
                tolerated,
                recordchild::group<Sample>(partFamily(), &Sample::parts),
            },
            [](TCoreContext &, Sample &sample, const std::vector<Sample> &) {
                // A text returned here refuses a record whose children are all in order and
                // becomes the detail of its skip warning. An empty text accepts the record.
                return sample.name == u"拒否" ? QStringLiteral("拒否されました") : QString();
            }};
}

// Holds the parts of a reported warning that the tests compare: the message, the element's name
// and the reason.
struct Warning
{
    QString message;
    QString caption;
    QString detail;
    bool operator==(const Warning &) const = default;
};

// Keeps the order of the warning list, so a comparison also checks the order in which the warnings
// were reported.
std::vector<Warning> warnings()
{
    std::vector<Warning> list;
    for (const zandrel::TErrorObject &entry : zandrel::WarningList())
        list.push_back({entry.message, entry.secondArgument, entry.thirdArgument});
    return list;
}

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it has to stay
// in the namespace of Warning. Without it a failure would show the bytes of the object.
void PrintTo(const Warning &warning, std::ostream *out)
{
    *out << (warning.message + u'|' + warning.caption + u'|' + warning.detail).toStdString();
}

// GoogleTest builds a new fixture for each test, so the data and the error capture are not shared
// between tests. Within one test they last across several calls of read and write.
class RecordFamily : public testing::Test
{
protected:
    // Wraps the fragment in a root element, since XML allows only one, and reads the records among
    // the children of that root. Checks here are EXPECT and not ASSERT, because a fatal assertion
    // can only be used in a function that returns void.
    std::vector<Sample> read(const QString &core, int version, bool extended = false)
    {
        zandrel::TXmlData document;
        EXPECT_TRUE(document.Parse(QStringLiteral("<コア情報>") + core + QStringLiteral("</コア情報>"), 3));
        TCoreContext context(mData, zandrel::TBoringVersion(version), extended);
        // The reader gets a plain pointer into the document, so the document has to live as long
        // as the reader is used.
        zandrel::TXmlChildReader reader(document.document.children.front().get());
        std::vector<Sample> samples;
        EXPECT_TRUE(ReadRecordFamily(context, reader, sampleFamily(), samples));
        return samples;
    }

    // The parent element stays unnamed and does not show in the dump, which starts with the
    // records themselves at the outermost level.
    QString write(const std::vector<Sample> &samples, int version, bool extended = false)
    {
        TXmlNode core;
        const TCoreContext context(mData, zandrel::TBoringVersion(version), extended);
        WriteRecordFamily(context, core, sampleFamily(), samples);
        return grundora::test::dumpXmlTree(core);
    }

    TBoringLogData mData;
    zandrel::TErrorCapture mErrors;
};

TEST_F(RecordFamily, AnElementWithoutARequiredChildIsSkippedAloneWithAWarning)
{
    // Of the four records the second lacks its name and the third is complete but refused by the
    // family's own check. A and C, on either side of them, must come through, and the two warnings
    // must follow the order of the file.
    const std::vector<Sample> samples =
        read(QStringLiteral("<試料><試料_深度>1.5</試料_深度><試料_名称>A</試料_名称></試料>"
                            "<試料><試料_深度>2</試料_深度></試料>"
                            "<試料><試料_名称>拒否</試料_名称><試料_深度>3</試料_深度></試料>"
                            "<試料><試料_名称>C</試料_名称><試料_深度>4</試料_深度></試料>"),
             300);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].name, "A");
    EXPECT_EQ(samples[0].depth.ToString(5), "1.50000");
    EXPECT_EQ(samples[1].name, "C");
    const std::vector<Warning> expected = {
        {QStringLiteral("試料を読み飛ばしました"), QStringLiteral("試料"), QStringLiteral("試料_名称がありません")},
        {QStringLiteral("試料を読み飛ばしました"), QStringLiteral("試料"), QStringLiteral("拒否されました")},
    };
    EXPECT_EQ(warnings(), expected);
}

TEST_F(RecordFamily, ChildrenInAnyOrderOthersAndAttributesIgnored)
{
    // An unknown element beside the record, an unknown child inside it and attributes on both
    // levels must pass without any warning.
    const std::vector<Sample> samples =
        read(QStringLiteral("<他/><試料 a=\"1\"><未知>x</未知><試料_名称 OWNER=\"USER\">A</試料_名称>"
                            "<試料_コード OWNER=\"USER\">7</試料_コード><試料_深度>1</試料_深度></試料>"),
             300);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].name, "A");
    EXPECT_EQ(samples[0].code.value, 7);
    // The file says USER, but read uses the plain form unless told otherwise, and that form leaves
    // the owner at 0.
    EXPECT_EQ(samples[0].code.owner, 0);
    EXPECT_EQ(samples[0].note, "(default)") << "an absent child the record expects keeps the default";
    EXPECT_TRUE(warnings().empty());
}

TEST_F(RecordFamily, VersionRulesOfChildren)
{
    // 試料_コード is left out on purpose, to bring up the warning that only version 200 gives.
    const QString element = QStringLiteral("<試料><試料_深度>1</試料_深度><試料_名称>A</試料_名称>"
                                           "<試料_新項目>新</試料_新項目><試料_旧項目>旧</試料_旧項目>"
                                           "<試料_参考>参</試料_参考></試料>");
    struct Case
    {
        int version;
        const char *addition;
        const char *withdrawn;
        QStringList warnings;
    };
    // 新項目 is dropped without a warning before 300, as it has no undefinedIn. At 400 旧項目 and 参考 are
    // both reported, but only 旧項目 loses its text.
    const Case cases[] = {
        {200, "", "旧", {QStringLiteral("試料_コードは必須です")}},
        {210, "", "旧", {}},
        {300, "新", "旧", {}},
        {400, "新", "",
         {QStringLiteral("このバージョンにおいて試料_旧項目は定義されていません"),
          QStringLiteral("このバージョンにおいて試料_参考は定義されていません")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        // The capture lasts for the whole test, so without this the row for 210 would still find
        // the warning from 200.
        zandrel::ClearErrors();
        const std::vector<Sample> samples = read(element, c.version);
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_EQ(samples[0].addition, QString::fromUtf8(c.addition));
        EXPECT_EQ(samples[0].withdrawn, QString::fromUtf8(c.withdrawn));
        EXPECT_EQ(samples[0].tolerated, "参") << "an undefined child that the version reads is kept";
        EXPECT_EQ(mErrors.warnings(), c.warnings);
    }
}

TEST_F(RecordFamily, ANestedElementWithoutItsRequiredChildIsSkippedAlone)
{
    // The second part lacks its required code and goes alone; the record around it stays. The
    // third lacks only the optional name, so it is kept with its code 3.
    const std::vector<Sample> samples =
        read(QStringLiteral("<試料><試料_深度>1</試料_深度><試料_名称>A</試料_名称>"
                            "<試料_部分><試料_部分コード>1</試料_部分コード><試料_部分名>一</試料_部分名></試料_部分>"
                            "<試料_部分><試料_部分名>欠</試料_部分名></試料_部分>"
                            "<試料_部分><試料_部分コード>3</試料_部分コード></試料_部分></試料>"),
             300);
    ASSERT_EQ(samples.size(), 1u);
    ASSERT_EQ(samples[0].parts.size(), 2u);
    EXPECT_EQ(samples[0].parts[0].label, "一");
    EXPECT_EQ(samples[0].parts[1].code.value, 3);
    const std::vector<Warning> expected = {{QStringLiteral("試料_部分を読み飛ばしました"), QStringLiteral("試料_部分"),
                                            QStringLiteral("試料_部分コードがありません")}};
    EXPECT_EQ(warnings(), expected);
}

TEST_F(RecordFamily, WritesEveryChildOfTheVersionInTableOrderEmptyOnesWithoutText)
{
    Sample full;
    full.depth = zandrel::TDepth(1234567); // 12.34567 m
    // The dump shows the text held in the tree, so the ampersand appears unescaped.
    full.name = QStringLiteral("A&B");
    // Owner 1 must leave no trace in the dump, because the plain form writes no OWNER attribute.
    full.code = zandrel::TSInt(5, 1);
    // Otherwise the default of the member would be written as the text of 試料_注記.
    full.note.clear();
    full.addition = QStringLiteral("新");
    full.parts = {{zandrel::TSInt(2, 0), QStringLiteral("一")}};
    Sample empty;
    empty.note.clear();
    // Version 300 lies in the ranges of both 新項目 and 旧項目, so the whole table is written. The empty
    // record still gets each plain child without text, but no 試料_部分, as a group writes one element
    // for each part held and there is none.
    EXPECT_EQ(write({full, empty}, 300),
              "0 試料\n"
              "  0 試料_深度 \"12.34567\"\n"
              "  0 試料_名称 \"A&B\"\n"
              "  0 試料_コード \"005\"\n"
              "  0 試料_注記\n"
              "  0 試料_新項目 \"新\"\n"
              "  0 試料_旧項目\n"
              "  0 試料_参考\n"
              "  0 試料_部分\n"
              "    0 試料_部分コード \"2\"\n"
              "    0 試料_部分名 \"一\"\n"
              "0 試料\n"
              "  0 試料_深度\n"
              "  0 試料_名称\n"
              "  0 試料_コード\n"
              "  0 試料_注記\n"
              "  0 試料_新項目\n"
              "  0 試料_旧項目\n"
              "  0 試料_参考\n");
    // At 400 旧項目 is gone, while 参考, undefined there but not limited by in(), is still written.
    EXPECT_EQ(write({empty}, 400),
              "0 試料\n  0 試料_深度\n  0 試料_名称\n  0 試料_コード\n  0 試料_注記\n  0 試料_新項目\n  0 試料_参考\n");
}

TEST_F(RecordFamily, OwnerAttributeOnlyInTheExtendedForm)
{
    struct Case
    {
        zandrel::TSInt code;
        bool extended;
        const char *expected;
    };
    // Owner 99 is written as OTHER and 1 as USER; 0 and the unknown 7 both become AUTO. A code
    // without a value still states its owner, and a default TSInt counts as OTHER. The line break
    // ending those two rows proves that no text follows the attribute.
    const Case cases[] = {
        {zandrel::TSInt(1, 99), true, "0 試料_コード [OWNER=\"OTHER\"] \"001\""},
        {zandrel::TSInt(1, 1), true, "0 試料_コード [OWNER=\"USER\"] \"001\""},
        {zandrel::TSInt(1, 0), true, "0 試料_コード [OWNER=\"AUTO\"] \"001\""},
        {zandrel::TSInt(1, 7), true, "0 試料_コード [OWNER=\"AUTO\"] \"001\""},
        {zandrel::TSInt(), true, "0 試料_コード [OWNER=\"OTHER\"]\n"},
        {zandrel::TSInt(zandrel::NoValueInt, 0), true, "0 試料_コード [OWNER=\"AUTO\"]\n"},
        {zandrel::TSInt(1, 1), false, "0 試料_コード \"001\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        Sample sample;
        sample.code = c.code;
        EXPECT_TRUE(write({sample}, 300, c.extended).contains(QString::fromUtf8(c.expected)));
    }
}

// Only our own form states owners; an attribute it does not know leaves the reader's owner 0.
TEST_F(RecordFamily, TheExtendedFormReadsTheStatedOwner)
{
    struct Case
    {
        const char *code;
        int extendedOwner;
        const char *extendedValue;
    };
    // The names are matched with their case, so "other" counts as unknown and gives 0, just as a
    // missing attribute does. An empty element still takes the stated owner, though it has no
    // value.
    const Case cases[] = {
        {"<試料_コード OWNER=\"OTHER\">7</試料_コード>", 99, "7"},
        {"<試料_コード OWNER=\"USER\">7</試料_コード>", 1, "7"},
        {"<試料_コード OWNER=\"AUTO\">7</試料_コード>", 0, "7"},
        {"<試料_コード OWNER=\"other\">7</試料_コード>", 0, "7"},
        {"<試料_コード>7</試料_コード>", 0, "7"},
        {"<試料_コード OWNER=\"OTHER\"/>", 99, ""},
        {"<試料_コード OWNER=\"USER\"></試料_コード>", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString xml = QStringLiteral("<試料><試料_深度>1</試料_深度><試料_名称>A</試料_名称>%1</試料>")
                                .arg(QString::fromUtf8(c.code));
        // Both forms read the same fragment: the value must agree, and only the owner may differ.
        for (const bool extended : {false, true}) {
            const std::vector<Sample> samples = read(xml, 300, extended);
            ASSERT_EQ(samples.size(), 1u);
            EXPECT_EQ(samples[0].code.owner, extended ? c.extendedOwner : 0);
            EXPECT_EQ(samples[0].code.ToString(), QString::fromUtf8(c.extendedValue));
        }
    }
}

} // namespace

namespace {

TEST(RecordFamilyTexts, SameNumberTextComparesTheNumbersTheTextsName)
{
    // Equal texts are not enough: "abc" and "" name no number, so neither is the same as itself.
    // The pair of 16 digits stays different because both numbers lie below 2^53, where a double
    // holds every whole number exactly.
    const struct
    {
        const char *first;
        const char *second;
        bool same;
    } cases[] = {
        {"3", "3.00", true},
        {"0537", "537", true},
        {"-1.50", "-1.5", true},
        {"0", "-0.0", true},
        {" 7", "7", true},
        {"54.", "54", true},
        {"1.5", "1.51", false},
        {"-1.5", "1.5", false},
        {"1e3", "1000", true},
        // Beyond 15 digits two texts may name one double, and then they are the same number.
        {"0.1000000000000000001", "0.1", true},
        {"1234567890123456", "1234567890123457", false},
        {"abc", "abc", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // Each pair is asked in both orders, as the answer must not depend on which text comes
        // first.
        EXPECT_EQ(recordfamily::SameNumberText(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.same);
        EXPECT_EQ(recordfamily::SameNumberText(QString::fromUtf8(c.second), QString::fromUtf8(c.first)), c.same);
    }
}

// A reader asks whether a file's number text is what FixedText gives without making it: the answer must be
// FixedText's for texts of the same number with more or fewer decimals.
TEST(RecordFamilyTexts, IsFixedTextAgreesWithFixedText)
{
    // The first argument is the number of decimals and the second the scaled value: (4, 15250) is
    // 1.525 and (2, 200) is 2.00. The last entry is given its decimals but no value.
    const zandrel::TFixFloat values[] = {zandrel::TFixFloat(4, 15000), zandrel::TFixFloat(4, 15500),
                                         zandrel::TFixFloat(4, 15250), zandrel::TFixFloat(4, 0),
                                         zandrel::TFixFloat(4, -5), zandrel::TFixFloat(2, 200),
                                         zandrel::TFixFloat(4)};
    // "+1.5", " 1.5" and "01.5" name 1.5 as well, but what counts is the spelling FixedText gives,
    // not the number.
    const char *const texts[] = {"1.5", "1.50", "1.500", "1.5000", "1.55", "1.525", "0", "0.0", "0.00",
                                 "-0.0005", "-0.001", "2", "2.0", "2.00", "", "+1.5", " 1.5", "01.5"};
    for (const zandrel::TFixFloat &value : values) {
        for (const int fewest : {0, 1, 2}) {
            const QString own = recordfamily::FixedText(value, fewest);
            // The list of texts may lack the very text FixedText makes, so that text is tried
            // first; every value then has at least one case that must be accepted.
            EXPECT_TRUE(recordfamily::IsFixedText(value, fewest, own)) << own.toStdString();
            for (const char *text : texts) {
                SCOPED_TRACE(testing::Message() << value.value << "/10^" << value.decimals << " fewest " << fewest
                                                << " text \"" << text << '"');
                EXPECT_EQ(recordfamily::IsFixedText(value, fewest, QString::fromLatin1(text)),
                          own == QString::fromLatin1(text));
            }
        }
    }
}

// The reader compares the file's text with the text a child's writer would give; a writer that says its text
// without writing must say what it writes, and stop saying it once another function writes the child.
TEST(RecordFamilyTexts, AWriterTellsTheTextItWritesUntilItIsReplaced)
{
    TBoringLogData data;
    const TCoreContext context(data, zandrel::TBoringVersion(300), false);
    const QString name = QStringLiteral("試料_名称");
    TRecordChild<Sample> child = recordchild::text<Sample>(name, TChildNeed::Optional, &Sample::name);
    Sample record;
    record.name = QStringLiteral("砂");
    TXmlNode written;
    child.write(context, written, record);
    ASSERT_EQ(written.children.size(), 1u);
    // The reported text is compared with what the same writer has just put into the tree, not with
    // a constant.
    EXPECT_EQ(recordfamily::writtenText(context, child, child.write, record), written.children.front()->text);

    // The new writer ignores the record and always gives 礫, while the record still holds 砂. If
    // writtenText kept using the text source of the replaced writer, it would answer 砂. The name
    // is captured by value, so the function holds its own copy.
    child.write = [name](const TCoreContext &, TXmlNode &element, const Sample &) {
        element.AddChild(name, QStringLiteral("礫"));
    };
    EXPECT_EQ(recordfamily::writtenText(context, child, child.write, record), QStringLiteral("礫"));
}

} // namespace
