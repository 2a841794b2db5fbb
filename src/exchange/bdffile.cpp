#include "exchange/bdffile.h"

#include "exchange/zlibstreamthread_p.h"
#include "exchange/bdftimetext.h"
#include "exchange/savebytempfile.h"
#include "exchange/zlibstream_p.h"
#include "platform/failurereasons.h"
#include "platform/hugepages.h"
#include "platform/memoryshortage.h"
#include "platform/numberparse.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

namespace zandrel {

namespace {

constexpr qsizetype kHeaderDigitsBytes = 16; // the header size as 8 UTF-16 digits
constexpr qint64 kStoredIdBytes = 8;         // an entry's id as 4 UTF-16 digits in front of its data
constexpr qsizetype kIndexLineLength = 189;
constexpr qsizetype kLineEndLength = 2;
constexpr int kMaxEntries = 9999;
constexpr int kVersion = 100;
const QString kVersionLine = QStringLiteral("0100");
const QString kLineEnd = QStringLiteral("\r\n");

qint64 headerSizeFor(qint64 entryCount)
{
    return kHeaderDigitsBytes + 2 * (kVersionLine.size() + kLineEndLength)
        + 2 * (kIndexLineLength + kLineEndLength) * entryCount;
}

// UTF-16LE bytes as text, up to the first NUL; an odd last byte counts as a character of its own.
QString fromUtf16Le(const char *data, qsizetype size)
{
    QString text;
    text.reserve((size + 1) / 2);
    for (qsizetype i = 0; i < size; i += 2) {
        const char16_t low = char16_t(uchar(data[i]));
        const char16_t high = i + 1 < size ? char16_t(uchar(data[i + 1])) : 0;
        const char16_t unit = char16_t(low | high << 8);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

void appendUtf16Le(QByteArray &bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + 2 * text.size());
    char *out = bytes.data() + start;
    for (QChar c : text) {
        qToLittleEndian<quint16>(c.unicode(), out);
        out += 2;
    }
}

bool failWith(const QString &reason)
{
    platform::addFailureReason(reason);
    return false;
}

const QString kCutText = QStringLiteral("ファイルが途中で終わっています");
const QString kCompressFailedText = QStringLiteral("データを圧縮できません");

qint32 fileDecimalOrMinusOne(QStringView text)
{
    return platform::parseInt32(text).value_or(-1);
}

// Lines at CR LF, CR or LF; a line end at the very end opens no further line.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// True for a whole entry; otherwise false after adding the reason.
bool inflatedWhole(zlibstream::Inflated result, qint64 limit, qint64 ratioLimit)
{
    switch (result) {
    case zlibstream::Inflated::Whole:
        return true;
    case zlibstream::Inflated::Corrupt:
        return failWith(QStringLiteral("圧縮されたデータが壊れています"));
    case zlibstream::Inflated::Cut:
        return failWith(kCutText);
    case zlibstream::Inflated::TooLarge:
        return failWith(limit == ratioLimit ? QStringLiteral("展開したデータが大きすぎます")
                                            : platform::memoryShortageText());
    case zlibstream::Inflated::NotWritten:
        break;
    }
    return failWith(QStringLiteral("データを展開できません"));
}

} // namespace

TBdfFile::TBdfFile()
    : mClock([] { return QDateTime::currentDateTime(); })
{
}

TBdfFile::~TBdfFile() = default;

// A folder counts as no file (Save will then fail rather than replace it); a pipe or a device is never opened,
// and a file over the loaders' size limit is refused.
bool TBdfFile::Open(const QString &fileName)
{
    Clear();
    FileName = fileName;
    QByteArray image;
    const platform::RegularFileRead read = platform::readRegularFile(fileName, image);
    switch (read) {
    case platform::RegularFileRead::Read:
        return OpenImage(image);
    case platform::RegularFileRead::Missing:
        return true;
    case platform::RegularFileRead::NotRegular:
        if (QFileInfo(fileName).isDir())
            return true;
        break;
    case platform::RegularFileRead::TooLarge:
    case platform::RegularFileRead::Forbidden:
    case platform::RegularFileRead::Unreadable:
        break;
    }
    return failWith(platform::regularFileReadText(read));
}

bool TBdfFile::OpenImage(const QByteArray &image)
{
    Clear();
    mFileImage = image;
    if (ParseIndex(*mFileImage))
        return true;
    Clear();
    mDamaged = true;
    return failWith(QStringLiteral("ファイルの形式が正しくないか、ファイルが壊れています"));
}

void TBdfFile::Clear()
{
    Entries.clear();
    mFileImage.reset();
    mHeaderSize = 0;
    mPendingBody.clear();
    FileEntryCount = 0;
    LatestIndex = -1;
    mDamaged = false;
}

// Beyond the index syntax, the header size must lie between the smallest container (28 bytes) and the file's
// length, and there may be no more entries than ids of four digits can number.
bool TBdfFile::ParseIndex(const QByteArray &image)
{
    const qint64 headerSize =
        fileDecimalOrMinusOne(fromUtf16Le(image.constData(), std::min(image.size(), kHeaderDigitsBytes)));
    if (headerSize < headerSizeFor(0) || headerSize > image.size())
        return false;
    const QString text =
        fromUtf16Le(image.constData() + kHeaderDigitsBytes, qsizetype(headerSize) - kHeaderDigitsBytes);
    const QList<QStringView> lines = splitLines(text);
    if (lines.isEmpty() || fileDecimalOrMinusOne(lines.front()) != kVersion || lines.size() - 1 > kMaxEntries)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<TBdfEntry> entry = ReadIndexLine(lines[i]);
        if (!entry)
            return false;
        Entries.append(*entry);
    }
    mHeaderSize = headerSize;
    FileEntryCount = qint32(Entries.size());
    // The first of equal latest timestamps wins; an entry stamped at or before day 0 is never chosen.
    double latest = 0;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        if (Entries[i].Timestamp > latest) {
            latest = Entries[i].Timestamp;
            LatestIndex = qint32(i);
        }
    }
    return true;
}

