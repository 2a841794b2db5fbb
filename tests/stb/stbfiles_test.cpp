// The fixture files as a whole: every file of the folder is read or refused, a file read is written in its version
// and reads back to the same boring, what the program writes keeps to the layout, and the layout is the one the
// program means to write.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "stbtestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// The prefix of the file name alone sets what the tests expect of a fixture; its folder and its
// content play no part. A new file that has to fail needs this prefix, or
// EveryFileReadsBackOrIsRefused asserts that it reads.
bool isRefused(const QString &path)
{
    return QFileInfo(path).fileName().startsWith(u"refused_");
}

// Inputs that once broke the reader; the abuse test replays them.
bool isCrashInput(const QString &path)
{
    return QFileInfo(path).fileName().startsWith(u"stbread_");
}

// Files the reader takes although their content lies outside the layout it writes.
bool isLenient(const QString &path)
{
    return QFileInfo(path).fileName().startsWith(u"lenient_");
}

// A boring with every value the file carries, and a second sample with only some.
grundora::TBoring fullBoring()
{
    grundora::TBoring boring;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and compiles only in
    // a void function. A failed read is therefore reported, and the caller goes on with whatever
    // the boring holds.
    EXPECT_TRUE(ReadStbFile(stbFixture(QStringLiteral("full_400.xml")), boring, StbImport::AsNew));
    // front() needs a coordinate entry, so the fixture has to leave one in the list.
    boring.log.info.coordinates.front().datum = 1;
    return boring;
}

// Reads each file, writes it in its own version, reads that copy into a fresh boring and compares
// the two as text dumps. A value that dumpStbBoring leaves out is not compared here.
TEST(StbFiles, EveryFileReadsBackOrIsRefused)
{
    // One recorder spans the whole loop, so the check at the end sees the messages of all files
    // together and not those of one.
    platform::MessageRecorder messages;
    QTemporaryDir temporary;
    int read = 0;
    int refused = 0;
    for (const QString &name : xmlFilesIn(QDir(stbFixtureDir()))) {
        const QString path = stbFixtureDir() + u'/' + name;
        if (isCrashInput(path))
            continue;
        SCOPED_TRACE(name.toStdString());
        grundora::TBoring boring;
        if (isRefused(path)) {
            EXPECT_FALSE(ReadStbFile(path, boring));
            ++refused;
            continue;
        }
        // Fatal, because the steps below need the boring that was read: the first file that fails
        // ends the whole test, and the files after it are not tried.
        ASSERT_TRUE(ReadStbFile(path, boring));
        const int version = stbFileVersion(path);
        const QString written = stbWrittenPath(temporary, QStringLiteral("read_back_") + name);
        ASSERT_TRUE(WriteStbFile(written, boring, version));
        // A second, empty boring takes the copy. Reading into the first one would merge into
        // values already there and could hide a value lost in writing.
        grundora::TBoring again;
        ASSERT_TRUE(ReadStbFile(written, again));
        EXPECT_EQ(dumpStbBoring(again), dumpStbBoring(boring));
        EXPECT_EQ(stbFileVersion(written), version);
        ++read;
    }
    // The counts hold for the fixture folder of the tree. With GRUNDORA_TEST_STB_DIR set they are
    // skipped, while the checks inside the loop still run. Adding or removing a fixture means
    // changing the counts.
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_STB_DIR")) {
        EXPECT_EQ(read, 5);
        EXPECT_EQ(refused, 11);
        // The full list is compared, so the other refused files must raise no message of their
        // own; their reasons are the subject of the next test.
        EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("XMLファイルの解析に失敗しました")})
            << "only the file that is no XML";
    }
}

