// The export editor's sample rows without their grid: what a row shows of a sample, what a cell text stores,
// which entries a row refuses, and the names of the files saved.

#include "stb/stbsheetrows.h"

#include "boringdata/soilpropertydata.h"
#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using S = TSoilPropertyData;
using zandrel::NoValueDouble;
using zandrel::NoValueInt;

// The sample after storing text into row, starting from a sample set up by prepare; then what the row shows.
struct StoreCase
{
    // Names the case in the trace when an expectation fails.
    const char *name;
    // Zero-based row of the sheet, as StbSampleText and StoreStbSampleText take it.
    int row;
    // Runs before the store, to give the sample the value that is to be replaced, cleared or kept;
    // an empty body leaves the sample as constructed.
    std::function<void(S &)> prepare;
    QString text;
    // Looks at the sample's own field, not at the text the row shows: a kept code without an item
    // and a cleared code both show as empty, so the text could not tell them apart.
    std::function<bool(const S &)> stored;
};

// Goes from code to shown text for the five list rows. A code that has no item shows as empty
// rather than as the raw code, which is what StoringACellText has to allow for when that empty
// text comes back.
TEST(StbSheetRows, ListRowsShowTheirCodesAsItems)
{
    struct Case
    {
        int row;
        std::function<void(S &)> set;
        QString shown;
    };
    // Codes are matched exactly, letter case included: "A1218" shows its item while "a1218" shows
    // nothing. Code 0 is an item for sampling info but none for status, so zero cannot be taken as
    // "not set" across the rows.
    const Case cases[] = {
        {5, [](S &s) { s.sampling_info_code = 0; }, "乱れの少ない試料"},
        {5, [](S &s) { s.sampling_info_code = 1; }, "乱した試料"},
        {5, [](S &s) { s.sampling_info_code = 2; }, ""},
        {6, [](S &s) { s.status = 1; }, "異常なし"},
        {6, [](S &s) { s.status = 8; }, "木片、有機物混じり"},
        {6, [](S &s) { s.status = 0; }, ""},
        {6, [](S &s) { s.status = NoValueInt; }, ""},
        {7, [](S &s) { s.consolidation_test_code = "A1227"; }, "土の定ひずみ速度載荷による圧密試験"},
        {7, [](S &s) { s.consolidation_test_code = "99999"; }, "その他"},
        {9, [](S &s) { s.shear_test_code = "B0522"; }, "三軸圧縮試験(CU)"},
        {9, [](S &s) { s.shear_test_code = "B0525"; }, ""},
        {15, [](S &s) { s.permeability_test_code = "A1218"; }, "土の透水試験"},
        {15, [](S &s) { s.permeability_test_code = "a1218"; }, ""},
    };
    for (const Case &c : cases) {
        S sample;
        c.set(sample);
        EXPECT_EQ(StbSampleText(sample, c.row), c.shown) << "row " << c.row;
        // A text shown must also be among the row's items, or the list editor could not select it.
        // Cases expecting an empty text are left out, as they stand for codes without an item.
        EXPECT_TRUE(c.shown.isEmpty() || StbSheetRowItems(c.row).contains(c.shown));
    }
}