bool TBdfFile::hasRecordInImage(const TBdfEntry &entry) const
{
    return mFileImage && entry.Offset >= mHeaderSize && entry.Size > 0 && entry.Size <= mFileImage->size()
        && entry.Offset <= mFileImage->size() - kStoredIdBytes - entry.Size;
}

// The record of the entry at index, checked against the file and its id; nullopt after adding the reason.
std::optional<TBdfFile::TRecord> TBdfFile::entryRecord(int index) const
{
    // Entries added since Open have no record in the file image.
    if (!mFileImage) {
        failWith(QFileInfo(FileName).isDir() ? platform::regularFileReadText(platform::RegularFileRead::NotRegular)
                                             : QStringLiteral("ファイルが見つかりません"));
        return std::nullopt;
    }
    if (index < 0 || index >= FileEntryCount || index >= Entries.size()) {
        failWith(QStringLiteral("ファイルに必要なデータがありません"));
        return std::nullopt;
    }
    const TBdfEntry &entry = Entries[index];
    if (!hasRecordInImage(entry)) {
        failWith(entry.Offset >= mHeaderSize && entry.Size > 0 ? kCutText
                                                                : QStringLiteral("ファイルの索引が壊れています"));
        return std::nullopt;
    }
    const char *record = mFileImage->constData() + entry.Offset;
    if (fileDecimalOrMinusOne(fromUtf16Le(record, kStoredIdBytes)) != entry.Id) {
        failWith(QStringLiteral("ファイルのデータが壊れています"));
        return std::nullopt;
    }
    // An entry the ratio holds within kMinimumInflateLimit never meets the memory limit: the common small entry
    // asks the system nothing.
    const qint64 ratioLimit = inflateRatioLimit(entry.Size);
    const qint64 limit = ratioLimit <= kMinimumInflateLimit && !mMemoryLimit ? ratioLimit
                                                                            : std::min(memoryLimit(), ratioLimit);
    return TRecord{record + kStoredIdBytes, entry.Size, limit, ratioLimit};
}

bool TBdfFile::ReadEntry(int index, QIODevice &destination) const
{
    const std::optional<TRecord> record = entryRecord(index);
    if (!record
        || !inflatedWhole(zlibstream::inflateTo(record->data, record->size, destination, record->limit),
                          record->limit, record->ratioLimit))
        return false;
    if (!destination.isSequential())
        destination.seek(0);
    return true;
}

