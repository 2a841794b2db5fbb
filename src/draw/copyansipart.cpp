#include "draw/drawbase.h"

#include <algorithm>

namespace zandrel::draw {

namespace {

// Lead bytes of code page 932 whatever the machine's locale: the DXF header declares that code page.
bool isLeadByte(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The length of the longest run of whole characters from position that fits length bytes. The characters are
// found by walking from position, because a trail byte may itself lie in the lead-byte range (亜 is 88 9F):
// looking at the last byte alone would cut such a character in two.
int wholeCharacters(const QByteArray &text, int position, int length)
{
    const int end = position + length;
    int i = position;
    while (i < end) {
        const int step = isLeadByte(text[i]) ? 2 : 1;
        if (i + step > end)
            break;
        i += step;
    }
    return i - position;
}

} // namespace

int TDrawBase::CopyAnsiPart(QByteArray &destination, const QByteArray &text, int position, int length)
{
    const int size = int(text.size());
    position = std::max(position, 0);
    length = std::max(length, 0);
    if (position + qint64(length) < size)
        length = wholeCharacters(text, position, length);
    else if (position > size) {
        destination.clear();
        return size;
    } else
        length = size - position;
    destination = text.mid(position, length);
    return position + length;
}

} // namespace zandrel::draw
