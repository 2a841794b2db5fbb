#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace grundora {
class TBoring;
}

// The version codes of soil test result files; the root's "DTD_version" names them ("3.00" is 300).
inline constexpr int StbVersion100 = 100;
inline constexpr int StbVersion200 = 200;
inline constexpr int StbVersion210 = 210;
inline constexpr int StbVersion300 = 300;
inline constexpr int StbVersion400 = 400;

// Whether a read fills a boring made for the file or merges the file into a boring that has its own values.
enum class StbImport {
    Merge, // the boring's public flag and reading precision stand whatever the file says
    AsNew, // the file's public flag and reading precision are taken
};

// One unconfined compression specimen: strength, failure strain and E50, NoValueDouble for a value it lacks.
struct TStbSpecimen
{
    double strength;
    double strain;
    double e50;
};

// The unconfined compression specimens one of the boring's samples held when the file's first test of it came, and
// what the file's tests of the sample did with them: a specimen of the file that restates a held one (in any
// order) is not read again, every other is added after those the sample holds.
struct TStbHeldSpecimens
{
    std::vector<TStbSpecimen> held;
    std::vector<bool> restated; // by held specimen: a specimen of the file restated it
    std::size_t fileSpecimens = 0; // the file's specimens of the sample met so far, which numbers the next
    struct Added
    {
        std::size_t number; // the file's specimen, from 0
        std::size_t place;  // where the sample holds it, from 0
    };
    std::vector<Added> added;
};

// What every section reader and writer of a soil test result file is handed: the boring read into or written
// from (not owned) and the file's version code.
struct TStbContext
{
    grundora::TBoring &boring;
    int version;
    StbImport import = StbImport::Merge;
    // The boring's samples a test of the file was read into, by index: a later test of the same number and depth
    // is one the reader cannot tell from another sample.
    std::set<std::size_t> testedSamples{};
    // The unconfined compression specimens each of the boring's own samples held when the file's first test of it
    // came, by index, for those that held any: the file's other specimens are added after them, and the report
    // names each.
    std::map<std::size_t, TStbHeldSpecimens> heldSpecimens{};
    // How many samples the boring held before the file's first test: a test of a number one of them holds at other
    // depths becomes a sample of its own, and the report says so.
    std::size_t heldSamples = 0;
};
