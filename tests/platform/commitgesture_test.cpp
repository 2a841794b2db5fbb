#include "platform/commitgesture.h"

#include <gtest/gtest.h>

using platform::CommitGesture;

// A press on a row shown at y 40..59 whose record went 20 pixels up: its points go there, others stay.
TEST(CommitGesture, movesOnlyThePointsOverTheRowPressed)
{
    const CommitGesture gesture = CommitGesture::followed(40, 59, -20, 1000);
    EXPECT_FALSE(gesture.isRefused());
    const struct
    {
        QPoint given;
        QPoint meant;
    } cases[] = {
        {{5, 40}, {5, 20}}, {{70, 59}, {70, 39}}, // the row's first and last lines
        {{5, 39}, {5, 39}}, {{5, 60}, {5, 60}},   // the rows beside it, as shown now
        {{5, 200}, {5, 200}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gesture.meant(c.given), c.meant) << c.given.x() << "," << c.given.y();
}

// The second press of a double-click belongs to the gesture: on the row pressed, within the double-click time.
TEST(CommitGesture, aSecondPressContinuesItOnlyAsADoubleClick)
{
    const CommitGesture gesture = CommitGesture::refused(40, 59, 1000);
    EXPECT_TRUE(gesture.isRefused());
    EXPECT_TRUE(gesture.continuedBy({5, 45}, 1000, 400));
    EXPECT_TRUE(gesture.continuedBy({5, 45}, 1400, 400));
    EXPECT_FALSE(gesture.continuedBy({5, 45}, 1401, 400)) << "too late";
    EXPECT_FALSE(gesture.continuedBy({5, 60}, 1100, 400)) << "another row";
    EXPECT_FALSE(gesture.continuedBy({5, 45}, 999, 400)) << "an earlier time";
}
