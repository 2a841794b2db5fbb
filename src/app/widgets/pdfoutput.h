#pragma once

#include <QString>

class QPrinter;

// A PDF job writes into a new file beside the one the user named, which it replaces only when the job is complete:
// a cancelled or failed job leaves no file, and never a partial one over a good one. A job on a real printer
// passes through untouched. While it lives the printer writes to the new file.
class TPdfOutput
{
public:
    explicit TPdfOutput(QPrinter &printer);
    // Removes a new file that finish did not take.
    ~TPdfOutput();
    TPdfOutput(const TPdfOutput &) = delete;
    TPdfOutput &operator=(const TPdfOutput &) = delete;

    // False when the new file cannot be made; "<path>の保存に失敗しました" has then been shown.
    bool ready() const { return mReady; }
    // After the job: keep puts the new file in place of the named one (failing with the message when nothing was
    // written or it cannot be moved), otherwise it is removed. The printer gets the named file back.
    void finish(bool keep);

private:
    QPrinter &mPrinter;
    QString mTarget;
    QString mPartial;
    bool mReady = true;
};
