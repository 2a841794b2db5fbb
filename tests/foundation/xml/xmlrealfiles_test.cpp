#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmlio.h"

#include "platform/messages.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

const char *const kFolderVariable = "GRUNDORA_TEST_XML_DIR";
// The published files in the shared folder; a folder given through the variable may hold any number.
constexpr int kSharedFileCount = 64;
const QString kRootName = QStringLiteral("ボーリング情報");

void forEachNode(const TXmlNode &node, const std::function<void(const TXmlNode &)> &visit)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        visit(*child);
        forEachNode(*child, visit);
    }
}

QStringList textsOf(const TXmlData &data, const QString &name)
{
    QStringList texts;
    forEachNode(data.document, [&](const TXmlNode &node) {
        if (node.name == name)
            texts.append(node.text);
    });
    return texts;
}

// The code the file's own declaration names (the files declare shift_jis or utf-8 in some letter case).
int declaredCode(const QByteArray &bytes)
{
    static const QRegularExpression declaration(QStringLiteral("encoding=\"([^\"]*)\""));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.first(qMin(bytes.size(), 100))));
    return match.hasMatch() ? zandrel::encodingCodeOfName(match.captured(1).toLatin1()) : 0;
}

struct KnownText
{
    const char *file;
    const char *element;
    const char *text;
};

// Texts read by eye from the published files: code page 932 extension characters (Roman numerals, the
// full-width tilde 0x8160) and UTF-8 Japanese.
const KnownText kKnownTexts[] = {
    {"BOREHOLE_FUKUI_BED10418000012463.xml", "コア形状区分判定表_区分", "Ⅲ"},
    {"BOREHOLE_FUKUI_BED10418000012463.xml", "コア形状区分判定表_区分", "Ⅳ"},
    {"BOREHOLE_K-NET_BED10118000010001.xml", "色調_色調名", "褐灰～暗褐灰"},
    {"BOREHOLE_FUKUI_18000231451202366-BED0005.xml", "調査位置住所", "福井県敦賀市白木～浦底　地係"},
    {"BOREHOLE_SHIGA_201735400410-BED0009.xml", "観察記事_記事", "細砂主体で粘土分を多く含む\\nφ5～50mm程度の亜角礫が混入する"},
    {"HRRDB_BEDHR1584857820201127.xml", "色調_色調名", "茶灰色～青灰色"},
};

TEST(XmlRealFiles, EveryBoringFileLoadsRoundTripsAndKeepsItsJapanese)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), kFolderVariable));
    const QStringList files = grundora::test::xmlFilesIn(folder);
    const bool sharedFolder = qEnvironmentVariableIsEmpty(kFolderVariable);
    if (sharedFolder) {
        EXPECT_EQ(files.size(), kSharedFileCount) << "XML files in " << qPrintable(folder.path());
    }
    ASSERT_FALSE(files.isEmpty());

    platform::MessageRecorder messages;
    int knownTextsChecked = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        const int expectedCode = declaredCode(bytes);

        TXmlData data;
        qsizetype unmappable = -1;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0, &unmappable));
        EXPECT_EQ(unmappable, 0);
        EXPECT_EQ(data.encodingCode, expectedCode);
        const TXmlNode *root = data.GetRootElement();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, kRootName);
        int replaced = 0;
        forEachNode(data.document, [&](const TXmlNode &node) {
            const QChar replacement = QChar::ReplacementCharacter;
            replaced += node.name.contains(replacement) || node.text.contains(replacement)
                || node.attribute.rawText.contains(replacement);
        });
        EXPECT_EQ(replaced, 0);

        for (const KnownText &known : kKnownTexts) {
            if (name != QLatin1String(known.file))
                continue;
            EXPECT_TRUE(textsOf(data, QString::fromUtf8(known.element)).contains(QString::fromUtf8(known.text)))
                << known.element << " " << known.text;
            ++knownTextsChecked;
        }

        QByteArray saved;
        ASSERT_TRUE(zandrel::saveXmlToBytes(saved, data, data.encodingCode, true, &unmappable));
        EXPECT_EQ(unmappable, 0);
        TXmlData again;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(saved, again, 0));
        EXPECT_EQ(again.encodingCode, data.encodingCode);
        EXPECT_EQ(grundora::test::firstXmlDifference(again.document, data.document), "");
    }
    if (sharedFolder) {
        EXPECT_EQ(knownTextsChecked, int(std::size(kKnownTexts)));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Without its declaration a UTF-8 file is read as UTF-8 wherever its characters fall against the end of the first
// 256 bytes, all the encoding check looks at: 0 to 3 blanks after the root's start tag move them there, and the
// elements read are those of the file as published.
TEST(XmlRealFiles, Utf8FilesWithoutTheirDeclarationReadTheSame)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), kFolderVariable));
    const QByteArray rootTag = QByteArray("<") + kRootName.toUtf8();
    int checked = 0;
    for (const QString &name : grundora::test::xmlFilesIn(folder)) {
        SCOPED_TRACE(name.toStdString());
        QByteArray published = grundora::test::readFile(folder.filePath(name));
        if (declaredCode(published) != TXmlData::Utf8)
            continue;
        TXmlData expected;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(published, expected, 0));
        const TXmlNode *expectedRoot = expected.GetRootElement();
        ASSERT_NE(expectedRoot, nullptr);
        const qsizetype declarationEnd = published.indexOf("?>") + 2;
        const qsizetype rootTagEnd = published.indexOf('>', published.indexOf(rootTag)) + 1;
        ASSERT_GT(declarationEnd, 1);
        ASSERT_GT(rootTagEnd, declarationEnd);
        for (int blanks = 0; blanks <= 3; ++blanks) {
            SCOPED_TRACE(blanks);
            QByteArray bytes = published.mid(declarationEnd, rootTagEnd - declarationEnd).trimmed()
                + QByteArray(blanks, ' ') + published.mid(rootTagEnd);
            TXmlData data;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, data, 0));
            EXPECT_EQ(data.encodingCode, TXmlData::Utf8);
            const TXmlNode *root = data.GetRootElement();
            ASSERT_NE(root, nullptr);
            ASSERT_EQ(root->children.size(), expectedRoot->children.size());
            for (std::size_t k = 0; k < root->children.size(); ++k)
                EXPECT_EQ(grundora::test::firstXmlDifference(*root->children[k], *expectedRoot->children[k]), "");
        }
        ++checked;
    }
    // The project's folder holds some; another may hold none.
    if (qEnvironmentVariableIsEmpty(kFolderVariable)) {
        EXPECT_GT(checked, 0);
    } else if (checked == 0) {
        GTEST_SKIP() << "no file declaring UTF-8 in " << folder.path().toStdString();
    }
}

