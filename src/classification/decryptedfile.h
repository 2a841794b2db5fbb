#pragma once

#include <QByteArray>
#include <QString>

namespace zandrel {

class TSimpleCrypt;

// Reads the whole file at path and deciphers it with cipher into bytes in one call. False, bytes untouched, when
// it is no regular file (a folder, FIFO or device), cannot be read, is empty or larger than the loaders' limit.
bool LoadDecryptedFile(const QString &path, const TSimpleCrypt &cipher, QByteArray &bytes);

} // namespace zandrel
