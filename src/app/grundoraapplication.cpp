#include "grundoraapplication.h"

#include "platform/designedexception.h"
#include "platform/internalfault.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>
#include <memory>
#include <new>

GrundoraApplication::GrundoraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Grundora"));
    setOrganizationName(QStringLiteral("ZandrelSoftware"));
}

bool GrundoraApplication::notify(QObject *receiver, QEvent *event)
{
    return DeliverShowingFailures([&] { return QApplication::notify(receiver, event); });
}

bool InstallQtJapaneseTranslation(QCoreApplication &application)
{
    // "qt" names the module set (qtbase and the others Debian ships); the translator lives with the application.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

bool DeliverShowingFailures(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (platform::DesignedException) {
        // The operation has shown its own message before throwing; the event is dropped and the loop goes on.
        qWarning("an operation was abandoned by its designed exception");
        return false;
    } catch (const std::bad_alloc &) {
        // The library's own text would mean nothing to the user.
        platform::showMessage(platform::memoryShortageText());
        return false;
    } catch (const std::exception &fault) {
        // Nothing throws a standard exception by design: this is a fault of ours, not a refusal of the user's input.
        platform::reportInternalFault(fault.what());
        return false;
    }
}
