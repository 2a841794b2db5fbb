/*
 * Folds neighbouring children of equal name into runs, then answers a search by bisecting to the
 * run that holds the start index and walking on from there.
 */
#include "foundation/xml/xmlchildnameindex.h"

#include "foundation/xml/xmlnametext_p.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>

namespace zandrel {

TXmlChildNameIndex::TXmlChildNameIndex(const TXmlNode &element)
    : mCount(element.children.size())
    , mChildren(element.children.data())
{
    for (std::size_t i = 0; i < mCount; ++i) {
        const QStringView name(element.children[i]->name);
        // Names a, a, b, a give ends 2, 3, 4: a returning name opens another run.
        if (!mRuns.empty() && xmlname::sameNameText(mRuns.back().name, name))
            mRuns.back().end = qsizetype(i) + 1;
        else
            mRuns.push_back({name, qsizetype(i) + 1});
    }
}

qsizetype TXmlChildNameIndex::firstFrom(QStringView name, qsizetype from) const
{
    // Ends rise strictly, so from 2 skips the run ending at 2.
    auto run = std::upper_bound(mRuns.begin(), mRuns.end(), from,
                                [](qsizetype index, const Run &candidate) { return index < candidate.end; });
    for (; run != mRuns.end(); ++run) {
        if (xmlname::sameNameText(run->name, name)) {
            const qsizetype start = run == mRuns.begin() ? 0 : std::prev(run)->end;
            // Only the first run tried can start before from.
            return std::max(start, from);
        }
    }
    return -1;
}

} // namespace zandrel
