/*
 * Reads an entry's patterns by index, asserted in debug builds only, and picks its fixed figure by
 * code; loading and saving skip the patterns unless that is 0.
 */
#include "classification/hachentry.h"

const THachPattern &THachEntry::GetPattern(qint32 index) const
{
    Q_ASSERT(index >= 0 && size_t(index) < patterns.size());
    return patterns[size_t(index)];
}

qint32 THachEntry::PatternCount() const
{
    return qint32(patterns.size());
}

qint32 THachEntry::GetSpecialPattern() const
{
    if (code == 534000000)
        return 3;
    if (codeType == 2 && (code == 599200001 || code == 599200002))
        return 1;
    if (codeType == 2 && code == 599200003)
        return 2;
    return 0;
}
