#include "foundation/xml/xmldata.h"

#include "foundation/errors/errorlist.h"
#include "foundation/encodings/utf8decoder.h"
#include "foundation/xml/xmlparser_p.h"
#include "foundation/xml/xmltag.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using zandrel::TXmlData;

struct ParseCase
{
    const char *label;
    const char *text;
    const char *tree; // the dump of the document's children
    const char *documentText = "";
};

const ParseCase kGoodCases[] = {
    {"empty_text", "", ""},
    {"text_after_the_root_dropped", "<a>x</a>tail", "0 a \"x\"\n"},
    {"text_and_attributes", "<a x=\"1\" y='2'> t </a>", "0 a [x=\"1\" y='2'] \"t\"\n"},
    {"references_decoded_after_normalising", "<a>1  &lt;  2 &amp;amp;</a>", "0 a \"1 < 2 &amp;\"\n"},
    {"blank_runs_shrink_to_their_first_character", "<a> a   b\t\tc \t d </a>", "0 a \"a b\tc d\"\n"},
    // The text scan looks at eight bytes (four UTF-16 units) at a time: runs and references across and after them.
    {"blank_run_across_a_word_edge", "<a>abcdefg  hijklmn\t\topqrstuvwxyz</a>", "0 a \"abcdefg hijklmn\topqrstuvwxyz\"\n"},
    {"reference_after_plain_words", "<a>abcdefghijklmnop&lt;q</a>", "0 a \"abcdefghijklmnop<q\"\n"},
    {"single_blanks_only", "<a>abcdefg hijklmn opq</a>", "0 a \"abcdefg hijklmn opq\"\n"},
    {"line_breaks_inside_text_stay", "<a>x\r\n   y</a>", "0 a \"x\r\n y\"\n"},
    {"text_between_children_joined", "<a>x<b/>y<c></c> z</a>", "0 a \"xyz\"\n  0 b\n  0 c\n"},
    {"comment_dropped", "<a><!-- c 'q' --><b/></a>", "0 a\n  0 b\n"},
    {"comment_closes_at_dashes_inside_quotes", "<a><!-- it's --><b/></a>", "0 a\n  0 b\n"},
    {"shortest_comment", "<!----><a/>", "0 a\n"},
    {"gt_in_text", "<a>1 > 2 ]> ]]</a>", "0 a \"1 > 2 ]> ]]\"\n"},
    {"gt_inside_quoted_attribute", "<a x=\"1>2\"/>", "0 a [x=\"1>2\"]\n"},
    {"self_closing_without_blank", "<a/>", "0 a\n"},
    {"self_closing_with_blank", "<a />", "0 a\n"},
    {"self_closing_with_attribute", "<a x='1'/>", "0 a [x='1']\n"},
    {"self_closing_with_attribute_and_blank", "<a x='1' />", "0 a [x='1']\n"},
    {"processing_instruction", "<?xml version=\"1.0\" encoding=\"utf-8\" ?><r/>",
     "1 xml [version=\"1.0\" encoding=\"utf-8\"]\n0 r\n"},
    {"processing_instruction_inside_element", "<r><?pi  a ?></r>", "0 r\n  1 pi [a]\n"},
    {"processing_instruction_without_attributes", "<r><?pi?></r>", "0 r\n  1 pi\n"},
    // An instruction ends at its "?>", past any "<" or ">" before it.
    {"processing_instruction_with_markup_inside", "<r><?pi <a> b?></r>", "0 r\n  1 pi [<a> b]\n"},
    {"doctype", "<!DOCTYPE r SYSTEM \"r.dtd\"><r/>", "2 DOCTYPE [r SYSTEM \"r.dtd\"]\n0 r\n"},
    // A CDATA section is text, as it stands: markup characters, references and blanks are its own; the first
    // "]]>" ends it.
    {"cdata_is_text", "<r><![CDATA[x y]]></r>", "0 r \"x y\"\n"},
    {"cdata_joins_the_text_around_it", "<r> a <![CDATA[<b>&amp;  c]]]]> d<![CDATA[]]></r>",
     "0 r \"a <b>&amp;  c]] d\"\n"},
    // An element's text is one text, trimmed as a whole: the blanks beside a section, a comment or an
    // instruction inside it stay (a run of them folded), those at its ends go.
    {"blank_beside_a_cdata_section_kept", "<r>JIS <![CDATA[A]]> 0205-2008</r>", "0 r \"JIS A 0205-2008\"\n"},
    {"blanks_beside_comments_and_instructions_folded", "<r> x  <!-- c -->  y <?pi?>\tz <!-- d --> </r>",
     "0 r \"x y z\"\n  1 pi\n"},
    {"blanks_inside_a_cdata_section_kept", "<r> <![CDATA[ x ]]> <!-- c --> </r>", "0 r \" x \"\n"},
    {"line_break_beside_a_comment", "<r>x<!-- c -->\r\n  y</r>", "0 r \"x\r\n y\"\n"},
    {"cdata_over_lines", "<r><![CDATA[x\r\ny]]></r>", "0 r \"x\r\ny\"\n"},
    // A ">" or quote inside a comment, an instruction or an internal subset is theirs.
    {"gt_inside_comment", "<a><!-- x > 'y --></a>", "0 a\n"},
    {"gt_and_quote_inside_instruction", "<r><?pi a > \"b?></r>", "0 r\n  1 pi [a > \"b]\n"},
    {"doctype_internal_subset", "<!DOCTYPE r [<!ELEMENT r ANY><!-- ]> --><?p ]>?><!ENTITY e ']>'>]><r/>",
     "2 DOCTYPE [r [<!ELEMENT r ANY><!-- ]> --><?p ]>?><!ENTITY e ']>'>]]\n0 r\n"},
    {"tag_broken_across_lines", "<a b='1'\r\nc='2'></a>", "0 a [b='1'\r\nc='2']\n"},
    {"blank_before_the_first_tag", " \r\n\t<a/>tail", "0 a\n"},
    {"end_tag_with_blank_before_bracket", "<a>x</a >", "0 a \"x\"\n"},
    {"quoted_stretch_inside_a_name", "<a\"b>\">t</a\"b>\">", "0 a\"b>\" \"t\"\n"},
    // A start tag first tries the name that followed the name before it: each must still read as itself when
    // the sequence of names changes.
    {"repeated_names_that_change",
     "<r><a/><b>1</b><a/><b>2</b><a/><bc>3</bc><a/><b x='1'>4</b><a/><b/><a/><b.c>5</b.c><a/><b >6</b></r>",
     "0 r\n  0 a\n  0 b \"1\"\n  0 a\n  0 b \"2\"\n  0 a\n  0 bc \"3\"\n  0 a\n  0 b [x='1'] \"4\"\n  0 a\n  0 b\n"
     "  0 a\n  0 b.c \"5\"\n  0 a\n  0 b \"6\"\n"},
    {"repeated_name_with_a_quoted_stretch", "<r><x/><a\"b>\">t</a\"b>\"><x/><a\"b>\">u</a\"b>\"></r>",
     "0 r\n  0 x\n  0 a\"b>\" \"t\"\n  0 x\n  0 a\"b>\" \"u\"\n"},
    // The entities the internal subset declares read as declared, in texts and attribute values: a value's
    // character references decoded where it is declared, its other references where it is used.
    {"declared_entity", "<!DOCTYPE a [<!ENTITY place \"東山\">]><a b='&place;'>x&place;y</a>",
     "2 DOCTYPE [a [<!ENTITY place \"東山\">]]\n0 a [b='東山'] \"x東山y\"\n"},
    {"entities_referring_to_entities",
     "<!DOCTYPE a [<!ENTITY amp2 '&#38;#38;'><!ENTITY i \"&lt;&#x41;'\"><!ENTITY o '[&i;]'><!ENTITY o 'x'>]>"
     "<a b=\"&o;\">&amp2; &o;</a>",
     "2 DOCTYPE [a [<!ENTITY amp2 '&#38;#38;'><!ENTITY i \"&lt;&#x41;'\"><!ENTITY o '[&i;]'><!ENTITY o 'x'>]]\n"
     "0 a [b=\"[&lt;A&apos;]\"] \"& [<A']\"\n"},
    {"external_and_parameter_entities_declared_not_used",
     "<!DOCTYPE a [<!ENTITY % p \"<!ELEMENT a ANY>\"><!ENTITY e SYSTEM 'e.xml'>%p;<!ENTITY f PUBLIC 'f' \"f.xml\" NDATA g>]><a/>",
     "2 DOCTYPE [a [<!ENTITY % p \"<!ELEMENT a ANY>\"><!ENTITY e SYSTEM 'e.xml'>%p;<!ENTITY f PUBLIC 'f' \"f.xml\" NDATA g>]]\n0 a\n"},
    {"ampersand_without_reference_as_written", "<a b='x & y'>&amp; &#0; & ;</a>", "0 a [b='x & y'] \"& &#0; & ;\"\n"},
    {"japanese_names_and_text", "<ボーリング情報><標題>  調査　名 </標題></ボーリング情報>",
     "0 ボーリング情報\n  0 標題 \"調査　名\"\n"},
};

