/*
 * Keeps analysed layer names for one rock-form database, so a repeated name costs only a hash
 * lookup. A request compares the database generation under the mutex, analyses an unknown name
 * unlocked, then locks again to store the result. Sets and lookup belong to one generation and are
 * dropped together.
 */
#include "classification/sharedanalysednames.h"

#include "boringdata/rockclassset.h"
#include "classification/recognisenamepart.h"
#include "classification/rockformdatas.h"
#include "classification/setrockclassfromname.h"

#include <cstddef>

namespace {
// A file of made-up names must not grow the store without bound: past this many it starts afresh.
constexpr std::size_t kMostKeptNames = 16384;
} // namespace

TAnalysedNameStore::TAnalysedNameStore(const zandrel::TRockFormDatas &forms)
    : mForms(forms)
{
}

// Called locked.
std::shared_ptr<const RockFormLookup> TAnalysedNameStore::currentLookup()
{
    const std::uint64_t generation = mForms.generation();
    // The null test forces the first build even while the generation still equals mGeneration's
    // initial 0.
    if (!mLookup || mGeneration != generation) {
        mSets.clear();
        mLookup = std::make_shared<const RockFormLookup>(mForms);
        mGeneration = generation;
    }
    return mLookup;
}

std::shared_ptr<const RockFormLookup> TAnalysedNameStore::lookup()
{
    const std::lock_guard lock(mMutex);
    return currentLookup();
}

std::shared_ptr<const TRockClassSet> TAnalysedNameStore::analysed(const QString &name)
{
    // This own reference keeps the lookup alive through the unlocked analysis, even if another
    // thread replaces mLookup meanwhile.
    std::shared_ptr<const RockFormLookup> madeFrom;
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(mMutex);
        madeFrom = currentLookup();
        generation = mGeneration;
        if (const auto found = mSets.find(name); found != mSets.end())
            return found->second;
    }
    // The analysis runs unlocked: another thread's read need not wait for it.
    auto made = std::make_shared<const TRockClassSet>(AnalysedRockClassSet(name, *madeFrom));
    const std::lock_guard lock(mMutex);
    // A set made from an outdated lookup still goes to its caller but is not stored.
    if (mGeneration == generation) {
        if (mSets.size() >= kMostKeptNames)
            mSets.clear();
        mSets.emplace(name, made);
    }
    return made;
}

TAnalysedNameStore &SharedAnalysedNames()
{
    static TAnalysedNameStore store(zandrel::TRockFormDatas::Instance());
    return store;
}
