#pragma once

#include <QFile>
#include <QtGlobal>

#include <malloc.h>

#include <algorithm>

// The peak of resident memory during one piece of work, beyond what the process held when it began (Linux: the
// high-water mark of /proc/self/status, reset through /proc/self/clear_refs). Memory the allocator kept from
// earlier work is handed back first, so that the work cannot hide its own pages in it.
namespace residentpeak {

// The value in bytes of a "Vm...:  N kB" line of /proc/self/status; -1 when it cannot be read.
inline qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            bool ok = false;
            const qint64 kilobytes = line.mid(key.size()).trimmed().split(' ').front().toLongLong(&ok);
            return ok ? kilobytes * 1024 : -1;
        }
    }
    return -1;
}

// How far resident memory rose above its level before work while work ran; -1 when the system cannot tell.
template <typename Work>
qint64 growthDuring(Work work)
{
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    const qint64 before = statusBytes("VmRSS");
    if (before < 0 || !reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    work();
    const qint64 peak = statusBytes("VmHWM");
    return peak < 0 ? -1 : std::max<qint64>(0, peak - before);
}

// How much more is resident after work than before it, with what the allocator keeps free handed back; -1 when
// work fails or the system cannot tell.
template <typename Work>
qint64 heldAfter(Work work)
{
    malloc_trim(0);
    const qint64 before = statusBytes("VmRSS");
    if (before < 0 || !work())
        return -1;
    malloc_trim(0);
    const qint64 after = statusBytes("VmRSS");
    return after < 0 ? -1 : std::max<qint64>(0, after - before);
}

} // namespace residentpeak
