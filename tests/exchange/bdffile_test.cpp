/*
 * Checks the container format from both sides: images saved from added entries are compared byte
 * by byte with the expected layout, and images put together from index lines and records are
 * opened and read back. Most tests stay in memory with SaveImage and OpenImage; those about
 * backups, missing files and refused saves go through Open and Save in a temporary folder. The
 * usual path is AddEntry, a save, a fresh open and then ReadEntry, since an added entry cannot be
 * read before the container is opened again. Clocks are fixed where whole images are compared,
 * because the index holds timestamps. The last test covers the text forms of timestamps and dates
 * by themselves.
 */
#include "exchange/bdffile.h"
#include "exchange/bdftimetext.h"

#include "bdftestsupport.h"
#include "platform/failurereasons.h"
#include "platform/memoryshortage.h"
#include "refusedfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TBdfEntry;
using zandrel::TBdfFile;

// Returns the address of the caller's buffer, so that filling and opening fit into one expression;
// the buffer must outlive its use. The data is set before opening because QBuffer does not take
// new data while it is open.
QBuffer *readable(QBuffer &buffer, const QByteArray &bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return &buffer;
}

// The source is gone when this returns, so a later save has to work from what the container took
// during AddEntry.
bool addEntry(TBdfFile &container, const QByteArray &bytes)
{
    QBuffer source;
    return container.AddEntry(*readable(source, bytes));
}

// A failed read gives nullopt, which keeps it apart from an entry that holds no bytes.
std::optional<QByteArray> readEntry(const TBdfFile &container, int index)
{
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    if (!container.ReadEntry(index, destination))
        return std::nullopt;
    // A successful read hands the destination back at its start, ready to be read without a seek.
    EXPECT_EQ(destination.pos(), 0);
    return destination.data();
}

