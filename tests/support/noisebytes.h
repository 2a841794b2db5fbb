#pragma once

#include <QByteArray>

namespace grundora::test {

// Bytes that compress about as badly as any, the same for the same seed on every machine: a linear congruential
// sequence's top bytes.
inline QByteArray noiseBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    return bytes;
}

} // namespace grundora::test
