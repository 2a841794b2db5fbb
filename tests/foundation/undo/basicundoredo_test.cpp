/*
 * Drives the undo engine through a small subclass whose targets hold one number. A target is
 * registered with a base snapshot; recording compares it with its latest applied snapshot and
 * appends a before and after pair on a change. Undo restores the before side and steps the
 * position back, redo restores the after side and steps it forward. Targets share one history,
 * limited to ten steps, and registration must come before recording.
 */
#include "foundation/undo/basicundoredo.h"
#include "platform/designedexception.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::undo::TBasicUndoRedo;
using zandrel::undo::TBasicUndoRedoObject;
using zandrel::undo::UndoSnapshot;
using zandrel::undo::UndoStatePair;

// A target whose whole state is one number.
struct Counter : QObject
{
    int value = 0;
};

// Pairs a target with the number it had. The base class tracks the target, and the reference turns
// null once that object is destroyed.
struct CounterSnapshot : TBasicUndoRedoObject
{
    CounterSnapshot(QObject *target, int value) : TBasicUndoRedoObject(target), value(value) {}
    int value;
};

// The smallest concrete engine: it supplies the three type-specific hooks and opens protected
// operations of the base to the tests.
class CounterUndoRedo : public TBasicUndoRedo
{
public:
    // Registers the counter with its present value as the state undo can reach at the furthest.
    void add(Counter &counter) { SetCurrent(std::make_shared<CounterSnapshot>(&counter, counter.value)); }
    // Bypasses the comparison made when recording, so that a test can insert a step with a null
    // side.
    bool pushStep(UndoStatePair step) { return Push(std::move(step)); }
    UndoSnapshot find(QObject *target) const { return FindSnapshot(target); }

    bool failMakeSnapshot = false;
    int restores = 0;
    QObject *lastRestoreTarget = nullptr;

protected:
    // Makes a separate object instead of returning the previous one. Compare overwrites the value
    // in it, which would otherwise alter a snapshot the history already holds.
    UndoSnapshot MakeSnapshot(const UndoSnapshot &previous) override
    {
        if (failMakeSnapshot)
            platform::throwDesignedFalse(); // caught by the test
        auto counter = std::static_pointer_cast<CounterSnapshot>(previous);
        return std::make_shared<CounterSnapshot>(counter->target.data(), counter->value);
    }
    // Answers whether the target has changed and, if so, brings the fresh snapshot up to date. It
    // arrives with the old value: at 1 against a counter of 2 it is set to 2 and the step is worth
    // keeping. On false nothing is recorded.
    bool Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &) override
    {
        auto snapshot = std::static_pointer_cast<CounterSnapshot>(newSnapshot);
        const int now = static_cast<Counter *>(target)->value;
        if (snapshot->value == now)
            return false;
        snapshot->value = now;
        return true;
    }
    void Restore(QObject *target, const UndoSnapshot &snapshot) override
    {
        // Counted before the null check, so that a restore for a destroyed target is seen too.
        ++restores;
        lastRestoreTarget = target;
        if (target)
            static_cast<Counter *>(target)->value = std::static_pointer_cast<CounterSnapshot>(snapshot)->value;
    }
};

// The cast is unchecked: the snapshot must be non-null and come from this engine.
int valueOf(const UndoSnapshot &snapshot)
{
    return std::static_pointer_cast<CounterSnapshot>(snapshot)->value;
}

// Sets the counter to each value in turn and records it.
void recordValues(CounterUndoRedo &engine, Counter &counter, std::initializer_list<int> values)
{
    for (int value : values) {
        counter.value = value;
        // A failing ASSERT leaves only this helper; the calling test carries on with fewer steps
        // than it expects.
        ASSERT_TRUE(engine.Record(&counter)) << "value " << value;
    }
}

TEST(BasicUndoRedo, ANewEngineHasNothingToUndoOrRedo)
{
    CounterUndoRedo engine;
    // The position is the index of the last applied step, so -1 means that none is applied.
    EXPECT_EQ(engine.position(), -1);
    EXPECT_EQ(engine.maxDepth(), 10u);
    EXPECT_FALSE(engine.Undo());
    EXPECT_FALSE(engine.Redo());
    EXPECT_EQ(engine.position(), -1);
}

