#include "foundation/xml/xmlchildnameindex.h"

#include "foundation/xml/xmlnametext_p.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>

namespace zandrel {

namespace {
// Three units and the length: the names of a file's families share long beginnings ("標準貫入試験", "岩石土区分")
// but mostly differ in their middle, end or length; a clash costs one more comparison.
std::size_t nameHash(QStringView name)
{
    std::size_t hash = std::size_t(name.size());
    if (!name.isEmpty())
        hash = ((hash * 31U + name.front().unicode()) * 31U + name[name.size() / 2].unicode()) * 31U
            + name.back().unicode();
    return hash * 0x9E3779B97F4A7C15ULL;
}
} // namespace

TXmlChildNameIndex::TXmlChildNameIndex(const TXmlNode &element)
    : mCount(element.children.size())
    , mChildren(element.children.data())
{
    for (std::size_t i = 0; i < mCount; ++i) {
        const QStringView name(element.children[i]->name);
        if (!mRuns.empty() && xmlname::sameNameText(mRuns.back().name, name))
            mRuns.back().end = qsizetype(i) + 1;
        else
            mRuns.push_back({name, qsizetype(i) + 1});
    }
    std::size_t slotCount = 4;
    while (slotCount < 2 * mRuns.size())
        slotCount *= 2;
    mSlots.assign(slotCount, -1);
    mNextOfName.assign(mRuns.size(), -1);
    // The last run of each slot's name so far, to link the next one after it.
    std::vector<qsizetype> lastOfSlot(slotCount, -1);
    for (std::size_t run = 0; run < mRuns.size(); ++run) {
        const std::size_t slot = slotOf(mRuns[run].name);
        if (mSlots[slot] < 0)
            mSlots[slot] = qsizetype(run);
        else
            mNextOfName[std::size_t(lastOfSlot[slot])] = qsizetype(run);
        lastOfSlot[slot] = qsizetype(run);
    }
}

std::size_t TXmlChildNameIndex::slotOf(QStringView name) const
{
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = (nameHash(name) >> 32U) & mask;
    while (mSlots[slot] >= 0 && !xmlname::sameNameText(mRuns[std::size_t(mSlots[slot])].name, name))
        slot = (slot + 1) & mask;
    return slot;
}

qsizetype TXmlChildNameIndex::firstFrom(QStringView name, qsizetype from) const
{
    if (mRuns.empty())
        return -1;
    for (qsizetype run = mSlots[slotOf(name)]; run >= 0; run = mNextOfName[std::size_t(run)]) {
        if (mRuns[std::size_t(run)].end > from) {
            const qsizetype start = run == 0 ? 0 : mRuns[std::size_t(run) - 1].end;
            return std::max(start, from);
        }
    }
    return -1;
}

} // namespace zandrel
