// A file that states its texts in CDATA sections, as other XML writers may, reads as the file that states them
// as plain text: the exchange reader took each such element as empty.

#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "bedtestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

TEST(CdataTexts, PublicFilesWithTheirTextsInCdataSectionsReadAsTheFiles)
{
    const std::unique_ptr<QTemporaryDir> folder = scratchFolder();
    int sections = 0;
    int files = 0;
    for (const QString &file : exchangeXmlFiles()) {
        SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
        const QByteArray bytes = readFile(file);
        QByteArray copy = bytes;
        zandrel::TXmlData xml;
        QString text;
        // Loaded first for its encoding code, with which the text is decoded and later encoded
        // again, so that the changed copy differs from the original in its CDATA sections and not
        // in its encoding.
        ASSERT_TRUE(zandrel::loadXmlFromBytes(copy, xml, 0));
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(bytes, xml.encodingCode, text));
        int count = 0;
        QByteArray changed;
        ASSERT_TRUE(zandrel::encodeXmlText(withTextsInCdata(text, &count), xml.encodingCode, changed));
        const QString path = folder->filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(writeFile(path, changed));
        TBoringLog expected;
        QStringList expectedWarnings;
        {
            // The inner scope ends this capture before the next one begins, so the warnings of the
            // two loads stay apart.
            const zandrel::TErrorCapture errors;
            ASSERT_TRUE(LoadBedFile(file, expected));
            expectedWarnings = errors.warnings();
        }
        const zandrel::TErrorCapture errors;
        TBoringLog read;
        ASSERT_TRUE(LoadBedFile(path, read));
        // Content and warnings must both agree; a text taken as empty would show in the dump.
        EXPECT_EQ(dumpBoringLog(read), dumpBoringLog(expected));
        EXPECT_EQ(errors.warnings(), expectedWarnings);
        // With no section put in, the two loads would read the same text and the comparison would
        // prove nothing.
        EXPECT_GT(count, 0);
        sections += count;
        ++files;
    }
    // The totals hold for the public set alone. With other files only the checks inside the loop
    // apply.
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files, kPublicExchangeFileCount);
        EXPECT_EQ(sections, 22788);
    }
}

} // namespace
