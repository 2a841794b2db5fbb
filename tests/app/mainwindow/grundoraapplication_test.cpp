#include "app/grundoraapplication.h"

#include "platform/designedexception.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>

namespace {

TEST(GrundoraApplication, HandlerFailuresEndTheEventNotTheProgram)
{
    platform::MessageRecorder messages;
    EXPECT_TRUE(DeliverShowingFailures([] { return true; }));
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { platform::throwDesignedFalse(); }));
    // The designed failure has told the user already.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { throw std::runtime_error("disk full"); }));
    EXPECT_FALSE(DeliverShowingFailures([]() -> bool { throw std::bad_alloc(); }));
    // Running out of memory is told in the program's words, not as the library's class name.
    EXPECT_EQ(messages.messages(), (QStringList{QStringLiteral("disk full"), QStringLiteral("メモリが足りません")}));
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
