#include "app/grundoraapplication.h"

#include "platform/designedexception.h"
#include "platform/internalfault.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QObject>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

// The way the shipped program handles a fault of ours, for as long as it lives (the test mains abort instead).
class ShippedFaultHandling
{
public:
    ShippedFaultHandling() : mPrevious(platform::setInternalFaultHandling(platform::InternalFaultHandling::Report)) {}
    ~ShippedFaultHandling() { platform::setInternalFaultHandling(mPrevious); }
    ShippedFaultHandling(const ShippedFaultHandling &) = delete;
    ShippedFaultHandling &operator=(const ShippedFaultHandling &) = delete;

private:
    platform::InternalFaultHandling mPrevious;
};

// An object whose event handler has a fault of ours.
class FaultyReceiver : public QObject
{
public:
    bool event(QEvent *) override { throw std::logic_error("sheet row 7 has no record"); }
};

bool deliverToFaultyReceiver()
{
    FaultyReceiver receiver;
    QEvent event(QEvent::User);
    return DeliverShowingFailures([&] { return QCoreApplication::instance()->notify(&receiver, &event); });
}

TEST(GrundoraApplication, HandlerFailuresEndTheEventNotTheProgram)
{
    ShippedFaultHandling shipped;
    platform::MessageRecorder messages;
    EXPECT_TRUE(DeliverShowingFailures([] { return true; }));
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { platform::throwDesignedFalse(); }));
    // The designed failure has told the user already.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { throw std::bad_alloc(); }));
    // Running out of memory is told in the program's words, not as the library's class name.
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("メモリが足りません")});
}

// A fault of ours is told as the program's internal error with the exception's text beneath, never as if the
// user's input had been refused, and the loop goes on with the event dropped.
TEST(GrundoraApplication, FaultsOfOursAreToldAsInternalErrors)
{
    ShippedFaultHandling shipped;
    platform::MessageRecorder messages;
    EXPECT_FALSE(deliverToFaultyReceiver());
    ASSERT_EQ(messages.messages().size(), 1);
    const QString text = messages.messages().front();
    EXPECT_TRUE(text.startsWith(QStringLiteral("プログラムの内部エラーが発生しました。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("別の名前で保存"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nsheet row 7 has no record"))) << text.toStdString();
}

// In the test programs the same fault ends the process with its text, so no test carries on past it.
TEST(GrundoraApplicationDeathTest, FaultsOfOursEndATestProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(deliverToFaultyReceiver(), "internal fault: sheet row 7 has no record");
}

// Qt's own dialogs and buttons speak the program's language where the translations are installed.
TEST(GrundoraApplication, QtsOwnTextsAreJapanese)
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + QStringLiteral("/qtbase_ja.qm")))
        GTEST_SKIP() << "Qt's Japanese translations are not installed in " << translations.toStdString();
    ASSERT_TRUE(InstallQtJapaneseTranslation(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    // The other tests read Qt's texts untranslated.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        std::unique_ptr<QTranslator> gone(translator);
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

} // namespace
