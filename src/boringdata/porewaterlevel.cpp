/*
 * Orders readings by date text, so "2020/10/1" sorts before "2020/9/1".
 */
#include "boringdata/porewaterlevel.h"

bool TPoreWaterLevel::operator<(const TPoreWaterLevel &other) const
{
    return QString::compare(date, other.date, Qt::CaseSensitive) < 0;
}
