#include "boringdata/mergetexts.h"

// QString::trimmed takes every Unicode space, the full-width one among them, which is what a user types at the end
// of a name without meaning another.
bool IsBlankText(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool AlikeTexts(const QString &held, const QString &stated)
{
    return held.trimmed() == stated.trimmed();
}
