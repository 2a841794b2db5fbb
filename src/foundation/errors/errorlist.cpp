#include "foundation/errors/errorlist.h"

#include "platform/failurereasons.h"
#include "platform/messages.h"

#include <QStringList>

#include <atomic>
#include <utility>

namespace zandrel {

namespace {
// The lists a thread adds to while no scope of it is open.
TErrorLists &threadLists()
{
    thread_local TErrorLists lists;
    return lists;
}

// The innermost open scope's lists on this thread; null for none.
TErrorLists *&currentScope()
{
    thread_local TErrorLists *lists = nullptr;
    return lists;
}

// Whether the current lists are a TErrorScope's, which collects what the scopes inside it found; a capture and the
// thread's own lists take a read's entries in place of theirs, as a read used to empty them at its start.
bool &currentCollects()
{
    thread_local bool collects = false;
    return collects;
}

TErrorLists &currentLists()
{
    TErrorLists *scope = currentScope();
    return scope ? *scope : threadLists();
}

std::vector<TErrorObject> &errorStore()
{
    return currentLists().errors;
}

std::vector<TErrorObject> &warningStore()
{
    return currentLists().warnings;
}

// Only ever switched by tests; readers on other threads read it.
std::atomic<bool> &displaySwitch()
{
    static std::atomic<bool> on = true;
    return on;
}

void append(std::vector<TErrorObject> &to, std::vector<TErrorObject> &&from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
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

bool AddRecordWarning(const QString &message, const QString &second, const QString &third, const QString &depth)
{
    warningStore().emplace_back(message, third, second).depth = depth;
    return false;
}

bool AddWarningOfKind(TEntryKind kind, const QString &message, const QString &second, const QString &third,
                      const QString &depth)
{
    TErrorObject &entry = warningStore().emplace_back(message, third, second);
    entry.depth = depth;
    entry.kind = kind;
    return false;
}

void AddEntries(TErrorLists &&entries)
{
    append(errorStore(), std::move(entries.errors));
    append(warningStore(), std::move(entries.warnings));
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

bool RefuseWithMessage(const QString &text)
{
    ShowErrorMessage(text);
    platform::addFailureReason(text);
    return false;
}

bool RefuseWithWarning(const QString &text)
{
    AddWarning(text);
    platform::addFailureReason(text);
    return false;
}

void SetShowErrorMessages(bool on)
{
    displaySwitch() = on;
}

bool IsShowErrorMessages()
{
    return displaySwitch();
}

TErrorScope::TErrorScope()
    : mPrevious(currentScope())
    , mPreviousIsScope(currentCollects())
{
    currentScope() = &mLists;
    currentCollects() = true;
}

TErrorScope::~TErrorScope()
{
    currentScope() = mPrevious;
    currentCollects() = mPreviousIsScope;
    if (mPreviousIsScope) {
        append(mPrevious->errors, std::move(mLists.errors));
        append(mPrevious->warnings, std::move(mLists.warnings));
    } else {
        currentLists() = std::move(mLists);
    }
}

TErrorLists TErrorScope::take()
{
    return std::exchange(mLists, {});
}

TErrorCapture::TErrorCapture()
    : mPrevious(currentScope())
    , mPreviousCollects(currentCollects())
{
    currentScope() = &mLists;
    currentCollects() = false;
}

TErrorCapture::~TErrorCapture()
{
    currentScope() = mPrevious;
    currentCollects() = mPreviousCollects;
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
