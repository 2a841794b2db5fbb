#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"
#include "reportrowcheck.h"
#include "testenvironment.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace grundora::test;

constexpr std::array kReportedVersions = {110, 200, 201, 210, 300, 400};

// Every boring exchange file the repository carries: each public folder's and the exchange fixtures' (or the
// files of GRUNDORA_TEST_XML_DIR, for a run over a larger set).
QStringList censusFiles()
{
    if (!usingPublicExchangeFiles())
        return exchangeXmlFiles();
    QStringList files;
    const QDir publicRoot = QDir(publicDataDir(QStringLiteral("boring-xml"))).filePath(QStringLiteral(".."));
    for (const QString &root : {publicRoot.absolutePath(), QStringLiteral(GRUNDORA_TEST_DATA_DIR)}) {
        QDirIterator it(root, {QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

// Every file read and written in every version and form: no row of a write's report shows a stored mark or an
// empty quote.
TEST(ReportRowCensus, EveryWriteOfEveryFileNamesWhatTheUserSees)
{
    const QStringList files = censusFiles();
    ASSERT_FALSE(files.isEmpty());
    int reads = 0;
    int rows = 0;
    for (const QString &file : files) {
        TBoringLog read;
        {
            zandrel::TErrorCapture errors;
            if (!LoadBedFile(file, read))
                continue;
        }
        ++reads;
        for (const int code : kReportedVersions) {
            for (const bool extended : {false, true}) {
                SCOPED_TRACE(file.toStdString() + " " + std::to_string(code) + (extended ? " bdf" : " xml"));
                zandrel::TBoringVersion version(code);
                version.agency = 2;
                TBoringLog log = read;
                zandrel::TErrorCapture errors;
                zandrel::TXmlData document;
                writeDocument(log, version, extended, document);
                rows += int(zandrel::ErrorList().size() + zandrel::WarningList().size());
                QStringList faults = faultyReportRows(zandrel::ErrorList());
                faults << faultyReportRows(zandrel::WarningList());
                EXPECT_EQ(faults, QStringList());
            }
        }
    }
    EXPECT_GT(reads, 0);
    EXPECT_GT(rows, 0);
    std::printf("report census: %lld files, %d read, %d rows\n", static_cast<long long>(files.size()), reads, rows);
}

} // namespace