// The bytes of an index line in a saved image: line 1 starts at byte 28, each line takes 382 bytes.
QString savedIndexLine(const QByteArray &image, int line)
{
    const QByteArray bytes = image.mid(28 + 382 * (line - 1), 382);
    // fromUtf16 counts UTF-16 units, not bytes: 382 bytes are 191 units, the 189 of the text and
    // the line end.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

// The position is in bytes but the length in characters, so 8 characters at position 0 cover bytes
// 0 to 15.
QString utf16At(const QByteArray &image, qsizetype position, qsizetype characters)
{
    const QByteArray bytes = image.mid(position, 2 * characters);
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

// A date that is not set has the value 0 and is written as day zero, 1899/12/30; the four take 44
// characters with their commas.
const QString kUnsetDates = QStringLiteral("1899/12/30,1899/12/30,1899/12/30,1899/12/30,");

TEST(BdfFile, ReplaceAllWithTwoEntriesWritesTheWorkedExample)
{
    const QByteArray image = twoEntryImage();
    ASSERT_EQ(image.size(), 1408);
    // The header size is decimal text, unlike the offsets and sizes in the index, which are
    // hexadecimal: 28 + 2 * 382 = 792.
    EXPECT_EQ(utf16At(image, 0, 8), "00000792");
    EXPECT_EQ(utf16At(image, 16, 6), "0100\r\n");
    const QString first = savedIndexLine(image, 1);
    // Entry 1's record is written last: entry 2 takes 8 + 100 bytes from 792, so entry 1 starts at
    // 900, hexadecimal 384. Its size 1F4 is 500, and 900 + 8 + 500 gives the image's 1408 bytes.
    // The name field is padded to 100 characters, which keeps the lines equally long.
    EXPECT_EQ(first, "0001,00000384,000001F4,2024/05/01 10:20:30,1," + kUnsetDates + QString(100, u' ') + "\r\n");
    EXPECT_EQ(first.size() - 2, 189);
    // Hexadecimal 318 is 792, the end of the index, and 64 is 100, the compressed size without the
    // 8 bytes of the id.
    EXPECT_TRUE(savedIndexLine(image, 2).startsWith("0002,00000318,00000064,2024/05/01 10:20:31,2," + kUnsetDates));
    EXPECT_EQ(utf16At(image, 792, 4), "0002");
    EXPECT_EQ(image.mid(800, 100), zlibCompressed(secondEntryData()));
    EXPECT_EQ(utf16At(image, 900, 4), "0001");
    // Taken up to the end of the image, so this also shows that nothing follows the last record.
    EXPECT_EQ(image.mid(908), zlibCompressed(firstEntryData()));

    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(image));
    ASSERT_EQ(container.Entries.size(), 2);
    EXPECT_EQ(container.Entries[0].Id, 1);
    EXPECT_EQ(container.Entries[0].Offset, 900);
    EXPECT_EQ(container.Entries[0].Size, 500);
    EXPECT_EQ(container.Entries[0].Kind, 1);
    EXPECT_EQ(container.Entries[1].Id, 2);
    EXPECT_EQ(container.Entries[1].Offset, 792);
    EXPECT_EQ(container.Entries[1].Kind, 2);
    EXPECT_EQ(container.FileEntryCount, 2);
    // Entry 2 was stamped one second after entry 1. LatestIndex is a position in Entries, not an
    // id.
    EXPECT_EQ(container.LatestIndex, 1);
    EXPECT_EQ(zandrel::FormatBdfTimestamp(container.Entries[1].Timestamp), "2024/05/01 10:20:31");
    EXPECT_EQ(readEntry(container, 0), firstEntryData());
    EXPECT_EQ(readEntry(container, 1), secondEntryData());
}

TEST(BdfFile, EmptyContainerIsTwentyEightBytesAndOpensWithoutEntries)
{
    TBdfFile container;
    QByteArray image;
    ASSERT_TRUE(container.SaveImage(image));
    // 16 bytes of header size and 12 bytes of version line: the smallest image a save gives.
    EXPECT_EQ(image, utf16Le("00000028") + utf16Le("0100\r\n"));
    ASSERT_TRUE(container.OpenImage(image));
    EXPECT_TRUE(container.Entries.isEmpty());
    EXPECT_EQ(container.LatestIndex, -1);
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    EXPECT_FALSE(container.ReadEntry(0, destination));
}

// An index that must be refused. The lines include the version line, and the name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct IndexCase
{
    const char *name;
    QStringList lines;
};

class BdfIndexRefused : public testing::TestWithParam<IndexCase>
{
};

TEST_P(BdfIndexRefused, OpenFailsAndLeavesNoEntries)
{
    TBdfFile container;
    // The bytes after the index are zeros; what has to cause the refusal is the index text.
    EXPECT_FALSE(container.OpenImage(containerImage(GetParam().lines, QByteArray(64, '\0'))));
    // A refused open must leave the same state as a container without entries, not the lines read
    // before the bad one.
    EXPECT_TRUE(container.Entries.isEmpty());
    EXPECT_EQ(container.FileEntryCount, 0);
    EXPECT_EQ(container.LatestIndex, -1);
}

// The base of the refused cases. Its offset, 28, points into the index, but opening does not judge
// offsets, so each case fails for the one thing changed in it.
const QString kGoodLine = indexLine("0001", "0000001C", "00000008");

// What refuses the whole index: a wrong or missing version, a line with fewer than ten fields
// (section 0 to 8 keeps nine), an empty line between others, and a timestamp that does not read.
// The date fields are treated more mildly: one that does not read counts as not set.
INSTANTIATE_TEST_SUITE_P(
    Cases, BdfIndexRefused,
    testing::Values(
        IndexCase{"version_0101", {"0101"}}, IndexCase{"version_not_a_number", {"01x0"}},
        IndexCase{"version_line_empty", {"", "0100"}},
        IndexCase{"nine_fields", {"0100", kGoodLine.section(u',', 0, 8)}},
        IndexCase{"empty_line_inside", {"0100", kGoodLine, "", kGoodLine}},
        IndexCase{"timestamp_unreadable", {"0100", QString(kGoodLine).replace("2024/05/01 10:20:30", "2024/05/01 25:00:00")}},
        IndexCase{"timestamp_not_a_date", {"0100", QString(kGoodLine).replace("2024/05/01 10:20:30", "yesterday")}}),
    [](const testing::TestParamInfo<IndexCase> &info) { return std::string(info.param.name); });

TEST(BdfFile, IndexTextAfterTheLastLineEndIsALineOfItsOwn)
{
    QByteArray image = containerImage({"0100"});
    // The three characters add 6 bytes, so the header size goes from 28 to 34; without that change
    // they would lie behind the index and not be read as a line. sliced(16) drops the old header
    // size.
    image = utf16Le("00000034") + image.sliced(16) + utf16Le("000");
    TBdfFile container;
    EXPECT_FALSE(container.OpenImage(image)); // "000" has fewer than ten fields
}

TEST(BdfFile, IndexFieldsReadAsTheyCan)
{
    // One line with a flaw in almost every field, which must still open: the timestamp and the
    // number of fields can refuse a line, while an unreadable number turns into -1 and an
    // unreadable date into 0.
    const QString line = QStringLiteral("x1,0000abcd,zz,2024/5/1 9:05,5,2020/02/29,not a date,1899/12/30,2001/01/01,"
                                        "\t name, cut here   ,extra,fields");
    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(containerImage({"0100", line})));
    ASSERT_EQ(container.Entries.size(), 1);
    const TBdfEntry &entry = container.Entries[0];
    EXPECT_EQ(entry.Id, -1);
    // Lower-case hexadecimal digits read as well.
    EXPECT_EQ(entry.Offset, 0xABCD);
    EXPECT_EQ(entry.Size, -1);
    EXPECT_EQ(zandrel::FormatBdfTimestamp(entry.Timestamp), "2024/05/01 09:05:00");
    // Kind 5 is a number, but outside 1 to 3, so it is stored as -1.
    EXPECT_EQ(entry.Kind, -1);
    EXPECT_EQ(zandrel::FormatBdfDate(entry.Dates[0]), "2020/02/29");
    // After reading, a damaged date cannot be told from one that was never set; both are 0.
    EXPECT_EQ(entry.Dates[1], 0.0);
    EXPECT_EQ(entry.Dates[2], 0.0);
    EXPECT_EQ(zandrel::FormatBdfDate(entry.Dates[3]), "2001/01/01");
    // The name is trimmed and ends at the next comma, so a name holding a comma would lose the
    // rest; further fields are ignored.
    EXPECT_EQ(entry.Name, "name");

    // The ends of the accepted range from both sides, and the empty field.
    for (const auto &[kind, read] : {std::pair{"1", 1}, {"2", 2}, {"3", 3}, {"0", -1}, {"4", -1}, {"", -1}}) {
        ASSERT_TRUE(container.OpenImage(containerImage({"0100", indexLine("0001", "0", "0", kind)})));
        EXPECT_EQ(container.Entries[0].Kind, read) << kind;
    }
}