bool TBdfFile::ReadEntry(int index, QByteArray &destination) const
{
    destination.clear();
    const std::optional<TRecord> record = entryRecord(index);
    return record
           && inflatedWhole(zlibstream::inflateToBytes(record->data, record->size, destination, record->limit),
                            record->limit, record->ratioLimit);
}

template <typename Deflate>
bool TBdfFile::addDeflated(Deflate deflate)
{
    TBdfEntry entry;
    entry.Timestamp = DateTimeToValue(mClock());
    entry.Kind = Entries.isEmpty() ? 1 : 2;
    const qsizetype start = mPendingBody.size();
    qint64 read = 0;
    if (!deflate(mPendingBody, read))
        return false;
    entry.Offset = start;
    entry.Size = mPendingBody.size() - start;
    if (read > inflateRatioLimit(entry.Size)) {
        mPendingBody.truncate(start);
        return failWith(QStringLiteral("データの圧縮率が高すぎるため、保存すると開けなくなります"));
    }
    if (!fitsMemoryLimit(read)) {
        mPendingBody.truncate(start);
        return false;
    }
    Entries.append(entry);
    return true;
}

// The open of the entry would stop at the limit with this reason (inflatedWhole).
bool TBdfFile::fitsMemoryLimit(qint64 inflatedSize) const
{
    if (inflatedSize <= kMinimumInflateLimit && !mMemoryLimit)
        return true;
    return inflatedSize <= memoryLimit() || failWith(platform::memoryShortageText());
}

qint64 TBdfFile::memoryLimit() const
{
    if (!mMemoryLimit)
        mMemoryLimit = memoryInflateLimit();
    return *mMemoryLimit;
}

bool TBdfFile::AddEntry(QIODevice &source)
{
    return addDeflated([&](QByteArray &body, qint64 &read) { return zlibstream::deflateToEnd(source, body, &read); });
}

// Pieces beyond the memory limit are refused before they are compressed.
bool TBdfFile::AddEntry(std::span<const QByteArrayView> pieces)
{
    qint64 size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    return fitsMemoryLimit(size)
           && addDeflated([&](QByteArray &body, qint64 &read) { return zlibstream::deflatePieces(pieces, body, &read); });
}

TBdfFile::TEntryStream::TEntryStream(TBdfFile &container)
    : mContainer(container)
    , mDeflater(std::make_unique<zlibstream::TBackgroundDeflater>(mCompressed))
{
}

TBdfFile::TEntryStream::~TEntryStream() = default;

// A text the open would refuse stops here, not after all of it has been made and compressed.
bool TBdfFile::TEntryStream::write(QByteArrayView bytes)
{
    mWritten += bytes.size();
    if (!mContainer.fitsMemoryLimit(mWritten))
        return false;
    return mDeflater->push(bytes) || failWith(kCompressFailedText);
}

// The compressed stream joins the pending body through the one path every entry takes, with its ratio check.
bool TBdfFile::TEntryStream::add()
{
    if (!mDeflater->finish())
        return failWith(kCompressFailedText);
    const qint64 read = mDeflater->read();
    return mContainer.addDeflated([&](QByteArray &body, qint64 &bytesRead) {
        if (body.isEmpty())
            body = std::move(mCompressed);
        else
            body.append(mCompressed);
        mCompressed = QByteArray();
        bytesRead = read;
        return true;
    });
}

bool TBdfFile::Save()
{
    QByteArray image;
    QList<TBdfEntry> kept;
    if (!assemble(image, kept))
        return false;
    mFileImage.reset();
    if (!FileName.isEmpty()) {
        const QBuffer stream(&image);
        if (!SaveStreamByTempFile(stream, FileName))
            return false;
    }
    adoptSaved(std::move(kept));
    return true;
}

bool TBdfFile::SaveImage(QByteArray &image)
{
    QList<TBdfEntry> kept;
    if (!assemble(image, kept))
        return false;
    mFileImage.reset();
    adoptSaved(std::move(kept));
    return true;
}