TEST(XmlParse, BuildsTheTreeOfTheTolerantSubset)
{
    for (const ParseCase &c : kGoodCases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_TRUE(data.Parse(QString::fromUtf8(c.text), 3));
        EXPECT_EQ(grundora::test::dumpXmlTree(data.document), QString::fromUtf8(c.tree));
        EXPECT_EQ(data.document.text, QString::fromUtf8(c.documentText));
        EXPECT_TRUE(errors.errors().isEmpty());
    }
}

struct ErrorCase
{
    const char *label;
    const char *text;
    const char *error;
};

const ErrorCase kErrorCases[] = {
    {"end_tag_mismatch", "<a></b>", "終了タグが一致しません(b)"},
    {"end_tag_at_document_level", "<a/></x>", "終了タグが一致しません(x)"},
    {"empty_end_tag_at_document_level", "</>", "タグ名がありません（1行目、1文字目）"},
    {"unclosed_tag", "<a", "タグが閉じていません"},
    {"unclosed_quote_in_tag", "<a x='1>text</a>", "タグが閉じていません"},
    {"cdata_never_closed", "<r><![CDATA[x]]</r>", "CDATAセクションが閉じていません（1行目、4文字目）"},
    {"end_of_cdata_in_text", "<r>x]]>y</r>", "予期しない位置に]]>が存在します（1行目、5文字目）"},
    {"comment_never_closed", "<r><!--></r>", "コメントが閉じていません（1行目、4文字目）"},
    {"dashes_inside_a_comment", "<r><!-- a -- b --></r>", "コメントの中に--があります（1行目、11文字目）"},
    {"comment_ending_in_three_dashes", "<r><!-- a ---></r>", "コメントの中に--があります（1行目、11文字目）"},
    {"instruction_never_closed", "<r><?pi a></r>", "処理命令が閉じていません（1行目、4文字目）"},
    {"instruction_ending_in_a_multi_byte_character", "<?pi b経><r/>", "処理命令が閉じていません（1行目、1文字目）"},
    {"instruction_ending_in_a_surrogate_pair", "<?pi b𠀋><r/>", "処理命令が閉じていません（1行目、1文字目）"},
    {"cdata_before_the_root", "<?xml version='1.0'?><![CDATA[x]]><r/>", "ルート要素の外にCDATAセクションがあります（1行目、22文字目）"},
    {"cdata_after_the_root", "<r/>\r\n<![CDATA[x]]>", "ルート要素の外にCDATAセクションがあります（2行目、1文字目）"},
    {"text_before_the_root", " lead  in <a/>tail", "ルート要素の前に文字列があります（1行目、2文字目）"},
    {"text_between_declaration_and_root", "<?xml version='1.0'?>\r\n x <r/>", "ルート要素の前に文字列があります（2行目、2文字目）"},
    {"second_xml_declaration_inside_the_root", "<?xml version='1.0'?><r><?xml version='1.0'?></r>", "XML宣言はファイルの先頭にだけ書けます（1行目、25文字目）"},
    {"xml_declaration_after_a_comment", "<!-- c --><?xml version='1.0'?><r/>", "XML宣言はファイルの先頭にだけ書けます（1行目、11文字目）"},
    {"doctype_inside_the_root", "<r><!DOCTYPE r></r>", "DOCTYPE宣言はルート要素の前に一つだけ書けます（1行目、4文字目）"},
    {"second_doctype", "<!DOCTYPE r><!DOCTYPE r><r/>", "DOCTYPE宣言はルート要素の前に一つだけ書けます（1行目、13文字目）"},
    {"declaration_xml_does_not_know", "<r><!FOO x></r>", "使えない宣言（<!FOO）があります（1行目、4文字目）"},
    {"empty_tag", "<r><></r>", "タグ名がありません（1行目、4文字目）"},
    {"empty_end_tag", "<r></></r>", "タグ名がありません（1行目、4文字目）"},
    {"instruction_without_target", "<?\?><r/>", "タグ名がありません（1行目、1文字目）"},
    {"slash_inside_a_name", "<a/b>t</a/b>", "名前に使えない文字（U+002F）がタグ名にあります（1行目、3文字目）"},
    {"two_slashes_ending_an_empty_elements_tag", "<r><c//></r>", "名前に使えない文字（U+002F）がタグ名にあります（1行目、6文字目）"},
    {"slash_inside_a_name_the_start_tag_guessed", "<r><a/><b/><a/><b/c>5</b/c></r>", "名前に使えない文字（U+002F）がタグ名にあります（1行目、18文字目）"},
    {"entity_declared_nowhere", "<r>a &nbsp; b</r>", "宣言されていない実体参照（&nbsp;）があります（1行目、6文字目）"},
    {"entity_declared_nowhere_in_an_attribute", "<r x='1' y=\"&amp;&foo;\"/>", "宣言されていない実体参照（&foo;）があります（1行目、18文字目）"},
    {"entity_declared_nowhere_in_a_value", "<!DOCTYPE r [<!ENTITY a 'x&b;'>]><r>1&amp;&a;</r>", "宣言されていない実体参照（&b;）があります（1行目、43文字目）"},
    {"external_entity", "<!DOCTYPE r [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]><r>&ext;</r>", "外部ファイルの実体参照（&ext;）は読み込みません（1行目、60文字目）"},
    {"entity_referring_to_itself", "<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '1&a;'>]><r a='&b;'/>", "実体参照（&b;）が自分自身を参照しています（1行目、57文字目）"},
    {"entity_with_markup", "<!DOCTYPE r [<!ENTITY m '&#60;b/>'>]><r>&m;</r>", "実体参照（&m;）の値にタグがあるため読めません（1行目、41文字目）"},
    {"parameter_entity_reference_in_a_value", "<!DOCTYPE r [<!ENTITY p '50%'>]><r/>", "実体の値に%があります（1行目、28文字目）"},
    {"entity_declaration_without_value", "<!DOCTYPE r [<!ENTITY p>]><r/>", "実体の宣言が正しくありません（1行目、14文字目）"},
    {"entity_declaration_without_name", "<!DOCTYPE r [<!ENTITY 'x'>]><r/>", "実体の宣言が正しくありません（1行目、14文字目）"},
    {"internal_subset_never_closed", "<!DOCTYPE r [<!ENTITY e 'x'>><r/>", "タグが閉じていません"},
    // A blank where a name must begin, inside the keyword DOCTYPE, or between an empty element's "/" and ">".
    {"blank_before_a_name", "<r>< a/></r>", "名前に使えない文字（U+0020）がタグ名にあります（1行目、5文字目）"},
    {"line_break_before_an_end_tags_name", "<r></\r\nr>", "名前に使えない文字（U+000D）がタグ名にあります（1行目、6文字目）"},
    {"line_break_inside_doctype", "<!DOC\nTYPE r><r/>", "名前に使えない文字（U+000A）がタグ名にあります（1行目、6文字目）"},
    {"tab_before_an_instructions_target", "<?\txml version='1.0'?><r/>",
     "名前に使えない文字（U+0009）がタグ名にあります（1行目、3文字目）"},
    {"blank_after_an_empty_elements_slash", "<r><a/ ></r>", "名前に使えない文字（U+002F）がタグ名にあります（1行目、6文字目）"},
    {"blank_after_the_slash_of_an_empty_element_with_attributes", "<r><a b='1'/ ></r>",
     "名前に使えない文字（U+002F）が「a」の属性名にあります（1行目、12文字目）"},
    // A line break may follow an element's name, but not stand inside it.
    {"line_break_in_a_name", "<a\r\nb></a\r\nb>", "名前に使えない文字（U+000D）がタグ名にあります（1行目、3文字目）"},
    // A text cut before its elements close would lose what followed without a word.
    {"root_never_closed", "<a>x", "ファイルが途中で終わっています(a)"},
    {"cut_inside_a_child", "<r><a>1</a><b>2", "ファイルが途中で終わっています(b)"},
    {"cut_after_a_child", "<r><a>1</a>", "ファイルが途中で終わっています(r)"},
};

