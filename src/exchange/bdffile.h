#pragma once

#include "exchange/bdfentry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

class QIODevice;

namespace zandrel::zlibstream {
class TBackgroundDeflater;
}

// The program's container file (".bdf" boring files, ".gdx" survey documents, the last-state file): a UTF-16 text
// index followed by zlib-compressed entries. A container is a local object of one load or one store:
//   latest entry:  Open, then ReadEntry(LatestIndex) when LatestIndex is not -1
//   by position:   Open, ReadEntry(0), ReadEntry(1)
//   append:        Open, AddEntry, Save
//   replace all:   Open, Clear, AddEntry, AddEntry, Save
//   streamed entry: Open, Clear, TEntryStream write ... add, AddEntry, Save
// Every failure of the file or its data is a false result; nothing is shown. Open, ReadEntry and Save add the reason
// of a failure as a failure reason (platform/failurereasons.h) for the command to show. Running out of memory is
// no such failure: std::bad_alloc reaches the caller, thrown again there when a compressing thread of TEntryStream
// ran out.
namespace zandrel {

class TBdfFile
{
public:
    using TClock = std::function<QDateTime()>;
    // Inflating an entry stops with false beyond kMaximumInflateRatio times its compressed size, once past
    // kInflateRatioFloor bytes: text this repetitive is no survey (a small entry may compress better without
    // costing anything). AddEntry refuses an entry beyond the same ratio, so that no container the program writes
    // is refused for it.
    static constexpr qint64 kMaximumInflateRatio = 100;
    static constexpr qint64 kInflateRatioFloor = qint64(1) << 20;
    // Inflating also stops where the entry could not be worked on in memory. An open needs
    // kMemoryPerInflatedByte for each byte of the entry (the entry, the borings read from it and what the parse holds
    // at its peak: a survey's open grows by about 1.5 bytes of address space and 1.4 resident a byte, from a hundred
    // to 5,000 borings, and its save after it by 0.15 to 0.23 more; the survey an open replaces, about 0.4 a byte of
    // its text, is given back only once the new one is read, and fits in what is left) and kWorkingMemory besides
    // (the threads that read and compress, the preview's first images), beyond what the program had in use before
    // it held a survey: the least it has had in use (platform::leastMemoryInUse: its address space under an
    // address-space limit, else its resident memory). What it holds beyond that is the survey the open replaces and
    // the memory the heap keeps from surveys it held, which the open takes again; counting it refused a survey that
    // had just opened, also after 新規作成. So the limit is usable memory less the two, divided by the first, but
    // never below kMinimumInflateLimit. Told as a shortage of memory; AddEntry refuses an entry beyond the same
    // limit with the same reason, so that a container this machine saves, it also opens. The limit is worked out
    // (a few system calls and a read of /proc) only for an entry that may pass kMinimumInflateLimit, once a
    // container.
    static constexpr qint64 kMemoryPerInflatedByte = 2;
    static constexpr qint64 kWorkingMemory = qint64(64) << 20;
    static constexpr qint64 kMinimumInflateLimit = qint64(16) << 20;

    // The most an entry of compressedSize bytes may inflate to.
    static qint64 inflateRatioLimit(qint64 compressedSize);
    // The memory limit of inflating with usableMemory bytes of which memoryInUse are taken (see
    // kMemoryPerInflatedByte).
    static qint64 memoryInflateLimit(qint64 usableMemory, qint64 memoryInUse);
    // The memory limit of opening or adding an entry in this process (platform::usableMemory(),
    // platform::leastMemoryInUse() once what it has in use now is told).
    static qint64 memoryInflateLimit();

    TBdfFile();
    ~TBdfFile();
    TBdfFile(const TBdfFile &) = delete;
    TBdfFile &operator=(const TBdfFile &) = delete;

