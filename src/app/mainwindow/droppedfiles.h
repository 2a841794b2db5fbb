#pragma once

#include <QStringList>

class QMimeData;

// What a drag onto the main window carries and whether the window takes it.
namespace zandrel {

// The paths of the local files among data's URLs, in order. URLs of other schemes, file URLs naming another host
// (not "localhost") and URLs without a usable path are left out.
QStringList ReadDroppedFileNames(const QMimeData &data);

} // namespace zandrel

// The main window's rule for a drag: true when paths is not empty and its first path names a file (not a folder)
// whose extension, from the last "." of its name and in any letter case, is ".bdf", ".xml" or ".gdx". Only the
// first path decides.
bool AcceptDroppedFileNames(const QStringList &paths);
