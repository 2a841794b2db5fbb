/*
 * Supplies container bytes by two routes. One assembles header, index and records from plain text,
 * so that a test can put an odd value into a field; the other lets TBdfFile write two entries into
 * memory. Seeded data and fixed clocks make the results repeatable.
 */
#include "bdftestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <random>

namespace grundora::test {

QByteArray incompressibleBytes(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    // The standard fixes the sequence of std::mt19937, so a seed gives the same bytes with every
    // library.
    for (char &byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

zandrel::TBdfFile::TClock fixedClock(const QDateTime &moment)
{
    // Captured by copy, so the clock outlives a temporary passed as moment.
    return [moment] { return moment; };
}

QDateTime exampleMoment(int seconds)
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)).addSecs(seconds);
}

QByteArray utf16Le(const QString &text)
{
    QByteArray bytes;
    // Goes by code unit, low byte first whatever the host's byte order, and adds no byte order
    // mark: 砂 (U+7802) becomes 02 78.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray containerImage(const QStringList &indexLines, const QByteArray &body, const QString &headerText)
{
    QString index;
    for (const QString &line : indexLines)
        index += line + QStringLiteral("\r\n");
    // The size counts the header's own 16 bytes plus 2 per index character: the single line "0100"
    // is 6 characters with its line end, giving 00000028. An empty but non-null headerText leaves
    // the header out.
    const QString header =
        headerText.isNull() ? QString::asprintf("%08lld", static_cast<long long>(16 + 2 * index.size())) : headerText;
    return utf16Le(header) + utf16Le(index) + body;
}

QString indexLine(const QString &id, const QString &offset, const QString &size, const QString &kind)
{
    return id + u',' + offset + u',' + size + QStringLiteral(",2024/05/01 10:20:30,") + kind
        + QStringLiteral(",1899/12/30,1899/12/30,1899/12/30,1899/12/30,") + QString(100, u' ');
}

QByteArray record(int id, const QByteArray &compressed)
{
    return utf16Le(QString::asprintf("%04d", id)) + compressed;
}

QByteArray zlibCompressed(const QByteArray &data)
{
    // qCompress puts the length, 4 bytes big-endian, in front of a plain zlib stream.
    return qCompress(data).sliced(4);
}

QByteArray firstEntryData()
{
    // With the 11 bytes that a stored block adds, this compresses to 500 bytes, and the second
    // entry's 89 to 100.
    return incompressibleBytes(489, 1);
}

QByteArray secondEntryData()
{
    return incompressibleBytes(89, 2);
}

QByteArray twoEntryImage()
{
    zandrel::TBdfFile container;
    QBuffer first;
    first.setData(firstEntryData());
    first.open(QIODevice::ReadOnly);
    QBuffer second;
    second.setData(secondEntryData());
    second.open(QIODevice::ReadOnly);
    container.setClock(fixedClock(exampleMoment()));
    container.AddEntry(first);
    container.setClock(fixedClock(exampleMoment(1)));
    container.AddEntry(second);
    QByteArray image;
    container.SaveImage(image);
    return image;
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and system names are listed too, so a leftover of that sort is not missed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace grundora::test
