/*
 * These tests check how a rectangle of grid cells becomes clipboard text in three forms: HTML
 * table rows, tab-separated lines and CSV. The cells are fetched through a callback by column and
 * row, so a small map can stand in for a grid. The HTML rows are then wrapped into a clipboard
 * block whose header holds byte offsets into the block itself, and so the tests compare exact
 * bytes and positions.
 */
#include "foundation/uilogic/gridclipboardtext.h"

#include <gtest/gtest.h>

#include <map>

using namespace zandrel::advstringgrid;

namespace {
// Cells of a small sheet by (column, row); missing cells are empty.
struct Sheet
{
    std::map<std::pair<int, int>, ClipboardCell> cells;

    // The callback keeps a pointer to this sheet, so the sheet must outlive it. A temporary sheet
    // is enough when the callback is used within the same full expression.
    ClipboardCellReader reader() const
    {
        return [this](int column, int row) {
            const auto found = cells.find({column, row});
            return found == cells.end() ? ClipboardCell{} : found->second;
        };
    }
};
} // namespace

TEST(GridClipboardText, oneCellGivesTheDocumentedBlockByteForByte)
{
    Sheet sheet;
    sheet.cells[{0, 0}] = {"abc"};
    const ClipboardTexts texts = BuildClipboardTexts(sheet.reader(), QRect(0, 0, 1, 1));
    EXPECT_EQ(texts.html, "<tr><td>abc</td></tr>\r\n");
    EXPECT_EQ(texts.text, "abc\r\n");
    EXPECT_EQ(texts.csv, "\"abc\"\r\n");

    const std::optional<HtmlClipboardBlock> block = BuildHtmlClipboardBlock(texts.html);
    ASSERT_TRUE(block);
    // The header lines take 13 + 20 + 18 + 24 + 22 = 97 bytes, which is where the HTML starts. The
    // fragment begins right after the StartFragment comment, before its line break, and runs for
    // 86 bytes: 277 + 86 = 363. The EndFragment line and the closing tags add 34 more, giving 397.
    EXPECT_EQ(block->startHtml, 97);
    EXPECT_EQ(block->endHtml, 397);
    EXPECT_EQ(block->startFragment, 277);
    EXPECT_EQ(block->endFragment, 363);
    const QByteArray expected = "Version:0.9\r\n"
                                "StartHTML:00000097\r\n"
                                "EndHTML:00000397\r\n"
                                "StartFragment:00000277\r\n"
                                "EndFragment:00000363\r\n"
                                "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                                "<html>\r\n"
                                "<header>\r\n"
                                "\r\n"
                                " <style> .tbl_fmt { border-collapse: collapse; } </style></header>\r\n"
                                "<body>\r\n"
                                "<!--StartFragment-->\r\n"
                                "<table class=\"tbl_fmt\" border=\"1\"><tbody>\r\n"
                                "<tr><td>abc</td></tr>\r\n"
                                "</tbody></table>\r\n"
                                "<!--EndFragment-->\r\n"
                                "</body></html>";
    EXPECT_EQ(block->bytes, expected);
    EXPECT_TRUE(block->document().startsWith("<!DOCTYPE HTML"));
    EXPECT_EQ(block->bytes.mid(block->startFragment, block->endFragment - block->startFragment),
              "\r\n<table class=\"tbl_fmt\" border=\"1\"><tbody>\r\n<tr><td>abc</td></tr>\r\n</tbody></table>\r\n");
}

TEST(GridClipboardText, offsetsCountUtf8Bytes)
{
    // Two three-byte characters: the fragment and everything after it move by six bytes, not two.
    const std::optional<HtmlClipboardBlock> block = BuildHtmlClipboardBlock("<tr><td>砂礫</td></tr>\r\n");
    ASSERT_TRUE(block);
    // Measured against the block for "abc": six bytes of text stand in place of three, so both
    // ends move by 3.
    EXPECT_EQ(block->endFragment, 363 + 3);
    EXPECT_EQ(block->endHtml, 397 + 3);
    EXPECT_EQ(block->bytes.size(), block->endHtml);
    // The two header lines before it take 13 + 20 = 33 bytes, and the eight digits follow the
    // eight-character label at 41.
    EXPECT_EQ(block->bytes.mid(33, 8), "EndHTML:");
    EXPECT_EQ(block->bytes.mid(41, 8), "00000400");
}

