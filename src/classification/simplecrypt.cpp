/*
 * Turns a key text into bytes and runs a bytewise substitution cipher in both directions. Encipher
 * and Decrypt stretch the key through ExpandKey and step the same key stream, which depends on key
 * and position but not on the data, so the two stay aligned. The stretched key is a local copy, so
 * mKey survives each call unchanged.
 */
#include "classification/simplecrypt.h"

#include "classification/simplecrypt_p.h"

namespace zandrel {

namespace simplecrypt {

std::vector<quint8> KeyBytes(const QString &text, int length)
{
    // A positive length reads past any U+0000; otherwise a text without one gives -1 and is taken
    // whole.
    qsizetype units = length > 0 ? qMin(qsizetype(length), text.size()) : text.indexOf(QChar(0));
    if (units < 0)
        units = text.size();
    std::vector<quint8> bytes;
    bytes.reserve(size_t(units) * 2);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = text.at(i).unicode();
        bytes.push_back(quint8(unit & 0xFF));
        bytes.push_back(quint8(unit >> 8));
    }
    return bytes;
}

// The key must not be empty, as its last byte is read. KeyBytes yields two bytes per unit, so the
// extra byte makes the length odd and cycle nonzero: 3 units give 7, 128 units give 257 and thus
// 1.
std::vector<quint8> ExpandKey(const std::vector<quint8> &key, quint8 &cycle)
{
    std::vector<quint8> working = key;
    working.push_back(quint8(key.back() + 1));
    cycle = quint8(working.size());
    return working;
}

QByteArray Encipher(const QString &keyText, const QByteArray &plain)
{
    const std::vector<quint8> key = KeyBytes(keyText, 0);
    if (key.empty())
        return {};
    const std::array<quint8, 256> &table = SubstitutionTable();
    std::array<quint8, 256> inverse{};
    for (int v = 0; v < 256; ++v)
        inverse[table[size_t(v)]] = quint8(v);
    quint8 cycle = 0;
    std::vector<quint8> working = ExpandKey(key, cycle);
    QByteArray stored(plain.size(), '\0');
    size_t p = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const quint8 h = table[working[p]];
        // Decrypt subtracts h and then applies the table, so here the inverse comes first and h is
        // added last.
        stored[i] = char(quint8(inverse[quint8(plain[i])] + h));
        working[p] = h;
        p = (p + 1) % cycle;
    }
    return stored;
}

} // namespace simplecrypt

TSimpleCrypt::TSimpleCrypt() = default;

TSimpleCrypt::~TSimpleCrypt() = default;

bool TSimpleCrypt::SetKey(const QString &text, int length)
{
    std::vector<quint8> bytes = simplecrypt::KeyBytes(text, length);
    if (bytes.empty())
        return false;
    mKey = std::move(bytes);
    return true;
}

// Each key byte is moved one step through the table at every use; with a working key longer than 255 bytes only
// its first (length mod 256) bytes take part, as the cycle length is kept in 8 bits.
bool TSimpleCrypt::Decrypt(quint8 *destination, const quint8 *source, qsizetype count) const
{
    if (mKey.empty())
        return false;
    const std::array<quint8, 256> &table = simplecrypt::SubstitutionTable();
    quint8 cycle = 0;
    std::vector<quint8> working = simplecrypt::ExpandKey(mKey, cycle);
    size_t p = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const quint8 h = table[working[p]];
        // The cast wraps modulo 256: source 5 with h 10 looks up entry 251.
        destination[i] = table[quint8(source[i] - h)];
        working[p] = h;
        p = (p + 1) % cycle;
    }
    return true;
}

} // namespace zandrel
