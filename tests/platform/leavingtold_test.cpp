/*
 * Runs short scenarios of leaving a form against LeavingTold, which decides whether refused texts
 * are told or passed over because they were told before. Each scenario starts with a new state and
 * two plain objects as fields, then applies its steps in order, so what a step expects depends on
 * the steps before it. A leaving hands over all refusals at once and gets back either all their
 * messages or none. A separate test covers a field destroyed after it was told.
 */
#include "platform/leavingtold.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Each step is a leaving that finds refused texts (field and text; tell: whether they are told), a mending of a
// field, or a forgetting of all.
struct Step
{
    // Decides how the other members are read: Leave uses both, Mend takes only the first pair's
    // field, and Forget uses neither.
    enum Kind { Leave, Mend, Forget } kind;
    // The number indexes the two fields of a scenario, so it must be 0 or 1. A Mend step needs one
    // pair even though its text is ignored, since front() of an empty vector is undefined.
    std::vector<std::pair<int, const char *>> refused;
    // Left out where the leaving should pass in silence, so such a step expects an empty list.
    bool tell = false;
};

// Puts the field into the message, so equal texts in two fields stay distinguishable: field 1 with
// "x" gives "1:x", and with an empty text "1:".
QString messageOf(int field, const char *text)
{
    return QStringLiteral("%1:%2").arg(field).arg(QString::fromLatin1(text));
}

TEST(LeavingTold, RefusedTextsAreToldTogetherOnceUntilMendedChangedOrForgotten)
{
    // In "one of two mended" there is no Mend step: field 0 just drops out of the second leaving,
    // and field 1, told before with the same text, stays silent.
    const struct
    {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"told once", {{Step::Leave, {{0, "abc"}}, true}, {Step::Leave, {{0, "abc"}}}, {Step::Leave, {{0, "abc"}}}}},
        {"mended in between",
         {{Step::Leave, {{0, "abc"}}, true}, {Step::Mend, {{0, ""}}}, {Step::Leave, {{0, "abc"}}, true},
          {Step::Leave, {{0, "abc"}}}}},
        {"another text", {{Step::Leave, {{0, "abc"}}, true}, {Step::Leave, {{0, "abd"}}, true}, {Step::Leave, {{0, "abd"}}}}},
        // Two fields refused at once are told at once, and the next leaving goes: never one after the other.
        {"two fields", {{Step::Leave, {{0, "abc"}, {1, ""}}, true}, {Step::Leave, {{0, "abc"}, {1, ""}}},
                        {Step::Leave, {{0, "abc"}, {1, ""}}}}},
        {"one of two mended", {{Step::Leave, {{0, "abc"}, {1, ""}}, true}, {Step::Leave, {{1, ""}}}}},
        // A refusal found anew is told with those told before, as the user then sees them all.
        {"a second field later", {{Step::Leave, {{0, "abc"}}, true}, {Step::Leave, {{0, "abc"}, {1, "x"}}, true},
                                  {Step::Leave, {{0, "abc"}, {1, "x"}}}}},
        {"another field mended",
         {{Step::Leave, {{0, "abc"}}, true}, {Step::Mend, {{1, ""}}}, {Step::Leave, {{0, "abc"}}}}},
        {"forgotten", {{Step::Leave, {{0, "abc"}}, true}, {Step::Forget, {}}, {Step::Leave, {{0, "abc"}}, true}}},
        {"empty text told once", {{Step::Leave, {{1, ""}}, true}, {Step::Leave, {{1, ""}}}}},
        {"nothing refused", {{Step::Leave, {}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QObject fields[2];
        platform::LeavingTold state;
        int index = 0;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(index++);
            switch (step.kind) {
            case Step::Leave: {
                std::vector<platform::LeavingRefusal> refusals;
                QStringList told;
                for (const auto &[field, text] : step.refused) {
                    refusals.push_back({&fields[field], QString::fromLatin1(text), messageOf(field, text)});
                    told << messageOf(field, text);
                }
                // The lists are filled in the same order, so this checks the order of the messages
                // too. In "a second field later" the second leaving gives "0:abc" and "1:x", not
                // only the new one.
                EXPECT_EQ(state.tellsAtLeaving(refusals), step.tell ? told : QStringList());
                // A refused field counts as told after the leaving even when the call returned
                // nothing, because an earlier leaving told it.
                for (const auto &[field, text] : step.refused)
                    EXPECT_TRUE(state.told(&fields[field]));
                break;
            }
            case Step::Mend:
                state.mended(&fields[step.refused.front().first]);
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
    const QString message = QStringLiteral("refused");
    EXPECT_EQ(state.tellsAtLeaving({{field.get(), QStringLiteral("abc"), message}}), QStringList{message});
    // The field goes before the next one is made, so the new object may get the same address. With
    // the same text and message as well, a state that knew fields by bare address could take it
    // for the old one.
    field.reset();
    auto other = std::make_unique<QObject>();
    EXPECT_EQ(state.tellsAtLeaving({{other.get(), QStringLiteral("abc"), message}}), QStringList{message});
    // A null field is not told, even after a told field was destroyed.
    EXPECT_FALSE(state.told(nullptr));
}

} // namespace