// An empty text means two things in a list row. Where the held code has an item, the user has
// emptied the cell and the code is cleared: "A1217" becomes empty. Where the code has no item, the
// cell was empty all along and the code stays: "B0525" remains. The consolidation code
// "-2147483640" is the exception, being cleared although it shows no item.
TEST(StbSheetRows, StoringACellText)
{
    // In the number rows a text that is no number stores the missing value and does not leave the
    // old one: serial 3 with "abc" ends as NoValueInt, angle 30 as NoValueDouble. The name in row
    // 1 is shown but not written, so storing "P-2" leaves "P-1".
    const StoreCase cases[] = {
        {"item_gives_its_code", 6, [](S &) {}, "クラック", [](const S &s) { return s.status == 3; }},
        {"no_item_gives_no_sampling_info", 5, [](S &s) { s.sampling_info_code = 1; }, "",
         [](const S &s) { return s.sampling_info_code == NoValueInt; }},
        {"empty_item_clears_a_listed_code", 7, [](S &s) { s.consolidation_test_code = "A1217"; }, "",
         [](const S &s) { return s.consolidation_test_code.isEmpty(); }},
        {"other_item", 9, [](S &) {}, "その他", [](const S &s) { return s.shear_test_code == "99999"; }},
        // Codes the lists cannot show survive opening and closing the editor.
        {"unlisted_triaxial_code_kept", 9, [](S &s) { s.shear_test_code = "B0525"; }, "",
         [](const S &s) { return s.shear_test_code == "B0525"; }},
        {"unlisted_status_kept", 6, [](S &s) { s.status = 9; }, "", [](const S &s) { return s.status == 9; }},
        {"unlisted_sampling_info_kept", 5, [](S &s) { s.sampling_info_code = -1; }, "",
         [](const S &s) { return s.sampling_info_code == -1; }},
        {"unlisted_code_replaced_by_an_item", 15, [](S &s) { s.permeability_test_code = "X1"; }, "土の透水試験",
         [](const S &s) { return s.permeability_test_code == "A1218"; }},
        {"empty_integer_text_is_no_consolidation_code", 7, [](S &s) { s.consolidation_test_code = "-2147483640"; }, "",
         [](const S &s) { return s.consolidation_test_code.isEmpty(); }},
        {"serial", 4, [](S &) {}, "12", [](const S &s) { return s.sample_number == 12; }},
        {"serial_not_a_number", 4, [](S &s) { s.sample_number = 3; }, "abc",
         [](const S &s) { return s.sample_number == NoValueInt; }},
        {"strength", 11, [](S &) {}, "45.25", [](const S &s) { return s.shear_total_strength == 45.25; }},
        {"angle_not_a_number", 14, [](S &s) { s.shear_effective_angle = 30; }, "abc",
         [](const S &s) { return s.shear_effective_angle == NoValueDouble; }},
        {"condition_text", 16, [](S &) {}, "変水位", [](const S &s) { return s.permeability_test_method == "変水位"; }},
        {"name_never_stored", 1, [](S &s) { s.sample_name = "P-1"; }, "P-2",
         [](const S &s) { return s.sample_name == "P-1"; }},
    };
    for (const StoreCase &c : cases) {
        SCOPED_TRACE(c.name);
        S sample;
        c.prepare(sample);
        // The text goes straight to the store without CheckStbSampleText, so the store has to cope
        // by itself with entries the cell check would refuse, such as "abc".
        StoreStbSampleText(sample, c.row, c.text);
        EXPECT_TRUE(c.stored(sample));
    }
}

// What Load shows, stored back without an edit, changes nothing for every row and value.
TEST(StbSheetRows, ShownTextsStoreTheSameValues)
{
    // Mixes codes that have items with "B0525", which has none, and leaves the effective strength
    // and angle unset, so listed, unlisted and missing values go through the same round.
    S sample;
    sample.sample_number = 4;
    sample.sampling_info_code = 7;
    sample.status = 2;
    sample.consolidation_test_code = "A1217";
    sample.consolidation_test_method = "段階載荷";
    sample.shear_test_code = "B0525";
    sample.shear_test_method = "UU";
    sample.shear_total_strength = 45.3;
    sample.shear_total_angle = 12.5;
    sample.permeability_test_code = "A1218";
    // The copy starts out equal to the sample, so what is tested is that storing does no harm, not
    // that it fills anything in.
    S copy = sample;
    // Covers the rows without an editor as well: storing their shown text must not change the
    // sample either.
    for (int row = 0; row < StbSheetRowCount; ++row)
        StoreStbSampleText(copy, row, StbSampleText(sample, row));
    for (int row = 0; row < StbSheetRowCount; ++row)
        EXPECT_EQ(StbSampleText(copy, row), StbSampleText(sample, row)) << "row " << row;
    // The comparison of texts above cannot see a lost code that has no item, since it shows as
    // empty before and after. These fields are therefore checked directly.
    EXPECT_EQ(copy.sampling_info_code, 7);
    EXPECT_EQ(copy.shear_test_code, "B0525");
    // An empty text stores the missing value again, not 0.
    EXPECT_EQ(copy.shear_effective_strength, NoValueDouble);
}

