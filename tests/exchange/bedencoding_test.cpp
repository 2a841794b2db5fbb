// The encoding of a boring exchange file is what its bytes are, however far in its first character above seven bits
// stands; a declaration its bytes do not fit is told; and a file the read refuses leaves the reason on the read.

#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "exchange/bdffile.h"
#include "exchange/beddocument.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "bdftestsupport.h"
#include "bedtestsupport.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

const QString kUtf8Original = QStringLiteral("boring-xml-fidelity/BOREHOLE_FUKUI_18000103101902365-BED0001.xml");
const QString kShiftJisOriginal = QStringLiteral("boring-xml/HRRDB_BEDHR54361650007.xml");

QString encodingFixture(const QString &name)
{
    return QDir(QStringLiteral(GRUNDORA_TEST_DATA_DIR)).filePath(name);
}

QString encodingPublicFile(const QString &relative)
{
    return QDir(publicDataDir(relative.section(u'/', 0, 0))).filePath(relative.section(u'/', 1));
}

// What a read of path gave: the boring, its warnings, the reasons left and the messages shown.
struct EncodingRead
{
    bool read = false;
    QString boring;
    QStringList warnings;
    QStringList reasons;
    QStringList messages;
};

EncodingRead readEncodingFile(const QString &path)
{
    const platform::MessageRecorder messages;
    const zandrel::TErrorCapture errors;
    const platform::TFailureReasons reasons;
    TBoringLog log;
    EncodingRead result;
    result.read = LoadBedFile(path, log, false, false);
    result.boring = dumpBoringLog(log);
    result.warnings = errors.warnings();
    result.reasons = reasons.texts();
    result.messages = messages.messages();
    return result;
}

