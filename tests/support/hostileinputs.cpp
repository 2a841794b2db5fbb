/*
 * Builds byte sequences for the reader tests by joining an optional XML declaration, an unfinished
 * instruction and a last multi-byte character in three encodings.
 */
#include "hostileinputs.h"

#include <QString>

namespace grundora::test {

namespace {
// Writes the low byte of each UTF-16 unit first, after the mark FF FE: 経 (U+7D4C) becomes 4C 7D.
QByteArray utf16leWithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray declaration(bool declared, const char *encoding)
{
    return declared ? QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>" : QByteArray();
}
} // namespace

std::vector<HostileInput> instructionsClosedWithoutQuestionMark()
{
    // Three lengths, with and without declaration, in three encodings give 18 inputs. The label
    // names the case, such as 128_declared_shift_jis, and is different for each.
    std::vector<HostileInput> inputs;
    for (const int length : {100, 128, 200}) {
        for (const bool declared : {false, true}) {
            const QByteArray start = QByteArray("<?a ") + QByteArray(length, 'b');
            const std::string label = std::to_string(length) + (declared ? "_declared" : "");
            // The character is given as raw bytes, so the result does not depend on the source
            // file's encoding.
            inputs.push_back({label + "_utf8", declaration(declared, "UTF-8") + start + "\xE7\xB5\x8C>"});
            // 経 in Shift_JIS: a lead byte, then a second byte in ASCII's range ("o").
            inputs.push_back({label + "_shift_jis", declaration(declared, "Shift_JIS") + start + "\x8C\x6F>"});
            inputs.push_back({label + "_utf16", utf16leWithMark(QString::fromLatin1(declaration(declared, "UTF-16")
                                                                                    + start)
                                                                + QStringLiteral("経>"))});
        }
    }
    return inputs;
}

} // namespace grundora::test
