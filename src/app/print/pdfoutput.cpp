#include "app/print/pdfoutput.h"

#include "platform/filereplacement.h"
#include "platform/messages.h"
#include "platform/regularfile.h"

#include <QPrinter>

namespace {

void showSaveFailure(const QString &path, const QString &reason)
{
    QString text = path + QStringLiteral("の保存に失敗しました");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    platform::showMessage(text);
}

// The printer writes the file itself and tells nobody when a write fails; a PDF it finished ends with its
// end-of-file mark, which a write lost on a full disk takes with it.
bool endsAsPdf(const QString &path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::RegularFileRead::Read)
        return false;
    return bytes.trimmed().endsWith("%%EOF");
}

} // namespace

TPdfOutput::TPdfOutput(QPrinter &printer) : mPrinter(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    mTarget = printer.outputFileName();
    auto partial = std::make_unique<platform::TFileReplacement>();
    if (!partial->begin(mTarget)) {
        mReady = false;
        showSaveFailure(mTarget, partial->reason());
        mTarget.clear();
        return;
    }
    printer.setOutputFileName(partial->temporary());
    mPartial = std::move(partial);
}

TPdfOutput::~TPdfOutput()
{
    if (mPartial)
        finish(false);
}

void TPdfOutput::finish(bool keep)
{
    if (!mPartial)
        return;
    const std::unique_ptr<platform::TFileReplacement> partial = std::move(mPartial);
    mPrinter.setOutputFileName(mTarget);
    if (!keep)
        return; // the replacement removes its file when it goes
    if (!endsAsPdf(partial->temporary())) {
        showSaveFailure(mTarget, QString());
        return;
    }
    if (!partial->commit())
        showSaveFailure(mTarget, partial->reason());
}
