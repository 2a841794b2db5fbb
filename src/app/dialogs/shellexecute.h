#pragma once

#include <QString>

#include <functional>

// Opening files with the program the desktop associates with them.
namespace zandrel {

// Opens path with the desktop's program for it; false when no program could be started.
using FileOpener = std::function<bool(const QString &path)>;
// Installs opener for every file the program opens and returns the previous one; an empty opener puts the desktop's
// back. Tests install a recorder.
FileOpener setFileOpener(FileOpener opener);

// Asks the desktop to open file. Always true: a file without an associated program is the desktop's to report.
bool ShellExecuteFile(const QString &file);
// Opens the manual name; a name without a folder is looked for in the executable's folder. False, after a message
// that names the file and says why, when the file is missing or no program could open it.
bool OpenManual(const QString &name);

// The program's user manual, opened from the main window and from the preview.
inline const QString ProgramManualName = QStringLiteral("Grundora マニュアル.pdf");

} // namespace zandrel