// The bytes a file is in decide, however far in they first leave seven-bit text: every public file with its
// declaration taken out, or changed to name the other of UTF-8 and Shift_JIS, and 332 bytes of ASCII comment put
// first (after the declaration where there is one) reads as the file as published, in the encoding its bytes are
// in. A changed declaration is told in one warning. Once every UTF-8 file without its declaration was read as
// Shift_JIS, and every file whose declaration named the other encoding was refused or read as mojibake.
TEST(XmlRealFiles, FilesWhoseFirst256BytesAreAsciiReadInTheEncodingOfTheirBytes)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), kFolderVariable));
    const QByteArray comment = QByteArray("<!-- ") + QByteArray(320, 'x') + " -->\r\n";
    ASSERT_EQ(comment.size(), 331);
    int checked = 0;
    std::map<std::string, int> failed;
    for (const QString &name : grundora::test::xmlFilesIn(folder)) {
        SCOPED_TRACE(name.toStdString());
        QByteArray published = grundora::test::readFile(folder.filePath(name));
        const int code = declaredCode(published);
        if (code != TXmlData::Utf8 && code != TXmlData::ShiftJis)
            continue;
        TXmlData expected;
        ASSERT_TRUE(zandrel::loadXmlFromBytes(published, expected, 0));
        const qsizetype declarationEnd = published.indexOf("?>") + 2;
        ASSERT_GT(declarationEnd, 1);
        const QByteArray rest = published.mid(declarationEnd).trimmed();
        const bool utf8 = code == TXmlData::Utf8;
        const QByteArray otherName = utf8 ? "shift_jis" : "utf-8";
        const struct
        {
            const char *label;
            QByteArray bytes;
            int warnings;
        } variants[] = {
            {"undeclared", comment + rest, 0},
            {"declaring_the_other", "<?xml version=\"1.0\" encoding=\"" + otherName + "\"?>\r\n" + comment + rest, 1},
        };
        for (const auto &variant : variants) {
            SCOPED_TRACE(variant.label);
            const zandrel::TErrorCapture errors;
            QByteArray bytes = variant.bytes;
            TXmlData data;
            // Every file is tried, so that a failure tells how many files it concerns.
            const bool loaded = zandrel::loadXmlFromBytes(bytes, data, 0);
            EXPECT_TRUE(loaded);
            EXPECT_EQ(data.encodingCode, code);
            EXPECT_EQ(errors.warnings().size(), variant.warnings);
            const TXmlNode *root = data.GetRootElement();
            EXPECT_NE(root, nullptr);
            if (!loaded || !root) {
                ++failed[variant.label];
                continue;
            }
            const QString difference = grundora::test::firstXmlDifference(*root, *expected.GetRootElement());
            EXPECT_EQ(difference, "");
            if (!difference.isEmpty())
                ++failed[variant.label];
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    for (const auto &[label, count] : failed)
        ADD_FAILURE() << label << ": " << count << " of " << checked << " files not read as published";
}

} // namespace
