/*
 * Finds the hatch entry for a rock class by going from exact to looser matches. FindForRockClass
 * tries the components in priority order and leaves each code to FindEntry, which searches the
 * list, then rock form names and the code tree. Init must come first, and its set must outlive
 * this object unchanged, because the trees point into the set's lists.
 */
#include "classification/hachcorrection.h"

#include "classification/hachset.h"
#include "classification/rockformdatas.h"

#include "boringdata/rockclass.h"
#include "foundation/values/novalue.h"

namespace {

bool within(quint32 code, quint32 first, quint32 last)
{
    return code >= first && code <= last;
}

const THachEntry *firstWithCode(const THachList &list, quint32 code)
{
    for (const THachEntry &entry : list.entries) {
        if (quint32(entry.code) == code)
            return &entry;
    }
    return nullptr;
}

// Rock soil codes past the first subdivisions of 5311 and 5312 fold back onto them, keeping their last digits.
quint32 remapRockCode(quint32 code)
{
    if (within(code, 531112000, 531112999))
        return code - 1000;
    // 531113250 becomes 531111250: the last three digits survive, the subdivision does not.
    if (within(code, 531113000, 531199999))
        return 531111000 + code % 1000;
    if (within(code, 531212000, 531212999))
        return code - 1000;
    if (within(code, 531213000, 531299999))
        return 531211000 + code % 1000;
    return code;
}

} // namespace

// A database passed in is only pointed to, so it must outlive this object; null selects the shared
// instance.
THachCorrection::THachCorrection(const zandrel::TRockFormDatas *database)
    : mDatabase(database ? database : &zandrel::TRockFormDatas::Instance())
{
}

void THachCorrection::Init(const THachSet &set, const std::vector<qint32> &priority)
{
    mSet = &set;
    mPriority = priority;
    for (qint32 component = 1; component <= 4; ++component)
        mTrees[size_t(component - 1)] = BuildHachTree(*set.GetList(component));
}

const THachEntry *THachCorrection::findByRockFormNames(qint32 component, quint32 code) const
{
    zandrel::TRockFormData rockForm;
    if (!mDatabase->FindByCode(component, qint32(code), &rockForm))
        return nullptr;
    const THachList &list = *mSet->GetList(component);
    // The order of the form's names decides, not the list's: an entry matching the first name
    // beats an earlier entry matching the second.
    for (const QString &name : std::as_const(rockForm.names)) {
        for (const THachEntry &entry : list.entries) {
            if (entry.name == name)
                return &entry;
        }
    }
    return nullptr;
}

const THachEntry *THachCorrection::FindEntry(qint32 component, quint32 code, bool &approximate) const
{
    // An empty code (a layer's component without one) is no code, like 0: it must not find an entry whose code
    // the hatch set states as empty.
    if (code == 0 || code == quint32(zandrel::NoValueInt) || !mSet || !mSet->GetList(component))
        return nullptr;
    const THachList &list = *mSet->GetList(component);
    const zandrel::TBoringHachTree &tree = mTrees[size_t(component - 1)];
    const bool rock = component == 1;
    approximate = false;

    // Exact search; rock soil codes are looked up by their hundreds.
    quint32 key = code;
    if (rock && within(code, 531000000, 533999999)) {
        key = code - code % 100;
        // 532110050 is searched as 532110000 and flagged for the dropped digits. Codes from
        // 531111000 to 531239999 are flagged even when they end in 00.
        approximate = code % 100 != 0 || within(code, 531111000, 531239999);
    }
    if (const THachEntry *entry = firstWithCode(list, key))
        return entry;

    if (rock) {
        // The remap starts from the full code, not from key, so the last two digits count again in
        // the steps below.
        code = remapRockCode(code);
        // 521111300, 521111200 and 521111100 are among them: their counterparts are 10000000 higher as well.
        if (within(code, 521110000, 523999999)) {
            // 521111300 is looked up as 531111300, and the tree may answer with a shorter prefix
            // of that.
            if (const zandrel::TBoringHachTree *node = tree.Find(code + 10000000)) {
                approximate = true;
                return node->entry;
            }
        }
    }

    if (const THachEntry *entry = findByRockFormNames(component, code))
        return entry;

    const zandrel::TBoringHachTree *node = tree.Find(code);
    if (!node)
        return nullptr;
    // Tests the remapped code. Outside these ranges the flag stays as the exact search set it.
    if (rock && (within(code, 521110000, 521111299) || (within(code, 531000000, 533999999) && code % 100 != 0)))
        approximate = true;
    // Can be null when the code itself belongs to an intermediate node.
    return node->entry;
}

const THachEntry *THachCorrection::FindForRockClass(const TRockClass &rockClass, qint32 &component,
                                                    bool &approximate) const
{
    for (const qint32 candidate : mPriority) {
        // component is written only on a hit, whereas approximate may also be changed by
        // candidates that fail.
        if (const THachEntry *entry = FindEntry(candidate, quint32(rockClass.GetCode(candidate)), approximate)) {
            component = candidate;
            return entry;
        }
    }
    return nullptr;
}
