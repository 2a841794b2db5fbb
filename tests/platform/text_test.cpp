/*
 * Checks text trimming, the replaceable decimal separator, the message handler with its recorder,
 * and the temporary home the tests run in. The separator and the message handler outlast the call
 * that sets them. Each test that replaces one therefore puts the former value back before it ends.
 */
#include "platform/text.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(PlatformText, TrimsControlCharactersAndSpacesButKeepsFullWidthSpace)
{
    struct Case { const char16_t *input; const char16_t *expected; };
    const Case cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u" \t12\r\n", u"12"},
        {u"\u3000x\u3000", u"\u3000x\u3000"},
        {u"\x01" "a b" "\x1f", u"a b"},
        {u"\u00a0z", u"\u00a0z"}, // no-break space is above U+0020 and stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        EXPECT_EQ(platform::trimmed(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
    }
}

TEST(PlatformText, DecimalSeparatorCanBeReplacedForTests)
{
    const QChar original = platform::localeDecimalSeparator();
    platform::setLocaleDecimalSeparatorForTesting(QLatin1Char(','));
    EXPECT_EQ(platform::localeDecimalSeparator(), QLatin1Char(','));
    platform::setLocaleDecimalSeparatorForTesting(original);
}

TEST(PlatformMessages, RecorderReadsMessagesInOrderAndRestoresPreviousHandler)
{
    QStringList outer;
    // This handler holds a reference to the local list, so the previous one must be back before
    // the list goes out of scope.
    const auto previous = platform::setMessageHandler([&](const QString &text) { outer.append(text); });
    {
        platform::MessageRecorder recorder;
        platform::showMessage(QStringLiteral("one"));
        platform::showMessage(QString());
        // An empty message counts as one: two were shown and two are recorded.
        EXPECT_EQ(recorder.messages(), (QStringList{QStringLiteral("one"), QString()}));
    }
    platform::showMessage(QStringLiteral("after"));
    // The two earlier messages went to the recorder alone; its destruction put this handler back
    // in time for the third.
    EXPECT_EQ(outer, QStringList{QStringLiteral("after")});
    platform::setMessageHandler(previous);
}

TEST(TestEnvironment, HomeAndXdgFoldersPointIntoTheTemporaryHome)
{
    const QString home = grundora::test::homeDir();
    // Any path starts with an empty string, so without this stop the two prefix checks below could
    // pass for nothing.
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(QDir::homePath(), home);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(home));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(home));
}

} // namespace
