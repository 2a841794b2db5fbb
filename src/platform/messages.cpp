/*
 * Cleans each message's text, then hands it to the calling thread's recorder, else to the
 * process-wide handler, else to the log. A thread's recorder therefore hides its messages from a
 * MessageRecorder as well.
 */
#include "platform/messages.h"

#include "platform/text.h"

#include <QDebug>

#include <utility>

namespace platform {

namespace {
MessageHandler &currentMessageHandler()
{
    static MessageHandler handler;
    return handler;
}

ThreadMessageRecorder *&threadRecorder()
{
    thread_local ThreadMessageRecorder *recorder = nullptr;
    return recorder;
}
} // namespace

QString shownMessageText(const QString &text)
{
    QString shown = text;
    // Must precede the control character step, which would otherwise write out the carriage return
    // of each line end.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\t', u' ');
    return visibleControlCharacters(shown, true);
}

void showMessage(const QString &message)
{
    const QString text = shownMessageText(message);
    if (ThreadMessageRecorder *recorder = threadRecorder()) {
        recorder->mMessages.append(text);
        return;
    }
    if (const auto &handler = currentMessageHandler())
        handler(text);
    else
        qInfo().noquote() << "message:" << text;
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(currentMessageHandler(), std::move(handler));
}

// The handler captures this, so recorders must end in reverse order of creation; otherwise a
// handler pointing at a destroyed one is put back.
MessageRecorder::MessageRecorder()
    : mPrevious(setMessageHandler([this](const QString &text) { mMessages.append(text); }))
{
}

MessageRecorder::~MessageRecorder()
{
    setMessageHandler(std::move(mPrevious));
}

ThreadMessageRecorder::ThreadMessageRecorder()
    : mPrevious(std::exchange(threadRecorder(), this))
{
}

// Must run on the thread that built it, as the slot is thread-local.
ThreadMessageRecorder::~ThreadMessageRecorder()
{
    threadRecorder() = mPrevious;
}

} // namespace platform