TEST(BasicUndoRedo, TheHistoryKeepsTenStepsAndTheBaseMovesPastTheDroppedOne)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    // Eleven changes against a limit of ten: the step from 0 to 1 is dropped and the base advances
    // to its after state, 1. Ten undos therefore end at 1, not at 0.
    recordValues(engine, counter, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    ASSERT_EQ(engine.history().size(), 10u);
    EXPECT_EQ(engine.position(), 9);
    ASSERT_EQ(engine.baseStates().size(), 1u);
    // Comparing shared pointers compares identity, so base and oldest step must hold the very same
    // object.
    EXPECT_EQ(engine.baseStates().front(), engine.history().front().before);
    EXPECT_EQ(valueOf(engine.baseStates().front()), 1);

    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(engine.Undo()) << "undo " << i;
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(counter.value, 1);
    EXPECT_EQ(engine.position(), -1);
}

TEST(BasicUndoRedo, ConsecutiveStepsShareTheirSnapshots)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1, 2});
    EXPECT_EQ(engine.history()[0].before, engine.baseStates().front());
    // The same object again, not an equal copy: what one step ends with is what the next begins
    // with.
    EXPECT_EQ(engine.history()[1].before, engine.history()[0].after);
}

TEST(BasicUndoRedo, RecordingAfterUndoDropsTheUndoneSteps)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1, 2});
    ASSERT_TRUE(engine.Undo());
    ASSERT_TRUE(engine.Undo());
    // With both steps undone the counter is back at 0, so this records a step from 0 to 7 in place
    // of the two old ones.
    recordValues(engine, counter, {7});

    ASSERT_EQ(engine.history().size(), 1u);
    EXPECT_EQ(engine.position(), 0);
    EXPECT_FALSE(engine.Redo());
    // Everything had been undone, so the new step starts from the base.
    EXPECT_EQ(engine.history().front().before, engine.baseStates().front());
}

TEST(BasicUndoRedo, RecordingAfterAPartialUndoStartsFromTheRestoredState)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1, 2, 3});
    ASSERT_TRUE(engine.Undo());
    // Kept before recording again. Index 1 is the step that stays applied after one undo, and its
    // after side holds 2.
    const UndoSnapshot restored = engine.history()[1].after;
    EXPECT_EQ(counter.value, 2);

    recordValues(engine, counter, {9});
    // The undone step to 3 is replaced by the one to 9, so the size is three again.
    ASSERT_EQ(engine.history().size(), 3u);
    EXPECT_EQ(engine.history().back().before, restored);
    EXPECT_FALSE(engine.Redo());
}

TEST(BasicUndoRedo, RedoPutsBackWhatUndoTookAndStopsAtTheNewestStep)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1, 2});
    EXPECT_FALSE(engine.Redo());
    ASSERT_TRUE(engine.Undo());
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(counter.value, 0);
    EXPECT_TRUE(engine.Redo());
    EXPECT_EQ(counter.value, 1);
    EXPECT_TRUE(engine.Redo());
    EXPECT_EQ(counter.value, 2);
    EXPECT_FALSE(engine.Redo());
    // Redo stops at index 1, the newest of two steps, and the refused call does not move it.
    EXPECT_EQ(engine.position(), 1);
}

TEST(BasicUndoRedo, NothingIsRecordedWithoutAChangeOrARegistration)
{
    CounterUndoRedo engine;
    Counter registered;
    Counter stranger;
    engine.add(registered);
    recordValues(engine, registered, {1});

    EXPECT_FALSE(engine.Record(&registered)); // unchanged
    stranger.value = 5;
    // The stranger has a new value, but without a registered base there is nothing to compare it
    // with.
    EXPECT_FALSE(engine.Record(&stranger));
    EXPECT_FALSE(engine.Record(nullptr));
    EXPECT_EQ(engine.history().size(), 1u);
    EXPECT_EQ(engine.position(), 0);
}

TEST(BasicUndoRedo, UndoChangesOnlyTheTargetOfTheLastStep)
{
    CounterUndoRedo engine;
    Counter a;
    Counter b;
    engine.add(a);
    engine.add(b);
    recordValues(engine, a, {1});
    recordValues(engine, b, {2});

    // One history serves both counters, so undo goes by the order of recording: first the step of
    // b, then that of a.
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 0);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
}

TEST(BasicUndoRedo, FindSnapshotSkipsOtherTargetsAndUndoneSteps)
{
    CounterUndoRedo engine;
    Counter a;
    Counter b;
    engine.add(a);
    engine.add(b);
    recordValues(engine, a, {1});
    recordValues(engine, b, {2});
    recordValues(engine, a, {3});

    // The applied steps are a to 1, b to 2 and a to 3, and the search runs from the newest
    // backwards. For b it has to pass over the last one.
    EXPECT_EQ(valueOf(engine.find(&a)), 3);
    EXPECT_EQ(valueOf(engine.find(&b)), 2);
    ASSERT_TRUE(engine.Undo());
    // The step to 3 is still in the history but lies beyond the position, so the earlier 1 is
    // found.
    EXPECT_EQ(valueOf(engine.find(&a)), 1);
    ASSERT_TRUE(engine.Undo());
    ASSERT_TRUE(engine.Undo());
    // With no applied step left the base itself is returned; bases stand in the order of
    // registration.
    EXPECT_EQ(engine.find(&a), engine.baseStates()[0]);
    EXPECT_EQ(engine.find(&b), engine.baseStates()[1]);
}

