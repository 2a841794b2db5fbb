/*
 * Sends an unforeseen exception's text either to a message box or to standard error followed by an
 * abort. One process-wide atomic holds the choice and starts as Report, so the abort happens only
 * after a call has asked for it.
 */
#include "platform/internalfault.h"

#include "platform/messages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::atomic<InternalFaultHandling> gInternalFaultHandling{InternalFaultHandling::Report};
} // namespace

InternalFaultHandling setInternalFaultHandling(InternalFaultHandling handling)
{
    return gInternalFaultHandling.exchange(handling);
}

QString internalFaultText(const QString &what)
{
    return QStringLiteral("プログラムの内部エラーが発生しました。操作は途中で止まり、調査の内容が一部だけ変わっている"
                          "おそれがあります。調査を別の名前で保存し、プログラムを起動し直してください。\n\n%1")
        .arg(what);
}

void reportInternalFault(const char *what)
{
    if (gInternalFaultHandling.load() == InternalFaultHandling::Abort) {
        std::fprintf(stderr, "internal fault: %s\n", what);
        // abort() need not flush open streams, so the text is pushed out first.
        std::fflush(stderr);
        std::abort();
    }
    showMessage(internalFaultText(QString::fromLocal8Bit(what)));
}

} // namespace platform
