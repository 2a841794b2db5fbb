/*
 * Validates files with the external xmllint and sorts its messages by file. Files are first
 * gathered per DTD; run then starts one process for each DTD, waits for them in turn and assigns
 * each output line to the file it names. utf8Copy prepares files for this by rewriting both the
 * bytes and the encoding they declare.
 */
#include "dtdcheck.h"

#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmltextcodec.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace grundora::test {

QString dtdPath(int version)
{
    // Padded to four digits: 110 gives BED0110.DTD.
    return publicDataDir(QStringLiteral("boring-xml-dtd")) + QStringLiteral("/BED%1.DTD").arg(version, 4, 10, QLatin1Char('0'));
}

QString utf8Copy(const QString &source, const QString &folder)
{
    const QByteArray bytes = readFile(source);
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text)) << source.toStdString();
    static const QRegularExpression declaredEncoding(QStringLiteral("^(<\\?xml[^>]*encoding=)\"[^\"]*\""));
    // The declaration has to change together with the bytes; otherwise xmllint would decode the
    // UTF-8 text by the old encoding.
    text.replace(declaredEncoding, QStringLiteral("\\1\"UTF-8\""));
    // The copy keeps the source's file name, so sources of the same name need different folders.
    const QString copy = QDir(folder).filePath(QFileInfo(source).fileName());
    EXPECT_TRUE(writeFile(copy, text.toUtf8()));
    return copy;
}

std::map<QString, QStringList> DtdCheck::run() const
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const auto &[dtd, files] : mFiles) {
        auto process = std::make_unique<QProcess>();
        // Validity messages arrive on standard error; merging the channels lets one readAll below
        // collect them.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral("xmllint"), QStringList({"--noout", "--nonet", "--dtdvalid", dtd}) + files);
        processes.push_back(std::move(process));
    }
    std::map<QString, QStringList> errors;
    for (const auto &process : processes) {
        EXPECT_TRUE(process->waitForStarted()) << "xmllint is needed (libxml2-utils)";
        EXPECT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        // Skips the three options and the DTD path put before the files at the start; a further
        // option there would have to change this 4.
        const QStringList files = process->arguments().mid(4);
        for (const QString &line : QString::fromUtf8(process->readAll()).split(u'\n')) {
            for (const QString &file : files) {
                // Matches lines such as "a.xml:12: ... error ..." and the closing "Document a.xml
                // ..." line. The path must be spelled as it was passed, and the colon or blank
                // behind it keeps a longer name with the same beginning from matching.
                const bool reported = line.startsWith(file + u':') && line.contains(u" error");
                if (reported || line.startsWith(QStringLiteral("Document ") + file + u' '))
                    errors[file].append(line);
            }
        }
    }
    return errors;
}

} // namespace grundora::test
