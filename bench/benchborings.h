#pragma once

#include <QByteArray>
#include <QtGlobal>

// The number of borings of the survey a benchmark opens and saves: GRUNDORA_BENCH_BORINGS when it is a whole
// number above 0, else fallback (the size engineers usually keep in one file).
inline int benchBoringCount(int fallback)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("GRUNDORA_BENCH_BORINGS", &ok);
    return ok && count > 0 ? count : fallback;
}