TEST(XmlParse, SyntaxErrorsGoToTheErrorListAndFail)
{
    for (const ErrorCase &c : kErrorCases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_FALSE(data.Parse(QString::fromUtf8(c.text), 3));
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.error)});
    }
}

// The loader parses UTF-8 bytes as they stand: the same rows give the same trees and the same errors.
TEST(XmlParse, Utf8BytesGiveTheTreesAndErrorsOfTheirText)
{
    for (const ParseCase &c : kGoodCases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_TRUE(zandrel::parseXmlUtf8(data, c.text, 3));
        EXPECT_EQ(grundora::test::dumpXmlTree(data.document), QString::fromUtf8(c.tree));
        EXPECT_EQ(data.document.text, QString::fromUtf8(c.documentText));
        EXPECT_TRUE(errors.errors().isEmpty());
    }
    for (const ErrorCase &c : kErrorCases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TXmlData data;
        EXPECT_FALSE(zandrel::parseXmlUtf8(data, c.text, 3));
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.error)});
    }
}

// What only the byte parser decodes itself: line breaks of every form (made CR LF, as the decoding of a whole file
// makes them) in names, texts, attribute texts and the segments that fold blanks or decode references; characters
// of four bytes; byte-order marks inside; texts longer than the parser decodes on the stack. Each must load as the
// decoded text parses.
TEST(XmlParse, Utf8LoadAgreesWithTheDecodedTextOnLineBreaksAndLongTexts)
{
    const QByteArray longText = QByteArray("長い\n").repeated(200);
    const QByteArray longName = QByteArray("名").repeated(60); // longer than the names the parser keeps between loads
    const struct
    {
        const char *label;
        QByteArray bytes;
    } cases[] = {
        {"lone_lf_and_cr_in_text", "<a>x\ny\rz\r\nw</a>"},
        {"line_breaks_at_both_ends_trimmed", "<a>\n\rx\r</a>"},
        {"lone_lf_in_attribute_text", "<a x='1'\ny='2'\r/>"},
        {"crlf_in_name", "<a\r\nb>t</a\r\nb>"},
        {"lone_lf_and_cr_between_attributes", "<a x='1'\ny='2'\rz='3'>t</a>"},
        {"line_break_in_folded_text", "<a>x  \n  y</a>"},
        {"line_break_in_text_with_reference", "<a>x&amp;\ny</a>"},
        {"four_byte_characters", "<\xF0\xA0\xAE\x9F>\xF0\x9F\x98\x80 x</\xF0\xA0\xAE\x9F>"},
        {"byte_order_mark_inside", "<a>\xEF\xBB\xBFx</a>"},
        {"long_text_with_lone_line_breaks", "<a>" + longText + "</a>"},
        {"long_attribute_text", "<a x='" + longText + "'/>"},
        {"cut_inside_japanese_element", "<r><\xE6\xA8\x99>1"},
        {"japanese_end_tag_mismatch", "<\xE6\xA8\x99>1</\xE5\x90\x8D>"},
        {"long_names", "<" + longName + "><" + longName + "/>t</" + longName + ">"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text;
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(c.bytes, 3, text));
        zandrel::TErrorCapture parsedErrors;
        TXmlData parsed;
        const bool parsedOk = parsed.Parse(text, 3);
        const QStringList expectedErrors = parsedErrors.errors();
        zandrel::TErrorCapture loadedErrors;
        TXmlData loaded;
        EXPECT_EQ(zandrel::parseXmlUtf8(loaded, c.bytes, 3), parsedOk);
        EXPECT_EQ(loadedErrors.errors(), expectedErrors);
        EXPECT_EQ(grundora::test::firstXmlDifference(loaded.document, parsed.document), "");
    }
}

