/*
 * Checks that an XML tree survives saving and loading through files, streams, line lists and byte
 * arrays, down to the exact bytes. A small set of builders makes the trees, the savers write them
 * in an encoding chosen by number, and the tests compare the bytes or load them again and compare
 * the trees. Where loading is given 0, the encoding is detected from the bytes. The fixture
 * records messages and parser errors, so tests can tell a quiet failure from one shown to the
 * user. Both records grow through a test, so checks on them depend on the order of calls.
 */
#include "foundation/xml/xmlio.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "refusedfiles.h"
#include "xmltestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

const QString kLoadParseFailed = QStringLiteral("XMLファイルの解析に失敗しました");
// Expected from the file form of saving; the stream form refuses the same codes without a message.
const QString kUnsupported = QStringLiteral("未対応のエンコード方式を選択しています");

// A file that cannot be opened gives a marker text, not an empty array, so a missing file cannot
// pass for an empty one in a comparison.
QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// ASSERT_TRUE needs a function returning void and leaves only this helper: after a failed open the
// calling test still runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray utf16le(const QString &text)
{
    // The units are copied in the machine's byte order, so this gives UTF-16LE on a little-endian
    // machine. Each unit takes two bytes, hence the doubled size.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The tree behind exampleText: text that needs escaping, an empty element and one nested level.
// The two helpers must change together.
void buildExample(TXmlData &data, int code)
{
    data.SetDeclaration(1, 0, code);
    TXmlNode *root = data.document.AddChild(QStringLiteral("root"));
    root->AddChild(QStringLiteral("a"), QStringLiteral("1 < 2"));
    root->AddChild(QStringLiteral("b"));
    root->AddChild(QStringLiteral("c"))->AddChild(QStringLiteral("d"), QStringLiteral("x"));
}

// Expected output for buildExample's tree: two spaces a level, CR LF after each line, "<b />" for
// the empty element. It holds ASCII only, so toLatin1 and toUtf8 give the same bytes.
QString exampleText(const char *encodingName)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\r\n"
                          "<root>\r\n  <a>1 &lt; 2</a>\r\n  <b />\r\n  <c>\r\n    <d>x</d>\r\n  </c>\r\n</root>\r\n")
        .arg(QLatin1String(encodingName));
}

// A document with text that only code page 932 and Unicode hold, for the encodings round trip.
void buildJapanese(TXmlData &data, int code)
{
    data.SetDeclaration(1, 0, code);
    data.SetDocType(QStringLiteral("BED0400.DTD"), QStringLiteral("ボーリング情報"));
    TXmlNode *root = data.document.AddChild(QStringLiteral("ボーリング情報"));
    root->attribute.SetValue(u"DTD_version", QStringLiteral("4.00"));
    TXmlNode *title = root->AddChild(QStringLiteral("標題情報"));
    // The quotes, ampersand, apostrophe and angle brackets make the round trip cover escaping as
    // well as encoding.
    title->AddChild(QStringLiteral("調査名"), QStringLiteral("①㈱Ⅱ 白木～浦底　地係 \"+&'<>"));
    title->AddChild(QStringLiteral("空"));
    // Characters code page 932 lacks, and text that looks like a reference.
    title->AddChild(QStringLiteral("名称"), QStringLiteral("𠮟る ä &#x41;"));
    // The break must be CR LF: loading turns a bare line feed into CR LF, so the reloaded text
    // would differ from the original.
    root->AddChild(QStringLiteral("記事"), QStringLiteral("φ5～50mm\r\n亜角礫"));
}

// GoogleTest builds a new fixture for each test, so files, messages and errors do not carry over
// from one test to the next.
class XmlFiles : public testing::Test
{
protected:
    QString path(const QString &name) const { return mFolder.filePath(name); }

