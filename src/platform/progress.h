#pragma once

#include <QString>

// A progress dialog while a command works through files or borings, as the commands see it: the program shows a
// QProgressDialog, tests a recorder. Each step lets the event loop turn.
class TProgress
{
public:
    virtual ~TProgress() = default;
    virtual void setLabelText(const QString &text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    // True once the user pressed the cancel button.
    virtual bool wasCanceled() const = 0;
};

struct TProgressSetup
{
    QString label;
    int maximum = 0;
    // With the button "キャンセル" (imports); without it the work cannot be stopped halfway (open and save).
    bool cancellable = false;
};
