#include "rockformtestfiles.h"

#include "classification/rockformdatakey.h"
#include "classification/simplecrypt_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <gtest/gtest.h>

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

std::vector<EncodedText> markedEncodings(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    const auto encoded = [&text](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    return {{"utf8_with_mark", encoded(QStringConverter::Utf8)},
            {"utf16le_with_mark", encoded(QStringConverter::Utf16LE)},
            {"utf16be_with_mark", encoded(QStringConverter::Utf16BE)}};
}

ScratchFile::ScratchFile(const QString &name)
    : mName(name)
{
}

QString ScratchFile::write(const QByteArray &bytes)
{
    const QString path = mFolder.filePath(mName);
    EXPECT_TRUE(writeBytes(path, bytes)) << path.toStdString();
    return path;
}

} // namespace grundora::test