// Every refused file leaves its reason on the read, which the import shows under its headline. Once a file without
// its title, with a test lacking its sample number or of a version before 3.00 was refused without a word.
TEST(StbFiles, EveryRefusedFileLeavesItsReasonOnTheRead)
{
    // These files must give exactly this one reason. For refused files outside the table it is
    // enough that some reason is there.
    const struct
    {
        const char *name;
        const char *reason;
    } newlyTold[] = {
        {"refused_without_title.xml", "標題情報がありません"},
        {"refused_test_without_sample_number.xml", "2番目の試験情報に試料番号がありません"},
        {"refused_test_without_sample_info.xml", "1番目の試験情報に試料番号がありません"},
        {"refused_dtd_version_2.10.xml", "対応していないバージョンです(2.10)"},
        {"refused_dtd_version_1.00.xml", "対応していないバージョンです(1.00)"},
    };
    const platform::MessageRecorder messages;
    int told = 0;
    for (const QString &name : xmlFilesIn(QDir(stbFixtureDir()))) {
        const QString path = stbFixtureDir() + u'/' + name;
        if (!isRefused(path))
            continue;
        SCOPED_TRACE(name.toStdString());
        // Made anew for each file and before the read, so that a reason left by the file before
        // cannot stand in for a missing one.
        const platform::TFailureReasons reasons;
        grundora::TBoring boring;
        EXPECT_FALSE(ReadStbFile(path, boring));
        EXPECT_FALSE(reasons.texts().isEmpty());
        for (const auto &expected : newlyTold) {
            if (name == QLatin1String(expected.name)) {
                EXPECT_EQ(reasons.texts(), QStringList{QString::fromUtf8(expected.reason)});
                ++told;
            }
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_STB_DIR")) {
        // Shows that every row of the table met its file. If a fixture were renamed, its row would
        // match nothing and the exact text would go unchecked without this count.
        EXPECT_EQ(told, int(std::size(newlyTold)));
    }
}

// The same content in two encodings has to give equal dumps. The literal checks that follow are
// needed as well: two reads that went wrong in the same way would still be equal to each other.
TEST(StbFiles, EncodingsOfOneFileGiveOneBoring)
{
    grundora::TBoring shiftJis;
    grundora::TBoring utf8;
    ASSERT_TRUE(ReadStbFile(stbFixture(QStringLiteral("full_400.xml")), shiftJis));
    ASSERT_TRUE(ReadStbFile(stbFixture(QStringLiteral("full_400_utf8.xml")), utf8));
    EXPECT_EQ(dumpStbBoring(utf8), dumpStbBoring(shiftJis));
    EXPECT_EQ(shiftJis.samples.size(), 3u);
    EXPECT_EQ(shiftJis.log.info.ordererName, "東山県土木部");
}

// Texts in CDATA sections, as other XML writers may state them, read as the same texts: the reader took each such
// element as empty.
TEST(StbFiles, TextsInCdataSectionsReadAsTheFile)
{
    const QTemporaryDir temporary;
    for (const QString &name : {QStringLiteral("full_300.xml"), QStringLiteral("full_400.xml"),
                               QStringLiteral("full_400_utf8.xml")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readFile(stbFixture(name));
        // The loader gets a copy and the decoder the bytes as read from the file. The load serves
        // here to learn the encoding code, which both the decoding and the encoding below use.
        QByteArray copy = bytes;
        zandrel::TXmlData xml;
        QString text;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, xml, 0));
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(bytes, xml.encodingCode, text));
        int sections = 0;
        QByteArray changed;
        // Encoded back with the code the file came with, so the bytes still agree with the
        // encoding its XML declaration states.
        ASSERT_TRUE(zandrel::encodeXmlText(withTextsInCdata(text, &sections), xml.encodingCode, changed));
        // Guards against an empty proof: if no text were wrapped, the changed file would equal the
        // fixture and the comparison below would hold whatever the reader does with CDATA.
        EXPECT_GT(sections, 20);
        const QString path = temporary.filePath(name);
        ASSERT_TRUE(writeFile(path, changed));
        grundora::TBoring expected;
        grundora::TBoring read;
        ASSERT_TRUE(ReadStbFile(stbFixture(name), expected, StbImport::AsNew));
        ASSERT_TRUE(ReadStbFile(path, read, StbImport::AsNew));
        EXPECT_EQ(dumpStbBoring(read), dumpStbBoring(expected));
    }
}

