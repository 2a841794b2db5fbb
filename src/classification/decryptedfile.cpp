#include "classification/decryptedfile.h"

#include "classification/simplecrypt.h"

#include <QFile>

#include <limits>

namespace zandrel {

// A file that cannot be read is a false result, never an exception: the only caller is start-up.
bool LoadDecryptedFile(const QString &path, const TSimpleCrypt &cipher, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stored = file.readAll();
    if (file.error() != QFileDevice::NoError || stored.isEmpty() || stored.size() > std::numeric_limits<qint32>::max())
        return false;
    QByteArray plain(stored.size(), '\0');
    cipher.Decrypt(reinterpret_cast<quint8 *>(plain.data()), reinterpret_cast<const quint8 *>(stored.constData()),
                   stored.size());
    bytes = std::move(plain);
    return true;
}

} // namespace zandrel