TEST(BdfFile, LatestIndexIsTheFirstLatestAfterDayZero)
{
    const auto stamped = [](const char *timestamp) {
        // Puts the wanted timestamp in place of the one indexLine writes; the other fields play no
        // part in choosing the latest.
        return QString(indexLine("0001", "0", "0")).replace("2024/05/01 10:20:30", timestamp);
    };
    // Of equal timestamps the lower index wins. Day zero and earlier moments do not count, so a
    // container holding just those has no latest entry (-1), while one second after day zero is
    // enough.
    const struct
    {
        QStringList timestamps;
        int latest;
    } cases[] = {
        {{"2024/05/01 10:20:30", "2024/05/01 10:20:31", "2024/05/01 10:20:29"}, 1},
        {{"2024/05/01 10:20:30", "2024/05/01 10:20:30"}, 0},
        {{"1899/12/30 00:00:00", "1850/01/01 12:00:00"}, -1},
        {{"1850/01/01 12:00:00", "1899/12/30 00:00:01"}, 1},
    };
    for (const auto &c : cases) {
        QStringList lines{"0100"};
        for (const QString &timestamp : c.timestamps)
            lines.append(stamped(qPrintable(timestamp)));
        TBdfFile container;
        ASSERT_TRUE(container.OpenImage(containerImage(lines)));
        EXPECT_EQ(container.LatestIndex, c.latest) << qPrintable(c.timestamps.join(" | "));
    }
}

