/*
 * Checks that DeliverShowingFailures returns a handler's true unchanged and turns the exceptions
 * thrown here into false instead of letting them out.
 */
#include "app/grundoraapplication.h"

#include "platform/designedexception.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GrundoraApplication, HandlerFailuresEndTheEventNotTheProgram)
{
    platform::MessageRecorder messages;
    EXPECT_TRUE(DeliverShowingFailures([] { return true; }));
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { platform::throwDesignedFalse(); }));
    // The designed failure has told the user already.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { throw std::runtime_error("disk full"); }));
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { throw std::bad_alloc(); }));
    // Both texts come from what(), in the order thrown; the wording for std::bad_alloc is the
    // standard library's own.
    EXPECT_EQ(messages.messages(), (QStringList{QStringLiteral("disk full"), QStringLiteral("std::bad_alloc")}));
}

} // namespace
