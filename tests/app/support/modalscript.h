#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace grundora::test {

// Runs act on the next modal dialog of type Dialog as soon as it shows, from inside its own event loop, so that a
// test can answer a dialog that a call under test runs with exec(). Gives up after a few thousand event-loop
// turns without such a dialog.
template <typename Dialog> void onNextModal(std::function<void(Dialog &)> act)
{
    auto *timer = new QTimer(qApp);
    auto turns = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, turns, act = std::move(act)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog && ++*turns < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            act(*dialog);
    });
    timer->start(0);
}

// Runs act on the next modal dialog shown over the one active now (any dialog when none is), from inside its own
// event loop: a dialog a modal dialog opens. Gives up as onNextModal does; deleting the timer it answers stops
// the wait.
inline QTimer *onNextModalOver(std::function<void(QDialog &)> act)
{
    QPointer<QWidget> over = QApplication::activeModalWidget();
    auto *timer = new QTimer(qApp);
    auto turns = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, turns, over, act = std::move(act)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        const bool shown = dialog && dialog != over;
        if (!shown && ++*turns < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        if (shown)
            act(*dialog);
    });
    timer->start(0);
    return timer;
}

} // namespace grundora::test