// The markup of code page 932 bytes is read in the bytes too: a second byte is never markup, and a lead byte that
// markup cuts off (before "<", a quote, a blank or a line break) decodes to U+FFFD as in the whole text. Each case
// loads as its decoded text parses, with the count of U+FFFD of the whole file, markup and comments included.
TEST(XmlParse, CodePage932LoadAgreesWithTheDecodedText)
{
    const struct
    {
        const char *label;
        QByteArray bytes;
        qsizetype unmappable;
    } cases[] = {
        {"second_byte_is_a_backslash", "<\x95\x5c>\x95\x5c x</\x95\x5c>", 0},
        {"half_width_katakana", "<\xb1 x='\xb2'>\xb3</\xb1>", 0},
        {"lead_byte_before_markup", "<a x='\x88'>\x88<b\x88/>\x88\r\n</a>", 4},
        {"lead_byte_before_a_blank_in_a_name", "<a\x88 x='1'>t</a\x88>", 2},
        {"bytes_of_no_character_in_names", "<\x80\xa0>t</\xfd\xff>", 4},
        {"invalid_pair_inside_text", "<a>\x85\x81" "a</a>", 1},
        {"bad_bytes_inside_a_comment_are_counted", "<a><!-- \x80 --></a>", 1},
        {"bad_byte_after_the_last_tag_is_counted", "<a/>\xff", 1},
        {"lead_byte_at_the_end", "<a/>\x88", 1},
        {"lone_line_breaks", "<a x='1'\ny='2'\r>\x88\x9f\n\x88\x9f</a>", 0},
        {"extension_characters", "<a>\x87\x40\x87\x54\xed\x40\xfa\x40</a>", 0},
        // The parse counts as it reads: a name read from the cache counts at every tag, bare or not.
        {"bad_name_counted_at_each_of_its_tags", "<r><\x80n>1</\x80n><\x80n k='1'>2</\x80n ><\x80n/></r>", 5},
        {"long_bad_name_counted_at_both_tags",
         QByteArray("<") + QByteArray(130, '\x80') + ">t</" + QByteArray(130, '\x80') + ">", 260},
        {"before_the_first_tag_in_an_instruction_and_a_folded_text", "\x80<?pi \x80?><a>&amp;  \x80</a>", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QString text;
        qsizetype decodedUnmappable = -1;
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(c.bytes, 5, text, &decodedUnmappable));
        EXPECT_EQ(decodedUnmappable, c.unmappable);
        zandrel::TErrorCapture parsedErrors;
        TXmlData parsed;
        const bool parsedOk = parsed.Parse(text, 5);
        const QStringList expectedErrors = parsedErrors.errors();
        platform::MessageRecorder messages;
        zandrel::TErrorCapture loadedErrors;
        TXmlData loaded;
        QByteArray bytes = c.bytes;
        qsizetype unmappable = -1;
        EXPECT_EQ(zandrel::loadXmlFromBytes(bytes, loaded, 5, &unmappable), parsedOk);
        EXPECT_EQ(unmappable, c.unmappable);
        EXPECT_EQ(loadedErrors.errors(), expectedErrors);
        EXPECT_EQ(grundora::test::firstXmlDifference(loaded.document, parsed.document), "");
    }
}

