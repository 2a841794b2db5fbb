/*
 * Writes byte arrays into a container file and reads them back through TBdfFile, each entry
 * passing through an in-memory QBuffer. Both functions open their own container on the path, so
 * they share nothing but the file on disk.
 */
#include "containerfiles.h"

#include "exchange/bdffile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace grundora::test {

bool writeContainer(const QString &path, const QList<QByteArray> &entries)
{
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return false;
    // Comes before the first AddEntry, so the container saved below holds just the given entries.
    container.Clear();
    for (const QByteArray &entry : entries) {
        QBuffer source;
        source.setData(entry);
        source.open(QIODevice::ReadOnly);
        if (!container.AddEntry(source))
            return false;
    }
    return container.Save();
}

QList<QByteArray> containerEntries(const QString &path)
{
    zandrel::TBdfFile container;
    QList<QByteArray> entries;
    if (!container.Open(path))
        return entries;
    for (int i = 0; i < container.Entries.size(); ++i) {
        QBuffer destination;
        destination.open(QIODevice::ReadWrite);
        // A failed read fails the running test but still appends, so list positions keep matching
        // entry indexes.
        EXPECT_TRUE(container.ReadEntry(i, destination));
        entries.append(destination.data());
    }
    return entries;
}

} // namespace grundora::test
