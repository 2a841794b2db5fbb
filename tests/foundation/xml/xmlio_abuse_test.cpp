// The abuse set of the XML file loader: every cut of a file in each of its seven encodings, every encoding in and
// every written encoding out, a second save of every real file, a file that nests without end, and the inputs that
// once broke the loader.

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include "hostileinputs.h"
#include "platform/messages.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <vector>

namespace {

using zandrel::TXmlData;

const QString kParseFailed = QStringLiteral("XMLファイルの解析に失敗しました");

QString fixture(const QString &name)
{
    return QStringLiteral(GRUNDORA_TEST_DATA_DIR "/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// The same small boring document in every encoding the loader knows, with and without byte-order marks.
struct EncodedFile
{
    const char *file;
    int code;
};

const EncodedFile kEncodedFiles[] = {
    {"utf16le_with_mark.xml", TXmlData::Utf16LE}, {"utf16le_without_mark.xml", TXmlData::Utf16LE},
    {"utf16be_with_mark.xml", TXmlData::Utf16BE}, {"utf8_with_mark.xml", TXmlData::Utf8},
    {"utf8_without_mark.xml", TXmlData::Utf8},    {"utf7.xml", TXmlData::Utf7},
    {"shift_jis.xml", TXmlData::ShiftJis},        {"jis.xml", TXmlData::Jis},
    {"euc_jp.xml", TXmlData::EucJp},
};

QByteArray encodedFile(const EncodedFile &file)
{
    return readFile(fixture(QStringLiteral("xml-encodings/") + QLatin1String(file.file)));
}

class XmlLoadAbuse : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

// The same file decoded by the platform's converter, which has nothing in common with the loader's: how many
// characters lie whole in the first bytes, so that a cut of bytes can be told to fall inside a tag or not.
class CharacterCounter
{
public:
    explicit CharacterCounter(int code)
        : mName(nameOf(code))
    {
    }

    bool isValid() const { return QStringDecoder(mName).isValid(); }
    // The characters of bytes whose encoding is complete (a sequence the end cuts off is not counted).
    QString wholeCharacters(QByteArrayView bytes) const
    {
        QStringDecoder decoder(mName);
        return decoder.decode(bytes);
    }

private:
    static const char *nameOf(int code)
    {
        static const char *const names[] = {"", "UTF-16LE", "UTF-16BE", "UTF-8", "UTF-7", "Shift_JIS", "ISO-2022-JP",
                                            "EUC-JP"};
        return names[code];
    }

    const char *mName;
};

// A cut inside a tag fails, with the one parse message once the bytes were recognised (too few bytes to
// recognise fail without one, as an empty file does), and so does every cut while the root element is open. A cut
// that loads gives the beginning of the whole tree, and every cut right after a tag's ">" outside the root loads.
// Elsewhere (in text, or inside a character) either may happen.
TEST_F(XmlLoadAbuse, EveryPrefixInEveryEncodingThatCutsATagOrTheRootFails)
{
    for (const EncodedFile &file : kEncodedFiles) {
        SCOPED_TRACE(file.file);
        const QByteArray whole = encodedFile(file);
        QByteArray wholeCopy = whole;
        TXmlData complete;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(wholeCopy, complete, 0));
        const CharacterCounter counter(file.code);
        ASSERT_TRUE(counter.isValid());
        const QString text = counter.wholeCharacters(whole);
        const std::vector<bool> inside = grundora::test::cutsInsideATag(text);
        qsizetype rootStart = 0;
        while ((rootStart = text.indexOf(u'<', rootStart)) >= 0 && rootStart + 1 < text.size()
               && (text[rootStart + 1] == u'?' || text[rootStart + 1] == u'!'))
            ++rootStart;
        const qsizetype rootEnd = text.indexOf(u'>', text.lastIndexOf(QStringLiteral("</"))) + 1;
        ASSERT_GT(rootStart, 0);
        ASSERT_GT(rootEnd, rootStart);
        qsizetype previousCharacters = -1;
        int loadsAfterATag = 0;
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE(length);
            const qsizetype characters = counter.wholeCharacters(whole.first(length)).size();
            ASSERT_LE(characters, text.size());
            const bool firstCutAfterATag =
                characters != previousCharacters && characters > 0 && text[characters - 1] == u'>';
            previousCharacters = characters;

            mMessages.clear();
            QByteArray prefix = whole.first(length);
            TXmlData data;
            const bool loaded = zandrel::loadXmlFromBytes(prefix, data, 0);
            const bool rootOpen = characters > rootStart && characters < rootEnd;
            if (loaded) {
                EXPECT_FALSE(inside[size_t(characters)]) << "a cut inside a tag loaded";
                EXPECT_FALSE(rootOpen) << "a cut inside the root loaded";
                EXPECT_EQ(grundora::test::firstPrefixDifference(data.document, complete.document), "");
                EXPECT_TRUE(mMessages.messages().isEmpty());
            } else {
                EXPECT_LE(mMessages.messages().size(), 1);
                if (!mMessages.messages().isEmpty()) {
                    EXPECT_EQ(mMessages.messages().front(), kParseFailed);
                }
            }
            if (firstCutAfterATag && !rootOpen) {
                EXPECT_TRUE(loaded) << "the cut right after a tag did not load";
                loadsAfterATag += loaded;
            }
        }
        EXPECT_EQ(previousCharacters, text.size());
        EXPECT_GE(loadsAfterATag, 2) << "after the declaration and after the root";
    }
}

// Every encoding read gives the same root element; written in each encoding the program writes and read again it
// is unchanged, and writing what was read again gives the same bytes.
TEST_F(XmlLoadAbuse, EveryEncodingInAndEveryWrittenEncodingOut)
{
    TXmlData reference;
    QByteArray referenceBytes = encodedFile(kEncodedFiles[0]);
    ASSERT_TRUE(zandrel::loadXmlFromBytes(referenceBytes, reference, 0));
    ASSERT_NE(reference.GetRootElement(), nullptr);
    for (const EncodedFile &file : kEncodedFiles) {
        SCOPED_TRACE(file.file);
        QByteArray bytes = encodedFile(file);
        TXmlData loaded;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0));
        EXPECT_EQ(loaded.encodingCode, file.code);
        ASSERT_NE(loaded.GetRootElement(), nullptr);
        EXPECT_EQ(grundora::test::firstXmlDifference(*loaded.GetRootElement(), *reference.GetRootElement()), "");
        for (int out = TXmlData::Utf16LE; out <= TXmlData::ShiftJis; ++out) {
            SCOPED_TRACE(out);
            QByteArray first;
            qsizetype unmappable = -1;
            ASSERT_TRUE(zandrel::saveXmlToBytes(first, loaded, out, true, &unmappable));
            EXPECT_EQ(unmappable, 0);
            QByteArray copy = first;
            TXmlData again;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, again, out));
            EXPECT_EQ(grundora::test::firstXmlDifference(again.document, loaded.document), "");
            QByteArray second;
            ASSERT_TRUE(zandrel::saveXmlToBytes(second, again, out, true));
            EXPECT_EQ(second, first);
        }
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(XmlLoadAbuse, ASecondSaveOfEveryRealFileGivesTheSameBytes)
{
    for (const auto &[subfolder, variable] : {std::pair{"boring-xml", "GRUNDORA_TEST_XML_DIR"},
                                              std::pair{"boring-xml-samples", "GRUNDORA_TEST_XML_SAMPLES_DIR"}}) {
        const QDir folder(grundora::test::publicDataDir(QLatin1String(subfolder), variable));
        for (const QString &name : grundora::test::xmlFilesIn(folder)) {
            SCOPED_TRACE(name.toStdString());
            QByteArray bytes = readFile(folder.filePath(name));
            TXmlData loaded;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, 0));
            QByteArray first;
            ASSERT_TRUE(zandrel::saveXmlToBytes(first, loaded, loaded.encodingCode, true));
            QByteArray copy = first;
            TXmlData again;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, again, 0));
            QByteArray second;
            ASSERT_TRUE(zandrel::saveXmlToBytes(second, again, again.encodingCode, true));
            EXPECT_EQ(second, first);
        }
    }
}