TEST(BdfFile, ReadEntryChecksTheStoredIdAndTheEntrysOrigin)
{
    const QByteArray compressed = zlibCompressed("abc");
    const QString size = QString::asprintf("%08llX", static_cast<long long>(compressed.size()));
    const qint64 header = 28 + 382;
    const QString offset = QString::asprintf("%08llX", static_cast<long long>(header));
    TBdfFile container;
    // The id need not match the position: the entry with id 2 is at index 0, and ReadEntry takes
    // the index.
    ASSERT_TRUE(container.OpenImage(containerImage({"0100", indexLine("0002", offset, size)}, record(2, compressed))));
    EXPECT_EQ(readEntry(container, 0), QByteArray("abc"));
    EXPECT_EQ(readEntry(container, 1), std::nullopt);
    EXPECT_EQ(readEntry(container, -1), std::nullopt);

    // The index says id 1 but the record begins with 0002. Opening does not compare them; reading
    // does, and refuses.
    ASSERT_TRUE(container.OpenImage(containerImage({"0100", indexLine("0001", offset, size)}, record(2, compressed))));
    EXPECT_EQ(readEntry(container, 0), std::nullopt);

    // An added entry has no record in the file yet; after Save nothing is read until the next Open.
    ASSERT_TRUE(addEntry(container, "new"));
    // The added entry is at index 1, behind the one from the file, which stays listed until the
    // save.
    EXPECT_EQ(readEntry(container, 1), std::nullopt);
    QByteArray saved;
    ASSERT_TRUE(container.SaveImage(saved));
    // The entry from the file had no date and was dropped by the save, so index 0 is now the added
    // one.
    EXPECT_EQ(readEntry(container, 0), std::nullopt);
}

TEST(BdfFile, AnEntryWithADateSurvivesSaveWithANewIdAndItsBytes)
{
    const QByteArray compressed = zlibCompressed("kept entry");
    // Two index lines come before the record, so it starts at 28 + 2 * 382 = 792. The replacement
    // below swaps five spaces of the name field for "named", which keeps the line at its full
    // length.
    const QString line = indexLine("0007", QString::asprintf("%08X", 28 + 382 * 2),
                                   QString::asprintf("%08llX", static_cast<long long>(compressed.size())), "3")
                             .replace("1899/12/30,1899/12/30,1899/12/30,1899/12/30,     ",
                                      "1899/12/30,1899/12/30,2023/12/24,1899/12/30,named");
    // Nothing at this offset is a record for the entry. That does no harm: without a date the save
    // drops it and does not look for its bytes.
    const QString undated = indexLine("0001", "00000100", "00000004");
    TBdfFile container;
    // Makes the added entry's timestamp independent of when the test runs; index 1 is the latest
    // only if it lies after the kept entry's, since a tie goes to the lower index.
    container.setClock(fixedClock(exampleMoment()));
    ASSERT_TRUE(container.OpenImage(containerImage({"0100", line, undated}, record(7, compressed))));
    ASSERT_TRUE(addEntry(container, "added"));
    QByteArray image;
    ASSERT_TRUE(container.SaveImage(image));
    EXPECT_EQ(container.LatestIndex, 1);

    ASSERT_TRUE(container.OpenImage(image));
    ASSERT_EQ(container.Entries.size(), 2);
    const TBdfEntry &kept = container.Entries[0];
    // Ids are given anew from 1 at each save, so the kept entry goes from 7 to 1 and its record
    // must carry the new id too, or reading would refuse it.
    EXPECT_EQ(kept.Id, 1);
    EXPECT_EQ(kept.Kind, 3);
    EXPECT_EQ(zandrel::FormatBdfDate(kept.Dates[2]), "2023/12/24");
    EXPECT_EQ(kept.Name, "named");
    // The record's first 8 bytes are the id; behind them the compressed bytes must be exactly
    // those of the old file.
    EXPECT_EQ(image.mid(kept.Offset + 8, kept.Size), compressed);
    EXPECT_EQ(readEntry(container, 0), QByteArray("kept entry"));
    EXPECT_EQ(container.Entries[1].Id, 2);
    EXPECT_EQ(container.Entries[1].Kind, 2);
    EXPECT_EQ(readEntry(container, 1), QByteArray("added"));
}

