#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace platform {
class TFileReplacement;
}

// A PDF job writes into a new file beside the one the user named, which it replaces only when the job is complete
// and on the disk (the shared save's steps: a link written through, mode, owner and group kept, a read-only file
// refused): a cancelled or failed job leaves no file, and never a partial one over a good one. A job on a real
// printer passes through untouched. While it lives the printer writes to the new file.
class TPdfOutput
{
public:
    explicit TPdfOutput(QPrinter &printer);
    // Removes a new file that finish did not take.
    ~TPdfOutput();
    TPdfOutput(const TPdfOutput &) = delete;
    TPdfOutput &operator=(const TPdfOutput &) = delete;

    // False when the new file cannot be made; "<path>の保存に失敗しました" with the reason has then been shown.
    bool ready() const { return mReady; }
    // After the job: keep puts the new file in place of the named one (failing with the message when the file the
    // printer wrote does not end as a PDF ends, or it cannot be put in place), otherwise it is removed. The printer
    // gets the named file back.
    void finish(bool keep);

private:
    QPrinter &mPrinter;
    QString mTarget;
    std::unique_ptr<platform::TFileReplacement> mPartial; // while the printer writes the new file
    bool mReady = true;
};
