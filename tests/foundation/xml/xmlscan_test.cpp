/*
 * Checks the xmlscan searches against plain loops that look at one unit at a time, over short
 * texts with a hit planted at each position in turn. One template runs a table of searches and
 * compares the index each returns; another packs 64-bit words and compares the whole mask that the
 * blank test gives. Both run for bytes and for char16_t, so the same cases cover both unit widths.
 */
#include "foundation/xml/xmlscan_p.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Each search against a unit-by-unit reading, with its hit at every place of the words it reads (and none at
// all), among units that sit just beside what it looks for, in bytes and in code units.
template <typename Unit>
void expectSearchesAgreeWithAPlainScan()
{
    using Search = std::function<qsizetype(const std::vector<Unit> &, qsizetype from, qsizetype end)>;
    // Several of the values are one bit away from what their search tells apart: 0xBC is '<'
    // (0x3C) with the top bit set, 0x29 is a tab (0x09) with 0x20 added. A comparison that loses a
    // bit shows on them.
    const struct
    {
        const char *label;
        Search search;
        std::function<bool(Unit)> isHit;
        std::vector<Unit> hits;
        std::vector<Unit> misses;
        bool stopsAtEnd = false; // else at the end of the text
    } searches[] = {
        {"angle_bracket",
         [](const std::vector<Unit> &units, qsizetype from, qsizetype) {
             return zandrel::xmlscan::findAngleBracket(units.data(), qsizetype(units.size()), from);
         },
         [](Unit c) { return c == Unit('<') || c == Unit('>'); },
         {Unit('<'), Unit('>')},
         {Unit('='), Unit('?'), Unit(0xBC), Unit(0xBE)}},
        {"name_stop",
         [](const std::vector<Unit> &units, qsizetype from, qsizetype) {
             return zandrel::xmlscan::findNameStop(units.data(), qsizetype(units.size()), from);
         },
         [](Unit c) {
             return c == Unit('>') || c == Unit(' ') || c == Unit('\t') || c == Unit('\n') || c == Unit('\r')
                    || c == Unit('"') || c == Unit('\'');
         },
         {Unit('>'), Unit(' '), Unit('\t'), Unit('\n'), Unit('\r'), Unit('"'), Unit('\'')},
         {Unit('0'), Unit('/'), Unit('_'), Unit(0x80), Unit(0xE3)}},
        {"above_space",
         [](const std::vector<Unit> &units, qsizetype from, qsizetype end) {
             return zandrel::xmlscan::findAboveSpace(units.data(), qsizetype(units.size()), from, end);
         },
         [](Unit c) { return c > Unit(' '); },
         {Unit('!'), Unit('<'), Unit(0x7F), Unit(0x80), Unit(0xFF)},
         {Unit(' '), Unit('\t'), Unit('\r'), Unit('\n'), Unit(0)},
         true},
        {"non_blank",
         [](const std::vector<Unit> &units, qsizetype from, qsizetype end) {
             return zandrel::xmlscan::findNonBlank(units.data(), qsizetype(units.size()), from, end);
         },
         [](Unit c) { return c != Unit(' ') && c != Unit('\t') && c != Unit('\r') && c != Unit('\n'); },
         {Unit('!'), Unit('<'), Unit(0x7F), Unit(0x80), Unit(0xFF), Unit(0), Unit(1), Unit(8), Unit(0x0B),
          Unit(0x0C), Unit(0x0E), Unit(0x1F), Unit(0x29), Unit(0x2A), Unit(0x2D), Unit(0x49), Unit(0x89)},
         {Unit(' '), Unit('\t'), Unit('\r'), Unit('\n')},
         true},
    };
    int disagreements = 0;
    for (const auto &s : searches) {
        SCOPED_TRACE(s.label);
        for (qsizetype size = 0; size <= 20; ++size) {
            for (qsizetype from = 0; from <= size; ++from) {
                // -1 plants no hit, and a hit planted before from must be passed over.
                for (qsizetype at = -1; at < size; ++at) {
                    for (Unit hit : s.hits) {
                        std::vector<Unit> units(static_cast<size_t>(size));
                        for (qsizetype i = 0; i < size; ++i)
                            units[size_t(i)] = s.misses[size_t(i) % s.misses.size()];
                        if (at >= 0)
                            units[size_t(at)] = hit;
                        // With size 20 and from 0 the end is 17, so a hit at 18 must give 17 from
                        // a search that stops at end and 18 from the others. With from 19 the
                        // stretch is empty and the bounded answer is from itself.
                        const qsizetype end = std::max(from, size - 3); // a stretch that ends before the text
                        const qsizetype limit = s.stopsAtEnd ? end : size;
                        // Where nothing is found the answer is the limit, not -1.
                        qsizetype expected = from;
                        while (expected < limit && !s.isHit(units[size_t(expected)]))
                            ++expected;
                        // The count rises only on a mismatch and is shared by the whole table, so
                        // ten failures of an early search leave later ones unreported.
                        if (s.search(units, from, end) != expected && ++disagreements <= 10)
                            ADD_FAILURE() << "size " << size << " from " << from << " hit at " << at;
                    }
                }
            }
        }
    }
}

TEST(XmlScan, SearchesOverBytesFindWhatAPlainScanFinds)
{
    expectSearchesAgreeWithAPlainScan<unsigned char>();
}

TEST(XmlScan, SearchesOverCodeUnitsFindWhatAPlainScanFinds)
{
    expectSearchesAgreeWithAPlainScan<char16_t>();
}

// The word test of findNonBlank marks exactly the lanes that are no XML blank, for every value in every lane beside
// each blank.
template <typename Unit>
void expectNonBlankLanesExact()
{
    constexpr int kLanes = 8 / sizeof(Unit);
    constexpr int kLaneBits = 8 * sizeof(Unit);
    const auto isBlank = [](unsigned v) { return v == ' ' || v == '\t' || v == '\r' || v == '\n'; };
    int disagreements = 0;
    // Counted in unsigned because a Unit would wrap to 0 before reaching the bound, and the loop
    // would not end.
    for (unsigned v = 0; v < (1u << kLaneBits); ++v) {
        for (const Unit blank : {Unit(' '), Unit('\t'), Unit('\r'), Unit('\n')}) {
            for (int lane = 0; lane < kLanes; ++lane) {
                quint64 word = 0;
                for (int k = 0; k < kLanes; ++k)
                    word |= quint64(k == lane ? v : blank) << (k * kLaneBits);
                // A non-blank byte in lane 2 must set bit 2 * 8 + 7 = 23 and nothing else.
                // Comparing the whole word also catches a mark that spills into a neighbouring
                // blank lane.
                const quint64 expected = isBlank(v) ? 0 : quint64(1) << (lane * kLaneBits + kLaneBits - 1);
                if (zandrel::xmlscan::nonBlankLanes<Unit>(word) != expected && ++disagreements <= 10)
                    ADD_FAILURE() << "value " << v << " lane " << lane;
            }
        }
    }
}

TEST(XmlScan, NonBlankLanesAreExact)
{
    expectNonBlankLanesExact<unsigned char>();
    expectNonBlankLanesExact<char16_t>();
}

} // namespace
