/*
 * Turns one line of a container's index into an entry and pads names to the width the index needs.
 * ReadIndexLine splits the line at commas and hands each field to a small converter. Only too few
 * fields or an unreadable timestamp reject the line; a bad number becomes -1, which later range
 * checks on the entry can catch.
 */
#include "exchange/bdfentry.h"

#include "exchange/bdftimetext.h"
#include "platform/numberparse.h"

#include <QList>

#include <limits>

namespace zandrel {

namespace {

constexpr qsizetype kNameWidth = 100;
constexpr qsizetype kFieldCount = 10;

qint32 decimalOrMinusOne(QStringView text)
{
    return platform::parseInt32(text).value_or(-1);
}

// One to sixteen hexadecimal digits of either case that fit a signed 64-bit number; -1 otherwise.
qint64 hexadecimalOrMinusOne(QStringView text)
{
    // Sixteen digits fill exactly 64 bits, so the shift below cannot lose any.
    if (text.isEmpty() || text.size() > 16)
        return -1;
    quint64 value = 0;
    for (QChar c : text) {
        const int digit = platform::hexDigitValue(c);
        if (digit < 0)
            return -1;
        value = value << 4 | quint64(digit);
    }
    // "8000000000000000" is one past the largest signed value and gives -1.
    return value > quint64(std::numeric_limits<qint64>::max()) ? -1 : qint64(value);
}

// Blanks and control characters (below 33) removed at both ends.
QStringView trimControls(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() < 33)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() < 33)
        text.chop(1);
    return text;
}

} // namespace

QString PadEntryName(const QString &name)
{
    // Padding by the full width first keeps first() in range even for an empty name; longer names
    // are cut.
    return (name + QString(kNameWidth, QLatin1Char(' '))).first(kNameWidth);
}

std::optional<TBdfEntry> ReadIndexLine(QStringView line)
{
    const QList<QStringView> fields = line.split(u',');
    if (fields.size() < kFieldCount)
        return std::nullopt;
    const std::optional<double> timestamp = ReadBdfTimestamp(fields[3]);
    if (!timestamp)
        return std::nullopt;
    TBdfEntry entry;
    entry.Id = decimalOrMinusOne(fields[0]);
    entry.Offset = hexadecimalOrMinusOne(fields[1]);
    entry.Size = hexadecimalOrMinusOne(fields[2]);
    entry.Timestamp = *timestamp;
    const qint32 kind = decimalOrMinusOne(fields[4]);
    entry.Kind = kind >= 1 && kind <= 3 ? kind : -1;
    // Four dates take fields 5 to 8, leaving 9 for the name.
    for (qsizetype i = 0; i < qsizetype(entry.Dates.size()); ++i)
        entry.Dates[i] = ReadBdfDate(fields[5 + i]);
    entry.Name = trimControls(fields[9]).toString();
    return entry;
}

} // namespace zandrel
