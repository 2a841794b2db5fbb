#include "grundoraapplication.h"

#include "platform/designedexception.h"
#include "platform/widgets/messagebox.h"

#include <QMainWindow>

int main(int argc, char **argv)
{
    GrundoraApplication app(argc, argv);
    platform::installMessageBoxHandler();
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
