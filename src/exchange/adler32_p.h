#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The Adler-32 of the container's streams, with vector instructions where the processor has them: a chunk's check
// costs a fraction of zlib's scalar loop. Used by the container file only.
namespace zandrel::zlibstream {

// zlib's adler32_z(start, bytes): the check of the input whose check is start followed by bytes (start 1 for no
// input before). Empty bytes give start (a null view too, where zlib would answer its initial 1).
quint32 adler32Of(quint32 start, QByteArrayView bytes);

// The ways adler32Of can take, so that tests run every one this machine has; adler32Of takes the fastest.
enum class TAdlerWay { Zlib, Sse2, Avx2 };
// False for a way this processor or build lacks.
bool hasAdlerWay(TAdlerWay way);
// adler32Of by that way; zlib's where hasAdlerWay(way) is false.
quint32 adler32Of(quint32 start, QByteArrayView bytes, TAdlerWay way);

} // namespace zandrel::zlibstream
