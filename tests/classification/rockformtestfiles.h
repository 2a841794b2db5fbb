#pragma once

#include <QByteArray>
#include <QString>

// Writing rock-form files for the tests: the database enciphered as the shipped file is, the user file plain.
namespace grundora::test {

// Writes json enciphered with the database key to path; false when it cannot be written.
bool writeRockFormDatabase(const QString &path, const QByteArray &json);
// Writes bytes to path as they are, making the folder; false when it cannot be written.
bool writeBytes(const QString &path, const QByteArray &bytes);
// The whole file at path; empty when it cannot be read.
QByteArray readBytes(const QString &path);

} // namespace grundora::test