TEST(BdfFile, SaveRefusesWhatTheFormatCannotHoldAndWritesNothing)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("data.bdf"));

    // A kept entry whose kind was damaged (-1 takes two characters).
    const QByteArray compressed = zlibCompressed("x");
    // The kind 9 reads as -1. The date 2000/01/01 is needed as well: without one the save would
    // drop the entry and succeed.
    const QString damaged = indexLine("0001", QString::asprintf("%08X", 28 + 382), QString::asprintf("%08llX", static_cast<long long>(compressed.size())), "9")
                                .replace("1899/12/30,1899/12/30,1899/12/30,1899/12/30,", "2000/01/01,1899/12/30,1899/12/30,1899/12/30,");
    const QByteArray image = containerImage({"0100", damaged}, record(1, compressed));
    ASSERT_TRUE(writeFile(path, image));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    ASSERT_EQ(container.Entries[0].Kind, -1);
    // The kind plays no part in reading, so the damaged entry still gives its data.
    EXPECT_EQ(readEntry(container, 0), QByteArray("x"));
    ASSERT_TRUE(addEntry(container, "new"));
    EXPECT_FALSE(container.Save());
    EXPECT_EQ(readFile(path), image);
    // A refused save leaves neither a backup nor a half-written file beside the old one.
    EXPECT_EQ(folderEntries(root.path()), QStringList{"data.bdf"});

    // Ten thousand entries need five-digit ids.
    TBdfFile many;
    ASSERT_TRUE(addEntry(many, "same"));
    // Copies of one entry reach the count without compressing ten thousand times.
    while (many.Entries.size() < 10000)
        many.Entries.append(many.Entries.front());
    QByteArray saved;
    EXPECT_FALSE(many.SaveImage(saved));
    // 9999 is the highest id that four digits can hold, so with one entry fewer the same container
    // saves.
    many.Entries.removeLast();
    ASSERT_TRUE(many.SaveImage(saved));
    // 28 bytes, then 9999 index lines, then for each entry 8 bytes of id and its compressed data.
    EXPECT_EQ(saved.size(), 28 + 382 * 9999 + 9999 * (8 + many.Entries[0].Size));
}

TEST(BdfFile, AppendingToAFileKeepsOnlyTheNewEntry)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("boring.bdf"));
    // The first round opens a path where no file exists yet; the later ones find the file of the
    // round before.
    for (int round = 0; round < 3; ++round) {
        const QByteArray document = "document " + QByteArray::number(round);
        TBdfFile container;
        ASSERT_TRUE(container.Open(path));
        ASSERT_TRUE(addEntry(container, document));
        ASSERT_TRUE(container.Save());

        TBdfFile reopened;
        ASSERT_TRUE(reopened.Open(path));
        // Each round adds to a container that already lists the old entry, but that one has no
        // date, so the save leaves it out.
        ASSERT_EQ(reopened.Entries.size(), 1);
        EXPECT_EQ(reopened.Entries[0].Id, 1);
        // The entry is of kind 1 when added to an empty container and of kind 2 when one was
        // already there, even though the save then drops the older one.
        EXPECT_EQ(reopened.Entries[0].Kind, round == 0 ? 1 : 2);
        EXPECT_EQ(reopened.LatestIndex, 0);
        EXPECT_EQ(readEntry(reopened, 0), document);
    }
    TBdfFile backup;
    // A save keeps the file it replaces under the extension bak. The third save replaced the file
    // of the second, so the backup holds "document 1" and document 0 is gone.
    ASSERT_TRUE(backup.Open(root.filePath(QStringLiteral("boring.bak"))));
    EXPECT_EQ(readEntry(backup, 0), QByteArray("document 1"));
}