// The parser's nesting limit stops the text long before its end, and no part of the load walks the depth
// recursively. (The bytes go to the loader directly: writing and reading them back as a file would only double
// the test's time.)
TEST_F(XmlLoadAbuse, AHundredMegabytesOfNestedElementsFailWithTheParseMessage)
{
    QByteArray bytes = QByteArray("<a>").repeated(100'000'000 / 3);
    TXmlData data;
    EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
    EXPECT_EQ(mMessages.messages(), QStringList{kParseFailed});
    EXPECT_EQ(mErrors.errors(), QStringList{QStringLiteral("XMLの入れ子が深すぎます(a)")});
}

// Inputs that once broke the loader, kept under the fault they showed.
TEST_F(XmlLoadAbuse, InputsThatOnceFailedReadOrFailWithoutCrashing)
{
    struct Replay
    {
        const char *file;
        bool reads;
    } replays[] = {
        // A mark with nothing that decodes to markup: an empty tree, whose UTF-16 saving once copied from a null
        // text.
        {"xmlload_utf16_mark_without_markup.xml", true},
        // An instruction closed without its "?" and ending in a multi-byte character, whose last byte the parse
        // took for the "?": the character cut in two once reached the text store with a negative length. An
        // instruction never closed is refused now.
        {"xmlload_instruction_without_question_mark.xml", false},
    };
    for (const Replay &replay : replays) {
        SCOPED_TRACE(replay.file);
        TXmlData data;
        EXPECT_EQ(zandrel::LoadXmlFromFile(fixture(QLatin1String(replay.file)), data, 0), replay.reads);
        for (int out = TXmlData::Utf16LE; out <= TXmlData::ShiftJis; ++out) {
            QByteArray saved;
            EXPECT_TRUE(zandrel::saveXmlToBytes(saved, data, out, true));
            TXmlData again;
            zandrel::loadXmlFromBytes(saved, again, out);
        }
    }
}

