#pragma once

#include "testenvironment.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// Files for the tests: the rock-form database enciphered as the shipped file is, other files as they are.
namespace grundora::test {

// Writes json enciphered with the database key to path; false when it cannot be written.
bool writeRockFormDatabase(const QString &path, const QByteArray &json);
// Writes bytes to path as they are, making the folder; false when it cannot be written.
bool writeBytes(const QString &path, const QByteArray &bytes);
struct EncodedText
{
    const char *label;
    QByteArray bytes;
};
// utf8 in the other encodings the JSON reader takes: UTF-8, UTF-16LE and UTF-16BE, each with a byte-order mark.
std::vector<EncodedText> markedEncodings(const QByteArray &utf8);

// A temporary folder with one file in it that every write replaces.
class ScratchFile
{
public:
    explicit ScratchFile(const QString &name);
    // Writes bytes as the file's whole content and returns its path.
    QString write(const QByteArray &bytes);
    // A path in the temporary folder.
    QString filePath(const QString &name) const { return mFolder.filePath(name); }
    QString folderPath() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
    QString mName;
};

} // namespace grundora::test
