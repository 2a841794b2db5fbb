/*
 * Pins how rock class entries live in a set and how a layer holds its sets, following values,
 * counts and the identity of returned references. Entries are read through At, which answers a bad
 * index with a platform message and a thrown bool; a MessageRecorder alive during the call
 * collects the messages. Adding and assigning are also tried with arguments that lie inside the
 * container being changed, where growth or clearing could end the argument's life.
 */
#include "boringdata/rockclassset.h"
#include "boringdata/rocksoil.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {

const QString kAccessMessage = QStringLiteral("error rockclass access");

TRockClass entryWithRock(int rock)
{
    TRockClass entry;
    entry.rock = zandrel::TSInt(rock, 0);
    return entry;
}

TEST(RockClass, GetCodeAddressesTheFourComponentsOnly)
{
    TRockClass entry;
    entry.rock.value = 11;
    entry.form.value = 22;
    entry.mrock.value = 33;
    entry.mform.value = 44;
    // The position is the number passed to GetCode: 1 to 4 select a component, while 0 and 5 fall
    // just outside and give 0.
    const int expected[] = {0, 11, 22, 33, 44, 0};
    for (int number = 0; number <= 5; ++number)
        EXPECT_EQ(entry.GetCode(number), expected[number]) << number;
    EXPECT_EQ(entry.GetCode(-1), 0);
    // An unset component gives 0x80000008, that is -2147483640, so it differs from the 0 returned
    // for a number outside 1 to 4.
    EXPECT_EQ(TRockClass().GetCode(1), int(0x80000008));
    EXPECT_EQ(TRockClass().mform.owner, 99);
}

TEST(RockClassSet, NewAndResetSetsAreSingleWithOneEmptyEntry)
{
    TRockClassSet set;
    EXPECT_EQ(set.kind, 1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.At(0).rock.IsEmpty());

    set.kind = 2;
    set.At(0).rock.value = 5;
    set.AddDefault();
    TRockClass &fresh = set.Reset();
    EXPECT_EQ(set.kind, 1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(&fresh, &set.At(0));
    EXPECT_TRUE(fresh.rock.IsEmpty());
}

TEST(RockClassSet, AccessOutsideTheEntriesShowsTheMessageAndThrowsFalse)
{
    TRockClassSet set;
    set.AddDefault();
    for (int index : {-1, 2, 1000}) {
        platform::MessageRecorder recorder;
        try {
            set.At(index);
            ADD_FAILURE() << "no exception for index " << index;
        } catch (bool thrown) {
            // EXPECT_THROW checks only the type, so the try block is needed to see that the thrown
            // value is false.
            EXPECT_FALSE(thrown);
        }
        EXPECT_EQ(recorder.messages(), QStringList{kAccessMessage}) << index;
    }
    const TRockClassSet &constSet = set;
    platform::MessageRecorder recorder;
    EXPECT_THROW(constSet.At(2), bool);
    EXPECT_NO_THROW(constSet.At(1));
    EXPECT_EQ(recorder.messages().size(), 1);
}

TEST(RockClassSet, AddAndAssignAcceptAnEntryOfTheSameSet)
{
    TRockClassSet set;
    set.At(0) = entryWithRock(531111000);
    // Fill the storage so that the next append must move the entries.
    set.classes.shrink_to_fit();
    // The argument refers into the vector that grows, so its value has to survive the move to new
    // storage.
    const TRockClass &added = set.Add(set.At(0));
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(added.rock.value, 531111000);
    EXPECT_EQ(set.At(0).rock.value, 531111000);

    set.kind = 2;
    set.At(1) = entryWithRock(532100000);
    // The source is entry 1, which the assignment removes: two entries become one holding
    // 532100000. Passing false keeps kind 2, while passing true further down sets it to 1.
    set.Assign(set.At(1), false);
    EXPECT_EQ(set.kind, 2);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.At(0).rock.value, 532100000);
    EXPECT_EQ(set.At(0).rock.owner, 0);

    set.Assign(set.At(0), true);
    EXPECT_EQ(set.kind, 1);
    EXPECT_EQ(set.At(0).rock.value, 532100000);
}

TEST(RockSoil, GetRockClassSetCreatesOnlyTheFirstSet)
{
    zandrel::TRockSoil layer;
    EXPECT_TRUE(layer.rockClassSets.empty());
    platform::MessageRecorder recorder;
    // Index 1 throws without creating a set and, unlike At, records no message.
    EXPECT_THROW(layer.GetRockClassSet(1), bool);
    EXPECT_THROW(layer.GetRockClassSet(-1), bool);
    EXPECT_TRUE(layer.rockClassSets.empty());

    TRockClassSet &first = layer.GetRockClassSet(0);
    ASSERT_EQ(layer.rockClassSets.size(), 1u);
    EXPECT_EQ(first.kind, 1);
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(&layer.GetRockClassSet(0), &first);
    EXPECT_EQ(layer.rockClassSets.size(), 1u);
    EXPECT_THROW(layer.GetRockClassSet(1), bool);
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST(RockSoil, SetAndAddRockClassSetAcceptOneOfTheLayersOwnSets)
{
    zandrel::TRockSoil layer;
    layer.AddRockClassSet().At(0) = entryWithRock(1);
    TRockClassSet &second = layer.AddRockClassSet();
    second.kind = 3;
    second.At(0) = entryWithRock(2);
    layer.rockClassSets.shrink_to_fit();

    layer.AddRockClassSet(layer.rockClassSets[1]);
    ASSERT_EQ(layer.rockClassSets.size(), 3u);
    EXPECT_EQ(layer.rockClassSets[2].kind, 3);
    EXPECT_EQ(layer.rockClassSets[2].At(0).rock.value, 2);

    // Three sets shrink to one, and the source is among those replaced.
    TRockClassSet &only = layer.SetRockClassSet(layer.rockClassSets[1]);
    ASSERT_EQ(layer.rockClassSets.size(), 1u);
    EXPECT_EQ(&only, &layer.rockClassSets[0]);
    EXPECT_EQ(only.kind, 3);
    EXPECT_EQ(only.At(0).rock.value, 2);
}

} // namespace
