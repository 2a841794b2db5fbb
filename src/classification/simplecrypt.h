#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zandrel {

// A symmetric byte cipher keyed by a text. The key is stretched by one byte to an odd length, and every use of a
// key byte moves it one step through a fixed substitution table, so the key stream changes with use. Nothing is
// added to the data: one enciphered byte per plain byte. The program only deciphers.
class TSimpleCrypt
{
public:
    TSimpleCrypt();
    ~TSimpleCrypt();

    // The key becomes the first length code units of text (all of them up to the first U+0000 when length is 0),
    // each low byte first. False, key unchanged, when that leaves no code unit.
    bool SetKey(const QString &text, int length = 0);
    // Deciphers count bytes of source into destination (separate areas of count bytes). False, nothing written,
    // when no key is set; true otherwise, also for a count of 0. The key stream starts afresh at every call.
    bool Decrypt(quint8 *destination, const quint8 *source, qsizetype count) const;

private:
    std::vector<quint8> mKey;
};

} // namespace zandrel
