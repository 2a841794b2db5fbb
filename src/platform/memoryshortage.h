#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <functional>

// Running out of memory while a file is read or written: told in the program's words, never as the library's
// exception text and never as a crash.
namespace platform {

// "メモリが足りません": the reason of a load or save that ran out of memory.
QString memoryShortageText();

// The same text in UTF-8, for where there is no memory for a QString (the standard error of a start that failed).
inline constexpr char kMemoryShortageUtf8[] = "メモリが足りません";

// Runs work; an allocation failure inside it (std::bad_alloc) becomes false with memoryShortageText() added as a
// failure reason. What work built before the failure is its own to undo; the loaders and savers it wraps build
// into objects of their own and replace the document or the file only once they are done.
bool failingOnMemoryShortage(const std::function<bool()> &work);

// The bytes a load may count on: the machine's physical memory, or the process's address-space limit when that
// is lower; 0 when neither can be told.
qint64 usableMemory();

// What the process has in use now, in the measure usableMemory() is bounded by: its address space where an
// address-space limit below the machine's memory bounds it (ulimit -v), else its resident memory; 0 when it cannot
// be told.
qint64 memoryInUse();
// The least memoryInUse() has told in this process (0 before it told any): what the program held before it held a
// document it now has open. Under a TUsableMemoryScope, the scope's figure.
qint64 leastMemoryInUse();

// How many times usableMemory() and memoryInUse() have asked the system (a stand-in asks nothing): each ask is a
// few system calls, which work on small files should not pay. For tests.
quint64 memoryQueries();

// Whether bytes of address space are still free to be mapped (tried by mapping them unusable, then unmapping):
// false under an address-space limit that leaves less.
bool addressSpaceLeft(std::size_t bytes);

// While it lives, usableMemory() tells bytes, memoryInUse() inUse and leastMemoryInUse() leastInUse (inUse when
// negative) instead, on every thread: for tests of what a machine of that size opens and saves.
class TUsableMemoryScope
{
public:
    explicit TUsableMemoryScope(qint64 bytes, qint64 inUse = 0, qint64 leastInUse = -1);
    ~TUsableMemoryScope();
    TUsableMemoryScope(const TUsableMemoryScope &) = delete;
    TUsableMemoryScope &operator=(const TUsableMemoryScope &) = delete;

private:
    qint64 mPrevious;
    qint64 mPreviousInUse;
    qint64 mPreviousLeastInUse;
};

} // namespace platform
