/*
 * Points a PDF printer at a new file beside the target for the length of a job, then renames that
 * file over the target or deletes it. A non-empty mPartial means the redirect is still to be
 * settled; finish clears it early, so a second call or the destructor does nothing more.
 */
#include "app/widgets/pdfoutput.h"

#include "platform/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

void showSaveFailure(const QString &path)
{
    platform::showMessage(path + QStringLiteral("の保存に失敗しました"));
}

} // namespace

TPdfOutput::TPdfOutput(QPrinter &printer) : mPrinter(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    mTarget = printer.outputFileName();
    // For "log.pdf" the name is "log.pdf." plus six random characters; the same folder keeps the
    // later rename on one file system.
    QTemporaryFile partial(mTarget + QStringLiteral(".XXXXXX"));
    // Otherwise the file would be deleted when partial goes out of scope, before the printer
    // writes to it.
    partial.setAutoRemove(false);
    if (!partial.open()) {
        mReady = false;
        mTarget.clear();
        showSaveFailure(printer.outputFileName());
        return;
    }
    // Read like any file the user writes, not only by its owner as a temporary file.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    mPartial = partial.fileName();
    partial.close();
    printer.setOutputFileName(mPartial);
}

TPdfOutput::~TPdfOutput()
{
    if (!mPartial.isEmpty())
        finish(false);
}

void TPdfOutput::finish(bool keep)
{
    if (mPartial.isEmpty())
        return;
    const QString partial = mPartial;
    mPartial.clear();
    mPrinter.setOutputFileName(mTarget);
    if (keep) {
        std::error_code error;
        // A printer that never opened the job leaves the new file empty.
        if (QFileInfo(partial).size() > 0) {
            std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                                    QFile::encodeName(mTarget).toStdString(), error);
            if (!error)
                return;
        }
        showSaveFailure(mTarget);
    }
    QFile::remove(partial);
}
