#include "grundoraapplication.h"

#include "app/mainwindow/grundoramainform.h"
#include "app/mainwindow/idlesteps.h"
#include "app/mainwindow/startupwarmup.h"
#include "foundation/dates/japaneseera.h"
#include "foundation/settings/japaneseerasettings.h"
#include "platform/designedexception.h"
#include "platform/heapsettings.h"
#include "platform/internalfault.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"
#include "platform/widgets/messagebox.h"

#include <QFont>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <new>
#include <vector>

namespace {

// The address space a start takes beyond what is mapped when main() begins, with a first survey opened and its
// file dialog shown: the window system's connection and its threads, the window's paint buffers, the fonts.
// Under a lower address-space limit the window system's library would fail where nothing can catch it (a window
// that never paints, a crash in a paint), so the program says at once that memory is short.
constexpr std::size_t kStartUpAddressSpace = std::size_t(200) << 20;

// Everything after the application object: the settings, the window and the event loop. A start-up that runs out
// of memory says so in a box and ends.
int runApplication(GrundoraApplication &app, bool roomToStart)
{
    try {
        InstallQtJapaneseTranslation(app);
        platform::installMessageBoxHandler();
        platform::installQuestionBoxHandler();
        if (!roomToStart) {
            platform::showMessage(platform::memoryShortageText());
            return 1;
        }
        // The window's face comes with the platform it was chosen on; the IPA face stands in for it here.
        QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"));
        // The era list is read once; the date code uses what it is handed.
        std::vector<zandrel::TJapaneseEra> eras;
        if (!zandrel::LoadJapaneseEras(eras))
            platform::showMessage(QStringLiteral("設定ファイルの元号の一覧に読み込めない項目があります(読み込めた元号を、無い場合は既定の元号を使います)"));
        zandrel::SetJapaneseEras(std::move(eras));
        TGrundoraMainForm window;
        window.show();
        // What the first commands would otherwise wait for is done while the new window waits for the user.
        TIdleSteps::start(StartUpWarmUpSteps(window.settingData), &window);
        return app.exec();
    } catch (platform::DesignedException) {
        // Start-up could not complete; the failing step has already shown why.
        return 1;
    } catch (const std::bad_alloc &) {
        platform::showMessage(platform::memoryShortageText());
        return 1;
    } catch (const std::exception &fault) {
        platform::reportInternalFault(fault.what());
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::settleHeap();
    const bool roomToStart = platform::addressSpaceLeft(kStartUpAddressSpace);
    try {
        GrundoraApplication app(argc, argv);
        return runApplication(app, roomToStart);
    } catch (const std::bad_alloc &) {
        // No application, so no box: the standard error says why the program did not start.
        std::fprintf(stderr, "Grundora: %s\n", platform::kMemoryShortageUtf8);
        return 1;
    }
}