// A byte that is no UTF-8 anywhere refuses the whole file, before any error of its markup, and leaves the document
// as it was. The parser checks the bytes as it reads them, so every place it reads differently is tried: texts,
// names of start and end tags (a name met in an earlier load too), attribute texts, comments, declarations, an end
// tag that does not match, a tag never closed, markup errors before the bad byte, and the bytes after the last tag.
TEST(XmlParse, IllFormedUtf8AnywhereFailsTheLoad)
{
    const QByteArray cases[] = {
        "<a>\xFF</a>",
        "<a/>\xC0\x80",
        "<a/>\xE6\xA8",
        "<a></b>\xED\xA0\x80",
        "<\xE6\xA8\x99>1</\xE6\xA8\x99><\xE6\xA8\x99\x80/>",
        "<\xE6\xA8\x99\xFF>1</\xE6\xA8\x99\xFF>",
        "<a>1</a\xFF>",
        "<a x='\xC1\xBF'/>",
        "<a><!-- \xF5\x80\x80\x80 --></a>",
        "<!DOCTYPE \xE0\x80\xAF SYSTEM \"x.dtd\"><a/>",
        "<?pi \xF4\x90\x80\x80?><a/>",
        "<a>x  \xFE  y</a>",
        "<a>&amp;\x80</a>",
        "<a x='1' \xFF/>",
        "<a></a><b>\xC2",
        "<a>1</a>>\xFF",
        "<a><b\xFF",
        "<a>\xE6\xA8\x99 \xE6\xA8</a>",
        QByteArray(200, 'a').prepend('<').append("\xFF/>"),
        // The name that goes too deep, named in the message: short and long (decoded on the heap), cut off.
        QByteArray("<e>").repeated(TXmlData::MaximumDepth) + "<n\xE7\xB5>",
        QByteArray("<e>").repeated(TXmlData::MaximumDepth) + "<" + QByteArray(300, 'n') + "\xE7\xB5>",
    };
    for (const QByteArray &bad : cases)
        EXPECT_FALSE(zandrel::isWellFormedUtf8(bad)) << bad.toHex().toStdString();
    TXmlData earlier;
    ASSERT_TRUE(zandrel::parseXmlUtf8(earlier, "<\xE6\xA8\x99/><a/>", 3)); // names the cases meet again
    for (const QByteArray &bad : cases) {
        SCOPED_TRACE(bad.toHex().toStdString());
        platform::MessageRecorder messages;
        zandrel::TErrorCapture errors;
        QByteArray bytes = bad;
        TXmlData data;
        ASSERT_TRUE(data.Parse(QStringLiteral("<kept>t</kept>"), 7));
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 3));
        EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("XMLファイルの解析に失敗しました")});
        EXPECT_TRUE(errors.errors().isEmpty());
        EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "0 kept \"t\"\n");
        EXPECT_EQ(data.encodingCode, 7);
        bool undecodable = false;
        EXPECT_FALSE(zandrel::parseXmlUtf8(data, bad, 3, &undecodable));
        EXPECT_TRUE(undecodable);
    }
}