// An instruction closed without its "?" and ending in a multi-byte character, in every encoding, is an
// instruction never closed: refused at its start (after the declaration, when there is one).
TEST_F(XmlLoadAbuse, AnInstructionClosedWithoutItsQuestionMarkIsRefusedAtItsStart)
{
    for (const grundora::test::HostileInput &input : grundora::test::instructionsClosedWithoutQuestionMark()) {
        SCOPED_TRACE(input.label);
        const std::string &label = input.label;
        const char *encoding = label.ends_with("_utf8") ? "UTF-8" : label.ends_with("_shift_jis") ? "Shift_JIS" : "UTF-16";
        const qsizetype declaration =
            label.find("_declared") == std::string::npos
                ? 0
                : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding)).size();
        const zandrel::TErrorCapture errors;
        QByteArray bytes = input.bytes;
        TXmlData data;
        EXPECT_FALSE(zandrel::loadXmlFromBytes(bytes, data, 0));
        EXPECT_EQ(errors.errors(),
                  QStringList{QStringLiteral("処理命令が閉じていません（1行目、%1文字目）").arg(declaration + 1)});
        mMessages.clear();
    }
}

// An empty file under every code the caller may name: nothing to decode must not mean a null copy.
TEST_F(XmlLoadAbuse, EmptyBytesUnderEveryCode)
{
    for (int code = 0; code <= TXmlData::EucJp; ++code) {
        SCOPED_TRACE(code);
        QByteArray empty;
        TXmlData data;
        EXPECT_EQ(zandrel::loadXmlFromBytes(empty, data, code), code != 0);
        EXPECT_TRUE(data.document.children.empty());
    }
}

} // namespace
