/*
 * Round-trips real exchange XML files through the container format. Each file's bytes are saved as
 * the sole entry of a new container, read back, and saved a second time to compare the two
 * containers byte for byte. They are then added to one further container that is carried from file
 * to file. The byte comparison relies on the pinned clock, since an index entry holds a timestamp.
 */
#include "exchange/bdffile.h"

#include "bdftestsupport.h"
#include "bedtestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace grundora::test;
using zandrel::TBdfFile;

// A failed read gives nullopt, which compares unequal to any bytes, so it cannot pass for an empty
// entry.
std::optional<QByteArray> readRealEntry(const TBdfFile &container, int index)
{
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    return container.ReadEntry(index, destination) ? std::optional(destination.data()) : std::nullopt;
}

bool saveAsOneEntry(const QString &path, const QByteArray &bytes)
{
    TBdfFile container;
    container.setClock(fixedClock(exampleMoment()));
    QBuffer source;
    // The data must be set before open, because QBuffer::setData does nothing on an open buffer.
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    container.FileName = path;
    return container.AddEntry(source) && container.Save();
}

TEST(BdfRealFiles, EveryExchangeFileIsStoredAndReadBackByteForByte)
{
    const QStringList files = exchangeXmlFiles();
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files.size(), kPublicExchangeFileCount);
    }
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(files.isEmpty());

    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    QString outFolder = scratch->filePath(QStringLiteral("container"));
    if (!qEnvironmentVariableIsEmpty("GRUNDORA_TEST_OUT_DIR"))
        outFolder = QFile::decodeName(qgetenv("GRUNDORA_TEST_OUT_DIR")) + QStringLiteral("/container");
    ASSERT_TRUE(QDir().mkpath(outFolder));
    const QString again = scratch->filePath(QStringLiteral("again.bdf"));
    const QString appended = scratch->filePath(QStringLiteral("appended.bdf"));

    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readFile(files[i]);
        ASSERT_FALSE(bytes.isEmpty());

        const QString stored = outFolder + QLatin1Char('/') + name + QStringLiteral(".bdf");
        // A folder named by GRUNDORA_TEST_OUT_DIR outlives the run, so a container from an earlier
        // run may still be there.
        QFile::remove(stored);
        ASSERT_TRUE(saveAsOneEntry(stored, bytes));
        TBdfFile container;
        ASSERT_TRUE(container.Open(stored));
        ASSERT_EQ(container.Entries.size(), 1);
        EXPECT_EQ(container.LatestIndex, 0);
        EXPECT_EQ(readRealEntry(container, 0), bytes);

        QFile::remove(again);
        ASSERT_TRUE(saveAsOneEntry(again, bytes));
        EXPECT_EQ(readFile(again), readFile(stored));

        TBdfFile appending;
        // On the first pass this path does not exist yet, and Open must succeed all the same;
        // later passes open what the previous one saved.
        ASSERT_TRUE(appending.Open(appended));
        QBuffer source;
        source.setData(bytes);
        source.open(QIODevice::ReadOnly);
        ASSERT_TRUE(appending.AddEntry(source));
        ASSERT_TRUE(appending.Save());
        TBdfFile reopened;
        ASSERT_TRUE(reopened.Open(appended));
        ASSERT_EQ(reopened.Entries.size(), 1);
        // The entry count stays 1 while the content is replaced: three files in turn give kinds 1,
        // 2 and 2.
        EXPECT_EQ(reopened.Entries[0].Kind, i == 0 ? 1 : 2);
        EXPECT_EQ(readRealEntry(reopened, 0), bytes);
    }
}

} // namespace
