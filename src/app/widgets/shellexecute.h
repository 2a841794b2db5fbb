#pragma once

#include <QString>

// Opening files with the program the desktop associates with them.
namespace zandrel {

// Asks the desktop to open file. Always true: a missing file or one without an associated program is the
// desktop's to report.
bool ShellExecuteFile(const QString &file);
// Opens the manual name; a name without a folder is looked for in the executable's folder. Always true.
bool OpenManual(const QString &name);

// The program's user manual, opened from the main window and from the preview.
inline const QString ProgramManualName = QStringLiteral("Grundora マニュアル.pdf");

} // namespace zandrel
