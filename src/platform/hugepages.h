#pragma once

#include <QtGlobal>

// Large buffers the program fills at once (a survey's text, inflated or rendered): backed by the system's large
// pages where it offers them on request, so that filling hundreds of megabytes costs hundreds of page faults
// instead of hundreds of thousands (each fault costs far more than the bytes it maps, above all in a virtual
// machine). Nothing changes in what the buffer holds.
namespace platform {

// Buffers below this size are left alone: they seldom span a whole large page.
inline constexpr qsizetype kHugePageAdviceMinimum = qsizetype(4) << 20;

// Asks for large pages behind the whole large pages inside [data, data + size), before they are first written;
// does nothing for a smaller buffer or where the system has no such request.
void preferHugePages(void *data, qsizetype size);

} // namespace platform
