#include "foundation/encodings/jisconversion.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

struct ConversionCase
{
    const char *label;
    const char *input; // hex
    const char *output; // hex
};

TEST(JisToShiftJis, ConvertsPairsBetweenTheEscapes)
{
    const ConversionCase cases[] = {
        {"kanji_a", "3c613e 1b2442 3021 1b2842 3c2f613e", "3c613e 889f 3c2f613e"},
        {"pair_outside_range_gives_black_square", "1b2442 3080 2121", "81a1 8140"},
        {"lf_and_cr_become_crlf", "610a 620d 630d0a 64", "610d0a 620d0a 630d0a 64"},
        {"line_break_inside_two_byte_mode", "1b2442 0a 3021", "0d0a 889f"},
        {"other_escape_copied", "1b2841 41", "1b2841 41"},
        {"escape_cut_off", "41 1b24", "41 1b24"},
        {"pair_cut_off_gives_black_square", "1b2442 30", "81a1"},
        {"pair_cut_off_on_a_markup_byte", "3c61 1b2442 3e", "3c61 81a1"},
        {"mode_off_copies_high_bytes", "80ff", "80ff"},
        {"empty", "", ""},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(zandrel::jisToShiftJis(hex(c.input)), hex(c.output));
    }
}

TEST(EucJpToShiftJis, ConvertsPairsAndSingleShifts)
{
    const ConversionCase cases[] = {
        {"kanji_a", "3c613e b0a1 3c2f613e", "3c613e 889f 3c2f613e"},
        {"half_width_katakana", "8eb1 8ea0", "b1 a0"},
        {"other_single_shift_dropped", "8e41", "41"},
        {"invalid_second_byte_gives_black_square", "b041 42", "81a1 42"},
        {"ss3_copied", "8f 41", "8f 41"},
        {"line_breaks", "0a 0d 0d0a", "0d0a 0d0a 0d0a"},
        {"pair_cut_off", "41 b0", "41 b0"},
        {"single_shift_cut_off", "41 8e", "41 8e"},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(zandrel::eucJpToShiftJis(hex(c.input)), hex(c.output));
    }
}

TEST(ShiftJisPair, FollowsTheRowAndCellRule)
{
    const struct
    {
        unsigned char j1;
        unsigned char j2;
        const char *sjis;
    } cases[] = {
        {0x21, 0x21, "8140"}, // ideographic space
        {0x21, 0x60, "8180"}, // odd row, cell from 0x60 skips 0x7F
        {0x24, 0x22, "82a0"}, // hiragana a
        {0x25, 0x22, "8341"}, // katakana a
        {0x30, 0x21, "889f"}, // first level-1 kanji
        {0x5E, 0x7E, "9ffc"}, // last row below the gap
        {0x5F, 0x21, "e040"}, // first row above it
        {0x7E, 0x7E, "effc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sjis);
        QByteArray out;
        zandrel::appendShiftJisPair(out, c.j1, c.j2);
        EXPECT_EQ(out, hex(c.sjis));
    }
}

} // namespace
