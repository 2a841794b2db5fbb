#include "foundation/errors/errorlist.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorList, EntriesKeepTheirOrderAndAddWarningReturnsFalse)
{
    zandrel::TErrorCapture capture;
    zandrel::AddError(QStringLiteral("e1"));
    EXPECT_FALSE(zandrel::AddWarning(QStringLiteral("w1"), QStringLiteral("second"), QStringLiteral("third")));
    zandrel::AddError(QStringLiteral("e2"));
    EXPECT_EQ(capture.errors(), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
    ASSERT_EQ(zandrel::WarningList().size(), 1u);
    const zandrel::TErrorObject &w = zandrel::WarningList().front();
    EXPECT_EQ(w.message, QStringLiteral("w1"));
    EXPECT_EQ(w.thirdArgument, QStringLiteral("third"));
    EXPECT_EQ(w.secondArgument, QStringLiteral("second"));
}

TEST(ErrorList, ClearingTwiceLeavesBothListsEmpty)
{
    zandrel::TErrorCapture capture;
    zandrel::AddError(QStringLiteral("e"));
    zandrel::AddWarning(QStringLiteral("w"));
    zandrel::ClearErrors();
    zandrel::ClearErrors();
    EXPECT_TRUE(zandrel::ErrorList().empty());
    EXPECT_TRUE(zandrel::WarningList().empty());
}

TEST(ErrorList, CaptureRestoresTheEntriesItFound)
{
    zandrel::TErrorCapture outer;
    zandrel::AddError(QStringLiteral("before"));
    {
        zandrel::TErrorCapture inner;
        EXPECT_TRUE(inner.errors().isEmpty());
        zandrel::AddError(QStringLiteral("inside"));
    }
    EXPECT_EQ(outer.errors(), QStringList{QStringLiteral("before")});
}

TEST(ErrorList, ShowErrorMessageGoesOutOnlyWhileTheSwitchIsOn)
{
    platform::MessageRecorder recorder;
    EXPECT_TRUE(zandrel::IsShowErrorMessages());
    EXPECT_TRUE(zandrel::ShowErrorMessage(QString()));
    zandrel::SetShowErrorMessages(false);
    EXPECT_FALSE(zandrel::ShowErrorMessage(QStringLiteral("hidden")));
    zandrel::SetShowErrorMessages(true);
    EXPECT_TRUE(zandrel::ShowErrorMessage(QStringLiteral("shown")));
    EXPECT_EQ(recorder.messages(), (QStringList{QString(), QStringLiteral("shown")}));
}

} // namespace
