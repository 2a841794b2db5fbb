#include "rockformtestfiles.h"

#include "classification/rockformdatakey.h"
#include "classification/simplecrypt_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace grundora::test {

bool writeRockFormDatabase(const QString &path, const QByteArray &json)
{
    return writeBytes(path, zandrel::simplecrypt::Encipher(zandrel::RockFormDataKey(), json));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A new file rather than a truncated one: the file system flushes a truncated file to disk when it is closed,
    // which makes tests that write thousands of cuts wait on the disk.
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace grundora::test
