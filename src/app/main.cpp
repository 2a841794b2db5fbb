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

#include <exception>
#include <new>
#include <vector>

int main(int argc, char **argv)
{
    platform::settleHeap();
    GrundoraApplication app(argc, argv);
    InstallQtJapaneseTranslation(app);
    platform::installMessageBoxHandler();
    platform::installQuestionBoxHandler();
    // The window's face comes with the platform it was chosen on; the IPA face stands in for it here.
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"));
    // The era list is read once; the date code uses what it is handed.
    std::vector<zandrel::TJapaneseEra> eras;
    if (!zandrel::LoadJapaneseEras(eras))
        platform::showMessage(QStringLiteral("設定ファイルの元号の一覧に読み込めない項目があります(読み込めた元号を、無い場合は既定の元号を使います)"));
    zandrel::SetJapaneseEras(std::move(eras));
    try {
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
