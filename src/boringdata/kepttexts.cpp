/*
 * Holds the kept texts in a flat list with at most one entry per key, which Keep ensures by
 * overwriting. TextFor and AbsentIn both look up through Find and ignore an entry from another
 * version.
 */
#include "boringdata/kepttexts.h"

#include <algorithm>

namespace zandrel {

void TKeptTexts::Keep(TKeptText entry)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&entry](const TKeptText &kept) { return kept.key == entry.key; });
    if (found != mEntries.end())
        *found = std::move(entry);
    else
        mEntries.push_back(std::move(entry));
}

const TKeptText *TKeptTexts::Find(QStringView key) const
{
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [key](const TKeptText &kept) { return kept.key == key; });
    // Points into the vector, so a later Keep that grows the list invalidates it.
    return found == mEntries.end() ? nullptr : &*found;
}

QString TKeptTexts::TextFor(QStringView key, const QString &written, int version) const
{
    const TKeptText *kept = Find(key);
    if (kept && kept->version == version && kept->written == written)
        return kept->text;
    return written;
}

bool TKeptTexts::AbsentIn(QStringView key, int version) const
{
    const TKeptText *kept = Find(key);
    return kept && kept->absent && kept->version == version;
}

QString KeptTextKey(const QString &recordName, const QString &elementName)
{
    // At least one character must follow the "_": with record "A", "A_B" gives "B" but "A_" stays
    // whole. The size test also keeps the index in range.
    const bool prefixed = elementName.size() > recordName.size() + 1 && elementName.startsWith(recordName)
        && elementName[recordName.size()] == u'_';
    return prefixed ? elementName.sliced(recordName.size() + 1) : elementName;
}

} // namespace zandrel
