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
    // An element of many children holds a few dozen families as a rule: one allocation for their runs.
    mRuns.reserve(64);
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
    std::vector<qsizetype> nameOfRun(mRuns.size());
    mNames.reserve(mRuns.size());
    for (std::size_t run = 0; run < mRuns.size(); ++run) {
        const std::size_t slot = slotOf(mRuns[run].name);
        if (mSlots[slot] < 0) {
            mSlots[slot] = qsizetype(mNames.size());
            mNames.push_back({mRuns[run].name, 0, 0});
        }
        nameOfRun[run] = mSlots[slot];
        ++mNames[std::size_t(mSlots[slot])].count;
    }
    qsizetype first = 0;
    for (Name &entry : mNames) {
        entry.first = first;
        first += entry.count;
        entry.count = 0;
    }
    mRunsByName.resize(mRuns.size());
    for (std::size_t run = 0; run < mRuns.size(); ++run) {
        Name &entry = mNames[std::size_t(nameOfRun[run])];
        mRunsByName[std::size_t(entry.first + entry.count++)] = qsizetype(run);
    }
}

std::size_t TXmlChildNameIndex::slotOf(QStringView name) const
{
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = (nameHash(name) >> 32U) & mask;
    while (mSlots[slot] >= 0 && !xmlname::sameNameText(mNames[std::size_t(mSlots[slot])].name, name))
        slot = (slot + 1) & mask;
    return slot;
}

qsizetype TXmlChildNameIndex::firstFrom(QStringView name, qsizetype from) const
{
    if (mRuns.empty())
        return -1;
    const qsizetype found = mSlots[slotOf(name)];
    if (found < 0)
        return -1;
    const Name &entry = mNames[std::size_t(found)];
    const auto begin = mRunsByName.begin() + entry.first;
    const auto end = begin + entry.count;
    // The first run of the name that ends after from: the runs of one name stand apart, so it starts at from or
    // later, or holds from.
    const auto run = std::upper_bound(begin, end, from,
                                      [this](qsizetype index, qsizetype candidate) {
                                          return index < mRuns[std::size_t(candidate)].end;
                                      });
    if (run == end)
        return -1;
    const qsizetype start = *run == 0 ? 0 : mRuns[std::size_t(*run) - 1].end;
    return std::max(start, from);
}

} // namespace zandrel
