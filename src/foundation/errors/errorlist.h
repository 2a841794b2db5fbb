#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The error and warning lists that the XML layer and the exchange readers fill, and the one operation that shows a
// reader's message to the user at once. The lists are those of the current call: each read, import or export
// holds a TErrorScope, so its messages are its own and readers may run on several threads at once. Without a
// scope a thread adds to lists of its own; no list is shared between threads.
namespace zandrel {

// What an entry says happened to a value, so that a report can set it under a headline that says the same: it was
// not read or not written (the default: a record skipped, a text not carried), it was taken in or filled (a merge
// filled a value the data lacked, a writer supplied one), or it went in or out as another value (a held value
// replaced, a text written as the file's version or code page can hold it).
enum class TEntryKind { NotCarried, TakenIn, Changed };

class TErrorObject
{
public:
    TErrorObject() = default;
    TErrorObject(QString message, QString thirdArgument, QString secondArgument);
    virtual ~TErrorObject() = default;
    TErrorObject(const TErrorObject &) = default;
    TErrorObject &operator=(const TErrorObject &) = default;

    QString message;
    QString thirdArgument;  // the third text given to AddError/AddWarning (every caller passes "")
    QString secondArgument; // the second text given to AddError/AddWarning (every caller passes "")
    // The depth of the record the entry is about, as the file writes it; "" when it names none.
    QString depth;
    TEntryKind kind = TEntryKind::NotCarried;
};

struct TErrorLists
{
    std::vector<TErrorObject> errors;
    std::vector<TErrorObject> warnings;

    bool empty() const { return errors.empty() && warnings.empty(); }
};

void AddError(const QString &message, const QString &second = {}, const QString &third = {});
// Always false, so a reader can warn and fail in one statement.
bool AddWarning(const QString &message, const QString &second = {}, const QString &third = {});
// AddWarning about the record at depth (as the file writes it). Always false.
bool AddRecordWarning(const QString &message, const QString &second, const QString &third, const QString &depth);
// AddRecordWarning of a value taken in, filled or changed (kind): a warning the report sets under its own headline.
bool AddWarningOfKind(TEntryKind kind, const QString &message, const QString &second = {},
                      const QString &third = {}, const QString &depth = {});
// Appends entries taken on another thread to the current lists, as though they had been added here (the failure
// reasons of its errors are not added again: whoever carries the entries carries those).
void AddEntries(TErrorLists &&entries);
// Empties both lists of the current call.
void ClearErrors();

const std::vector<TErrorObject> &ErrorList();
const std::vector<TErrorObject> &WarningList();

// Shows text through platform::showMessage() and returns true while the display switch is on (it is on from
// start to end of the program); otherwise shows nothing and returns false.
bool ShowErrorMessage(const QString &text = {});
void SetShowErrorMessages(bool on);

// For a read that a file's content ends: shows text as ShowErrorMessage does, or adds it as a warning, and leaves it
// as the read's failure reason too (platform::addFailureReason), so that the command that started the read can tell
// it whatever the display switch and the lists. Both always return false.
bool RefuseWithMessage(const QString &text);
bool RefuseWithWarning(const QString &text);
bool IsShowErrorMessages();

// The lists of one call (a read, an import, an export): while it lives, the functions above work on its lists on
// its thread. On destruction the lists before it are current again and take its entries: an enclosing scope
// appends them, so a command sees what every read below it said; a capture or the thread's own lists are
// replaced by them, as a read used to empty the lists at its start. Entries taken out are not handed on.
class TErrorScope
{
public:
    TErrorScope();
    ~TErrorScope();
    TErrorScope(const TErrorScope &) = delete;
    TErrorScope &operator=(const TErrorScope &) = delete;

    const TErrorLists &lists() const { return mLists; }
    // The entries so far, moved out: the scope goes on with empty lists.
    TErrorLists take();

private:
    TErrorLists mLists;
    TErrorLists *mPrevious;
    bool mPreviousIsScope;
};

// Gives a test (or a batch import) the lists to itself: empties them on construction and puts the previous
// entries back on destruction.
class TErrorCapture
{
public:
    TErrorCapture();
    ~TErrorCapture();
    TErrorCapture(const TErrorCapture &) = delete;
    TErrorCapture &operator=(const TErrorCapture &) = delete;

    // Message texts in the order they were added.
    QStringList errors() const;
    QStringList warnings() const;

private:
    TErrorLists mLists;
    TErrorLists *mPrevious;
    bool mPreviousCollects;
};

} // namespace zandrel
