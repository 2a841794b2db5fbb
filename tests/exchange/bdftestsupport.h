#pragma once

#include "exchange/bdffile.h"
#include "testenvironment.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Building container images by hand, and the files around them, for the container tests.
namespace grundora::test {

// Bytes that deflate cannot shrink (a stored block: count + 11 bytes compressed), the same for the same seed.
QByteArray incompressibleBytes(int count, unsigned seed = 1);

// A clock that always gives moment, for TBdfFile::setClock.
zandrel::TBdfFile::TClock fixedClock(const QDateTime &moment);
// 2024/05/01 10:20:30 plus seconds, local time.
QDateTime exampleMoment(int seconds = 0);

QByteArray utf16Le(const QString &text);

// A container image: the header size (computed from the index unless given), the index lines with a line end
// after each, then the body as given.
QByteArray containerImage(const QStringList &indexLines, const QByteArray &body = {},
                          const QString &headerText = {});

// An index line of ten fields with the given id, offset, size and kind texts, the timestamp of exampleMoment(),
// unset dates and an empty name.
QString indexLine(const QString &id, const QString &offset, const QString &size, const QString &kind = "1");

// A stored id and its zlib data, as a record in a body.
QByteArray record(int id, const QByteArray &compressed);
// The zlib stream of data at the default level.
QByteArray zlibCompressed(const QByteArray &data);

// Replace all with two entries (489 and 89 incompressible bytes at exampleMoment() and one second later), saved
// into memory: the 1408 bytes of the worked example.
QByteArray twoEntryImage();
QByteArray firstEntryData();
QByteArray secondEntryData();

// The names in folder, sorted.
QStringList folderEntries(const QString &folder);

} // namespace grundora::test