    QTemporaryDir mFolder;
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(XmlFiles, WorkedExampleInTheThreeFileForms)
{
    TXmlData data;
    buildExample(data, 1);
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 1, true));
    EXPECT_EQ(readFileBytes(path("a.xml")), QByteArray("\xFF\xFE") + utf16le(exampleText("utf-16")));

    // The declaration is set anew before each save because saving writes it as it stands. The
    // three forms differ in their start: FF FE for code 1, EF BB BF for 3, no mark for 5.
    data.SetDeclaration(1, 0, 3);
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 3, true));
    EXPECT_EQ(readFileBytes(path("a.xml")), QByteArray("\xEF\xBB\xBF") + exampleText("utf-8").toUtf8());

    data.SetDeclaration(1, 0, 5);
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 5, true));
    EXPECT_EQ(readFileBytes(path("a.xml")), exampleText("shift_jis").toLatin1());
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(XmlFiles, FileFormTakesTheDocumentCodeAndKeepsTheDeclaration)
{
    TXmlData data;
    buildExample(data, 3);
    // The argument asks for 1 but the document holds 3, and the file comes out as UTF-8: the
    // document's code decides.
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 1, true));
    EXPECT_EQ(readFileBytes(path("a.xml")), QByteArray("\xEF\xBB\xBF") + exampleText("utf-8").toUtf8());

    data.encodingCode = 5; // the declaration still says utf-8: saving does not rewrite it
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 0, true));
    EXPECT_EQ(readFileBytes(path("a.xml")), exampleText("utf-8").toLatin1());
}

TEST_F(XmlFiles, FileFormRefusesCodesItCannotWriteAndKeepsTheOldFile)
{
    writeFile(path("a.xml"), "good");
    TXmlData data;
    buildExample(data, 0);
    // Code 0 in the document is refused without a message, while 6, 7 and 9 below give one each,
    // hence the three expected. The argument 3 could be written, but does not help.
    EXPECT_FALSE(zandrel::SaveXmlToFile(path("a.xml"), data, 3, true));
    EXPECT_TRUE(mMessages.messages().isEmpty());
    for (int code : {6, 7, 9}) {
        data.encodingCode = code;
        EXPECT_FALSE(zandrel::SaveXmlToFile(path("a.xml"), data, 3, true));
    }
    EXPECT_EQ(mMessages.messages(), QStringList(3, kUnsupported));
    // A refused save must leave the earlier content untouched.
    EXPECT_EQ(readFileBytes(path("a.xml")), "good");
    EXPECT_FALSE(zandrel::SaveXmlToFile(path("missing/a.xml"), data, 3, true));
}

TEST_F(XmlFiles, SavingReplacesTheFileThroughATemporaryOne)
{
    writeFile(path("a.xml"), "old content");
    // A second name for the old file: an in-place rewrite would change what it shows, a rename does not.
    ASSERT_EQ(::link(QFile::encodeName(path("a.xml")).constData(), QFile::encodeName(path("old.xml")).constData()), 0);
    TXmlData data;
    buildExample(data, 3);
    ASSERT_TRUE(zandrel::SaveXmlToFile(path("a.xml"), data, 3, true));
    EXPECT_EQ(readFileBytes(path("old.xml")), "old content");
    EXPECT_TRUE(readFileBytes(path("a.xml")).startsWith("\xEF\xBB\xBF<?xml"));
    // Only the two known names are listed, so no temporary file stays behind in view.
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files), (QStringList{"a.xml", "old.xml"}));

    // A folder standing at the target name makes the save fail.
    ASSERT_TRUE(QDir(mFolder.path()).mkdir("folder.xml"));
    EXPECT_FALSE(zandrel::SaveXmlToFile(path("folder.xml"), data, 3, true));
}

