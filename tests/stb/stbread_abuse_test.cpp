// The soil test result reader under abuse: every cut of a full file, the file in every encoding the XML layer
// reads, a save of a save, nesting without end, DOCTYPEs that point elsewhere, many tests of one sample, numbers
// at the ends of their ranges, and the inputs that once broke the reader.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "hostileinputs.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

QByteArray fullFile()
{
    return readFile(stbFixture(QStringLiteral("full_400.xml")));
}

// The JIS X 0208 pair of a Shift_JIS pair.
std::pair<unsigned char, unsigned char> jisPair(unsigned char s1, unsigned char s2)
{
    const int row = (s1 - (s1 >= 0xE0 ? 0xB0 : 0x70)) * 2;
    if (s2 >= 0x9F)
        return {static_cast<unsigned char>(row), static_cast<unsigned char>(s2 - 0x7E)};
    return {static_cast<unsigned char>(row - 1), static_cast<unsigned char>(s2 - (s2 >= 0x80 ? 0x20 : 0x1F))};
}

// Shift_JIS bytes (ASCII and JIS X 0208 pairs only) as EUC-JP or as ISO-2022-JP.
QByteArray fromShiftJis(const QByteArray &bytes, bool euc)
{
    QByteArray out;
    bool kanji = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (kanji && !euc)
                out += "\x1b(B";
            kanji = false;
            out += char(c);
            continue;
        }
        const auto [j1, j2] = jisPair(c, static_cast<unsigned char>(bytes[++i]));
        if (euc) {
            out += char(j1 | 0x80);
            out += char(j2 | 0x80);
            continue;
        }
        if (!kanji)
            out += "\x1b$B";
        kanji = true;
        out += char(j1);
        out += char(j2);
    }
    return out;
}

class StbReaderAbuse : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
};

// A cut file is refused whole, whatever it still holds (a file cut short once read as complete, its later tests
// missing): only the line end after the root's end tag may go.
TEST_F(StbReaderAbuse, EveryCutOfTheFullFileIsRefused)
{
    const QByteArray whole = fullFile();
    grundora::TBoring complete;
    ASSERT_TRUE(ReadStbBytes(whole, complete));
    const QByteArray endTag("</SOILTESTLIST>");
    const qsizetype rootEnd = whole.lastIndexOf(endTag) + endTag.size();
    ASSERT_GT(rootEnd, endTag.size());
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        grundora::TBoring boring;
        const bool read = ReadStbBytes(whole.first(cut), boring);
        if (read != (cut >= rootEnd) || (!read && !boring.samples.empty())) {
            ADD_FAILURE() << "cut " << cut;
            break;
        }
    }
    for (const QString &message : mMessages.messages())
        EXPECT_EQ(message, "XMLファイルの解析に失敗しました");
}

TEST_F(StbReaderAbuse, EveryEncodingGivesTheSameBoring)
{
    const QByteArray shiftJis = fullFile();
    grundora::TBoring reference;
    ASSERT_TRUE(ReadStbBytes(shiftJis, reference));
    QByteArray copy = shiftJis;
    zandrel::TXmlData document;
    ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, document, 0));

    std::vector<std::pair<std::string, QByteArray>> files;
    for (int code = zandrel::TXmlData::Utf16LE; code <= zandrel::TXmlData::ShiftJis; ++code) {
        document.SetDeclaration(1, 0, code);
        QByteArray bytes;
        ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, code, true));
        files.emplace_back(zandrel::TXmlData::encodingName(code).toStdString(), bytes);
    }
    files.emplace_back("jis", fromShiftJis(QByteArray(shiftJis).replace("shift_jis", "jis"), false));
    files.emplace_back("euc-jp", fromShiftJis(QByteArray(shiftJis).replace("shift_jis", "euc-jp"), true));
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name);
        grundora::TBoring boring;
        ASSERT_TRUE(ReadStbBytes(bytes, boring));
        EXPECT_EQ(dumpStbBoring(boring), dumpStbBoring(reference));
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(StbReaderAbuse, ASaveOfASaveIsTheSame)
{
    for (const char *name : {"full_400.xml", "full_300.xml", "lenient_reader_only_sections_400.xml"}) {
        for (int version : {StbVersion300, StbVersion400}) {
            SCOPED_TRACE(std::string(name) + " as " + std::to_string(version));
            grundora::TBoring boring;
            ASSERT_TRUE(ReadStbFile(stbFixture(QString::fromUtf8(name)), boring));
            QByteArray first;
            ASSERT_TRUE(WriteStbBytes(first, boring, version));
            grundora::TBoring again;
            ASSERT_TRUE(ReadStbBytes(first, again));
            QByteArray second;
            ASSERT_TRUE(WriteStbBytes(second, again, version));
            EXPECT_EQ(second, first);
        }
    }
}

TEST_F(StbReaderAbuse, EndlessNestingIsRefused)
{
    const QString nested = stbTitle() + QStringLiteral("<試験情報>") + QStringLiteral("<試料情報>").repeated(100000);
    grundora::TBoring boring;
    EXPECT_FALSE(ReadStbBytes(stbText(QStringLiteral("4.00"), nested), boring));
    EXPECT_TRUE(boring.samples.empty());
}

