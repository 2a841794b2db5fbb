#pragma once

#include <cstddef>
#include <map>
#include <set>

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
    // came, by index, for those that held any: the file's specimens are added after them, and the report says so.
    std::map<std::size_t, std::size_t> heldSpecimens{};
    // How many samples the boring held before the file's first test: a test of a number one of them holds at other
    // depths becomes a sample of its own, and the report says so.
    std::size_t heldSamples = 0;
};
