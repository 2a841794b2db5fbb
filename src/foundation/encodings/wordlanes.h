#pragma once

#include <QtGlobal>

#include <cstring>

// Word-at-a-time tests for the text scans: eight bytes or four UTF-16 code units are read as one 64-bit word and
// tested in every lane at once. A scan tests whole words until one has a hit and then goes on unit by unit, so
// these only need to say whether a word holds a lane of interest.
namespace zandrel {

// Lane is quint8 or char16_t.
template <typename Lane>
constexpr quint64 kLaneOnes = ~quint64(0) / ((quint64(1) << (8 * sizeof(Lane))) - 1);

// value in every lane.
template <typename Lane>
constexpr quint64 repeatedLane(Lane value)
{
    return kLaneOnes<Lane> * value;
}

// The high bit of every zero lane of word; non-zero exactly when there is one. Below the lowest zero lane the marks
// are exact; above it a borrow can also mark a lane that is not zero.
template <typename Lane>
constexpr quint64 zeroLanes(quint64 word)
{
    constexpr quint64 highBits = kLaneOnes<Lane> << (8 * sizeof(Lane) - 1);
    return (word - kLaneOnes<Lane>) & ~word & highBits;
}

// The word at data, which need not be aligned.
template <typename Lane>
quint64 loadLanes(const Lane *data)
{
    quint64 word;
    std::memcpy(&word, data, sizeof word);
    return word;
}

} // namespace zandrel
