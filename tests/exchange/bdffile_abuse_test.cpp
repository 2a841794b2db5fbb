#include "exchange/bdffile.h"

#include "bdftestsupport.h"
#include "platform/failurereasons.h"

#include <QBuffer>

#include <array>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TBdfFile;

bool readsBack(const TBdfFile &container, int index, const QByteArray &expected)
{
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    return container.ReadEntry(index, destination) && destination.data() == expected;
}

// The worked example: entry 2's record takes bytes 792 to 899, entry 1's 900 to 1407.
TEST(BdfFileAbuse, EveryPrefixOfATwoEntryContainerFailsCleanly)
{
    const QByteArray image = twoEntryImage();
    ASSERT_EQ(image.size(), 1408);
    for (qsizetype length = 0; length <= image.size(); ++length) {
        SCOPED_TRACE(length);
        TBdfFile container;
        const bool opened = container.OpenImage(image.first(length));
        EXPECT_EQ(opened, length >= 792);
        if (!opened) {
            EXPECT_TRUE(container.Entries.isEmpty());
            continue;
        }
        EXPECT_EQ(readsBack(container, 1, secondEntryData()), length >= 900);
        EXPECT_EQ(readsBack(container, 0, firstEntryData()), length == image.size());
    }
}

TEST(BdfFileAbuse, HeaderSizeOutsideTheFileOrBelowTheSmallestContainerFails)
{
    const QByteArray image = twoEntryImage();
    for (const char *header : {"00000000", "00000015", "00000016", "00000027", "00001409", "99999999", "-0000792",
                               "0000792 ", "0000031A", "", "0000"}) {
        QByteArray changed = image;
        changed.replace(0, 16, utf16Le(QString::fromLatin1(header)).leftJustified(16, '\0'));
        TBdfFile container;
        EXPECT_FALSE(container.OpenImage(changed)) << header;
    }
    TBdfFile container;
    EXPECT_TRUE(container.OpenImage(image.first(792)));
    EXPECT_FALSE(container.OpenImage(QByteArray()));
    EXPECT_FALSE(container.OpenImage(utf16Le("0000002")));
}

// Positions and sizes that the index can state but the file cannot hold: the container still opens, so that
// appending can replace the entry, but the entry never reads and Save never carries it over.
TEST(BdfFileAbuse, EntryOutsideTheFileOpensButNeverReads)
{
    const QByteArray compressed = zlibCompressed("payload");
    const qint64 header = 28 + 382;
    const qint64 end = header + 8 + compressed.size();
    const auto hex = [](qint64 value) { return QString::asprintf("%08llX", static_cast<long long>(value)); };
    const struct
    {
        const char *name;
        QString offset;
        QString size;
    } cases[] = {
        {"offset_inside_the_index", hex(header - 2), hex(compressed.size())},
        {"offset_zero", hex(0), hex(compressed.size())},
        {"offset_minus_one", "-1", hex(compressed.size())},
        {"offset_not_a_number", "0000041G", hex(compressed.size())},
        {"offset_past_the_end", hex(end), hex(compressed.size())},
        {"offset_beyond_64_bits", "FFFFFFFFFFFFFFFF", hex(compressed.size())},
        {"size_zero", hex(header), hex(0)},
        {"size_minus_one", hex(header), "-1"},
        {"size_one_too_many", hex(header), hex(compressed.size() + 1)},
        {"size_largest", hex(header), "7FFFFFFFFFFFFFFF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = indexLine("0001", c.offset, c.size)
                                 .replace("1899/12/30,1899/12/30,1899/12/30,1899/12/30,",
                                          "2001/01/01,1899/12/30,1899/12/30,1899/12/30,");
        const QByteArray image = containerImage({"0100", line}, record(1, compressed));
        TBdfFile container;
        ASSERT_TRUE(container.OpenImage(image));
        EXPECT_FALSE(readsBack(container, 0, "payload"));
        QByteArray saved;
        EXPECT_FALSE(container.SaveImage(saved)); // the dated entry would be carried over

        // Without a date the entry is dropped, and the append replaces it.
        ASSERT_TRUE(container.OpenImage(containerImage({"0100", indexLine("0001", c.offset, c.size)}, record(1, compressed))));
        QBuffer source;
        source.setData("appended");
        source.open(QIODevice::ReadOnly);
        ASSERT_TRUE(container.AddEntry(source));
        ASSERT_TRUE(container.SaveImage(saved));
        ASSERT_TRUE(container.OpenImage(saved));
        EXPECT_EQ(container.Entries.size(), 1);
        EXPECT_TRUE(readsBack(container, 0, "appended"));
    }
    // The well-formed entry itself reads.
    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(containerImage({"0100", indexLine("0001", hex(header), hex(compressed.size()))},
                                                   record(1, compressed))));
    EXPECT_TRUE(readsBack(container, 0, "payload"));
}

