#include "platform/messages.h"

#include <QDebug>

#include <utility>

namespace platform {

namespace {
MessageHandler &currentHandler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void showMessage(const QString &text)
{
    if (const auto &handler = currentHandler())
        handler(text);
    else
        qInfo().noquote() << "message:" << text;
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

MessageRecorder::MessageRecorder()
    : mPrevious(setMessageHandler([this](const QString &text) { mMessages.append(text); }))
{
}

MessageRecorder::~MessageRecorder()
{
    setMessageHandler(std::move(mPrevious));
}

} // namespace platform
