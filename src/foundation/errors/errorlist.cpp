#include "foundation/errors/errorlist.h"

#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QStringList>

#include <utility>

namespace zandrel {

namespace {
std::vector<TErrorObject> &errorStore()
{
    static std::vector<TErrorObject> list;
    return list;
}

std::vector<TErrorObject> &warningStore()
{
    static std::vector<TErrorObject> list;
    return list;
}

bool &displaySwitch()
{
    static bool on = true;
    return on;
}

QStringList messagesOf(const std::vector<TErrorObject> &list)
{
    QStringList texts;
    texts.reserve(qsizetype(list.size()));
    for (const TErrorObject &entry : list)
        texts.append(entry.message);
    return texts;
}
} // namespace

TErrorObject::TErrorObject(QString message, QString thirdArgument, QString secondArgument)
    : message(std::move(message))
    , thirdArgument(std::move(thirdArgument))
    , secondArgument(std::move(secondArgument))
{
}

void AddError(const QString &message, const QString &second, const QString &third)
{
    errorStore().emplace_back(message, third, second);
    // The command that started the load tells the user why it failed.
    platform::addFailureReason(message);
}

bool AddWarning(const QString &message, const QString &second, const QString &third)
{
    warningStore().emplace_back(message, third, second);
    return false;
}

void ClearErrors()
{
    errorStore().clear();
    warningStore().clear();
}

const std::vector<TErrorObject> &ErrorList()
{
    return errorStore();
}

const std::vector<TErrorObject> &WarningList()
{
    return warningStore();
}

bool ShowErrorMessage(const QString &text)
{
    if (!displaySwitch())
        return false;
    platform::showMessage(text);
    return true;
}

void SetShowErrorMessages(bool on)
{
    displaySwitch() = on;
}

bool IsShowErrorMessages()
{
    return displaySwitch();
}

TErrorCapture::TErrorCapture()
    : mSavedErrors(std::exchange(errorStore(), {}))
    , mSavedWarnings(std::exchange(warningStore(), {}))
{
}

TErrorCapture::~TErrorCapture()
{
    errorStore() = std::move(mSavedErrors);
    warningStore() = std::move(mSavedWarnings);
}

QStringList TErrorCapture::errors() const
{
    return messagesOf(zandrel::ErrorList());
}

QStringList TErrorCapture::warnings() const
{
    return messagesOf(zandrel::WarningList());
}

} // namespace zandrel