TEST_F(XmlFiles, StreamFormAppendsInTheCodeGiven)
{
    TXmlData data;
    buildExample(data, 3);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write("xx");
    // With 0 the stream form takes the document's code, here 3; another number overrides it, as
    // the 2 below does. Output starts at the stream's position, after "xx".
    ASSERT_TRUE(zandrel::SaveXmlToStream(buffer, data, 0, true));
    EXPECT_EQ(buffer.data(), QByteArray("xx\xEF\xBB\xBF") + exampleText("utf-8").toUtf8());

    buffer.buffer().clear();
    // Clearing the array does not move the buffer's position, so it must be set back for the next
    // save to start at the front.
    buffer.seek(0);
    ASSERT_TRUE(zandrel::SaveXmlToStream(buffer, data, 2, false));
    // The length is given because the third byte is zero, where a plain C string would end.
    EXPECT_TRUE(buffer.data().startsWith(QByteArray("\xFE\xFF\x00<", 4)));

    // With 0 in both the document and the argument, the stream form falls back to UTF-16LE.
    data.encodingCode = 0;
    buffer.buffer().clear();
    buffer.seek(0);
    ASSERT_TRUE(zandrel::SaveXmlToStream(buffer, data, 0, true));
    EXPECT_TRUE(buffer.data().startsWith("\xFF\xFE<"));

    QBuffer closed;
    EXPECT_FALSE(zandrel::SaveXmlToStream(closed, data, 1, true));
    // Each code is refused both as the document's own and as the argument, and quietly in both
    // cases.
    for (int code : {6, 7, -1}) {
        data.encodingCode = code;
        EXPECT_FALSE(zandrel::SaveXmlToStream(buffer, data, 0, true));
        EXPECT_FALSE(zandrel::SaveXmlToStream(buffer, data, code, true));
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(XmlFiles, XmlToLinesGivesTheLinesWithoutTheirEnds)
{
    TXmlData data;
    data.SetDeclaration(1, 0, 5);
    data.document.AddChild(QStringLiteral("a"), QStringLiteral("x\ny"));
    QStringList lines{QStringLiteral("old")};
    // The code goes in and out: 0 is replaced by the document's 5, while the 2 further down is
    // kept. The old list content is replaced, and a break inside text splits it over two lines.
    int code = 0;
    ASSERT_TRUE(zandrel::XmlToLines(lines, data, code, true));
    EXPECT_EQ(code, 5);
    EXPECT_EQ(lines, (QStringList{"<?xml version=\"1.0\" encoding=\"shift_jis\"?>", "<a>x", "y</a>"}));
    code = 2;
    ASSERT_TRUE(zandrel::XmlToLines(lines, data, code, true));
    EXPECT_EQ(code, 2);
}

struct LoadFailure
{
    const char *label;
    QByteArray bytes;
    int code;
    // Whether the parse failure message is expected; otherwise the load must fail silently.
    bool message;
};

TEST_F(XmlFiles, LoadFailures)
{
    // Codes outside the known range and undetectable content fail quietly; a message comes once
    // parsing or decoding fails. In the case after the probe, 3 + 300 good bytes put C3 at offset
    // 303, and the "<" after it cannot continue the character.
    const LoadFailure cases[] = {
        {"empty_file_detected", {}, 0, false},
        {"spaces_200_then_xml", QByteArray(200, ' ') + "<?xml version=\"1.0\"?><a/>", 0, false},
        {"code_out_of_range", "<a/>", 8, false},
        {"negative_code", "<a/>", -1, false},
        {"syntax_error", "<a></b>", 0, true},
        {"invalid_utf8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xFF</a>", 3, true},
        {"invalid_utf8_after_the_probe", QByteArray("<a>") + QByteArray(300, 'x') + "\xC3</a>", 3, true},
        {"utf16_single_byte", "<", 1, true},
        {"utf16_mark_and_single_byte", "\xFF\xFE<", 0, true},
    };
    for (const LoadFailure &c : cases) {
        SCOPED_TRACE(c.label);
        // The recorder is shared by all cases, so without this a message would count against the
        // next one.
        mMessages.clear();
        writeFile(path("in.xml"), c.bytes);
        TXmlData data;
        EXPECT_FALSE(zandrel::LoadXmlFromFile(path("in.xml"), data, c.code));
        EXPECT_EQ(mMessages.messages(), c.message ? QStringList{kLoadParseFailed} : QStringList{});
    }
    mMessages.clear();
    TXmlData data;
    EXPECT_FALSE(zandrel::LoadXmlFromFile(path("missing.xml"), data, 0));
    EXPECT_FALSE(zandrel::LoadXmlFromFile(mFolder.path(), data, 0));
    EXPECT_TRUE(mMessages.messages().isEmpty());
    // Errors were never cleared, so this covers every case above: only the mismatched end tag
    // reported one.
    EXPECT_EQ(mErrors.errors(), QStringList{QStringLiteral("終了タグが一致しません(b)")});
}

// What is no regular file is not opened (a FIFO would wait for a writer, /dev/zero never ends) and fails quietly
// like a file that cannot be read; a file over the size limit is refused with a message that names it.
TEST_F(XmlFiles, FifosDevicesAndHugeFilesAreRefusedUnread)
{
    for (const grundora::test::RefusedFile &file : grundora::test::filesALoaderRefuses(mFolder.path())) {
        SCOPED_TRACE(file.name);
        mMessages.clear();
        TXmlData data;
        EXPECT_FALSE(zandrel::LoadXmlFromFile(file.path, data, 0));
        if (file.tooLarge) {
            // Must stop the test on a mismatch, since front() on an empty list is undefined.
            ASSERT_EQ(mMessages.messages().size(), 1);
            EXPECT_TRUE(mMessages.messages().front().startsWith(file.path + QStringLiteral(": ")));
        } else {
            EXPECT_TRUE(mMessages.messages().isEmpty());
        }
    }
    EXPECT_TRUE(mErrors.errors().isEmpty());
}

TEST_F(XmlFiles, JisFileConvertsInTheStreamAndCannotBeSavedAgain)
{
    QBuffer stream;
    // The data must be set before opening, as QBuffer ignores setData while open. In the JIS
    // stretches 30 21 is a character and becomes 88 9F; 30 80 is none and becomes the substitute
    // 81 A1.
    stream.setData(QByteArray("<a>\x1B$B0!\x1B(B</a>\n<b>\x1B$B0\x80\x1B(B</b>"));
    stream.open(QIODevice::ReadOnly);
    TXmlData data;
    ASSERT_TRUE(zandrel::LoadXmlFromStream(stream, data, 0));
    EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "0 a \"亜\"\n0 b \"■\"\n");
    // The code still names JIS although the stream now holds Shift_JIS bytes, which is why both
    // saves below are refused. Only the file form tells the user.
    EXPECT_EQ(data.encodingCode, 6);
    EXPECT_EQ(stream.data(), QByteArray("<a>\x88\x9F</a>\r\n<b>\x81\xA1</b>"));
    EXPECT_EQ(stream.pos(), 0);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_FALSE(zandrel::SaveXmlToStream(out, data, 0, true));
    EXPECT_TRUE(mMessages.messages().isEmpty());
    EXPECT_FALSE(zandrel::SaveXmlToFile(path("jis.xml"), data, 0, true));
    EXPECT_EQ(mMessages.messages(), QStringList{kUnsupported});
    EXPECT_FALSE(QFile::exists(path("jis.xml")));
}

TEST_F(XmlFiles, EucJpFileIsDetectedAndConverted)
{
    // Two double-byte characters, then 8E B1, the two-byte form of a half-width katakana.
    writeFile(path("euc.xml"), "<a>\xB0\xA1\xF4\xA1\x8E\xB1</a>");
    TXmlData data;
    ASSERT_TRUE(zandrel::LoadXmlFromFile(path("euc.xml"), data, 0));
    EXPECT_EQ(data.encodingCode, 7);
    EXPECT_EQ(data.document.children.at(0)->text, "亜堯ｱ");
}

TEST_F(XmlFiles, LoadingNormalisesLineBreaksBeforeParsing)
{
    // A line feed and a lone carriage return each become CR LF, inside the tag as well as in the
    // text; the dump shows the tag's raw text.
    writeFile(path("lf.xml"), "<a b='1'\nc='2'\rd='3'>x\n y\rz</a>");
    TXmlData data;
    ASSERT_TRUE(zandrel::LoadXmlFromFile(path("lf.xml"), data, 3));
    EXPECT_EQ(grundora::test::dumpXmlTree(data.document), "0 a [b='1'\r\nc='2'\r\nd='3'] \"x\r\n y\r\nz\"\n");
}

TEST_F(XmlFiles, EveryEncodingRoundTripsWithDetection)
{
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        TXmlData original;
        buildJapanese(original, code);
        ASSERT_TRUE(zandrel::SaveXmlToFile(path("rt.xml"), original, 0, true));
        const QByteArray first = readFileBytes(path("rt.xml"));

        TXmlData loaded;
        ASSERT_TRUE(zandrel::LoadXmlFromFile(path("rt.xml"), loaded, 0));
        EXPECT_EQ(loaded.encodingCode, code);
        EXPECT_EQ(grundora::test::firstXmlDifference(loaded.document, original.document), "");
        ASSERT_NE(loaded.GetRootElement(), nullptr);

        QByteArray second;
        // Starting at -1 shows that the saver really set the count to 0.
        qsizetype unmappable = -1;
        ASSERT_TRUE(zandrel::saveXmlToBytes(second, loaded, code, true, &unmappable));
        // Saving the loaded tree must repeat the first file byte for byte, which also covers the
        // declaration and document type that the tree comparison might pass over.
        EXPECT_EQ(second, first);
        EXPECT_EQ(unmappable, 0);
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

// Attribute values keep the reference in their raw text; their value is the character again.
TEST_F(XmlFiles, CodePage932KeepsCharactersItLacksAsReferences)
{
    TXmlData original;
    buildJapanese(original, TXmlData::ShiftJis);
    TXmlNode *root = original.GetRootElement();
    ASSERT_NE(root, nullptr);
    root->attribute.SetValue(u"読み", QStringLiteral("𠮟"));
    QByteArray bytes;
    qsizetype unmappable = -1;
    ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, original, TXmlData::ShiftJis, true, &unmappable));
    // Characters written as references are not counted as unmappable.
    EXPECT_EQ(unmappable, 0);
    // U+20B9F and U+00E4 become references, while 82 E9 is written directly. The literal "&#x41;"
    // has its ampersand escaped; otherwise it would read back as "A".
    EXPECT_TRUE(bytes.contains(">&#x20B9F;\x82\xE9 &#xE4; &amp;#x41;<")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("=\"&#x20B9F;\"")) << bytes.toStdString();

    TXmlData loaded;
    ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0));
    TXmlNode *loadedRoot = loaded.GetRootElement();
    ASSERT_NE(loadedRoot, nullptr);
    EXPECT_EQ(loadedRoot->attribute.GetValue(u"読み"), QStringLiteral("𠮟"));
    TXmlNode *name = loadedRoot->FindChild(u"標題情報")->FindChild(u"名称");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, QStringLiteral("𠮟る ä &#x41;"));
}

TEST_F(XmlFiles, EveryPrefixOfAFileLoadsOrFailsCleanly)
{
    for (int code : {1, 3, 5}) {
        SCOPED_TRACE(code);
        TXmlData original;
        buildJapanese(original, code);
        QByteArray whole;
        ASSERT_TRUE(zandrel::saveXmlToBytes(whole, original, code, true));
        // Cuts fall inside marks, characters, tags and references. The result is ignored because a
        // prefix may be complete, for instance when only the last line break is missing; the loop
        // asks just that each load returns.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            QByteArray prefix = whole.first(length);
            TXmlData data;
            zandrel::loadXmlFromBytes(prefix, data, 0);
        }
        // Loading the whole bytes shows that the prefixes came from a document that does load.
        TXmlData data;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(whole, data, 0));
        EXPECT_EQ(grundora::test::firstXmlDifference(data.document, original.document), "");
    }
}

} // namespace