// A public file without its declaration and with 332 bytes of ASCII comment first reads as the file as published:
// the same boring, the same warnings, nothing refused. Once the UTF-8 one was read as Shift_JIS and refused as
// having no "ボーリング情報", with no reason on the read.
TEST(BedEncoding, UndeclaredFilesWhoseFirst256BytesAreAsciiReadAsTheirOriginals)
{
    const struct
    {
        const char *fixture;
        const QString &original;
    } cases[] = {
        {"encoding_utf8_undeclared.xml", kUtf8Original},
        {"encoding_shift_jis_undeclared.xml", kShiftJisOriginal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray bytes = grundora::test::readFile(encodingFixture(QString::fromLatin1(c.fixture)));
        ASSERT_FALSE(bytes.startsWith("<?xml"));
        ASSERT_GT(bytes.indexOf("<!DOCTYPE"), 256);
        const EncodingRead original = readEncodingFile(encodingPublicFile(c.original));
        ASSERT_TRUE(original.read);
        const EncodingRead undeclared = readEncodingFile(encodingFixture(QString::fromLatin1(c.fixture)));
        EXPECT_TRUE(undeclared.read);
        EXPECT_EQ(undeclared.boring, original.boring);
        EXPECT_EQ(undeclared.warnings, original.warnings);
        EXPECT_TRUE(undeclared.reasons.isEmpty());
        EXPECT_TRUE(undeclared.messages.isEmpty()) << undeclared.messages.join(u'\n').toStdString();
    }
}

// A declaration that names the other encoding than the bytes are in: the file reads as its original, with one
// warning more that names the declared encoding, the one read and the first byte that does not fit the declaration
// (the first character above seven bits: the comment before it is plain ASCII). Once the UTF-8 file declaring
// Shift_JIS was read as mojibake and refused; the Shift_JIS file declaring UTF-8 was refused as bad UTF-8.
TEST(BedEncoding, ADeclarationTheBytesDoNotFitIsToldAndTheFileReadAsItsBytesAre)
{
    const struct
    {
        const char *fixture;
        const QString &original;
        QString warning;
    } cases[] = {
        {"encoding_utf8_declared_shift_jis.xml", kUtf8Original,
         QStringLiteral("文字コードの宣言はShift_JISですが、ファイルはUTF-8で書かれています（387バイト目: E3 83 9C）。"
                        "UTF-8として読みました")},
        {"encoding_shift_jis_declared_utf8.xml", kShiftJisOriginal,
         QStringLiteral("文字コードの宣言はUTF-8ですが、ファイルはShift_JISで書かれています（383バイト目: 83 7B）。"
                        "Shift_JISとして読みました")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const EncodingRead original = readEncodingFile(encodingPublicFile(c.original));
        ASSERT_TRUE(original.read);
        const EncodingRead lying = readEncodingFile(encodingFixture(QString::fromLatin1(c.fixture)));
        EXPECT_TRUE(lying.read);
        EXPECT_EQ(lying.boring, original.boring);
        EXPECT_EQ(lying.warnings, QStringList{c.warning} + original.warnings);
        EXPECT_TRUE(lying.reasons.isEmpty());
        EXPECT_TRUE(lying.messages.isEmpty()) << lying.messages.join(u'\n').toStdString();
    }
}

// Every way the read of an exchange file ends leaves its reason on the read, not only in a message or a warning:
// the import that shows no reader's box (several files at once) still tells why.
TEST(BedEncoding, EveryRefusalLeavesItsReasonOnTheRead)
{
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    // With the public flag the basic information keeps a child once its standards are taken out.
    const QString withoutStandard = minimalHeader(300, true).remove(
        QStringLiteral("<適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格>"));
    const QString hammer = QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>1</ハンマー落下用具_コード>"
                                          "<ハンマー落下用具_名称/></ハンマー落下用具>");
    const struct
    {
        const char *label;
        QByteArray bytes;
        QStringList reasons;
    } cases[] = {
        {"another_root", (declaration + QStringLiteral("<他/>")).toUtf8(), {QStringLiteral("'ボーリング情報'がありません")}},
        {"unreadable_version",
         (declaration + QStringLiteral("<!DOCTYPE ボーリング情報 SYSTEM \"BEDXXXX.DTD\"><ボーリング情報/>")).toUtf8(),
         {QStringLiteral("現在読み込み可能なバージョンではありません")}},
        {"agriculture_mark_of_another_version",
         (declaration + QStringLiteral("<!DOCTYPE ボーリング情報 SYSTEM \"BED0300N.DTD\"><ボーリング情報/>")).toUtf8(),
         {QStringLiteral("農林水産省のDTDバージョンとしては異常です")}},
        {"no_basic_info", standardDocument(300, {}, QStringLiteral("<標題情報/>")).toUtf8(),
         {QStringLiteral("基礎情報がありません")}},
        {"no_standard", standardDocument(300, {}, withoutStandard).toUtf8(),
         {QStringLiteral("基礎情報に適用規格がありません")}},
        {"no_title", standardDocument(210, {}, QStringLiteral("<コア情報/>")).toUtf8(),
         {QStringLiteral("標題情報がありません")}},
        {"no_hammer_tool", standardDocument(201, {}, minimalHeader(201).remove(hammer)).toUtf8(),
         {QStringLiteral("標題情報でハンマー落下用具が存在しません")}},
    };
    ASSERT_TRUE(minimalHeader(201).contains(hammer));
    const std::unique_ptr<QTemporaryDir> folder = scratchFolder();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = folder->filePath(QStringLiteral("refused.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const EncodingRead read = readEncodingFile(path);
        EXPECT_FALSE(read.read);
        EXPECT_EQ(read.reasons, c.reasons);
    }

    // A container without an entry to read.
    const QString empty = folder->filePath(QStringLiteral("empty.bdf"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(containerImage({"0100"}));
    file.close();
    const EncodingRead read = readEncodingFile(empty);
    EXPECT_FALSE(read.read);
    EXPECT_EQ(read.reasons, QStringList{QStringLiteral("ファイルに必要なデータがありません")});
}

// An entry of a ".bdf" container is loaded by the same rule as a plain file.
TEST(BedEncoding, AContainerEntryIsReadInTheEncodingOfItsBytes)
{
    const std::unique_ptr<QTemporaryDir> folder = scratchFolder();
    const QString path = folder->filePath(QStringLiteral("undeclared.bdf"));
    QByteArray bytes = grundora::test::readFile(encodingFixture(QStringLiteral("encoding_utf8_undeclared.xml")));
    {
        zandrel::TBdfFile container;
        ASSERT_TRUE(container.Open(path));
        QBuffer stream(&bytes);
        ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
        ASSERT_TRUE(container.AddEntry(stream));
        ASSERT_TRUE(container.Save());
    }
    const platform::TFailureReasons reasons;
    zandrel::TXmlData document;
    bool fromContainer = false;
    ASSERT_TRUE(OpenBedDocument(path, document, fromContainer));
    EXPECT_TRUE(fromContainer);
    EXPECT_EQ(document.encodingCode, zandrel::TXmlData::Utf8);
    EXPECT_NE(BedRootElement(document), nullptr);
    EXPECT_TRUE(reasons.texts().isEmpty());
}

} // namespace