TEST(BdfFileAbuse, CorruptCompressedDataFails)
{
    QByteArray image = twoEntryImage();
    image[1000] = char(image[1000] ^ 0x5A); // inside entry 1's stored block: its check sum no longer matches
    image[804] = char(0xFF);               // entry 2's stored length no longer matches its complement
    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(image));
    EXPECT_FALSE(readsBack(container, 0, firstEntryData()));
    EXPECT_FALSE(readsBack(container, 1, secondEntryData()));

    // A size that stops one byte short cuts the stream before its check sum.
    ASSERT_TRUE(container.OpenImage(twoEntryImage()));
    container.Entries[1].Size -= 1;
    EXPECT_FALSE(readsBack(container, 1, secondEntryData()));
}

// The memory limit stops an entry within the ratio, told as a shortage of memory.
TEST(BdfFileAbuse, InflatingStopsPastTheLimit)
{
    const QByteArray zeros(200000, '\0');
    TBdfFile container;
    QBuffer source;
    source.setData(zeros);
    source.open(QIODevice::ReadOnly);
    ASSERT_TRUE(container.AddEntry(source));
    QByteArray image;
    ASSERT_TRUE(container.SaveImage(image));
    ASSERT_LT(image.size(), 1000);
    ASSERT_TRUE(container.OpenImage(image));
    container.setInflateLimit(zeros.size() - 1);
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(readsBack(container, 0, zeros));
        EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("メモリが足りません")});
    }
    container.setInflateLimit(zeros.size());
    EXPECT_TRUE(readsBack(container, 0, zeros));
}

// Under a memory limit an entry is added exactly when its open under the same limit would take it, from a
// stream or from pieces; one that is refused is refused with the open's reason.
TEST(BdfFileAbuse, AnEntryIsAddedExactlyWhenItsOpenWouldTakeIt)
{
    // Bytes that compress little, so that the ratio stays out of it.
    QByteArray varied;
    for (quint32 x = 1; varied.size() < 100002; x = x * 1103515245 + 12345)
        varied.append(char(x >> 24));
    const qint64 limit = 100000;
    for (const qint64 size : {limit - 1, limit, limit + 1}) {
        const QByteArray entry = varied.left(size);
        TBdfFile writer;
        QBuffer source;
        source.setData(entry);
        source.open(QIODevice::ReadOnly);
        ASSERT_TRUE(writer.AddEntry(source));
        QByteArray image;
        ASSERT_TRUE(writer.SaveImage(image));
        QStringList openReasons;
        bool opened = false;
        {
            const platform::TFailureReasons reasons;
            TBdfFile opener;
            ASSERT_TRUE(opener.OpenImage(image));
            opener.setInflateLimit(limit);
            opened = readsBack(opener, 0, entry);
            openReasons = reasons.texts();
        }
        EXPECT_EQ(opened, size <= limit) << size;
        for (const char *way : {"device", "pieces", "entry stream"}) {
            SCOPED_TRACE(way);
            const platform::TFailureReasons reasons;
            TBdfFile saver;
            saver.setInflateLimit(limit);
            source.seek(0);
            const std::array<QByteArrayView, 2> pieces{QByteArrayView(entry).first(1), QByteArrayView(entry).sliced(1)};
            bool added = false;
            if (way == std::string_view("device")) {
                added = saver.AddEntry(source);
            } else if (way == std::string_view("pieces")) {
                added = saver.AddEntry(pieces);
            } else {
                TBdfFile::TEntryStream stream(saver);
                added = stream.write(pieces[0]) && stream.write(pieces[1]) && stream.add();
            }
            EXPECT_EQ(added, opened) << size;
            EXPECT_EQ(reasons.texts(), openReasons);
            EXPECT_EQ(saver.Entries.size(), opened ? 1 : 0);
        }
    }
}

