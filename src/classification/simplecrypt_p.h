#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

// The cipher's inner pieces, shared with the tool that enciphers the shipped database and with the tests; the
// program itself only deciphers (classification/simplecrypt.h).
namespace zandrel::simplecrypt {

// The fixed substitution table: a permutation of 0 to 255 in which no value maps to itself.
const std::array<quint8, 256> &SubstitutionTable();

// The key bytes of a key text as TSimpleCrypt::SetKey takes them; empty when no code unit is taken.
std::vector<quint8> KeyBytes(const QString &text, int length);

// The working key: the key followed by its last byte plus 1 (mod 256). cycle is its length as an 8-bit value;
// only that many working bytes take part.
std::vector<quint8> ExpandKey(const std::vector<quint8> &key, quint8 &cycle);

// The inverse of TSimpleCrypt::Decrypt under the same key text, from key stream position 0; empty key text gives
// an empty result.
QByteArray Encipher(const QString &keyText, const QByteArray &plain);

} // namespace zandrel::simplecrypt
