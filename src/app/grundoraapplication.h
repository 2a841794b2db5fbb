#pragma once

#include <QApplication>

#include <functional>

// The application object: dispatches events and catches what escapes a handler (the designed exception, whose
// operation has told the user already, and any standard exception, whose text is shown), so the loop goes on.
class GrundoraApplication : public QApplication
{
public:
    GrundoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs deliver; a designed exception gives false, a standard exception shows its text and gives false.
bool DeliverShowingFailures(const std::function<bool()> &deliver);
