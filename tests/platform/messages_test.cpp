// What reaches a message box: text quoted from a file may hold control characters, which a box would show as
// nothing or as a break of its own; they are shown by their codes.

#include "platform/messages.h"
#include "platform/question.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformMessages, ControlCharactersReachNoBoxAsTheyAre)
{
    const struct
    {
        const char *label;
        QString text;
        QString shown;
    } cases[] = {
        {"plain", QStringLiteral("開けません\n理由"), QStringLiteral("開けません\n理由")},
        {"nul", QStringLiteral("要素(a") + QChar(0) + QStringLiteral("b)"), QStringLiteral("要素(a[U+0000]b)")},
        {"cr_lf_and_tab", QStringLiteral("a\r\nb\tc"), QStringLiteral("a\nb c")},
        {"lone_cr_escape_del_c1", QStringLiteral("a\rb\x1B") + QChar(0x7F) + QChar(0x85),
         QStringLiteral("a[U+000D]b[U+001B][U+007F][U+0085]")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::MessageRecorder messages;
        platform::showMessage(c.text);
        EXPECT_EQ(messages.messages(), QStringList{c.shown});
        platform::QuestionRecorder questions;
        platform::askQuestion(c.text, platform::QuestionButtons::YesNo);
        EXPECT_EQ(questions.questions(), QStringList{c.shown});
    }
}

} // namespace