TEST(BdfFile, MissingFilesAndFoldersOpenEmptyOtherFilesThatAreNoContainerFail)
{
    QTemporaryDir root;
    TBdfFile container;
    // Neither the folder nor the file exists; this counts as a new, empty container and not as a
    // failure.
    ASSERT_TRUE(container.Open(root.filePath(QStringLiteral("missing/data.bdf"))));
    EXPECT_TRUE(container.Entries.isEmpty());
    EXPECT_EQ(container.LatestIndex, -1);

    for (const RefusedFile &file : filesALoaderRefuses(root.path())) {
        const bool folder = QFileInfo(file.path).isDir();
        // A folder at the path opens as empty, like a missing file; the other paths in the list
        // must fail. The container is reused, so the entries must be empty after both outcomes.
        EXPECT_EQ(container.Open(file.path), folder) << file.name;
        EXPECT_TRUE(container.Entries.isEmpty());
    }

    const QString text = root.filePath(QStringLiteral("text.bdf"));
    ASSERT_TRUE(writeFile(text, "not a container at all"));
    EXPECT_FALSE(container.Open(text));
}

TEST(BdfFile, SaveWithoutAFileNameWritesNothing)
{
    QTemporaryDir root;
    const QString previous = QDir::currentPath();
    // With the current folder set to the empty temporary one, a file written under a relative name
    // by mistake would be found there.
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    TBdfFile container;
    ASSERT_TRUE(container.Open(QString()));
    ASSERT_TRUE(addEntry(container, "data"));
    const bool saved = container.Save();
    // Set back before the checks, so that the process does not remain in a folder that is about to
    // be removed.
    QDir::setCurrent(previous);
    EXPECT_TRUE(saved);
    // Even with no file to write, the save succeeds and leaves the container numbered and with its
    // latest entry set.
    EXPECT_EQ(container.Entries[0].Id, 1);
    EXPECT_EQ(container.LatestIndex, 0);
    EXPECT_TRUE(folderEntries(root.path()).isEmpty());
}

TEST(BdfFile, AddEntryCompressesTheWholeSourceAndLeavesItAtItsEnd)
{
    TBdfFile container;
    QBuffer source;
    readable(source, "0123456789");
    // Whatever position the source stands at, it is compressed from its beginning: the entry read
    // back below starts with "0" and not with "4".
    source.seek(4);
    ASSERT_TRUE(container.AddEntry(source));
    EXPECT_TRUE(source.atEnd());
    // A device that was never opened is refused, and the entries stay as they were.
    QBuffer closed;
    EXPECT_FALSE(container.AddEntry(closed));
    EXPECT_EQ(container.Entries.size(), 1);
    QByteArray image;
    ASSERT_TRUE(container.SaveImage(image));
    ASSERT_TRUE(container.OpenImage(image));
    EXPECT_EQ(readEntry(container, 0), QByteArray("0123456789"));
}

// Bytes in memory are compressed where they lie, in pieces of any size (empty ones too), into the very entry the
// stream gives: a survey saved either way is the same file. Larger than the stream's copy buffer, so that both
// feed zlib in slices of their own.
TEST(BdfFile, AddEntryFromPiecesStoresWhatTheStreamStores)
{
    // Tags mixed with changing numbers, the same in each run because the seed is fixed and
    // unsigned arithmetic wraps. The text repeats enough to compress but not enough to meet the
    // inflate ratio.
    QByteArray bytes;
    quint32 seed = 7;
    while (bytes.size() < 2'600'000) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(seed % 3 == 0 ? QByteArray("<Layer>clay</Layer>\r\n") : QByteArray::number(seed >> 8));
    }
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
    // Both images need the same clock, since a timestamp in the index would otherwise make them
    // differ although the entries are equal.
    const auto imageOf = [&](const std::function<bool(TBdfFile &)> &add) {
        TBdfFile container;
        container.setClock([&] { return when; });
        QByteArray image;
        EXPECT_TRUE(add(container) && container.SaveImage(image));
        return image;
    };
    const QByteArray fromStream = imageOf([&](TBdfFile &container) { return addEntry(container, bytes); });
    const QByteArrayView all(bytes);
    // The pieces join up without gaps: bytes 0 and 1, nothing, 1,500,000 bytes from 2 on, and the
    // rest from 1,500,002.
    const std::array<QByteArrayView, 4> pieces{all.first(2), QByteArrayView(), all.sliced(2, 1'500'000),
                                               all.sliced(1'500'002)};
    const QByteArray fromPieces = imageOf([&](TBdfFile &container) { return container.AddEntry(pieces); });
    EXPECT_EQ(fromPieces, fromStream);
    TBdfFile reopened;
    ASSERT_TRUE(reopened.OpenImage(fromPieces));
    EXPECT_EQ(readEntry(reopened, 0), bytes);

    // The inflate ratio holds for pieces as for a stream.
    const QByteArray zeros(2 << 20, '\0');
    const std::array<QByteArrayView, 1> repetitive{zeros};
    TBdfFile container;
    EXPECT_FALSE(container.AddEntry(repetitive));
    EXPECT_TRUE(container.Entries.isEmpty());
}