// Entries read from the file are kept only when a date is set (no entry the program writes has one), so an
// appended boring file holds the newest document alone. Refuses, leaving the container as it was, an entry whose
// data are not where it says and anything beyond the format's limits: an index line that would not keep its
// width, or that would break the index apart, and a whole larger than the loaders read.
bool TBdfFile::assemble(QByteArray &image, QList<TBdfEntry> &kept) const
{
    kept.clear();
    std::vector<const char *> sources; // where the compressed data of each kept entry lie now
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const TBdfEntry &entry = Entries[i];
        if (i < FileEntryCount) {
            if (entry.Dates == std::array<double, 4>{})
                continue;
            if (!hasRecordInImage(entry))
                return false;
            sources.push_back(mFileImage->constData() + entry.Offset + kStoredIdBytes);
        } else {
            if (entry.Offset < 0 || entry.Size <= 0 || entry.Offset > mPendingBody.size() - entry.Size)
                return false;
            sources.push_back(mPendingBody.constData() + entry.Offset);
        }
        kept.append(entry);
    }

    const qint64 headerSize = headerSizeFor(kept.size());
    qint64 position = headerSize;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        kept[i].Id = qint32(i + 1);
        kept[i].Offset = position;
        position += kStoredIdBytes + kept[i].Size;
    }

    // A container its own open would refuse for its size is not written.
    if (position > platform::MaximumLoadedFileSize)
        return failWith(platform::regularFileReadText(platform::RegularFileRead::TooLarge));
    QByteArray assembled;
    assembled.reserve(position);
    // Written once, whole: large pages spare a fault per 4 KiB of a survey's tens of megabytes.
    platform::preferHugePages(assembled.data(), assembled.capacity());
    appendUtf16Le(assembled, QString::asprintf("%08lld", static_cast<long long>(headerSize)));
    appendUtf16Le(assembled, kVersionLine + kLineEnd);
    for (const TBdfEntry &entry : kept) {
        const QString line = FormatIndexLine(entry);
        if (line.size() != kIndexLineLength || line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
            return false;
        appendUtf16Le(assembled, line + kLineEnd);
    }
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        appendUtf16Le(assembled, QString::asprintf("%04d", int(kept[i].Id)));
        assembled.append(sources[i], kept[i].Size);
    }
    image = std::move(assembled);
    return true;
}

void TBdfFile::adoptSaved(QList<TBdfEntry> kept)
{
    Entries = std::move(kept);
    FileEntryCount = qint32(Entries.size());
    LatestIndex = FileEntryCount - 1;
}

QString TBdfFile::FormatIndexLine(const TBdfEntry &entry)
{
    QString line = QString::asprintf("%04d,%08llX,%08llX,", int(entry.Id), static_cast<unsigned long long>(entry.Offset),
                                     static_cast<unsigned long long>(entry.Size));
    line += FormatBdfTimestamp(entry.Timestamp) + QLatin1Char(',') + QString::number(entry.Kind) + QLatin1Char(',');
    for (double date : entry.Dates)
        line += FormatBdfDate(date) + QLatin1Char(',');
    return line + PadEntryName(entry.Name);
}

void TBdfFile::setClock(TClock clock)
{
    if (clock)
        mClock = std::move(clock);
}

qint64 TBdfFile::inflateRatioLimit(qint64 compressedSize)
{
    return std::max(kInflateRatioFloor, kMaximumInflateRatio * compressedSize);
}

qint64 TBdfFile::memoryInflateLimit(qint64 usableMemory, qint64 memoryInUse)
{
    const qint64 room = usableMemory - std::max<qint64>(memoryInUse, 0) - kWorkingMemory;
    return std::max(kMinimumInflateLimit, room / kMemoryPerInflatedByte);
}

// What the program has in use now is told first, so that the least counts it; a test may stand in another
// machine's memory.
qint64 TBdfFile::memoryInflateLimit()
{
    platform::memoryInUse();
    return memoryInflateLimit(platform::usableMemory(), platform::leastMemoryInUse());
}

void TBdfFile::setInflateLimit(qint64 bytes)
{
    mMemoryLimit = bytes;
}

} // namespace zandrel
