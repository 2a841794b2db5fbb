// Entities and markup faults in variants of public files made here, in each encoding the loader reads as it stands
// or decodes. An entity the internal subset declares was read as the literal reference; one declared nowhere was
// too. Markup XML forbids (dashes inside a comment, sections, declarations and text outside the root, a second XML
// declaration or DOCTYPE, empty names, a "/" in a name, markup never closed) was read without a word or refused
// without a place; a ">" in an element's text, which XML allows, was refused; the blank beside a CDATA section or
// a comment inside a text was lost. Each verdict is the one xmllint gives the variant: the tree of the file that
// states the same text plainly, or a refusal at the place xmllint names.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zandrel::TXmlData;

using FaultEncoding = grundora::test::XmlVariantEncoding;

// The first, the middle and the last public file, each as its text (line breaks CR LF), declaring encoding.
struct FaultFile
{
    std::string name;
    QString text;
};

std::vector<FaultFile> faultFiles(const FaultEncoding &encoding)
{
    std::vector<FaultFile> files;
    for (const grundora::test::PublicXmlText &file : grundora::test::firstMiddleLastPublicTexts())
        files.push_back({file.name.toStdString(), grundora::test::declaringEncoding(file.text, encoding)});
    return files;
}

bool faultLoad(const QString &text, const FaultEncoding &encoding, TXmlData &data, QStringList &errors)
{
    return grundora::test::loadInEncoding(text, encoding, data, errors);
}

// The elements with a text of two characters or more, free of references and read as it stands, cut in two
// between two characters that are no blanks: the first count of them.
struct FaultLeaf
{
    qsizetype textStart;
    QString text;
    qsizetype cut;
};

