#pragma once

#include <QApplication>

#include <functional>

// The application object: dispatches events and catches what escapes a handler (the designed exception, whose
// operation has told the user already, running out of memory, and any other standard exception, which is a fault
// of ours: see platform/internalfault.h), so the loop goes on.
class GrundoraApplication : public QApplication
{
public:
    GrundoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Installs Qt's own Japanese texts (file dialogs, standard buttons, "already exists" questions), so the program
// speaks one language; false when the translation files are not installed (Qt's English stays).
bool InstallQtJapaneseTranslation(QCoreApplication &application);

// Runs deliver; a designed exception gives false, running out of memory shows "メモリが足りません" and gives false;
// any other standard exception is reported as an internal fault (platform::reportInternalFault), then gives false.
bool DeliverShowingFailures(const std::function<bool()> &deliver);
