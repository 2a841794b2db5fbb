#include "platform/loadtoldonce.h"

#include "platform/failurereasons.h"
#include "platform/memoryshortage.h"
#include "platform/messages.h"

#include <QStringList>

namespace platform {

// A reader's own box (a parser's failure) would come up before the command's headline and say the same thing
// without naming the file. Running out of memory is one more reason the file did not come in.
bool loadToldOnce(const QString &headline, const std::function<bool()> &load)
{
    const TFailureReasons reasons;
    QStringList readerMessages;
    bool loaded = false;
    {
        const MessageRecorder recorder;
        loaded = failingOnMemoryShortage(load);
        readerMessages = recorder.messages();
    }
    if (!loaded) {
        QStringList lines{headline};
        for (const QString &text : reasons.texts().isEmpty() ? readerMessages : reasons.texts()) {
            if (!lines.contains(text))
                lines << text;
        }
        showMessage(lines.join(QLatin1Char('\n')));
        return false;
    }
    for (const QString &text : readerMessages)
        showMessage(text);
    return true;
}

} // namespace platform