// An entry that would swell beyond the ratio its open accepts is not added; one just within it is, and reads
// back whole.
TEST(BdfFileAbuse, AnEntryBeyondTheInflateRatioIsNotAdded)
{
    const QByteArray beyond(qsizetype(TBdfFile::kInflateRatioFloor) + 1, '\0');
    TBdfFile container;
    QBuffer source;
    source.setData(beyond);
    source.open(QIODevice::ReadOnly);
    {
        const platform::TFailureReasons reasons;
        EXPECT_FALSE(container.AddEntry(source));
        EXPECT_EQ(reasons.texts(),
                  QStringList{QStringLiteral("データの圧縮率が高すぎるため、保存すると開けなくなります")});
    }
    EXPECT_TRUE(container.Entries.isEmpty());

    QBuffer within;
    within.setData(beyond.chopped(1));
    within.open(QIODevice::ReadOnly);
    ASSERT_TRUE(container.AddEntry(within));
    QByteArray image;
    ASSERT_TRUE(container.SaveImage(image));
    ASSERT_TRUE(container.OpenImage(image));
    EXPECT_TRUE(readsBack(container, 0, beyond.chopped(1)));
}

// An entry is exactly its zlib stream: one that swells beyond a hundred times its size (once past a megabyte),
// stops before its end, or has bytes after it is refused with the reason.
TEST(BdfFileAbuse, SwollenCutOrPaddedEntriesAreRefusedWithTheReason)
{
    const QByteArray payload = QByteArray("boring ").repeated(100);
    const QByteArray compressed = zlibCompressed(payload);
    const QByteArray swollen = zlibCompressed(QByteArray(3 << 20, '\0'));
    ASSERT_GT(3 << 20, 100 * swollen.size());
    const struct
    {
        const char *name;
        QByteArray data;
        const char *reason; // empty: reads
    } cases[] = {
        {"whole", compressed, ""},
        {"swollen", swollen, "展開したデータが大きすぎます"},
        {"stream_cut", compressed.chopped(5), "ファイルが途中で終わっています"},
        {"bytes_after_the_stream", compressed + "tail", "圧縮されたデータが壊れています"},
        {"check_sum_wrong", compressed.chopped(1) + char(compressed.back() ^ 1), "圧縮されたデータが壊れています"},
    };
    const qint64 header = 28 + 382;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = indexLine("0001", QString::asprintf("%08llX", static_cast<long long>(header)),
                                       QString::asprintf("%08llX", static_cast<long long>(c.data.size())));
        TBdfFile container;
        ASSERT_TRUE(container.OpenImage(containerImage({"0100", line}, record(1, c.data))));
        const platform::TFailureReasons reasons;
        QBuffer destination;
        destination.open(QIODevice::ReadWrite);
        const bool read = container.ReadEntry(0, destination);
        EXPECT_EQ(read, *c.reason == 0);
        EXPECT_EQ(reasons.texts().join(u'|'), QString::fromUtf8(c.reason));
    }
}

TEST(BdfFileAbuse, ASecondSaveOfTheSameEntriesGivesTheSameBytes)
{
    EXPECT_EQ(twoEntryImage(), twoEntryImage());

    // Entries read with a date are carried over as they are: saving the saved file again changes nothing.
    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(twoEntryImage()));
    container.Entries[0].Dates[3] = 1.0;
    container.Entries[1].Dates[0] = 45000.0;
    container.Entries[1].Name = QStringLiteral("名前");
    QByteArray first;
    ASSERT_TRUE(container.SaveImage(first));
    ASSERT_TRUE(container.OpenImage(first));
    QByteArray second;
    ASSERT_TRUE(container.SaveImage(second));
    EXPECT_EQ(second, first);
    ASSERT_TRUE(container.OpenImage(second));
    EXPECT_TRUE(readsBack(container, 0, firstEntryData()));
    EXPECT_TRUE(readsBack(container, 1, secondEntryData()));
    EXPECT_EQ(container.Entries[1].Name, QStringLiteral("名前"));
}

TEST(BdfFileAbuse, IndexOfTheMostEntriesOpensAndOneMoreFails)
{
    QStringList lines{"0100"};
    const QString line = indexLine("0001", "00000000", "00000000");
    for (int i = 0; i < 9999; ++i)
        lines.append(line);
    TBdfFile container;
    EXPECT_TRUE(container.OpenImage(containerImage(lines)));
    EXPECT_EQ(container.FileEntryCount, 9999);
    lines.append(line);
    EXPECT_FALSE(container.OpenImage(containerImage(lines)));
}

} // namespace