TEST(GridClipboardText, eachCellEncoding)
{
    struct Case
    {
        const char *name;
        QString cell;
        QString html;
        QString tab;
        QString csv;
    };
    // All three forms first trim blanks and line breaks at the ends, but not the ideographic
    // space. HTML turns CR LF, CR or LF into one br tag each. The tab form adds quotes only when a
    // line feed is inside. CSV leaves a cell bare if it is empty or consists of an optional sign
    // and ASCII digits, even a lone sign; everything else is quoted with inner quotes doubled, so
    // a single quote mark becomes four.
    const Case cases[] = {
        {"markup_characters", "a<b & c>", "a&lt;b &amp; c&gt;", "a<b & c>", "\"a<b & c>\""},
        {"double_quote", "\"", "&quot;", "\"", "\"\"\"\""},
        {"crlf_inside", "x\r\ny", "x<br>y", "\"x\r\ny\"", "\"x\r\ny\""},
        {"lone_cr_not_quoted_in_tab", "x\ry", "x<br>y", "x\ry", "\"x\ry\""},
        {"lone_lf", "x\ny", "x<br>y", "\"x\ny\"", "\"x\ny\""},
        {"blanks_around_number", "  12  ", "12", "12", "12"},
        {"negative_whole", "-3", "-3", "-3", "-3"},
        {"positive_whole", "+7", "+7", "+7", "+7"},
        {"lone_sign", "-", "-", "-", "-"},
        {"decimal_quoted", "1.5", "1.5", "1.5", "\"1.5\""},
        {"digit_group_quoted", "1,000", "1,000", "1,000", "\"1,000\""},
        {"sign_after_sign_quoted", "+-1", "+-1", "+-1", "\"+-1\""},
        {"full_width_digits_quoted", "１２", "１２", "１２", "\"１２\""},
        {"empty", "", "", "", ""},
        {"blanks_around_line_feed", "  \n  ", "", "", ""},
        {"apostrophe_kept", "it's", "it's", "it's", "\"it's\""},
        {"ideographic_space_kept", "\u3000砂\u3000", "\u3000砂\u3000", "\u3000砂\u3000", "\"\u3000砂\u3000\""},
        {"tab_inside", "a\tb", "a\tb", "a\tb", "\"a\tb\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HtmlCellText(c.cell), c.html);
        EXPECT_EQ(TabCellText(c.cell), c.tab);
        EXPECT_EQ(CsvCellText(c.cell), c.csv);
    }
}

TEST(GridClipboardText, mergedBlockBecomesSpansAndEmptyFields)
{
    Sheet sheet;
    using Merge = ClipboardCell::Merge;
    // The two numbers count the columns and rows beyond the base cell, so 1 and 1 give a colspan
    // and rowspan of 2.
    sheet.cells[{1, 1}] = {"m", Merge::Base, 1, 1};
    // The text of a covered cell is dropped. HTML leaves the cell out, since the span fills its
    // place, while the tab and CSV forms keep an empty field so that c and f stay in the third
    // column.
    sheet.cells[{2, 1}] = {"hidden", Merge::Covered};
    sheet.cells[{1, 2}] = {"", Merge::Covered};
    sheet.cells[{2, 2}] = {"", Merge::Covered};
    sheet.cells[{3, 1}] = {"c"};
    sheet.cells[{3, 2}] = {"f"};
    const ClipboardTexts texts = BuildClipboardTexts(sheet.reader(), QRect(1, 1, 3, 2));
    EXPECT_EQ(texts.html, "<tr><td colspan=\"2\" rowspan=\"2\">m</td><td>c</td></tr>\r\n<tr><td>f</td></tr>\r\n");
    EXPECT_EQ(texts.text, "m\t\tc\r\n\t\tf\r\n");
    EXPECT_EQ(texts.csv, "\"m\",,\"c\"\r\n,,\"f\"\r\n");
}

TEST(GridClipboardText, spanAttributesOnlyForTheDirectionsABlockCovers)
{
    Sheet sheet;
    // Two extra columns and no extra rows give colspan 3 and no rowspan. The rectangle is only one
    // column wide, so the span is not cut down to the copied area.
    sheet.cells[{0, 0}] = {"w", ClipboardCell::Merge::Base, 2, 0};
    sheet.cells[{0, 1}] = {"", ClipboardCell::Merge::Base, 0, 3};
    const ClipboardTexts texts = BuildClipboardTexts(sheet.reader(), QRect(0, 0, 1, 2));
    EXPECT_EQ(texts.html, "<tr><td colspan=\"3\">w</td></tr>\r\n<tr><td rowspan=\"4\"></td></tr>\r\n");
    EXPECT_EQ(texts.csv, "\"w\"\r\n\r\n");
}

TEST(GridClipboardText, emptyRectangleGivesEmptyTexts)
{
    // A default QRect has no width or height, so there are no rows and not even a line break is
    // written.
    const ClipboardTexts texts = BuildClipboardTexts(Sheet{}.reader(), QRect());
    EXPECT_TRUE(texts.html.isEmpty());
    EXPECT_TRUE(texts.text.isEmpty());
    EXPECT_TRUE(texts.csv.isEmpty());
}

TEST(GridClipboardText, offsetMustFitEightDigits)
{
    QByteArray header = "StartHTML:00000000";
    // Position 10 is the first digit after the label, and the eight digits fill the 18-byte text
    // exactly. Starting at 11 would need 19 bytes.
    EXPECT_TRUE(PutHtmlOffset(header, 10, 99999999));
    EXPECT_EQ(header, "StartHTML:99999999");
    EXPECT_FALSE(PutHtmlOffset(header, 10, 100000000));
    EXPECT_FALSE(PutHtmlOffset(header, 10, -1));
    EXPECT_FALSE(PutHtmlOffset(header, 11, 5)); // would run past the end
    // The refused calls must leave the header as it was, without part of a number written.
    EXPECT_EQ(header, "StartHTML:99999999");
}
