#include "foundation/xml/xmlcharacters.h"

#include "foundation/encodings/wordlanes.h"

namespace zandrel {

qsizetype indexOfForbiddenXmlCharacter(QStringView text)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    constexpr quint64 kHigh = kLaneOnes<char16_t> << 15;
    qsizetype i = 0;
    while (i < size) {
        // Four units at a time while none is below U+0020 or from U+D800 up; a saved text has tabs and line ends
        // between its tags, whose words are looked at unit by unit.
        if (i + 4 <= size) {
            const quint64 word = loadLanes(data + i);
            const quint64 low = (word - repeatedLane(char16_t(0x20))) & ~word;
            const quint64 high = ((word & ~kHigh) + repeatedLane(char16_t(0x8000 - 0x5800))) & word;
            if (((low | high) & kHigh) == 0) {
                i += 4;
                continue;
            }
        }
        const qsizetype wordEnd = std::min(i + 4, size);
        for (; i < wordEnd; ++i) {
            const char16_t c = data[i];
            if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                return i;
            if (c >= 0xFFFE)
                return i;
            if (QChar::isHighSurrogate(c)) {
                if (i + 1 >= size || !QChar::isLowSurrogate(data[i + 1]))
                    return i;
                ++i; // the pair; wordEnd may be passed by one
            } else if (QChar::isLowSurrogate(c)) {
                return i;
            }
        }
    }
    return -1;
}

QString forbiddenXmlCharacterCode(char16_t c)
{
    return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

} // namespace zandrel