// Pins single values to literals, which a round trip cannot do: an error made alike in reading and
// writing cancels out there.
TEST(StbFiles, FixtureValues)
{
    grundora::TBoring boring;
    ASSERT_TRUE(ReadStbFile(stbFixture(QStringLiteral("full_300.xml")), boring));
    ASSERT_EQ(boring.samples.size(), 2u) << "two tests of P-1 fill one sample";
    const TSoilPropertyData &first = boring.samples[0];
    EXPECT_EQ(first.sample_number, 1);
    EXPECT_EQ(first.wet_density, 1.701);
    EXPECT_EQ(first.particle_density, 2.681);
    // The quotient is about 1.113. It is computed by the program and not read as a text, hence the
    // comparison that allows for rounding in the last bits.
    EXPECT_DOUBLE_EQ(first.dry_density, 1.701 / 1.528) << "derived after the first test, so the second's is not taken";
    // The values of both tests are kept, in the order of the file, while a single value such as
    // the wet density stays that of the first test.
    EXPECT_EQ(first.uniaxial_compressions, (std::vector<double>{32.4, 35.1}));
    EXPECT_EQ(first.e50s, (std::vector<double>{1.52, 1.61}));
    EXPECT_DOUBLE_EQ(boring.samples[1].permeability, 1.0e-05) << "3.00 gives centimetres per second";
    EXPECT_EQ(boring.samples[1].shear_resistance_angle, 0.0);

    grundora::TBoring lenient;
    ASSERT_TRUE(ReadStbFile(stbFixture(QStringLiteral("lenient_reader_only_sections_400.xml")), lenient));
    ASSERT_EQ(lenient.samples.size(), 1u);
    EXPECT_EQ(lenient.samples[0].st_depth.ToString(), "3.00");
    EXPECT_EQ(lenient.samples[0].wet_density, 1.912);
    EXPECT_EQ(lenient.log.info.groundElevation.ToString(2), "7.25");
}

// Holds the fixtures themselves to the DTD of the version each one states. Refused, lenient and
// crash files are left out, since they may break the layout.
TEST(StbFiles, FixturesKeepToTheLayout)
{
    if (!haveXmllint())
        GTEST_SKIP() << "xmllint is not installed (package libxml2-utils)";
    int checked = 0;
    for (const QString &name : xmlFilesIn(QDir(stbFixtureDir()))) {
        const QString path = stbFixtureDir() + u'/' + name;
        if (isRefused(path) || isLenient(path) || isCrashInput(path))
            continue;
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(validatesAgainstDtd(readFile(path), stbFileVersion(path)));
        ++checked;
    }
    // Without this the test would pass on a folder in which no file was left to check.
    EXPECT_GT(checked, 0);
}

TEST(StbFiles, WrittenFilesKeepToTheLayout)
{
    if (!haveXmllint())
        GTEST_SKIP() << "xmllint is not installed (package libxml2-utils)";
    QTemporaryDir temporary;
    for (const QString &name : xmlFilesIn(QDir(stbFixtureDir()))) {
        const QString path = stbFixtureDir() + u'/' + name;
        // Lenient files are not skipped here, unlike in the test above: content taken from outside
        // the layout must still be written within it.
        if (isRefused(path) || isCrashInput(path))
            continue;
        grundora::TBoring boring;
        ASSERT_TRUE(ReadStbFile(path, boring));
        // Each boring is written in both versions, whichever one it was read from, so values that
        // came from one layout also have to fit the other.
        for (int version : {StbVersion300, StbVersion400}) {
            SCOPED_TRACE(name.toStdString() + " as " + std::to_string(version));
            const QString written = stbWrittenPath(temporary, QStringLiteral("layout_%1_").arg(version) + name);
            ASSERT_TRUE(WriteStbFile(written, boring, version));
            EXPECT_TRUE(validatesAgainstDtd(readFile(written), version));
        }
    }
    grundora::TBoring empty;
    // A new boring starts with one coordinate entry. Clearing the list takes the writer through
    // the case of no entry, where the position still has to satisfy the DTD.
    empty.log.info.coordinates.clear();
    QByteArray bytes;
    ASSERT_TRUE(WriteStbBytes(bytes, empty, StbVersion400));
    EXPECT_TRUE(validatesAgainstDtd(bytes, StbVersion400));
}

// A survey name pasted with a control character in it (or U+FFFE) would make a file no XML reader takes: the export
// is refused in either version, naming the element and the character, and the file before stays.
TEST(StbFiles, ACharacterXmlForbidsIsNeverWritten)
{
    QTemporaryDir temporary;
    const QString written = stbWrittenPath(temporary, QStringLiteral("forbidden.xml"));
    // XML 1.0 allows tab, line feed and carriage return below U+0020 and no other character there,
    // and it excludes U+FFFE. The values take the first control character after null, the last
    // one, and the noncharacter.
    for (const char16_t character : {char16_t(0x01), char16_t(0x1F), char16_t(0xFFFE)}) {
        for (int version : {StbVersion300, StbVersion400}) {
            // Hexadecimal in capitals, filled up to four digits: 0x1F gives "1F" and then U+001F,
            // while 0xFFFE is already four long.
            const QString code = QStringLiteral("U+%1").arg(QString::number(character, 16).toUpper().rightJustified(4, u'0'));
            SCOPED_TRACE(code.toStdString() + " as " + std::to_string(version));
            grundora::TBoring boring = fullBoring();
            // A good file is written first, so that there is something for the refused export to
            // spoil; its bytes are compared afterwards.
            ASSERT_TRUE(WriteStbFile(written, boring, version));
            const QByteArray before = readFile(written);
            boring.log.info.surveyName = QStringLiteral("調査") + QChar(character);
            const platform::TFailureReasons reasons;
            EXPECT_FALSE(WriteStbFile(written, boring, version));
            EXPECT_EQ(reasons.texts(),
                      QStringList{QStringLiteral("「調査名」にXMLで使えない文字（%1）があるため、書き出せません").arg(code)});
            EXPECT_EQ(readFile(written), before);
            QByteArray bytes;
            EXPECT_FALSE(WriteStbBytes(bytes, boring, version));
        }
    }
}

