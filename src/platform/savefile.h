#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes bytes as the whole file at path through a temporary file in its folder (platform::TFileReplacement):
// an existing file is replaced only by the complete new one that reached the disk, a symbolic link is written
// through and stays, the file's mode is kept and an existing read-only file is refused. False when the file
// cannot be written; the file at path is then as it was, and the reason has been added as a failure reason.
bool saveWholeFile(const QString &path, const QByteArray &bytes);

} // namespace platform
