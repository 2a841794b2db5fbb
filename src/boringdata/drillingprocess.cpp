/*
 * Compares date texts by code unit, which is calendar order for zero-padded year-first dates;
 * empty dates sort first.
 */
#include "boringdata/drillingprocess.h"

bool TDrillingProcess::operator<(const TDrillingProcess &other) const
{
    return QString::compare(date, other.date, Qt::CaseSensitive) < 0;
}
