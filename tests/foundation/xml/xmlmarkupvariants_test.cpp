// Markup that other XML readers read, and markup they refuse, in variants of public files made here, in each
// encoding the loader reads as it stands or decodes. A CDATA section is text: its characters join the element's
// text as they stand (it was a node of its own, and the element's text was lost). A ">" or quote inside a comment,
// an instruction or an internal DTD subset belongs to it (the file was refused at that ">"). A blank where a name
// must begin, or one that cuts the keyword DOCTYPE, and a "/" parted from its ">" are refused at their place (read
// without a word, or refused at the end tag without a place). Each verdict is the one xmllint gives the variant.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlelementsink.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

using MarkupEncoding = grundora::test::XmlVariantEncoding;
using MarkupFile = grundora::test::PublicXmlText;
using grundora::test::declaringEncoding;

// Loads text in encoding; errors into errors.
bool loadMarkup(const QString &text, const MarkupEncoding &encoding, TXmlData &data, QStringList &errors)
{
    return grundora::test::loadInEncoding(text, encoding, data, errors);
}

// How many variants there were, and how many gave the verdict xmllint gives them.
struct MarkupTally
{
    int variants = 0;
    int asExpected = 0;
};

// A change of a file's text that XML allows: the text it makes, and the text without it (which reads to the tree
// the variant must read to), or a check that makes the variant's tree that tree.
struct ReadingVariant
{
    std::string label;
    QString changed;
    QString expected;
    std::function<void(TXmlData &)> normalise = {};
};

void checkReadingVariants(const std::vector<ReadingVariant> &variants, const MarkupEncoding &encoding,
                          MarkupTally &tally)
{
    for (const ReadingVariant &variant : variants) {
        SCOPED_TRACE(variant.label + " " + encoding.label);
        TXmlData expected;
        QStringList errors;
        ASSERT_TRUE(loadMarkup(declaringEncoding(variant.expected, encoding), encoding, expected, errors));
        TXmlData data;
        const bool loaded = loadMarkup(declaringEncoding(variant.changed, encoding), encoding, data, errors);
        if (loaded && variant.normalise)
            variant.normalise(data);
        const QString difference = grundora::test::firstXmlDifference(expected.document, data.document);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(errors, QStringList());
        EXPECT_EQ(difference, QString());
        ++tally.variants;
        tally.asExpected += loaded && errors.isEmpty() && difference.isEmpty() ? 1 : 0;
    }
}

// The elements with a text of two characters or more, free of references and read as it stands, that can be cut
// in two between two characters that are no blanks: the first count of them, from the start of the root.
struct Leaf
{
    qsizetype textStart;
    QString text;
    qsizetype cut; // inside text
};

std::vector<Leaf> leavesOf(const QString &text, int count)
{
    static const QRegularExpression leaf(QStringLiteral("<([^!?/\\s>]+)>([^<&]+)</\\1>"));
    std::vector<Leaf> leaves;
    for (auto it = leaf.globalMatch(text); it.hasNext() && int(leaves.size()) < count;) {
        const QRegularExpressionMatch match = it.next();
        const QString value = match.captured(2);
        // As the text reads: no blanks at its ends, no run of them, no line break.
        if (value != value.trimmed() || value.contains(QStringLiteral("  ")) || value.contains(u'\t')
            || value.contains(u'\r') || value.contains(u'\n'))
            continue;
        for (qsizetype cut = value.size() / 2; cut > 0 && cut < value.size(); ++cut) {
            if (!value[cut - 1].isSpace() && !value[cut].isSpace() && !value[cut].isLowSurrogate()) {
                leaves.push_back({match.capturedStart(2), value, cut});
                break;
            }
        }
    }
    return leaves;
}

QString withText(const QString &text, const Leaf &leaf, const QString &replacement)
{
    return QString(text).replace(leaf.textStart, leaf.text.size(), replacement);
}