TEST(XmlParse, ReplacesTheContentAndStoresTheCode)
{
    TXmlData data;
    data.document.name = QStringLiteral("kept");
    ASSERT_TRUE(data.Parse(QStringLiteral("<a/><b/>"), 5));
    ASSERT_TRUE(data.Parse(QStringLiteral("<c/>"), 7));
    EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "0 c\n");
    EXPECT_EQ(data.encodingCode, 7);
    EXPECT_EQ(data.document.name, "kept");
    EXPECT_TRUE(data.document.isCursorReset());
}

QString nested(int depth)
{
    return QStringLiteral("<e>").repeated(depth) + QStringLiteral("</e>").repeated(depth);
}

TEST(XmlParse, NestingDeeperThanTheLimitFails)
{
    TXmlData data;
    {
        zandrel::TErrorCapture errors;
        EXPECT_TRUE(data.Parse(nested(TXmlData::MaximumDepth), 1));
        EXPECT_TRUE(errors.errors().isEmpty());
    }
    for (int depth : {TXmlData::MaximumDepth + 1, 1000, 100000}) {
        SCOPED_TRACE(depth);
        zandrel::TErrorCapture errors;
        EXPECT_FALSE(data.Parse(nested(depth), 1));
        EXPECT_EQ(errors.errors(), QStringList{QStringLiteral("XMLの入れ子が深すぎます(e)")});
    }
    // Self-closing siblings do not count as nesting.
    EXPECT_TRUE(data.Parse(QStringLiteral("<r>") + QStringLiteral("<e/>").repeated(5000) + QStringLiteral("</r>"), 1));
}

