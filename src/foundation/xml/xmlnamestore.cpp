#include "foundation/xml/xmlnamestore.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace zandrel {

namespace {
// Each thread takes a chunk at a time and carves its names from it without a lock.
constexpr qsizetype kChunkUnits = 8192;
// 4 MiB in all: the names of any real set of files many times over, and a bound on what hostile files can pin.
constexpr int kChunkBudget = 256;

std::atomic<int> gChunksTaken{0};

// The names a thread has stored, so that no spelling takes from the budget twice (the parser's cache in front of
// this forgets a name when another one takes its slot).
struct ThreadNames
{
    char16_t *next = nullptr;
    qsizetype left = 0;
    std::unordered_set<std::u16string_view> stored;
};

// A new chunk that is never freed (the names in it may be held by any thread until the process ends), or null once
// the budget is spent. The pointer is also kept in a list reachable from a global, so that leak checkers see the
// chunks as held.
char16_t *takeChunk()
{
    if (gChunksTaken.fetch_add(1, std::memory_order_relaxed) >= kChunkBudget)
        return nullptr;
    static std::atomic<char16_t *> chunks[kChunkBudget] = {};
    auto *chunk = new char16_t[size_t(kChunkUnits)];
    for (std::atomic<char16_t *> &slot : chunks) {
        char16_t *expected = nullptr;
        if (slot.compare_exchange_strong(expected, chunk, std::memory_order_relaxed))
            break;
    }
    return chunk;
}
} // namespace

// The units are followed by a null, as in any string. A string over raw data makes a counted copy of itself when
// it is changed (or utf16() is asked of it), as a literal does.
QString permanentXmlName(QStringView name)
{
    thread_local ThreadNames chunk;
    const qsizetype size = name.size();
    if (size == 0)
        return QString();
    if (size + 1 > kChunkUnits)
        return name.toString();
    const std::u16string_view wanted(name.utf16(), size_t(size));
    if (const auto found = chunk.stored.find(wanted); found != chunk.stored.end())
        return QString::fromRawData(reinterpret_cast<const QChar *>(found->data()), size);
    if (size + 1 > chunk.left) {
        char16_t *fresh = takeChunk();
        if (!fresh) {
            chunk.left = 0;
            return name.toString();
        }
        chunk.next = fresh;
        chunk.left = kChunkUnits;
    }
    char16_t *start = chunk.next;
    std::memcpy(start, name.utf16(), size_t(size) * sizeof(char16_t));
    start[size] = u'\0';
    chunk.next += size + 1;
    chunk.left -= size + 1;
    chunk.stored.emplace(start, size_t(size));
    return QString::fromRawData(reinterpret_cast<const QChar *>(start), size);
}

} // namespace zandrel