// An entry whose bytes come piece by piece (a survey rendered boring by boring) is the entry the stream gives for
// them all, whatever the pieces; the inflate ratio holds for it as for any, and a stream dropped before it is added
// adds nothing.
TEST(BdfFile, AStreamedEntryStoresWhatTheStreamStores)
{
    QByteArray bytes;
    quint32 seed = 11;
    while (bytes.size() < 3'000'000) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(seed % 3 == 0 ? QByteArray("<Layer>sand</Layer>\r\n") : QByteArray::number(seed >> 7));
    }
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
    const auto imageOf = [&](const std::function<bool(TBdfFile &)> &add) {
        TBdfFile container;
        container.setClock([&] { return when; });
        QByteArray image;
        // The second entry, added in the usual way, shows that a finished entry stream leaves the
        // container ready for more.
        EXPECT_TRUE(add(container) && addEntry(container, "second") && container.SaveImage(image));
        return image;
    };
    const QByteArray fromStream = imageOf([&](TBdfFile &container) { return addEntry(container, bytes); });
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(4096), qsizetype(1'000'000), bytes.size()}) {
        SCOPED_TRACE(pieceSize);
        const QByteArrayView all(bytes);
        // Single bytes only for the first 100 KB: enough to cross zlib's buffers, fast enough to run everywhere.
        const qsizetype small = pieceSize == 1 ? 100'000 : 0;
        const QByteArray streamed = imageOf([&](TBdfFile &container) {
            TBdfFile::TEntryStream entry(container);
            for (qsizetype at = 0; at < small; ++at) {
                if (!entry.write(all.sliced(at, 1)))
                    return false;
            }
            // For single bytes the step changes to 1,000,000 after the first 100,000, so the
            // pieces then start at 100,000, 1,100,000 and so on; other sizes go from 0 in even
            // steps.
            const qsizetype step = pieceSize == 1 ? 1'000'000 : pieceSize;
            for (qsizetype at = small; at < all.size(); at += step) {
                // The text does not end on a multiple of the step, and sliced must not reach past
                // the end, so the last piece is cut to what is left.
                if (!entry.write(all.sliced(at, std::min(step, all.size() - at))))
                    return false;
            }
            return entry.add();
        });
        EXPECT_TRUE(streamed == fromStream);
    }

    const QByteArray zeros(2 << 20, '\0');
    TBdfFile container;
    {
        const platform::TFailureReasons reasons;
        TBdfFile::TEntryStream entry(container);
        // Writing succeeds although the data is too repetitive; the ratio is judged in add(), when
        // the whole compressed size is known.
        EXPECT_TRUE(entry.write(zeros));
        EXPECT_FALSE(entry.add());
        EXPECT_EQ(reasons.texts(),
                  QStringList{QStringLiteral("データの圧縮率が高すぎるため、保存すると開けなくなります")});
    }
    {
        // Goes out of scope without add(), so its three million bytes must leave no trace in the
        // entries checked below.
        TBdfFile::TEntryStream dropped(container);
        EXPECT_TRUE(dropped.write(bytes));
    }
    EXPECT_TRUE(container.Entries.isEmpty());
}