// Each of ten elements of each file with its text in a CDATA section, whole or in part; with "<", "&" and ">" in
// it, and with "ー" and "ゾ" (whose second bytes in Shift_JIS are "[" and "]") before "]>", which ends no section.
TEST(XmlMarkupVariants, CdataSectionsReadAsTextInEveryEncoding)
{
    MarkupTally tally;
    for (const MarkupFile &file : grundora::test::firstMiddleLastPublicTexts()) {
        const std::vector<Leaf> leaves = leavesOf(file.text, 10);
        EXPECT_EQ(leaves.size(), 10U) << file.name.toStdString();
        std::vector<ReadingVariant> variants;
        for (const Leaf &leaf : leaves) {
            const QString first = leaf.text.first(leaf.cut);
            const QString rest = leaf.text.sliced(leaf.cut);
            const std::string at = file.name.toStdString() + " at " + std::to_string(leaf.textStart) + " ";
            const QString cdata = QStringLiteral("<![CDATA[%1]]>");
            variants.push_back({at + "whole", withText(file.text, leaf, cdata.arg(leaf.text)), file.text});
            variants.push_back({at + "text_then_cdata", withText(file.text, leaf, first + cdata.arg(rest)), file.text});
            variants.push_back({at + "cdata_then_text", withText(file.text, leaf, cdata.arg(first) + rest), file.text});
            variants.push_back({at + "two_sections",
                                withText(file.text, leaf, cdata.arg(first) + cdata.arg(rest)), file.text});
            variants.push_back({at + "markup_inside",
                                withText(file.text, leaf, cdata.arg(QStringLiteral("ゾ]>ー[<&amp;>\"'")) + leaf.text),
                                withText(file.text, leaf, QStringLiteral("ゾ]&gt;ー[&lt;&amp;amp;&gt;\"'") + leaf.text)});
        }
        for (const MarkupEncoding &encoding : grundora::test::xmlVariantEncodings())
            checkReadingVariants(variants, encoding, tally);
    }
    // Three files, ten elements, five forms, four encodings.
    EXPECT_EQ(tally.variants, 3 * 10 * 5 * 4);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

// Every reader of an element's text reads a section's: the element reader of the exchange readers, and an element
// sink, which takes each element as it closes.
TEST(XmlMarkupVariants, CdataSectionsReachTheElementReaderAndTheSink)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<情報>\r\n"
                                        "  <地点><ボーリング名>1号<![CDATA[揚水井]]></ボーリング名>"
                                        "<調査名><![CDATA[平成27年度 <A&B>]]></調査名></地点>\r\n"
                                        "  <地点><ボーリング名><![CDATA[]]>2号</ボーリング名></地点>\r\n</情報>\r\n");
    QByteArray bytes;
    ASSERT_TRUE(zandrel::encodeXmlText(text, TXmlData::Utf8, bytes));
    const QStringList expected{QStringLiteral("1号揚水井"), QStringLiteral("平成27年度 <A&B>"), QStringLiteral("2号")};
    const auto textsOf = [](TXmlNode &place, QStringList &texts) {
        zandrel::TXmlChildReader reader(&place);
        for (const QString &name : {QStringLiteral("ボーリング名"), QStringLiteral("調査名")}) {
            if (reader.Find(name))
                texts.append(reader.Text());
        }
    };
    TXmlData whole;
    QByteArray copy = bytes;
    ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, whole, 0));
    QStringList read;
    TXmlNode *root = whole.document.FindChild(u"情報");
    ASSERT_NE(root, nullptr);
    for (const auto &place : root->children)
        textsOf(*place, read);
    EXPECT_EQ(read, expected);

    TXmlData streamed;
    zandrel::TXmlElementSink sink;
    sink.path = {QStringLiteral("情報"), QStringLiteral("地点")};
    QStringList taken;
    sink.closed = [&taken, &textsOf](TXmlNode &place) {
        textsOf(place, taken);
        return true;
    };
    streamed.elementSink = &sink;
    copy = bytes;
    ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, streamed, 0));
    EXPECT_EQ(taken, expected);
}