TEST(XmlTag, ReadXmlTagStopsAtTheClosingBracket)
{
    const QString text = QStringLiteral("ab<x y='>'>z<!-- '-->");
    qsizetype position = 2;
    EXPECT_EQ(zandrel::ReadXmlTag(text, position, text.size()), "<x y='>'>");
    EXPECT_EQ(position, 10);
    position = 12;
    EXPECT_EQ(zandrel::ReadXmlTag(text, position, text.size()), "<!-- '-->");
    position = 2;
    EXPECT_EQ(zandrel::ReadXmlTag(text, position, 8), "");
    EXPECT_EQ(position, 2);
}

TEST(XmlTag, SplitXmlTagSeparatesNameAndAttributeText)
{
    struct Case
    {
        const char *tag;
        const char *name;
        const char *attributes;
    } cases[] = {
        {"<a>", "a", ""},           {"</a>", "a", ""},
        {"<a\tx='1' \r\n>", "a", "x='1'"}, {"<?xml v='1'?>", "xml", "v='1'?"},
        {"<!DOCTYPE r>", "DOCTYPE", "r"},   {"<>", "", ""},
        {"</>", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        QString name;
        QString attributes;
        zandrel::SplitXmlTag(QString::fromUtf8(c.tag), name, attributes);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        EXPECT_EQ(attributes, QString::fromUtf8(c.attributes));
        EXPECT_EQ(zandrel::XmlTagName(QString::fromUtf8(c.tag)), QString::fromUtf8(c.name));
    }
}

TEST(XmlTag, NormalizeXmlTextKeepsTheFirstBlankOfARun)
{
    struct Case
    {
        const char *segment;
        const char *expected;
    } cases[] = {
        {"", ""},
        {" \r\n\t ", ""},
        {"a   b", "a b"},
        {"a\t \tb", "a\tb"},
        {" \tx\r\n  y \t", "x\r\n y"},
        {"a\u3000\u3000b\u3000", "a\u3000\u3000b\u3000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.segment);
        EXPECT_EQ(zandrel::NormalizeXmlText(QString::fromUtf8(c.segment)), QString::fromUtf8(c.expected));
    }
}

// More distinct names than the parser's name cache has places: every node still gets its own name.
TEST(XmlParse, ManyDistinctNamesKeepTheirOwnNames)
{
    QString text = QStringLiteral("<r>");
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<n%1>%1</n%1>").arg(i);
    text += QStringLiteral("</r>");
    TXmlData data;
    ASSERT_TRUE(data.Parse(text, 3));
    const zandrel::TXmlNode &root = *data.document.children.at(0);
    ASSERT_EQ(root.children.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(root.children[size_t(i)]->name, QStringLiteral("n%1").arg(i));
        ASSERT_EQ(root.children[size_t(i)]->text, QString::number(i));
    }
}

// Parsed nodes share their memory; a subtree kept after its document is gone, or after the next parse, stays
// whole, and parsed trees take edits like any other.
TEST(XmlParse, ParsedNodesOutliveTheirDocument)
{
    const QString text = QStringLiteral("<r>") + QStringLiteral("<e><f>x</f></e>").repeated(2000)
                         + QStringLiteral("</r>");
    zandrel::TXmlNodePtr kept;
    zandrel::TXmlNodePtr keptAcrossParses;
    {
        TXmlData data;
        ASSERT_TRUE(data.Parse(text, 3));
        zandrel::TXmlNode &root = *data.document.children.at(0);
        kept = root.children.at(1500);
        keptAcrossParses = data.document.children.at(0);
        ASSERT_TRUE(data.Parse(text, 3));
        root.DeleteChild(0);
        root.AddChild(QStringLiteral("added"), QStringLiteral("y"));
    }
    EXPECT_EQ(grundora::test::dumpXmlTree(*kept), "0 f \"x\"\n");
    EXPECT_EQ(keptAcrossParses->children.size(), 2000u);
    EXPECT_EQ(keptAcrossParses->children.back()->name, "added");
    keptAcrossParses.reset();
    EXPECT_EQ(kept->children.at(0)->text, "x");
}

// The text to parse may belong to the tree that the parse replaces.
TEST(XmlParse, TextHeldByTheTreeItReplaces)
{
    TXmlData data;
    ASSERT_TRUE(data.Parse(QStringLiteral("<a>&lt;b&gt;x&lt;/b&gt;</a>"), 3));
    const QString &embedded = data.document.children.at(0)->text;
    ASSERT_TRUE(data.Parse(embedded, 3));
    EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "0 b \"x\"\n");
}

} // namespace
