#pragma once

#include <QApplication>

// The application object: dispatches events and catches the designed exception that escapes a handler, so the
// loop goes on after showing that the operation failed.
class GrundoraApplication : public QApplication
{
public:
    GrundoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
