#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

// The trees that every public file gives, kept as a hash of the tree dump per file (and per line-break form), so
// that a change of the loader that changes any tree shows. A failing file is diffed by dumping its tree with the
// loader of the commit that wrote the hashes. GRUNDORA_REGENERATE_FIXTURES=1 writes the hashes anew.
namespace {

using zandrel::TXmlData;

const QString kHashFile = QStringLiteral("public-trees.sha1");
const char *const kSubfolders[] = {"boring-xml", "boring-xml-fidelity", "boring-xml-samples"};

struct LineBreakForm
{
    const char *name;
    QByteArray lineBreak; // empty: the file as it is
};

// The files' own CR LF, and every line break turned into LF alone or CR alone, which the loader must read as
// CR LF wherever a text keeps one.
const LineBreakForm kForms[] = {{"as_is", {}}, {"lf", "\n"}, {"cr", "\r"}};

QByteArray inForm(const QByteArray &bytes, const LineBreakForm &form)
{
    if (form.lineBreak.isEmpty())
        return bytes;
    QByteArray changed = bytes;
    changed.replace("\r\n", "\n");
    changed.replace('\n', form.lineBreak);
    return changed;
}

QString treeHash(const TXmlData &data)
{
    const QByteArray dump = QByteArray::number(data.encodingCode) + '\n' + grundora::test::dumpXmlTree(data.document).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(dump, QCryptographicHash::Sha1).toHex());
}

std::map<QString, QString> readHashes(const QString &path)
{
    std::map<QString, QString> hashes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return hashes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0)
            hashes[line.sliced(blank + 1)] = line.first(blank);
    }
    return hashes;
}

TEST(XmlPublicTrees, EveryPublicFileGivesTheTreeItGaveBefore)
{
    const QString hashPath = QDir(QStringLiteral(GRUNDORA_TEST_DATA_DIR)).filePath(kHashFile);
    const bool regenerate = qEnvironmentVariableIntValue("GRUNDORA_REGENERATE_FIXTURES") == 1;
    const std::map<QString, QString> expected = readHashes(hashPath);
    std::map<QString, QString> actual;
    for (const char *subfolder : kSubfolders) {
        const QDir folder(grundora::test::publicDataDir(QString::fromLatin1(subfolder)));
        for (const QString &name : grundora::test::xmlFilesIn(folder)) {
            const QByteArray bytes = grundora::test::readFile(folder.filePath(name));
            for (const LineBreakForm &form : kForms) {
                const QString key = QString::fromLatin1(form.name) + QLatin1Char(' ') + QString::fromLatin1(subfolder)
                                    + QLatin1Char('/') + name;
                SCOPED_TRACE(key.toStdString());
                QByteArray input = inForm(bytes, form);
                TXmlData data;
                ASSERT_TRUE(zandrel::loadXmlFromBytes(input, data, 0));
                actual[key] = treeHash(data);
            }
        }
    }
    if (regenerate) {
        QFile file(hashPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        for (const auto &[key, hash] : actual)
            file.write((hash + QLatin1Char(' ') + key + QLatin1Char('\n')).toUtf8());
        return;
    }
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto &[key, hash] : actual) {
        const auto found = expected.find(key);
        EXPECT_TRUE(found != expected.end() && found->second == hash) << qPrintable(key);
    }
}

// The loader reads the file's bytes without a whole decoded text; the parser of decoded text must agree with it on
// every file, including those of a folder named by GRUNDORA_TEST_XML_DIR, for which no hashes are kept.
TEST(XmlPublicTrees, LoadingBytesAgreesWithParsingTheDecodedText)
{
    QList<QDir> folders;
    for (const char *subfolder : kSubfolders)
        folders.append(QDir(grundora::test::publicDataDir(QString::fromLatin1(subfolder))));
    if (!qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR"))
        folders.append(QDir(qEnvironmentVariable("GRUNDORA_TEST_XML_DIR")));
    for (const QDir &folder : folders) {
        for (const QString &name : grundora::test::xmlFilesIn(folder)) {
            const QByteArray bytes = grundora::test::readFile(folder.filePath(name));
            for (const LineBreakForm &form : kForms) {
                SCOPED_TRACE((QString::fromLatin1(form.name) + QLatin1Char(' ') + folder.filePath(name)).toStdString());
                QByteArray input = inForm(bytes, form);
                TXmlData loaded;
                const bool wasLoaded = zandrel::loadXmlFromBytes(input, loaded, 0);
                if (!wasLoaded)
                    continue; // a larger folder may hold files that do not load
                // JIS and EUC-JP files were turned into code page 932 bytes by the load.
                const int decodeAs = qMin(loaded.encodingCode, int(TXmlData::ShiftJis));
                QString text;
                ASSERT_TRUE(zandrel::decodeXmlDocumentText(input, decodeAs, text));
                TXmlData parsed;
                ASSERT_TRUE(parsed.Parse(text, loaded.encodingCode));
                EXPECT_EQ(grundora::test::firstXmlDifference(loaded.document, parsed.document), "");
            }
        }
    }
}

} // namespace
