#pragma once

#include "app/dialogs/commandreport.h"
#include "app/dialogs/mainformdialogs.h"
#include "document/data.h"

#include <QStringList>

#include <functional>

// How the commands run their work under the dialogs they are given: progress, the import loop, the export report.

// The steps of a document's open or save as progress: the count of borings is the maximum.
grundora::TBoringStep ProgressSteps(TProgress &progress);

// Runs importOne, which tells whether the file came in, on each of files in order under one progress dialog
// "<file name>を読み込んでいます (i / n)" with a cancel button; cancelling stops before the next file. The report
// lists, per file, what could not be read, and under "読み込まなかったファイル" the files that did not come in:
// refused, declined, or not reached after a cancel. Of several files, each is named there with its reason
// ("<file name>: <reason>") and no file shows a message box of its own (what one that came in would have shown is
// in its part of the report); a single file shows its own message, and a file told so is not reported again. The
// caller adds what it has to say and shows it once the command is done.
TCommandReport ImportEachFile(TMainFormDialogs &dialogs, QWidget *owner, const QStringList &files,
                              const std::function<bool(const QString &path)> &importOne);

// Runs exportOne, which writes path, and then reports what it could not carry (nothing when it carried all).
void ExportWithReport(TMainFormDialogs &dialogs, QWidget *owner, const QString &path,
                      const std::function<void()> &exportOne);
