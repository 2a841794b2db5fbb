#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The process-wide error and warning lists that the XML layer and the exchange readers fill, and the one
// operation that shows a reader's message to the user at once. Nothing in the program reads the lists back:
// tests are their only reader.
namespace zandrel {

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
};

void AddError(const QString &message, const QString &second = {}, const QString &third = {});
// Always false, so a reader can warn and fail in one statement.
bool AddWarning(const QString &message, const QString &second = {}, const QString &third = {});
// Empties both lists.
void ClearErrors();

const std::vector<TErrorObject> &ErrorList();
const std::vector<TErrorObject> &WarningList();

// Shows text through platform::showMessage() and returns true while the display switch is on (it is on from
// start to end of the program); otherwise shows nothing and returns false.
bool ShowErrorMessage(const QString &text = {});
void SetShowErrorMessages(bool on);
bool IsShowErrorMessages();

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
    std::vector<TErrorObject> mSavedErrors;
    std::vector<TErrorObject> mSavedWarnings;
};

} // namespace zandrel
