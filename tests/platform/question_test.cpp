/*
 * Checks how questions put to the user are answered without a dialog: with no handler they get the
 * declining answer of their buttons, while a recorder answers from its script for as long as it
 * lives.
 */
#include "platform/question.h"

#include <gtest/gtest.h>

using platform::Answer;
using platform::QuestionButtons;

TEST(PlatformQuestion, WithoutHandlerEveryQuestionIsDeclined)
{
    EXPECT_EQ(platform::askQuestion(QStringLiteral("q"), QuestionButtons::OkCancel), Answer::Cancel);
    EXPECT_EQ(platform::askQuestion(QStringLiteral("q"), QuestionButtons::YesNo), Answer::No);
}

TEST(PlatformQuestion, RecorderAnswersFromItsScriptThenRefusesAndRestoresTheHandler)
{
    {
        platform::QuestionRecorder outer({Answer::Yes});
        {
            platform::QuestionRecorder inner({Answer::Ok, Answer::Yes});
            EXPECT_EQ(platform::askQuestion(QStringLiteral("a"), QuestionButtons::OkCancel), Answer::Ok);
            EXPECT_EQ(platform::askQuestion(QStringLiteral("b"), QuestionButtons::YesNo), Answer::Yes);
            // The script held two answers, so the third question is declined, yet it is still
            // recorded.
            EXPECT_EQ(platform::askQuestion(QStringLiteral("c"), QuestionButtons::OkCancel), Answer::Cancel);
            EXPECT_EQ(inner.questions(), QStringList({"a", "b", "c"}));
        }
        // The inner recorder used nothing of the outer script: its Yes is still waiting for d.
        EXPECT_EQ(platform::askQuestion(QStringLiteral("d"), QuestionButtons::YesNo), Answer::Yes);
        EXPECT_EQ(outer.questions(), QStringList({"d"}));
    }
    EXPECT_EQ(platform::askQuestion(QStringLiteral("e"), QuestionButtons::OkCancel), Answer::Cancel);
}
