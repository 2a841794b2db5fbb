#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes bytes as the whole file at path through QSaveFile: an existing file is replaced only by the complete new
// one, a symbolic link is written through and stays, and an existing read-only file is refused. False when the
// file cannot be written; the file at path is then as it was.
bool saveWholeFile(const QString &path, const QByteArray &bytes);

} // namespace platform