TEST(BasicUndoRedo, RegisteringAgainReplacesTheBaseAndKeepsTheHistory)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1});
    // Changes the value without recording it, so the new base, 50, matches neither side of the
    // existing step from 0 to 1.
    counter.value = 50;
    engine.add(counter);

    ASSERT_EQ(engine.baseStates().size(), 1u);
    EXPECT_EQ(valueOf(engine.baseStates().front()), 50);
    EXPECT_EQ(engine.history().size(), 1u);

    // The re-registered base is not the state the oldest step began with, so trimming leaves it alone.
    recordValues(engine, counter, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60});
    // One old and ten new steps make eleven, so exactly the step from 0 to 1 is trimmed.
    EXPECT_EQ(engine.history().size(), 10u);
    EXPECT_EQ(valueOf(engine.baseStates().front()), 50);
}

TEST(BasicUndoRedo, ClearForgetsTheStepsAndTheTargets)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1, 2});
    engine.clear();

    EXPECT_TRUE(engine.history().empty());
    EXPECT_TRUE(engine.baseStates().empty());
    EXPECT_EQ(engine.position(), -1);
    EXPECT_FALSE(engine.Undo());
    counter.value = 3;
    // The value did change; recording is refused because clearing removed the registration as
    // well.
    EXPECT_FALSE(engine.Record(&counter));

    // Registered afresh, undo reaches back only to the new base.
    engine.add(counter);
    recordValues(engine, counter, {4});
    EXPECT_TRUE(engine.Undo());
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(counter.value, 3);
}

TEST(BasicUndoRedo, AStepWithAMissingSnapshotIsReportedAndThrown)
{
    struct Case
    {
        const char *name;
        bool missingBefore;
    };
    for (const Case &c : {Case{"undo_without_before", true}, Case{"redo_without_after", false}}) {
        SCOPED_TRACE(c.name);
        CounterUndoRedo engine;
        Counter counter;
        auto snapshot = std::make_shared<CounterSnapshot>(&counter, 0);
        engine.pushStep(c.missingBefore ? UndoStatePair{nullptr, snapshot} : UndoStatePair{snapshot, nullptr});
        if (!c.missingBefore) {
            // Redo needs an undone step. This undo works because only the after side is missing,
            // and it moves the position to -1.
            ASSERT_TRUE(engine.Undo());
        }
        const int position = engine.position();

        // Must exist before the failing call in order to collect its message.
        platform::MessageRecorder recorder;
        bool thrown = false;
        try {
            c.missingBefore ? engine.Undo() : engine.Redo();
        } catch (platform::DesignedException value) {
            // The exception carries a boolean, and only false is the expected one.
            thrown = !value;
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(recorder.messages(), QStringList{QStringLiteral("UNDO REDO SYSTEM ERROR: NULL OBJECT")});
        // The failure comes before the position moves: it stays 0 for undo and -1 for redo.
        EXPECT_EQ(engine.position(), position);
    }
}

TEST(BasicUndoRedo, AFailedSnapshotCopyLeavesTheHistoryAlone)
{
    CounterUndoRedo engine;
    Counter counter;
    engine.add(counter);
    recordValues(engine, counter, {1});
    engine.failMakeSnapshot = true;
    counter.value = 2;
    // The counter has changed, so a step would be due, but copying the snapshot throws before
    // anything is appended.
    EXPECT_THROW(engine.Record(&counter), platform::DesignedException);
    EXPECT_EQ(engine.history().size(), 1u);
    EXPECT_EQ(engine.position(), 0);
}

TEST(BasicUndoRedo, UndoOfADestroyedTargetRestoresIntoNothing)
{
    CounterUndoRedo engine;
    auto counter = std::make_unique<Counter>();
    engine.add(*counter);
    recordValues(engine, *counter, {1});
    // Destroys the target while the engine still holds its snapshots. The step can be undone all
    // the same; the restore hook just gets a null target and must cope with it.
    counter.reset();

    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(engine.restores, 1);
    EXPECT_EQ(engine.lastRestoreTarget, nullptr);
}

} // namespace