// A DOCTYPE may name a file, a network address or carry declarations of its own: no file or address is opened or
// fetched. The file named defines the entity the text uses, so reading it would change the survey name: the
// reference, declared nowhere in the file, is refused at its place. The entities the file's own subset declares
// are read as declared.
TEST_F(StbReaderAbuse, DoctypeNeverReachesOutside)
{
    QTemporaryDir folder;
    const QString dtd = folder.filePath(QStringLiteral("outside.dtd"));
    ASSERT_TRUE(writeFile(dtd, "<!ENTITY x \"expanded\">"));
    const QString body = QStringLiteral("<SOILTESTLIST DTD_version=\"3.00\"><標題情報><調査名>&x;</調査名></標題情報>"
                                        "</SOILTESTLIST>");
    const QString laughs = QStringLiteral("<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY x \"&c;&c;&c;&c;&c;&c;\">");
    const QString outside[] = {
        QStringLiteral("<!DOCTYPE SOILTESTLIST SYSTEM \"%1\">").arg(dtd),
        QStringLiteral("<!DOCTYPE SOILTESTLIST SYSTEM \"file://%1\">").arg(dtd),
        QStringLiteral("<!DOCTYPE SOILTESTLIST SYSTEM \"http://127.0.0.1:9/ST0300.DTD\">"),
        QStringLiteral("<!DOCTYPE SOILTESTLIST PUBLIC \"-//x//y\" \"http://127.0.0.1:9/ST0300.DTD\">"),
    };
    for (const QString &doctype : outside) {
        SCOPED_TRACE(doctype.toStdString());
        const platform::TFailureReasons reasons;
        grundora::TBoring boring;
        EXPECT_FALSE(ReadStbBytes((doctype + body).toUtf8(), boring));
        EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("宣言されていない実体参照（&x;）があります（1行目、%1文字目）")
                                                   .arg(doctype.size() + body.indexOf(u'&') + 1)});
        EXPECT_TRUE(boring.log.info.surveyName.isEmpty());
        mMessages.clear();
    }
    for (const QString &doctype : {QStringLiteral("<!DOCTYPE SOILTESTLIST [%1]>").arg(laughs),
                                   QStringLiteral("<!DOCTYPE SOILTESTLIST SYSTEM \"%1\" [%2]>").arg(dtd, laughs)}) {
        SCOPED_TRACE(doctype.toStdString());
        grundora::TBoring boring;
        ASSERT_TRUE(ReadStbBytes((doctype + body).toUtf8(), boring));
        EXPECT_EQ(boring.log.info.surveyName, QString(6000, u'a'));
    }
}

TEST_F(StbReaderAbuse, ManyTestsOfOneSample)
{
    const QString test = stbTest(QStringLiteral("S-1"), QStringLiteral("<一軸圧縮><一軸圧縮強さ>12.5</一軸圧縮強さ></一軸圧縮>"));
    grundora::TBoring boring;
    ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + test.repeated(10000)), boring));
    ASSERT_EQ(boring.samples.size(), 1u);
    EXPECT_EQ(boring.samples.front().uniaxial_compressions.size(), 10000u);
}

TEST_F(StbReaderAbuse, NumbersAtTheEndsOfTheirRanges)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"1.0E+99", 1.0e99}, {"1E-100", 1e-100}, {"1.0E+2147483648", zandrel::NoValueDouble},
        {"1e400", zandrel::NoValueDouble}, {"-1e-400", zandrel::NoValueDouble}, {"nan", zandrel::NoValueDouble},
        {"inf", zandrel::NoValueDouble},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        grundora::TBoring boring;
        const QString section = QStringLiteral("<一般><湿潤密度>%1</湿潤密度></一般>").arg(QString::fromUtf8(c.text));
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), stbTitle() + stbTest(QStringLiteral("S"), section)), boring));
        EXPECT_EQ(boring.samples.front().wet_density, c.expected);
        QByteArray first;
        ASSERT_TRUE(WriteStbBytes(first, boring, StbVersion400));
        grundora::TBoring again;
        ASSERT_TRUE(ReadStbBytes(first, again));
    }
    for (const char *integer : {"2147483648", "-2147483649", "99999999999999999999", "-2147483640", "1.5"}) {
        SCOPED_TRACE(integer);
        grundora::TBoring boring;
        const QString text = stbTitle()
            + QStringLiteral("<試験情報><試料情報><試料番号>S</試料番号><試料連番>%1</試料連番></試料情報></試験情報>")
                  .arg(QString::fromUtf8(integer));
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("3.00"), text), boring));
        EXPECT_EQ(boring.samples.front().sample_number, zandrel::NoValueInt);
    }
}

// Inputs that once broke the reader, kept under the fixtures as stbread_<fault>.xml.
TEST_F(StbReaderAbuse, InputsThatOnceBrokeTheReader)
{
    const QStringList crashes = QDir(QStringLiteral(GRUNDORA_TEST_DATA_DIR)).entryList({QStringLiteral("stbread_*")});
    ASSERT_FALSE(crashes.isEmpty());
    for (const QString &name : crashes) {
        SCOPED_TRACE(name.toStdString());
        grundora::TBoring boring;
        ReadStbFile(stbFixture(name), boring);
    }
}

// An instruction closed without its "?" and ending in a multi-byte character, in each form, once crashed the
// import: it is refused as an instruction never closed, the boring untouched.
TEST_F(StbReaderAbuse, AnInstructionClosedWithoutItsQuestionMarkIsRefusedWithAReason)
{
    for (const HostileInput &input : instructionsClosedWithoutQuestionMark()) {
        SCOPED_TRACE(input.label);
        const platform::TFailureReasons reasons;
        grundora::TBoring boring;
        EXPECT_FALSE(ReadStbBytes(input.bytes, boring));
        EXPECT_TRUE(boring.samples.empty());
        ASSERT_EQ(reasons.texts().size(), 1);
        EXPECT_TRUE(reasons.texts().front().startsWith(QStringLiteral("処理命令が閉じていません（1行目、")))
            << reasons.texts().front().toStdString();
        EXPECT_EQ(mMessages.messages(), QStringList{"XMLファイルの解析に失敗しました"});
        mMessages.clear();
    }
}

} // namespace
