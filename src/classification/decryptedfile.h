#pragma once

#include <QByteArray>
#include <QString>

namespace zandrel {

class TSimpleCrypt;

// Reads the whole file at path and deciphers it with cipher into bytes in one call. False, bytes untouched, when
// the file cannot be opened or read (a directory, no permission), is empty, or is 2 GB or larger.
bool LoadDecryptedFile(const QString &path, const TSimpleCrypt &cipher, QByteArray &bytes);

} // namespace zandrel
