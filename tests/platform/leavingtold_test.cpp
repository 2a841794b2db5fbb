#include "platform/leavingtold.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each step is a leaving that finds a refused text (tell: whether it is told) or a mending of a field.
struct Step
{
    enum Kind { Leave, Mend, Forget } kind;
    int field;
    const char *text;
    bool tell;
};

TEST(LeavingTold, ARefusedTextIsToldOnceUntilMendedChangedOrForgotten)
{
    const struct
    {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"told once", {{Step::Leave, 0, "abc", true}, {Step::Leave, 0, "abc", false}, {Step::Leave, 0, "abc", false}}},
        {"mended in between",
         {{Step::Leave, 0, "abc", true}, {Step::Mend, 0, "", false}, {Step::Leave, 0, "abc", true},
          {Step::Leave, 0, "abc", false}}},
        {"another text", {{Step::Leave, 0, "abc", true}, {Step::Leave, 0, "abd", true}, {Step::Leave, 0, "abd", false}}},
        {"another field", {{Step::Leave, 0, "abc", true}, {Step::Leave, 1, "abc", true}, {Step::Leave, 0, "abc", true}}},
        {"another field mended",
         {{Step::Leave, 0, "abc", true}, {Step::Mend, 1, "", false}, {Step::Leave, 0, "abc", false}}},
        {"forgotten", {{Step::Leave, 0, "abc", true}, {Step::Forget, 0, "", false}, {Step::Leave, 0, "abc", true}}},
        {"empty text told once", {{Step::Leave, 1, "", true}, {Step::Leave, 1, "", false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QObject fields[2];
        platform::LeavingTold state;
        int index = 0;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(index++);
            switch (step.kind) {
            case Step::Leave:
                EXPECT_EQ(state.tellsAtLeaving(&fields[step.field], QString::fromLatin1(step.text)), step.tell);
                EXPECT_TRUE(state.told(&fields[step.field]));
                break;
            case Step::Mend:
                state.mended(&fields[step.field]);
                break;
            case Step::Forget:
                state.forget();
                EXPECT_FALSE(state.told(&fields[0]));
                break;
            }
        }
    }
}

TEST(LeavingTold, AFieldGoneIsNoLongerTold)
{
    platform::LeavingTold state;
    auto field = std::make_unique<QObject>();
    EXPECT_TRUE(state.tellsAtLeaving(field.get(), QStringLiteral("abc")));
    field.reset();
    auto other = std::make_unique<QObject>();
    EXPECT_TRUE(state.tellsAtLeaving(other.get(), QStringLiteral("abc")));
    EXPECT_FALSE(state.told(nullptr));
}

} // namespace