// Comments with ">" and quotes after the root's start tag and inside an element's text, instructions with them
// after the root's start tag (the instruction read whole), internal subsets in the DOCTYPE (kept in its text,
// the root still found by it): each file reads to the tree of the file without them.
TEST(XmlMarkupVariants, GreaterThanAndQuotesInsideCommentsInstructionsAndSubsetsRead)
{
    static const QRegularExpression rootStart(QStringLiteral("<([^!?/\\s>]+)(\\s[^>]*)?>"));
    static const QRegularExpression docType(QStringLiteral("(<!DOCTYPE [^>\\[]+)>"));
    const QString comments[] = {QStringLiteral("<!-- a > b -->"), QStringLiteral("<!-- 'a' > \"b -->"),
                                QStringLiteral("<!--a>b-->"), QStringLiteral("<!-- <b>x</b> -->")};
    const QString instructions[] = {QStringLiteral("a > b \"c\""), QStringLiteral("it's > "),
                                    QStringLiteral("a?b>c")};
    const QString subsets[] = {
        QStringLiteral(" [ <!ENTITY note \"x\"> ]"),
        QStringLiteral(" [\r\n<!ENTITY note \"a > b\">\r\n<!-- c > 'd -->\r\n<?pi e > f?>\r\n"
                       "<!ATTLIST x y CDATA \"]>\">\r\n]"),
        QStringLiteral(" [<!ELEMENT ボーリング情報 ANY><!ENTITY ゾ \"ー\">]"),
    };
    MarkupTally tally;
    for (const MarkupFile &file : grundora::test::firstMiddleLastPublicTexts()) {
        const qsizetype afterDocType = file.text.indexOf(QStringLiteral("<!DOCTYPE")) + 2;
        const QRegularExpressionMatch root = rootStart.match(file.text, afterDocType);
        const QRegularExpressionMatch declaration = docType.match(file.text);
        const std::vector<Leaf> leaves = leavesOf(file.text, 1);
        ASSERT_TRUE(root.hasMatch() && declaration.hasMatch() && leaves.size() == 1) << file.name.toStdString();
        const std::string name = file.name.toStdString() + " ";
        std::vector<ReadingVariant> variants;
        for (const QString &comment : comments) {
            variants.push_back({name + "comment_after_root " + comment.toStdString(),
                                QString(file.text).insert(root.capturedEnd(), comment), file.text});
            variants.push_back({name + "comment_in_text " + comment.toStdString(),
                                withText(file.text, leaves.front(), leaves.front().text + comment), file.text});
        }
        for (const QString &data : instructions) {
            const QString instruction = QStringLiteral("<?note %1?>").arg(data);
            variants.push_back({name + "instruction " + instruction.toStdString(),
                                QString(file.text).insert(root.capturedEnd(), instruction), file.text,
                                [data, rootName = root.captured(1)](TXmlData &read) {
                                    TXmlNode *rootNode = read.document.FindChild(rootName);
                                    ASSERT_NE(rootNode, nullptr);
                                    ASSERT_FALSE(rootNode->children.empty());
                                    const TXmlNode &note = *rootNode->children.front();
                                    EXPECT_EQ(note.kind, TXmlNode::ProcessingInstruction);
                                    EXPECT_EQ(note.name, QStringLiteral("note"));
                                    EXPECT_EQ(note.attribute.rawText, data.trimmed());
                                    rootNode->children.erase(rootNode->children.begin());
                                }});
        }
        for (const QString &subset : subsets) {
            const QString stated = declaration.captured(1).sliced(QStringLiteral("<!DOCTYPE ").size());
            const QString before = stated.trimmed();
            const QString with = (stated + subset).trimmed();
            variants.push_back({name + "subset " + subset.toStdString(),
                                QString(file.text).insert(declaration.capturedEnd(1), subset), file.text,
                                [before, with](TXmlData &read) {
                                    TXmlNode *found = read.FindDocType();
                                    ASSERT_NE(found, nullptr);
                                    EXPECT_EQ(found->attribute.rawText, with);
                                    EXPECT_NE(read.GetRootElement(), nullptr);
                                    found->attribute.rawText = before;
                                }});
        }
        for (const MarkupEncoding &encoding : grundora::test::xmlVariantEncodings())
            checkReadingVariants(variants, encoding, tally);
    }
    // Three files, eight comments, three instructions, three subsets, four encodings.
    EXPECT_EQ(tally.variants, 3 * (8 + 3 + 3) * 4);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

// Blanks XML has no place for: right after "<", "</" or "<?", inside the keyword DOCTYPE, between the "/" of an
// empty element's tag and its ">".
TEST(XmlMarkupVariants, BlanksWhereANameMustBeginAreRefusedAtTheirPlace)
{
    static const QRegularExpression emptyTag(QStringLiteral("<([^!?/\\s>]+)/>"));
    static const QRegularExpression emptyPair(QStringLiteral("<([^!?/\\s>]+)></\\1>"));
    static const QRegularExpression leafTag(QStringLiteral("<([^!?/\\s>]+)>[^<]*</\\1>"));
    const char16_t *const runs[] = {u" ", u"\t", u"\n", u"\r\n", u"\r"};
    struct Place
    {
        const char *label;
        qsizetype at; // where the run goes
        qsizetype refusedAt; // the character refused, from at (-1: the one before)
    };
    MarkupTally tally;
    for (const MarkupFile &file : grundora::test::firstMiddleLastPublicTexts()) {
        QString text = file.text;
        // An element without content written as an empty element's tag, where the file has no such tag.
        if (!emptyTag.match(text).hasMatch()) {
            if (const QRegularExpressionMatch pair = emptyPair.match(text); pair.hasMatch())
                text.replace(pair.capturedStart(), pair.capturedLength(),
                             QLatin1Char('<') + pair.captured(1) + QStringLiteral("/>"));
        }
        const QRegularExpressionMatch empty = emptyTag.match(text);
        const QRegularExpressionMatch leaf = leafTag.match(text);
        const qsizetype docType = text.indexOf(QStringLiteral("<!DOCTYPE"));
        ASSERT_TRUE(empty.hasMatch() && leaf.hasMatch() && docType >= 0 && text.startsWith(QStringLiteral("<?xml")))
            << file.name.toStdString();
        const Place places[] = {
            {"before_an_empty_elements_name", empty.capturedStart(1), 0},
            {"before_a_start_tags_name", leaf.capturedStart(1), 0},
            {"before_an_end_tags_name", leaf.capturedEnd() - 1 - leaf.capturedLength(1), 0},
            {"inside_doctype", docType + 5, 0},
            {"before_the_declarations_target", 2, 0},
            {"between_slash_and_close", empty.capturedEnd() - 1, -1},
        };
        for (const MarkupEncoding &encoding : grundora::test::xmlVariantEncodings()) {
            const QString encoded = declaringEncoding(text, encoding);
            const qsizetype shift = encoded.size() - text.size(); // the places after the declaration move
            for (const Place &place : places) {
                const qsizetype at = place.at + (place.at > 2 ? shift : 0);
                for (const char16_t *run : runs) {
                    const QString changed = QString(encoded).insert(at, QString::fromUtf16(run));
                    SCOPED_TRACE(file.name.toStdString() + " " + encoding.label + " " + place.label + " "
                                 + QString::fromUtf16(run).toUtf8().toPercentEncoding().toStdString());
                    TXmlData data;
                    QStringList errors;
                    const bool loaded = loadMarkup(changed, encoding, data, errors);
                    const QStringList expected{
                        grundora::test::nameRefusal(changed, at + place.refusedAt, QStringLiteral("タグ名"))};
                    EXPECT_FALSE(loaded);
                    EXPECT_EQ(errors, expected);
                    ++tally.variants;
                    tally.asExpected += !loaded && errors == expected ? 1 : 0;
                }
            }
        }
    }
    // Three files, six places, five runs, four encodings.
    EXPECT_EQ(tally.variants, 3 * 6 * 5 * 4);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

} // namespace