std::vector<FaultLeaf> faultLeaves(const QString &text, int count)
{
    static const QRegularExpression leaf(QStringLiteral("<([^!?/\\s>]+)>([^<&]+)</\\1>"));
    std::vector<FaultLeaf> leaves;
    for (auto it = leaf.globalMatch(text); it.hasNext() && int(leaves.size()) < count;) {
        const QRegularExpressionMatch match = it.next();
        const QString value = match.captured(2);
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
    EXPECT_EQ(int(leaves.size()), count);
    return leaves;
}

QString withLeafText(const QString &text, const FaultLeaf &leaf, const QString &replacement)
{
    return QString(text).replace(leaf.textStart, leaf.text.size(), replacement);
}

// The places the variants change: the end of the DOCTYPE (before its ">"), after the root's start tag, after the
// root's end tag.
struct FaultPlaces
{
    qsizetype docTypeClose = -1;
    qsizetype afterRootStart = -1;
    qsizetype afterRootEnd = -1;
};

FaultPlaces faultPlaces(const QString &text)
{
    static const QRegularExpression docType(QStringLiteral("<!DOCTYPE [^>\\[]+>"));
    static const QRegularExpression rootStart(QStringLiteral("<([^!?/\\s>]+)(\\s[^>]*)?>"));
    const QRegularExpressionMatch declaration = docType.match(text);
    EXPECT_TRUE(declaration.hasMatch());
    const QRegularExpressionMatch root = rootStart.match(text, declaration.capturedEnd());
    EXPECT_TRUE(root.hasMatch());
    const QString end = QStringLiteral("</%1>").arg(root.captured(1));
    return {declaration.capturedEnd() - 1, root.capturedEnd(), text.lastIndexOf(end) + end.size()};
}

struct FaultTally
{
    int variants = 0;
    int asExpected = 0;
};

// The variant reads to the tree of expected, without a word.
void expectFaultReads(const std::string &label, const QString &changed, const QString &expected,
                      const FaultEncoding &encoding, FaultTally &tally)
{
    SCOPED_TRACE(label + " " + encoding.label);
    QStringList errors;
    TXmlData plain;
    ASSERT_TRUE(faultLoad(expected, encoding, plain, errors));
    TXmlData data;
    const bool loaded = faultLoad(changed, encoding, data, errors);
    const QString difference = grundora::test::firstXmlDifference(plain.document, data.document);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(difference, QString());
    ++tally.variants;
    tally.asExpected += loaded && errors.isEmpty() && difference.isEmpty() ? 1 : 0;
}

// The variant is refused with message, told at the character at at.
void expectFaultRefused(const std::string &label, const QString &changed, qsizetype at, const QString &message,
                        const FaultEncoding &encoding, FaultTally &tally)
{
    SCOPED_TRACE(label + " " + encoding.label);
    QStringList errors;
    TXmlData data;
    const bool loaded = faultLoad(changed, encoding, data, errors);
    const QStringList expected{message + grundora::test::placeText(changed, at)};
    EXPECT_FALSE(loaded);
    EXPECT_EQ(errors, expected);
    ++tally.variants;
    tally.asExpected += !loaded && errors == expected ? 1 : 0;
}

// Entities declared in the internal subset, with names and values whose second bytes in Shift_JIS are "[" and "]"
// ("ー", "ゾ"), one referring to two others, one with character references and a named one in its value.
const QString kFaultSubset = QStringLiteral(" [\r\n<!ENTITY 場所 \"東山\">\r\n<!ENTITY ゾー \"ソ[表]ー\">\r\n"
                                            "<!ENTITY 両方 '&場所;・&ゾー;'>\r\n<!ENTITY 符号 \"&#x41;&#12354;&amp;\">\r\n]");

// Each of ten elements of each file with references to the entities in its text or in an attribute: the file
// reads as the one that states their values plainly.
TEST(XmlMarkupFaults, DeclaredEntitiesReadAsDeclaredInEveryEncoding)
{
    FaultTally tally;
    for (const FaultEncoding &encoding : grundora::test::xmlVariantEncodings()) {
        for (const FaultFile &file : faultFiles(encoding)) {
            const QString text = QString(file.text).insert(faultPlaces(file.text).docTypeClose, kFaultSubset);
            for (const FaultLeaf &leaf : faultLeaves(text, 10)) {
                const QString first = leaf.text.first(leaf.cut);
                const QString rest = leaf.text.sliced(leaf.cut);
                const std::string at = file.name + " at " + std::to_string(leaf.textStart) + " ";
                const auto variant = [&](const char *form, const QString &changed, const QString &plain) {
                    expectFaultReads(at + form, withLeafText(text, leaf, changed), withLeafText(text, leaf, plain),
                                     encoding, tally);
                };
                variant("before", QStringLiteral("&場所;") + leaf.text, QStringLiteral("東山") + leaf.text);
                variant("after", leaf.text + QStringLiteral("&ゾー;"), leaf.text + QStringLiteral("ソ[表]ー"));
                variant("nested", first + QStringLiteral("&両方;") + rest, first + QStringLiteral("東山・ソ[表]ー") + rest);
                variant("references_in_value", QStringLiteral("&符号;") + leaf.text,
                        QStringLiteral("Aあ&amp;") + leaf.text);
                // The attribute goes before the start tag's ">".
                const QString attribute = QStringLiteral(" 名=\"%1\"");
                expectFaultReads(at + "attribute",
                                 QString(text).insert(leaf.textStart - 1, attribute.arg(QStringLiteral("&両方;"))),
                                 QString(text).insert(leaf.textStart - 1, attribute.arg(QStringLiteral("東山・ソ[表]ー"))),
                                 encoding, tally);
            }
        }
    }
    // Four encodings, three files, ten elements, five forms.
    EXPECT_EQ(tally.variants, 4 * 3 * 10 * 5);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

// A reference to an entity the file declares nowhere, in an element's text or an attribute, is refused at its "&".
TEST(XmlMarkupFaults, EntitiesDeclaredNowhereAreRefusedAtTheirPlace)
{
    FaultTally tally;
    const QString message = QStringLiteral("宣言されていない実体参照（&場所;）があります");
    for (const FaultEncoding &encoding : grundora::test::xmlVariantEncodings()) {
        for (const FaultFile &file : faultFiles(encoding)) {
            for (const FaultLeaf &leaf : faultLeaves(file.text, 10)) {
                const std::string at = file.name + " at " + std::to_string(leaf.textStart) + " ";
                const qsizetype inText = leaf.textStart + leaf.cut;
                expectFaultRefused(at + "text", QString(file.text).insert(inText, QStringLiteral("&場所;")), inText,
                                   message, encoding, tally);
                expectFaultRefused(at + "attribute",
                                   QString(file.text).insert(leaf.textStart - 1, QStringLiteral(" 名=\"&場所;\"")),
                                   leaf.textStart + 3, message, encoding, tally);
            }
        }
    }
    EXPECT_EQ(tally.variants, 4 * 3 * 10 * 2);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

// Each fault put where it is one, refused at its first character.
TEST(XmlMarkupFaults, MarkupXmlForbidsIsRefusedAtItsPlace)
{
    struct Fault
    {
        const char *label;
        const char *inserted;
        int place; // 0 after the DOCTYPE, 1 after the root's start tag, 2 after its end tag, 3 at the end, 4 in a text
        qsizetype refusedAt; // from the insertion
        const char *message;
    };
    const Fault faults[] = {
        {"dashes_inside_a_comment", "<!-- a -- b -->", 1, 7, "コメントの中に--があります"},
        {"comment_ending_in_three_dashes", "<!-- a --->", 1, 7, "コメントの中に--があります"},
        {"cdata_before_the_root", "<![CDATA[x]]>", 0, 0, "ルート要素の外にCDATAセクションがあります"},
        {"cdata_after_the_root", "\r\n<![CDATA[x]]>", 2, 2, "ルート要素の外にCDATAセクションがあります"},
        {"second_xml_declaration", "<?xml version=\"1.0\"?>", 1, 0, "XML宣言はファイルの先頭にだけ書けます"},
        {"doctype_inside_the_root", "<!DOCTYPE x>", 1, 0, "DOCTYPE宣言はルート要素の前に一つだけ書けます"},
        {"text_before_the_root", "\r\n前文", 0, 2, "ルート要素の前に文字列があります"},
        {"declaration_xml_does_not_know", "<!FOO x>", 1, 0, "使えない宣言（<!FOO）があります"},
        {"comment_never_closed", "<!-- x", 3, 0, "コメントが閉じていません"},
        {"instruction_never_closed", "<?pi x", 3, 0, "処理命令が閉じていません"},
        {"end_of_cdata_in_text", "]]>", 4, 0, "予期しない位置に]]>が存在します"},
        {"cdata_never_closed", "<![CDATA[x", 4, 0, "CDATAセクションが閉じていません"},
        {"empty_tag", "<>", 4, 0, "タグ名がありません"},
        {"slash_inside_a_name", "/b", 5, 0, "名前に使えない文字（U+002F）がタグ名にあります"},
    };
    FaultTally tally;
    for (const FaultEncoding &encoding : grundora::test::xmlVariantEncodings()) {
        for (const FaultFile &file : faultFiles(encoding)) {
            const FaultPlaces places = faultPlaces(file.text);
            const FaultLeaf leaf = faultLeaves(file.text, 1).front();
            for (const Fault &fault : faults) {
                // 5: before the ">" of an element's start tag.
                const qsizetype at[] = {places.docTypeClose + 1, places.afterRootStart, places.afterRootEnd,
                                        file.text.size(), leaf.textStart + leaf.cut, leaf.textStart - 1};
                const qsizetype where = at[fault.place];
                expectFaultRefused(file.name + " " + fault.label,
                                   QString(file.text).insert(where, QString::fromUtf8(fault.inserted)),
                                   where + fault.refusedAt, QString::fromUtf8(fault.message), encoding, tally);
            }
        }
    }
    EXPECT_EQ(tally.variants, 4 * 3 * 14);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

// What XML allows in a text reads: a ">" (after "ゾ", whose second byte in Shift_JIS is "]", too), and the blank
// beside a CDATA section or a comment that cuts a text, which is one text trimmed as a whole.
TEST(XmlMarkupFaults, TextsXmlAllowsReadInEveryEncoding)
{
    FaultTally tally;
    for (const FaultEncoding &encoding : grundora::test::xmlVariantEncodings()) {
        for (const FaultFile &file : faultFiles(encoding)) {
            for (const FaultLeaf &leaf : faultLeaves(file.text, 10)) {
                const QString first = leaf.text.first(leaf.cut);
                const QString rest = leaf.text.sliced(leaf.cut);
                const std::string at = file.name + " at " + std::to_string(leaf.textStart) + " ";
                const auto variant = [&](const char *form, const QString &changed, const QString &plain) {
                    expectFaultReads(at + form, withLeafText(file.text, leaf, changed),
                                     withLeafText(file.text, leaf, plain), encoding, tally);
                };
                variant("greater_than", first + QStringLiteral(" > ") + rest, first + QStringLiteral(" &gt; ") + rest);
                variant("after_a_second_byte", leaf.text + QStringLiteral("ゾ]>"), leaf.text + QStringLiteral("ゾ]&gt;"));
                const QString spaced = first + QStringLiteral(" ") + rest;
                variant("blank_before_a_section", first + QStringLiteral(" <![CDATA[%1]]>").arg(rest), spaced);
                variant("blank_after_a_section", QStringLiteral("<![CDATA[%1]]> ").arg(first) + rest, spaced);
                variant("comment_between_blanks", first + QStringLiteral("  <!-- c -->\t") + rest, spaced);
            }
        }
    }
    EXPECT_EQ(tally.variants, 4 * 3 * 10 * 5);
    EXPECT_EQ(tally.asExpected, tally.variants);
}

} // namespace
