#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

class RockFormLookup;
class TRockClassSet;

namespace zandrel {
class TRockFormDatas;
}

// The layer-name analysis over one rock-form database, kept: the borings of a survey name the same layers again
// and again, and the analysis is the costliest step of reading a layer. What is kept is made again once the
// database changed (TRockFormDatas::generation). Safe to use from any thread.
class TAnalysedNameStore
{
public:
    explicit TAnalysedNameStore(const zandrel::TRockFormDatas &forms);

    // The lookup the analysis reads (making it walks the whole database).
    std::shared_ptr<const RockFormLookup> lookup();
    // What AnalysedRockClassSet(name, lookup) gives.
    std::shared_ptr<const TRockClassSet> analysed(const QString &name);

private:
    std::shared_ptr<const RockFormLookup> currentLookup();

    const zandrel::TRockFormDatas &mForms;
    std::mutex mMutex;
    std::uint64_t mGeneration = 0;
    std::shared_ptr<const RockFormLookup> mLookup;
    std::unordered_map<QString, std::shared_ptr<const TRockClassSet>> mSets;
};

// The store over the program's database, kept for the whole process.
TAnalysedNameStore &SharedAnalysedNames();
