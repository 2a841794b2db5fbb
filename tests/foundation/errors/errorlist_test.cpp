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

// A warning's kind goes with it through the scopes of a command, as the report's headline is chosen by it.
TEST(ErrorList, AWarningKeepsItsKindThroughTheScopes)
{
    zandrel::TErrorCapture capture;
    {
        zandrel::TErrorScope command;
        {
            zandrel::TErrorScope read;
            zandrel::AddWarning(QStringLiteral("skipped"));
            EXPECT_FALSE(zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn, QStringLiteral("filled"),
                                                   QStringLiteral("element"), QStringLiteral("detail"),
                                                   QStringLiteral("2.50")));
            zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed, QStringLiteral("written"));
        }
    }
    const std::vector<zandrel::TErrorObject> &warnings = zandrel::WarningList();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].kind, zandrel::TEntryKind::NotCarried);
    EXPECT_EQ(warnings[1].kind, zandrel::TEntryKind::TakenIn);
    EXPECT_EQ(warnings[1].secondArgument, QStringLiteral("element"));
    EXPECT_EQ(warnings[1].thirdArgument, QStringLiteral("detail"));
    EXPECT_EQ(warnings[1].depth, QStringLiteral("2.50"));
    EXPECT_EQ(warnings[2].kind, zandrel::TEntryKind::Changed);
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