// The memory an entry may take is asked of the system only for an entry that may pass what every open may take,
// and then once a container: a container of small entries, read or written, asks nothing.
TEST(BdfFile, OnlyAnEntryThatMayNeedTheMemoryLimitAsksForIt)
{
    QByteArray varied; // compresses little: its ratio limit lies beyond the least memory limit
    for (quint32 x = 1; varied.size() < 200'000; x = x * 1103515245 + 12345)
        varied.append(char(x >> 24));
    // Taken before anything is added, so that the later comparisons cover both writing and
    // reading.
    const quint64 asked = platform::memoryQueries();
    QByteArray image;
    {
        TBdfFile writer;
        // The stream is open while another entry is added to the same container. The order of the
        // add calls decides the indexes: small 0, streamed 1, varied 2.
        TBdfFile::TEntryStream streamed(writer);
        ASSERT_TRUE(addEntry(writer, "<small/>") && streamed.write("<streamed/>") && streamed.add()
                    && addEntry(writer, varied) && writer.SaveImage(image));
    }
    TBdfFile container;
    ASSERT_TRUE(container.OpenImage(image));
    EXPECT_EQ(readEntry(container, 0), QByteArray("<small/>"));
    EXPECT_EQ(readEntry(container, 1), QByteArray("<streamed/>"));
    // Adding the 200,000 varied bytes asked nothing either, as their size is known while writing.
    EXPECT_EQ(platform::memoryQueries(), asked);

    // A read goes by the compressed size: at close to 200,000 bytes the ratio would allow about 20
    // million, more than the least memory limit, so the system is asked.
    EXPECT_EQ(readEntry(container, 2), varied);
    const quint64 askedForTheLarge = platform::memoryQueries();
    EXPECT_GT(askedForTheLarge, asked);
    EXPECT_EQ(readEntry(container, 2), varied);
    // The second read of the large entry uses the answer the container already has.
    EXPECT_EQ(platform::memoryQueries(), askedForTheLarge);
}

TEST(BdfTimeText, TimestampsAndDatesReadAndWriteInOneForm)
{
    // Single digits, extra spaces and missing seconds or a missing time are read and written back
    // in the full form. Hour 24, minute 60, 30 February, dashes and trailing text are refused. A
    // moment before day zero must come back with its time unchanged.
    const struct
    {
        const char *text;
        const char *written; // empty: does not read
    } timestamps[] = {
        {"2024/05/01 10:20:30", "2024/05/01 10:20:30"}, {" 2024/5/1  9:05 ", "2024/05/01 09:05:00"},
        {"2024/05/01", "2024/05/01 00:00:00"},          {"1850/01/01 06:00:00", "1850/01/01 06:00:00"},
        {"1899/12/30 00:00:00", "1899/12/30 00:00:00"}, {"9999/12/31 23:59:59", "9999/12/31 23:59:59"},
        {"2024/05/01 24:00:00", ""},                    {"2024/05/01 10:60", ""},
        {"2024/02/30 10:00:00", ""},                    {"2024-05-01 10:20:30", ""},
        {"2024/05/01 10:20:30 PM", ""},                 {"", ""},
    };
    for (const auto &c : timestamps) {
        const std::optional<double> value = zandrel::ReadBdfTimestamp(QString::fromUtf8(c.text));
        // A text that does not read turns into an empty string, which matches the empty entry in
        // the table.
        EXPECT_EQ(value ? zandrel::FormatBdfTimestamp(*value) : QString(), QString::fromUtf8(c.written)) << c.text;
    }
    EXPECT_EQ(zandrel::FormatBdfDate(0), "1899/12/30");
    EXPECT_EQ(zandrel::ReadBdfDate(u"1899/12/30"), 0.0);
    // The value counts days from 1899/12/30, so ten million lies far beyond the year 9999, which
    // four digits can no longer write; the result is an empty text.
    EXPECT_EQ(zandrel::FormatBdfTimestamp(1.0e7), QString());
    EXPECT_EQ(zandrel::FormatBdfTimestamp(std::numeric_limits<double>::quiet_NaN()), QString());
    const QDateTime moment(QDate(2024, 5, 1), QTime(10, 20, 30, 999));
    // The 999 milliseconds are cut off and not rounded up to second 31.
    EXPECT_EQ(zandrel::FormatBdfTimestamp(zandrel::DateTimeToValue(moment)), "2024/05/01 10:20:30");
}

} // namespace
