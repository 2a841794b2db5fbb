// Readers on several threads at once: each read keeps its own messages and gives what a read alone gives. Kept in
// an executable of its own, small enough to run under the thread sanitizer too. GRUNDORA_TEST_XML_DIR gives the
// real files a sample of another folder.

#include "exchange/beddocument.h"
#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "classification/rockformdatas.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "bedtestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using namespace grundora::test;

// What one read of a file gave: its messages and the file written again in its own version.
struct ReadResult
{
    bool read = false;
    QStringList errors;
    QStringList warnings; // "<message>|<depth>"
    QByteArray written;
    QStringList writeMessages; // what the write said: its errors, then its warnings with their depth

    bool operator==(const ReadResult &) const = default;
};

ReadResult readAndWrite(const QString &path)
{
    ReadResult result;
    TBoringLog log;
    zandrel::TErrorLists messages;
    {
        zandrel::TErrorScope scope;
        result.read = LoadBedFile(path, log);
        messages = scope.take();
    }
    for (const zandrel::TErrorObject &entry : messages.errors)
        result.errors += entry.message;
    for (const zandrel::TErrorObject &entry : messages.warnings)
        result.warnings += entry.message + u'|' + entry.depth;
    if (!result.read)
        return result;
    zandrel::TXmlData document;
    int encoding = 0;
    bool selfClosing = false;
    // A write may warn too (a code the version has no words for): taken with the result, as a scope would hand
    // it to the lists of the caller's thread.
    zandrel::TErrorScope writing;
    WriteBedDocument(log, document, false, log.version, encoding, selfClosing);
    zandrel::saveXmlToBytes(result.written, document, encoding, selfClosing);
    const zandrel::TErrorLists said = writing.take();
    for (const zandrel::TErrorObject &entry : said.errors)
        result.writeMessages += entry.message;
    for (const zandrel::TErrorObject &entry : said.warnings)
        result.writeMessages += entry.message + u'|' + entry.depth;
    return result;
}

// The project's file with many skipped records and a 4.00 file whose write warns, or, when GRUNDORA_TEST_XML_DIR
// names a folder, up to kSampledFiles of its files spread over it by name.
std::vector<QString> realFiles()
{
    constexpr qsizetype kSampledFiles = 8;
    const QString corpus = qEnvironmentVariable("GRUNDORA_TEST_XML_DIR");
    if (corpus.isEmpty())
        return {publicDataDir(QStringLiteral("boring-xml-fidelity")) + QStringLiteral("/CBRDB_BEDCB0185336020750001.xml"),
                publicDataDir(QStringLiteral("boring-xml-header"))
                    + QStringLiteral("/BOREHOLE_SHIGA_VER4_202037301112-BED0001.xml")};
    const QDir dir(corpus);
    const QStringList names = xmlFilesIn(dir);
    std::vector<QString> files;
    const qsizetype count = std::min(kSampledFiles, names.size());
    for (qsizetype i = 0; i < count; ++i)
        files.push_back(dir.filePath(names[i * names.size() / count]));
    return files;
}

TEST(ConcurrentReads, EachThreadGetsItsOwnFilesBoringAndMessages)
{
    ASSERT_TRUE(zandrel::TRockFormDatas::Instance().LoadRockFormData(
        QStringLiteral(GRUNDORA_DATA_DIR "/org/Grundora/RockFormData2.dat")));
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two small documents whose records are skipped at different depths, and real files.
    const QString tones = QStringLiteral("<色調><色調_下端深度>1.00</色調_下端深度><色調_色調名>褐</色調_色調名></色調>"
                                         "<色調><色調_下端深度>2.50</色調_下端深度></色調>");
    std::vector<QString> paths = {folder.filePath(QStringLiteral("a.xml")), folder.filePath(QStringLiteral("b.xml"))};
    for (const QString &path : realFiles())
        paths.push_back(path);
    ASSERT_TRUE(writeFile(paths[0], standardDocument(400, tones).toUtf8()));
    ASSERT_TRUE(writeFile(paths[1], standardDocument(300, tones + QStringLiteral(
        "<色調><色調_下端深度>7.25</色調_下端深度></色調><色調><色調_下端深度>8</色調_下端深度></色調>")).toUtf8()));

    std::vector<ReadResult> alone(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        alone[i] = readAndWrite(paths[i]);
        ASSERT_TRUE(alone[i].read) << paths[i].toStdString();
    }
    // A core without layers says so too.
    EXPECT_EQ(alone[0].warnings, (QStringList{QStringLiteral("工学的地質区分名現場土質名がありません|"),
                                              QStringLiteral("色調を読み飛ばしました|2.50")}));
    EXPECT_EQ(alone[1].warnings, (QStringList{QStringLiteral("岩石土区分がありません|"),
                                              QStringLiteral("色調を読み飛ばしました|2.50"),
                                              QStringLiteral("色調を読み飛ばしました|7.25"),
                                              QStringLiteral("色調を読み飛ばしました|8")}));

    // Two threads per file, each reading its file several times while the others read theirs.
    constexpr int kRounds = 8;
    std::vector<std::vector<ReadResult>> results(2 * paths.size());
    {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < results.size(); ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < kRounds; ++round)
                    results[t].push_back(readAndWrite(paths[t % paths.size()]));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    for (std::size_t t = 0; t < results.size(); ++t) {
        SCOPED_TRACE(paths[t % paths.size()].toStdString());
        ASSERT_EQ(results[t].size(), std::size_t(kRounds));
        for (const ReadResult &result : results[t])
            EXPECT_TRUE(result == alone[t % paths.size()]);
    }
    // Nothing reached the lists of the thread that started the others.
    EXPECT_TRUE(zandrel::ErrorList().empty() && zandrel::WarningList().empty());
}

} // namespace