// A number shows every decimal it holds, at least its row's: a value a file gave with more decimals than the row
// shows is drawn as it is held, and a cell left as shown stores it unchanged.
TEST(StbSheetRows, NumbersShowEveryDecimalTheyHold)
{
    struct Case
    {
        int row;
        double value;
        QString shown;
    };
    // The row's decimals are a minimum: 12 in row 11 is filled up to "12.0", while 12.345 keeps
    // its three. 0.1 + 0.2 is slightly more than 0.3 in binary, and that tail is not shown as
    // decimals: the text is "0.30".
    const Case cases[] = {
        {11, 45.25, "45.25"}, {11, 12.345, "12.345"}, {11, 12, "12.0"},    {12, 30.5, "30.50"},
        {12, 33.333, "33.333"}, {14, 0.1 + 0.2, "0.30"}, {13, NoValueDouble, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        S sample;
        // Rows 11 to 14 show these four fields, so with the value in all of them the row of the
        // case finds it whichever one it shows.
        sample.shear_total_strength = sample.shear_total_angle = sample.shear_effective_strength =
            sample.shear_effective_angle = c.value;
        EXPECT_EQ(StbSampleText(sample, c.row), c.shown);
        StoreStbSampleText(sample, c.row, StbSampleText(sample, c.row));
        EXPECT_EQ(sample.shear_total_strength, c.value) << "the shown text stores the value held";
    }
    S sample;
    sample.sample_number = 7;
    EXPECT_EQ(StbSampleText(sample, 4), "7");
    EXPECT_EQ(StbSheetRowFloatFormat(4), "0");
    // The zeros are the decimals always drawn and the # signs the optional ones: one and seven
    // here, two and six in row 12, so both number rows reach eight decimals. A row that holds no
    // number has an empty format.
    EXPECT_EQ(StbSheetRowFloatFormat(11), "0.0#######");
    EXPECT_EQ(StbSheetRowFloatFormat(12), "0.00######");
    EXPECT_EQ(StbSheetRowFloatFormat(8), "");
    EXPECT_EQ(StbSheetRowDecimals(4), 0);
    EXPECT_EQ(StbSheetRowDecimals(14), 2);
    // -1 marks a row that holds no number, and the entry test below uses this to tell which rows
    // must have a field.
    EXPECT_EQ(StbSheetRowDecimals(15), -1);
}

// What a cell takes of a typed or pasted text: the number it stands for in the row's form (an exponent worked in,
// full-width digits read), or the row's field's message. Each number row states its field.
TEST(StbSheetRows, EntriesTakenOrRefusedWithTheirMessage)
{
    struct Case
    {
        int row;
        QString entered;
        // The text the cell had before the entry. It matters where a held value has more decimals
        // than the row accepts: "12.345" is taken in row 11 if the cell already reads "12.345",
        // but refused if it reads "12.3".
        QString current;
        QString kept;    // the text the cell takes; empty with a message
        QString message; // empty when taken
    };
    // Follows the row's caption, which is put in front in each case.
    const QString noNumber = QStringLiteral("に入力できる数値ではありません");
    // The serial's greatest value is what the file's integer holds: a refusal names only the end broken.
    const QString serialAboveZero = QStringLiteral("連番には0より大きい数値を入力してください");
    const QString serialAtMost = QStringLiteral("連番には2147483647以下の数値を入力してください");
    const QString aboveZero = QStringLiteral("には0より大きい数値を入力してください");
    // Decimals are counted on the number, not on the characters typed: "12.30" is taken as "12.3",
    // and "1.25e1" is 12.5 and fits row 13, while "1.25e0" has two decimals and is refused. Zero
    // is refused with the negatives, "-0" included. A grouping comma makes "1,000" no number.
    // Emptying a number cell is allowed. Text row 8 loses its outer blanks but keeps inner ones;
    // row 10 keeps a leading full-width space.
    const Case cases[] = {
        {4, " 12 ", "", "12", ""},
        {4, "12.0", "", "12", ""},
        {4, "", "3", "", ""},
        {4, "2.5", "", "", "連番には整数を入力してください"},
        {4, "0", "", "", serialAboveZero},
        {4, "-0", "", "", serialAboveZero},
        {4, "-3", "", "", serialAboveZero},
        {4, "1e3", "", "1000", ""},
        {4, "１２", "", "12", ""},
        {4, "1e-3", "", "", "連番には整数を入力してください"},
        {4, "1,000", "", "", "連番" + noNumber},
        {4, "abc", "", "", "連番" + noNumber},
        {4, "99999999999", "", "", serialAtMost},
        {4, "2147483647", "", "2147483647", ""},
        {11, "12.3", "", "12.3", ""},
        {11, "12", "", "12.0", ""},
        {11, "12.30", "", "12.3", ""},
        {11, "12.36", "", "", "全応力 せん断強さには小数第1位までの数値を入力してください"},
        {11, "12.345", "12.345", "12.345", ""},
        {11, " 12.345 ", "12.3", "", "全応力 せん断強さには小数第1位までの数値を入力してください"},
        {12, "33.33", "", "33.33", ""},
        {12, "33.333", "", "", "全応力 せん断抵抗角には小数第2位までの数値を入力してください"},
        {12, "3.333e1", "", "33.33", ""},
        {12, "３３.５", "", "33.50", ""},
        {13, "1e3", "", "1000.0", ""},
        {13, "1.25e0", "", "", "有効応力 せん断強さには小数第1位までの数値を入力してください"},
        {13, "1.25e1", "", "12.5", ""},
        {13, "-0", "", "", "有効応力 せん断強さ" + aboveZero},
        {13, "0.0", "", "", "有効応力 せん断強さ" + aboveZero},
        {14, "-5", "", "", "有効応力 せん断抵抗角" + aboveZero},
        {14, "3O", "", "", "有効応力 せん断抵抗角" + noNumber},
        {8, "  a b  ", "", "a b", ""},
        {5, "0", "", "0", ""},
        {10, "\u3000x", "", "\u3000x", ""},
    };
    for (const Case &c : cases) {
        // The row goes into the trace with the text, since the same entry appears under different
        // rows with different results.
        SCOPED_TRACE(testing::Message() << "row " << c.row << " " << c.entered.toStdString());
        const std::optional<platform::NumberField> field = StbSheetRowField(c.row);
        // Number rows, and no others, state a field; list and text rows return none and must also
        // report decimals below zero.
        EXPECT_EQ(field.has_value(), StbSheetRowDecimals(c.row) >= 0);
        if (field) {
            // The refusal messages begin with the field's caption, so it has to match the header
            // the user sees beside the row.
            EXPECT_EQ(field->caption, StbSheetRowHeader(c.row));
            EXPECT_EQ(field->decimals, StbSheetRowDecimals(c.row));
        }
        const TStbCellCheck check = CheckStbSampleText(c.row, c.entered, c.current);
        EXPECT_EQ(check.taken, c.message.isEmpty());
        if (check.taken) {
            // Compared for taken entries alone. An empty kept text stands both for a refused entry
            // and for a cell that was cleared, and the message is what tells these apart.
            EXPECT_EQ(check.text, c.kept);
        }
        EXPECT_EQ(check.message, c.message);
    }
}

TEST(StbSheetRows, FileNames)
{
    // The number is filled up to four digits, and a longer one keeps all of its digits: 7 gives
    // 0007, 12345 stays as it is.
    EXPECT_EQ(StbFileName(7), "STB0007.XML");
    EXPECT_EQ(StbFileName(12), "STB0012.XML");
    EXPECT_EQ(StbFileName(12345), "STB12345.XML");
    EXPECT_EQ(StbFilePath("/tmp/out", 12), "/tmp/out/STB0012.XML");
    EXPECT_EQ(StbFilePath("/tmp/out/", 12), "/tmp/out/STB0012.XML") << "no second delimiter";
}

TEST(StbSheetRows, RowLayout)
{
    EXPECT_EQ(StbSheetRowHeader(0), "");
    EXPECT_EQ(StbSheetRowHeader(14), "有効応力 せん断抵抗角");
    // Rows 3 and 17 stand directly before and after rows that can be edited, so a shift of the
    // layout by one row shows up here.
    EXPECT_EQ(StbSheetRowEditor(3), StbRowEditor::None);
    EXPECT_EQ(StbSheetRowEditor(4), StbRowEditor::PositiveInteger);
    EXPECT_EQ(StbSheetRowEditor(15), StbRowEditor::List);
    EXPECT_EQ(StbSheetRowEditor(16), StbRowEditor::Text);
    EXPECT_EQ(StbSheetRowEditor(17), StbRowEditor::None);
    // The four items include the empty one at the front, which lets a user take a listed
    // consolidation code back to none, as StoringACellText does with "A1217".
    EXPECT_EQ(StbSheetRowItems(7).size(), 4);
    EXPECT_EQ(StbSheetRowItems(7).first(), "") << "the consolidation list starts with an empty item";
    EXPECT_TRUE(StbSheetRowItems(8).isEmpty());
}

} // namespace
