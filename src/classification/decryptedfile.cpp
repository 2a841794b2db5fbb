#include "classification/decryptedfile.h"

#include "classification/simplecrypt.h"

#include "platform/regularfile.h"

namespace zandrel {

// A file that cannot be read is a false result, never an exception: the only caller is start-up.
bool LoadDecryptedFile(const QString &path, const TSimpleCrypt &cipher, QByteArray &bytes)
{
    QByteArray stored;
    if (platform::readRegularFile(path, stored) != platform::RegularFileRead::Read || stored.isEmpty())
        return false;
    QByteArray plain(stored.size(), '\0');
    cipher.Decrypt(reinterpret_cast<quint8 *>(plain.data()), reinterpret_cast<const quint8 *>(stored.constData()),
                   stored.size());
    bytes = std::move(plain);
    return true;
}

} // namespace zandrel