// A layout DTD written from our own reading proves only that the program agrees with itself; this is the element
// order the file is meant to have.
TEST(StbFiles, WrittenElementSequence)
{
    grundora::TBoring boring = fullBoring();
    boring.samples.resize(1);
    TSoilPropertyData &sample = boring.samples.front();
    // Two entries in each of the three lists make two 一軸圧縮 sections, which the expected names show
    // one after the other. The lists are kept at one length, as one section takes an entry from
    // each.
    sample.uniaxial_compressions.resize(2);
    sample.fracture_strains.resize(2);
    sample.e50s.resize(2);
    zandrel::TXmlData document;
    ASSERT_TRUE(BuildStbDocument(document, boring, StbVersion400));
    QStringList names;
    // A std::function, because the lambda calls itself by name. It visits a node before its
    // children and adds one blank per level, so the flat list of names also shows the nesting.
    std::function<void(const zandrel::TXmlNode &, const QString &)> walk = [&](const zandrel::TXmlNode &node,
                                                                               const QString &indent) {
        for (const zandrel::TXmlNodePtr &child : node.children) {
            names += indent + child->name;
            walk(*child, indent + u' ');
        }
    };
    walk(document.document, QString());
    // Names and depth only; values and attributes are not compared. The XML declaration and the
    // DOCTYPE are nodes of the tree too and stand beside the root without a blank.
    const char *expected[] = {
        "xml", "DOCTYPE", "SOILTESTLIST",
        " 基礎情報", "  公開フラグ", "   公開フラグ_コード", "   公開フラグ_備考",
        " 標題情報", "  調査名", "  整理年月日", "  整理担当者", "  調査業者名", "  発注機関名称",
        "  位置情報", "   地点名", "   フォルダ名",
        "   経度", "    経度_度", "    経度_分", "    経度_秒", "   緯度", "    緯度_度", "    緯度_分", "    緯度_秒",
        "   経緯度取得方法", "    経緯度取得方法_コード", "    経緯度取得方法_説明", "   経緯度読取精度", "   測地系",
        "   標高", "   ローカル座標", "    座標定義", "    座標", "   ローカル座標", "    座標定義", "    座標",
        " 試験情報",
        "  試料情報", "   試料番号", "   試料連番", "   試料採取情報", "   上端深度", "   下端深度", "   試料の状態",
        "  一般", "   湿潤密度", "   乾燥密度", "   土粒子密度", "   自然含水比", "   間隙比", "   飽和度",
        "  粒度", "   石分", "   礫分", "   砂分", "   シルト分", "   粘土分", "   細粒分", "   最大粒径", "   均等係数",
        "   D50", "   D10",
        "  コンシステンシー特性", "   液性限界", "   塑性限界", "   塑性指数",
        "  分類", "   地盤材料の分類名", "   分類記号",
        "  圧密", "   圧密試験方法コード", "   圧密試験方法", "   圧縮指数", "   圧密降伏応力", "   体積圧縮係数",
        "   圧密係数", "   圧力範囲",
        "  一軸圧縮", "   一軸圧縮強さ", "   破壊ひずみ", "   E50",
        "  一軸圧縮", "   一軸圧縮強さ", "   破壊ひずみ", "   E50",
        "  せん断", "   せん断試験条件コード", "   せん断試験条件", "   せん断強さ_全応力", "   せん断抵抗角_全応力",
        "   せん断強さ_有効応力", "   せん断抵抗角_有効応力",
        "  透水", "   透水試験方法コード", "   透水試験方法", "   透水係数",
    };
    QStringList expectedNames;
    for (const char *name : expected)
        expectedNames += QString::fromUtf8(name);
    EXPECT_EQ(names, expectedNames);
}

} // namespace
