#pragma once

#include <array>

namespace zandrel::draw {

// Which soil kinds a layer's code adds as marks, by index: 0 cobbles, 1 gravel, 2 sand, 3 silt, 4 clay,
// 5 organic, 6 volcanic ash, 7 shells, 8 none, 9 pumice, 10 tuffaceous. One record says the kinds written as a
// quality (gravelly, sandy, ...), another the kinds mixed in.
struct TAdmixtureMarks
{
    static constexpr int Count = 11;

    void Clear() { flags.fill(false); }
    bool &operator[](int index) { return flags[size_t(index)]; }
    bool operator[](int index) const { return flags[size_t(index)]; }

    std::array<bool, Count> flags{};
};

} // namespace zandrel::draw
