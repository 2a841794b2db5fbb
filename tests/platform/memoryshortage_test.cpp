// Running out of memory while a file is read or written is told in the program's words.

#include "platform/memoryshortage.h"

#include "platform/failurereasons.h"
#include "platform/loadtoldonce.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <stdexcept>

TEST(MemoryShortage, AnAllocationFailureBecomesTheReasonAndOtherFailuresPassOn)
{
    const platform::TFailureReasons reasons;
    EXPECT_TRUE(platform::failingOnMemoryShortage([] { return true; }));
    EXPECT_FALSE(platform::failingOnMemoryShortage([] { return false; }));
    EXPECT_TRUE(reasons.texts().isEmpty());
    EXPECT_FALSE(platform::failingOnMemoryShortage([]() -> bool { throw std::bad_alloc(); }));
    EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("メモリが足りません")});
    EXPECT_THROW(platform::failingOnMemoryShortage([]() -> bool { throw std::runtime_error("other"); }),
                 std::runtime_error);
    EXPECT_GT(platform::usableMemory(), 0);
}

// An import that runs out of memory is told in the one message naming the file.
TEST(MemoryShortage, ALoadToldOnceNamesTheFileAndTheShortage)
{
    const platform::MessageRecorder messages;
    EXPECT_FALSE(platform::loadToldOnce(QStringLiteral("a.xmlの読み込みに失敗しました"), []() -> bool {
        platform::showMessage(QStringLiteral("held back"));
        throw std::bad_alloc();
    }));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("a.xmlの読み込みに失敗しました\nメモリが足りません")});
}

// The start-up's test of the room left: what a process can map is there, more than any address space holds is not.
TEST(MemoryShortage, AddressSpaceLeftTellsWhatCanBeMapped)
{
    EXPECT_TRUE(platform::addressSpaceLeft(std::size_t(16) << 20));
    EXPECT_FALSE(platform::addressSpaceLeft(std::size_t(1) << 62));
}
