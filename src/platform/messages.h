#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The one way the program shows a message box. Library code calls showMessage(); the program installs the
// widget handler at start-up (platform/widgets/messagebox.h) and tests install a recorder, so no library code
// ever creates a dialog itself.
namespace platform {

using MessageHandler = std::function<void(const QString &text)>;

// Shows text through the installed handler; without one the text goes to the debug log. What the handler gets is
// shownMessageText(text).
void showMessage(const QString &text);

// text as a message box shows it: its lines end in a line feed alone, a tab is a space, and every other control
// character (one quoted from a file) is written as its code (platform::visibleControlCharacters).
QString shownMessageText(const QString &text);

// Installs handler and returns the previous one (possibly empty).
MessageHandler setMessageHandler(MessageHandler handler);

// Records every message shown while it lives, in order, instead of showing it; restores the previous handler.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const QStringList &messages() const { return mMessages; }
    void clear() { mMessages.clear(); }

private:
    QStringList mMessages;
    MessageHandler mPrevious;
};

// Records the messages shown on its own thread while it lives, instead of showing them; other threads show theirs
// as before. Work handed to another thread holds one, so that the GUI thread shows its messages once it is done.
class ThreadMessageRecorder
{
public:
    ThreadMessageRecorder();
    ~ThreadMessageRecorder();
    ThreadMessageRecorder(const ThreadMessageRecorder &) = delete;
    ThreadMessageRecorder &operator=(const ThreadMessageRecorder &) = delete;

    const QStringList &messages() const { return mMessages; }

private:
    friend void showMessage(const QString &text);
    QStringList mMessages;
    ThreadMessageRecorder *mPrevious;
};

} // namespace platform
