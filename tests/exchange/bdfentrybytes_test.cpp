// ReadEntry into a byte array: the same bytes, results and reasons as into a stream, held at exactly the entry's
// size.
#include "exchange/bdffile.h"

#include "bdftestsupport.h"
#include "platform/failurereasons.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TBdfFile;

// What one read gave, in a form both ways of reading can be compared in: the returned flag, the
// bytes, and the reasons joined with '|', empty when none was reported.
struct Read
{
    bool read = false;
    QByteArray bytes;
    QString reasons;
};

Read readIntoStream(const TBdfFile &container, int index)
{
    // Must be in place before the read, because its texts are taken once the read has returned.
    const platform::TFailureReasons reasons;
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    Read result;
    result.read = container.ReadEntry(index, destination);
    result.bytes = destination.data();
    result.reasons = reasons.texts().join(u'|');
    return result;
}

Read readIntoBytes(const TBdfFile &container, int index)
{
    const platform::TFailureReasons reasons;
    Read result;
    // Bytes already in the array must neither survive a failing read nor mix with those of a good
    // one; starting from an empty array would hide both.
    result.bytes = "left from before";
    result.read = container.ReadEntry(index, result.bytes);
    result.reasons = reasons.texts().join(u'|');
    return result;
}

QByteArray oneEntryImage(const QByteArray &compressed)
{
    // The record follows 28 bytes of header size and version line and one index line of 382 bytes,
    // so it starts at 410, written as 0000019A. The size field counts the compressed bytes alone,
    // without the id that record() puts before them.
    const qint64 header = 28 + 382;
    return containerImage({"0100", indexLine("0001", QString::asprintf("%08llX", static_cast<long long>(header)),
                                             QString::asprintf("%08llX", static_cast<long long>(compressed.size())))},
                          record(1, compressed));
}

TEST(BdfEntryBytes, ReadsAsTheStreamFormDoesAndHoldsNoSpareRoom)
{
    // 1,000,000 bytes, of which the incompressible 300,000 keep the compressed size large and the
    // entry well within the inflate ratio.
    const QByteArray text = incompressibleBytes(300000) + QByteArray("boring ").repeated(100000);
    const QByteArray compressed = zlibCompressed(text);
    // 3,145,728 zeros shrink to a few thousand bytes, so they pass both a megabyte and a hundred
    // times their compressed size.
    const QByteArray swollen = zlibCompressed(QByteArray(3 << 20, '\0'));
    // Text that inflates to far more than the first room guessed from its compressed size: the room grows.
    const QByteArray repetitive = QByteArray("boring ").repeated(130000);
    // At 910,000 bytes the text stays below the megabyte from which the ratio counts, so growing
    // is tested without a refusal for swelling.
    const QByteArray squeezed = zlibCompressed(repetitive);
    const struct
    {
        const char *name;
        QByteArray image;
        int index;
        qint64 inflateLimit; // 0: the container's own
        bool read;
    } cases[] = {
        {"two_entries_first", twoEntryImage(), 0, 0, true},
        {"two_entries_second", twoEntryImage(), 1, 0, true},
        {"no_such_entry", twoEntryImage(), 2, 0, false},
        {"large_entry", oneEntryImage(compressed), 0, 0, true},
        {"empty_entry", oneEntryImage(QByteArray("\x78\x9C\x03\x00\x00\x00\x00\x01", 8)), 0, 0, true},
        {"at_the_memory_limit", oneEntryImage(compressed), 0, text.size(), true},
        {"past_the_memory_limit", oneEntryImage(compressed), 0, text.size() - 1, false},
        {"grows_past_the_first_room", oneEntryImage(squeezed), 0, 0, true},
        {"grown_to_the_memory_limit", oneEntryImage(squeezed), 0, repetitive.size(), true},
        {"grown_past_the_memory_limit", oneEntryImage(squeezed), 0, repetitive.size() - 1, false},
        {"swollen", oneEntryImage(swollen), 0, 0, false},
        {"stream_cut", oneEntryImage(compressed.chopped(5)), 0, 0, false},
        {"bytes_after_the_stream", oneEntryImage(compressed + "tail"), 0, 0, false},
        {"check_sum_wrong", oneEntryImage(compressed.chopped(1) + char(compressed.back() ^ 1)), 0, 0, false},
        {"no_zlib_stream", oneEntryImage("not compressed at all"), 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBdfFile container;
        ASSERT_TRUE(container.OpenImage(c.image));
        if (c.inflateLimit > 0)
            container.setInflateLimit(c.inflateLimit);
        const Read stream = readIntoStream(container, c.index);
        const Read bytes = readIntoBytes(container, c.index);
        EXPECT_EQ(bytes.read, c.read);
        EXPECT_EQ(bytes.read, stream.read);
        EXPECT_EQ(bytes.reasons, stream.reasons);
        // A failure must give a reason, and a success must leave none behind.
        EXPECT_EQ(bytes.reasons.isEmpty(), c.read);
        if (c.read) {
            EXPECT_EQ(bytes.bytes, stream.bytes);
            // Room left over from growing would show here as a capacity above the size.
            EXPECT_EQ(bytes.bytes.capacity(), bytes.bytes.size());
        } else {
            EXPECT_TRUE(bytes.bytes.isEmpty());
        }
    }
    // A container that was never opened has no entries, so index 0 is already out of range.
    TBdfFile empty;
    const Read none = readIntoBytes(empty, 0);
    EXPECT_FALSE(none.read);
    EXPECT_EQ(none.reasons, QStringLiteral("ファイルが見つかりません"));
    EXPECT_TRUE(none.bytes.isEmpty());
}

} // namespace