    // Starts over with fileName; true and empty when nothing but perhaps a folder is there; false when the file
    // is no regular file, cannot be read, is over 1 GiB or is no container (the container is then empty and not
    // to be used further; isDamaged() tells the last case).
    bool Open(const QString &fileName);
    // True after an Open or OpenImage whose file was read but is no container (its index is damaged or cut).
    bool isDamaged() const { return mDamaged; }
    // Open over the bytes of a whole container already in memory; FileName stays.
    bool OpenImage(const QByteArray &image);
    // Drops every entry and what was read or added; FileName stays.
    void Clear();
    // Compresses the source's whole content as a new entry; false, adding nothing, when it cannot be read, or
    // when ReadEntry would refuse it: it compresses beyond the inflate ratio or is beyond the memory limit (with
    // the reason).
    bool AddEntry(QIODevice &source);
    // The same for bytes in memory, the pieces one after another as one entry, compressed where they lie.
    bool AddEntry(std::span<const QByteArrayView> pieces);
    // An entry whose bytes come piece by piece, compressed as they come (in chunks on threads of their own, while
    // the next pieces are being made), for a text that is never whole in memory: write() the pieces, then add() it,
    // which adds the entry as AddEntry does (same checks and reasons; the same stored bytes). Nothing is added unless add() succeeds; the
    // container must outlive the stream.
    class TEntryStream
    {
    public:
        explicit TEntryStream(TBdfFile &container);
        ~TEntryStream();
        TEntryStream(const TEntryStream &) = delete;
        TEntryStream &operator=(const TEntryStream &) = delete;

        // False when compressing fails ("データを圧縮できません") or the bytes written so far are already beyond the
        // memory limit (its reason, as add() would give at the end); the stream is then of no further use.
        bool write(QByteArrayView bytes);
        bool add();

    private:
        TBdfFile &mContainer;
        QByteArray mCompressed;
        std::unique_ptr<zlibstream::TBackgroundDeflater> mDeflater;
        qint64 mWritten = 0;
    };

    // Inflates the data of the entry at index (one read from the file) at the destination's position and puts
    // the destination back to position 0; false for no such entry, an entry outside the file, a stored id that
    // differs, corrupt or cut data, data beyond the inflate limits, or bytes after the data's end (the destination
    // may then hold part of it).
    bool ReadEntry(int index, QIODevice &destination) const;
    // The same into destination, replaced by the entry's bytes (empty on failure); its memory is the entry's size.
    bool ReadEntry(int index, QByteArray &destination) const;
    // Writes the entries added since Open and those read with a date set to FileName through a temporary file
    // (nothing is written when FileName is empty); false, writing nothing, beyond the format's limits.
    bool Save();
    // Save into memory instead of FileName.
    bool SaveImage(QByteArray &image);
    // The entry's index line without its line end; 189 characters within the format's limits.
    static QString FormatIndexLine(const TBdfEntry &entry);

    // The clock AddEntry stamps entries with; the local current time unless a test sets another.
    void setClock(TClock clock);
    // Lowers (or raises) the memory limits of inflating and adding, for tests.
    void setInflateLimit(qint64 bytes);

    QString FileName;
    QList<TBdfEntry> Entries;
    qint32 FileEntryCount = 0; // the leading entries read from the file; the rest were added
    qint32 LatestIndex = -1;   // after Open the entry with the latest timestamp, after Save the last; -1 for none

private:
    // Where an entry's compressed data lie, and the limits of inflating it.
    struct TRecord
    {
        const char *data = nullptr;
        qint64 size = 0;
        qint64 limit = 0;
        qint64 ratioLimit = 0;
    };
    std::optional<TRecord> entryRecord(int index) const;
    // Adds the entry whose data deflate() appended to the pending body; false, adding nothing, when it failed or
    // compressed beyond the inflate ratio.
    template <typename Deflate>
    bool addDeflated(Deflate deflate);
    // False, with the reason ReadEntry would give, when an entry of inflatedSize bytes is beyond the limit of adding.
    bool fitsMemoryLimit(qint64 inflatedSize) const;
    // The memory limit of inflating and adding, worked out on first need.
    qint64 memoryLimit() const;

    bool ParseIndex(const QByteArray &image);
    bool hasRecordInImage(const TBdfEntry &entry) const;
    bool assemble(QByteArray &image, QList<TBdfEntry> &kept) const;
    void adoptSaved(QList<TBdfEntry> kept);

    std::optional<QByteArray> mFileImage;
    qint64 mHeaderSize = 0;
    QByteArray mPendingBody;
    TClock mClock;
    mutable std::optional<qint64> mMemoryLimit;
    bool mDamaged = false;
};

} // namespace zandrel
