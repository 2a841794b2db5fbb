#include "grundoraapplication.h"

#include "foundation/dates/japaneseera.h"
#include "foundation/settings/japaneseerasettings.h"
#include "platform/designedexception.h"
#include "platform/widgets/messagebox.h"

#include <QMainWindow>

#include <vector>

int main(int argc, char **argv)
{
    GrundoraApplication app(argc, argv);
    platform::installMessageBoxHandler();
    // The era list is read once; the date code uses what it is handed.
    std::vector<zandrel::TJapaneseEra> eras;
    zandrel::LoadJapaneseEras(eras);
    zandrel::SetJapaneseEras(std::move(eras));
    try {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Grundora"));
        window.resize(1024, 720);
        window.show();
        return app.exec();
    } catch (platform::DesignedException) {
        // Start-up could not complete; the failing step has already shown why.
        return 1;
    }
}
