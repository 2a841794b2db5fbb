// The conversion of a table of laboratory results into the tree of a soil test result file, and the cell sheet it
// reads.

#include "stb/gdxcsvimport.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "stb/gdxtreeoperations.h"
#include "stb/simplesheet.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Runs small tables of laboratory results through the converter and compares the outcome as text.
// A sheet is built column by column: names first, qualifiers second, then one column per sample,
// whose rows 0 to 2 hold its number and two depths, so results start at row 3. laboratorySheet
// turns rows written in reading order into such columns, sheetOf wraps them in ListColumn, and
// convert returns the result, the tree and the row map, which gives the section and field number
// chosen for each row. testOf and kTitle supply the fixed parts of the expected text. The last
// test calls the tree operations directly, without a sheet.
class ListColumn : public zandrel::TSimpleSheetColumn
{
public:
    explicit ListColumn(QStringList rows) : mRows(std::move(rows)) {}
    unsigned RowCount() const override { return unsigned(mRows.size()); }
    QString GetText(unsigned row) const override { return mRows.at(row); }

private:
    QStringList mRows;
};

// The lists are copied into columns held by shared pointers, so the sheet does not depend on the
// caller's vector. Columns may differ in length; nothing is padded here.
zandrel::TSimpleSheet sheetOf(const std::vector<QStringList> &columns)
{
    zandrel::TSimpleSheet sheet;
    for (const QStringList &column : columns)
        sheet.columns.push_back(std::make_shared<ListColumn>(column));
    return sheet;
}

// Row names as an owner of the converter might give them.
std::vector<TGdxRowName> rowNames()
{
    // Each entry gives a text, a section number and a field number. A row matches on the start of
    // its text: 液性限界(%) finds 液性限界, while 試料の湿潤密度 does not find 湿潤密度. The empty name would start
    // every text, yet the shear rows below, which no other entry names, must still reach fields 26
    // to 29, so it must not match. The pair 7, 40 names a field that section does not have, which
    // a later test needs.
    return {
        {QStringLiteral("湿潤密度"), 1, 0},       {QStringLiteral("自然含水比"), 4, 0},
        {QStringLiteral("石分"), 7, 1},           {QStringLiteral("液性限界"), 8, 12},
        {QStringLiteral("塑性限界"), 8, 13},      {QStringLiteral("地盤材料の分類名"), 9, 15},
        {QStringLiteral("圧縮指数"), 10, 18},     {QStringLiteral("一軸圧縮強さ"), 11, 23},
        {QStringLiteral("破壊ひずみ"), 11, 24},   {QStringLiteral("試験方法"), 10, 17},
        {QStringLiteral("最大乾燥密度"), 14, 31}, {QStringLiteral("CBR試験"), 15, 34},
        {QStringLiteral("突固め回数"), 15, 35},   {QStringLiteral("コーン指数qc"), 16, 43},
        {QStringLiteral("透水係数"), 17, 45},     {QStringLiteral("細粒分"), 7, 40},
        {QString(), 0, 0},                        {QStringLiteral("礫分"), 7, 2},
    };
}

// The title is expected even when no sample is converted. In these texts a leaf reads name=value,
// children stand in parentheses and attributes in square brackets.
const QString kTitle = QStringLiteral("標題情報(調査名= 位置情報(地点名=))");

// The sample columns' rows 0-2 and a column of row names before them, with one row per entry of rows (name,
// qualifier, values of each sample).
zandrel::TSimpleSheet laboratorySheet(const std::vector<QStringList> &rows, int samples = 1)
{
    std::vector<QStringList> columns(size_t(2 + samples));
    // Three blank cells keep the name and qualifier columns level with the samples' number and
    // depth rows, so the first entry of rows lands in row 3.
    columns[0] = {QString(), QString(), QString()};
    columns[1] = columns[0];
    for (int s = 0; s < samples; ++s)
        columns[size_t(2 + s)] = {QStringLiteral("S-%1").arg(s + 1), QStringLiteral("1.0"), QStringLiteral("1.8")};
    for (const QStringList &row : rows) {
        // A row may be given shorter than the sheet is wide. With three samples the sheet has five
        // columns, and a row of three texts leaves the last two samples with empty cells.
        for (size_t c = 0; c < columns.size(); ++c)
            columns[c] += c < size_t(row.size()) ? row[qsizetype(c)] : QString();
    }
    return sheetOf(columns);
}

// A false result can still come with a partly built tree, so both are kept and tested separately.
struct Converted
{
    bool result;
    QString tree;
    std::vector<TGdxRowMapEntry> rowMap;
};

Converted convert(const zandrel::TSimpleSheet &sheet)
{
    TGdxCsvImport import;
    import.rowNames = rowNames();
    zandrel::TXmlData document;
    // Convert fills the document and also the row map inside the importer, so both are read only
    // after it has run.
    const bool result = import.Convert(sheet, document);
    return {result, compactTree(document.document), import.rowMap};
}

// The depths are those laboratorySheet gives each sample, 1.0 and 1.8, as written with two
// decimals. Sections are joined with one leading space, which is dropped when there are none. Both
// arguments go in with a single call, so a percent sign in the first is not taken for a place
// marker.
QString testOf(const QString &sections, const QString &number = QStringLiteral("S-1"))
{
    return QStringLiteral("試験情報(試料情報(試料番号=%1 試料採取情報=1 上端深度=1.00 下端深度=1.80)%2)")
        .arg(number, sections.isEmpty() ? QString() : u' ' + sections);
}

TEST(SimpleSheet, ColumnsOfDifferentLengths)
{
    // The second column has one row against three in the first. ListColumn does no bounds check of
    // its own, so the empty text for a missing cell has to come from the sheet.
    const zandrel::TSimpleSheet sheet = sheetOf({{"a", "b", "c"}, {"x"}});
    EXPECT_EQ(sheet.RowCount(), 3u);
    EXPECT_EQ(sheet.GetCell(0, 2), "c");
    EXPECT_EQ(sheet.GetCell(1, 0), "x");
    EXPECT_EQ(sheet.GetCell(1, 2), "") << "beyond its rows a column reads empty";
    // Column 2 does not exist at all; it reads empty just like a missing row.
    EXPECT_EQ(sheet.GetCell(2, 0), "");
    EXPECT_EQ(zandrel::TSimpleSheet().RowCount(), 0u);
}

TEST(GdxCsvImport, SheetsWithoutSamplesOrRows)
{
    // Two columns hold only names and qualifiers. That is no failure: the result is true and the
    // tree has the title alone.
    const Converted twoColumns = convert(sheetOf({{"", "", "", "湿潤密度"}, {"", "", "", ""}}));
    EXPECT_TRUE(twoColumns.result);
    EXPECT_EQ(twoColumns.tree, "室内試験結果リスト(" + kTitle + ")");

    // With exactly three rows there are samples but no results. Each sample still gets its test
    // with number and depths, and no section remains under it.
    const Converted threeRows = convert(sheetOf({{"", "", ""}, {"", "", ""}, {"A", "0.5", "1"}, {"B", "2", "2.5"}}));
    EXPECT_TRUE(threeRows.result);
    EXPECT_EQ(threeRows.tree, "室内試験結果リスト(" + kTitle + " 試験情報(試料情報(試料番号=A 試料採取情報=1 上端深度=0.50 "
                              "下端深度=1.00)) 試験情報(試料情報(試料番号=B 試料採取情報=1 上端深度=2.00 下端深度=2.50)))");
}

TEST(GdxCsvImport, ColumnsWithoutNumberOrDepthAreLeftOut)
{
    // Column A lacks its lower depth, the next lacks its number and C has a lower depth that is no
    // number. Only D is complete, and its missing fourth row leaves it without a density.
    const Converted converted = convert(sheetOf({{"", "", "", "湿潤密度"},
                                                 {"", "", "", "g/cm3"},
                                                 {"A", "1.0", "", "1.5"},
                                                 {"", "1.0", "2.0", "1.6"},
                                                 {"C", "1.0", "x", "1.7"},
                                                 {"D", "1.0", "1.5"}}));
    EXPECT_TRUE(converted.result);
    // testOf ends its depths at 1.80, so the expected text is adjusted to D's 1.50.
    EXPECT_EQ(converted.tree, "室内試験結果リスト(" + kTitle + " " + testOf({}, "D").replace("上端深度=1.00 下端深度=1.80",
                                                                                     "上端深度=1.00 下端深度=1.50") + ")")
        << "a column shorter than the first reads empty cells";
}

// The sheet's depths go into the file with every digit they give (up to the five decimals a depth holds), as
// the soil test result writer writes them: neither cut nor rounded to two decimals.
TEST(GdxCsvImport, DepthsKeepTheirDigits)
{
    // Two decimals are the least that is written, not the limit: 4 becomes 4.00 and 4.5 becomes
    // 4.50, while 0.0001, which two decimals would turn into 0.00, stays whole.
    const Converted converted = convert(sheetOf({{"", "", ""}, {"", "", ""}, {"A", "1.149", "3.999"},
                                                 {"B", "0.0001", "12.34567"}, {"C", "4", "4.5"}}));
    EXPECT_TRUE(converted.result);
    EXPECT_EQ(converted.tree, "室内試験結果リスト(" + kTitle + " 試験情報(試料情報(試料番号=A 試料採取情報=1 上端深度=1.149 "
                              "下端深度=3.999)) 試験情報(試料情報(試料番号=B 試料採取情報=1 上端深度=0.0001 下端深度=12.34567)) "
                              "試験情報(試料情報(試料番号=C 試料採取情報=1 上端深度=4.00 下端深度=4.50)))");
}

TEST(GdxCsvImport, CountedSectionsNumberTheirOccurrences)
{
    std::vector<QStringList> rows;
    // The same two names come three times. Each return of a name already filled moves on to the
    // next count, so strength 42 and strain 2 meet under count 2 rather than clashing with 41 and
    // 1.
    for (int i = 1; i <= 3; ++i) {
        rows.push_back({"一軸圧縮強さ", "kN/m2", QString::number(40 + i)});
        rows.push_back({"破壊ひずみ", "%", QString::number(i)});
    }
    const Converted converted = convert(laboratorySheet(rows));
    EXPECT_TRUE(converted.result);
    EXPECT_EQ(converted.tree,
              "室内試験結果リスト(" + kTitle + " "
                  + testOf("一軸圧縮[count=\"1\"](一軸圧縮強さ=41 破壊ひずみ=1) 一軸圧縮[count=\"2\"](一軸圧縮強さ=42 破壊ひずみ=2) "
                           "一軸圧縮[count=\"3\"](一軸圧縮強さ=43 破壊ひずみ=3)")
                  + ")");
}

TEST(GdxCsvImport, SectionsInTheirOrderEmptyOnesPruned)
{
    // The rows are deliberately out of section order; the tree must follow the sections instead.
    // Empty values leave no trace, but 0.0 is a value and stays. 分類名 is only the tail of a known
    // name, so its x is left out.
    const Converted converted = convert(laboratorySheet({{"透水係数", "m/s", ""},
                                                         {"最大乾燥密度", "", ""},
                                                         {"液性限界(%)", "", "ｎｐ"},
                                                         {"塑性限界", "", "Np"},
                                                         {"湿潤密度", "", "1.85"},
                                                         {"石分", "", "0.0"},
                                                         {"地盤材料の分類名", "", "砂"},
                                                         {"分類名", "", "x"},
                                                         {"圧縮指数", "", "0.5"}}));
    EXPECT_TRUE(converted.result);
    EXPECT_EQ(converted.tree, "室内試験結果リスト(" + kTitle + " "
                                  + testOf("一般(湿潤密度=1.85) 粒度(石分=0.0) コンシステンシー特性(液性限界=-1 塑性限界=Np) "
                                           "分類(地盤材料の分類名=砂) 圧密[count=\"1\"](圧縮指数=0.5)")
                                  + ")");
}

TEST(GdxCsvImport, NonPlasticMarks)
{
    // Two letters of the same case, in half or full width, become -1.
    for (const char *mark : {"NP", "np", "ＮＰ", "ｎｐ"}) {
        SCOPED_TRACE(mark);
        const Converted converted = convert(laboratorySheet({{"塑性限界", "", QString::fromUtf8(mark)}}));
        EXPECT_TRUE(converted.tree.contains(u"コンシステンシー特性(塑性限界=-1)"));
    }
    // Mixed case, a trailing space or a doubled mark is not recognised, and the text is copied
    // unchanged.
    for (const char *copied : {"Np", "nP", "NP ", "ＮＰＮＰ"}) {
        SCOPED_TRACE(copied);
        const Converted converted = convert(laboratorySheet({{"塑性限界", "", QString::fromUtf8(copied)}}));
        EXPECT_TRUE(converted.tree.contains(QStringLiteral("塑性限界=") + QString::fromUtf8(copied)));
    }
}

// Rows no entry names are placed by the words of shear results.
TEST(GdxCsvImport, ShearRowsByTheirWords)
{
    struct Case
    {
        const char *name;
        std::vector<QStringList> rows;
        // The expected field numbers, one per row in sheet order; 0 means the row was not placed.
        std::vector<int> fields;
    };
    // Total stress has 26 for strength and 27 for angle, effective stress 28 and 29. Where the
    // text gives only the kind of stress, a degree mark in the name or at the start of the
    // qualifier picks the angle; otherwise the first such row is the strength and the second the
    // angle. Thus 単位 度, where the mark is not first, gives 28.
    const Case cases[] = {
        {"effective_strength", {{"せん断強さ(有効応力)"}}, {28}},
        {"total_strength", {{"せん断強さ"}}, {26}},
        {"angles", {{"せん断角度"}, {"せん断角度 有効応力"}}, {27, 29}},
        {"total_with_degree_qualifier", {{"全応力", "度"}}, {27}},
        {"total_with_degree_sign_qualifier", {{"全応力", "°"}}, {27}},
        {"total_with_degree_in_name", {{"全応力 c (度)"}}, {27}},
        {"two_totals", {{"全応力"}, {"全応力"}}, {26, 27}},
        {"two_effectives", {{"有効応力", "kN/m2"}, {"有効応力", "kN/m2"}}, {28, 29}},
        {"qualifier_degree_not_first", {{"有効応力", "単位 度"}}, {28}},
        {"unknown", {{"一面せん断"}}, {0}},
        {"name_later_in_text", {{"試料の湿潤密度"}}, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Converted converted = convert(laboratorySheet(c.rows));
        std::vector<int> fields;
        for (const TGdxRowMapEntry &entry : converted.rowMap)
            fields.push_back(entry.field);
        EXPECT_EQ(fields, c.fields);
        for (const TGdxRowMapEntry &entry : converted.rowMap)
            EXPECT_EQ(entry.section, entry.field == 0 ? 0 : 13);
    }
    // The second row has no degree mark, so only its position as the second total makes 30 the
    // angle.
    const Converted placed = convert(laboratorySheet({{"全応力", "kN/m2", "12"}, {"全応力", "", "30"}}));
    EXPECT_TRUE(placed.tree.contains(u"せん断[count=\"1\"](せん断強さ_全応力=12 せん断抵抗角_全応力=30)"));
}

// A method row and a cone row take the section of the row after them.
TEST(GdxCsvImport, GenericRowsJoinTheNextSection)
{
    // The name list puts 試験方法 in section 10, field 17, but the row that follows decides: before
    // 透水係数 it becomes 17, 44 and before 最大乾燥密度 14, 30. In the same way 突固め回数 leaves its listed 15,
    // 35 for 16, 42 ahead of the cone index.
    const Converted converted = convert(laboratorySheet({{"試験方法", "", "変水位"},
                                                         {"透水係数", "", "1.0E-05"},
                                                         {"試験方法", "", "A-c"},
                                                         {"最大乾燥密度", "", "1.6"},
                                                         {"試験方法", "", "段階"},
                                                         {"圧縮指数", "", "0.3"},
                                                         {"突固め回数", "", "25"},
                                                         {"コーン指数qc", "", "850"}}));
    EXPECT_TRUE(converted.result);
    std::vector<std::pair<int, int>> placed;
    for (const TGdxRowMapEntry &entry : converted.rowMap)
        placed.emplace_back(entry.section, entry.field);
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{17, 44}, {17, 45}, {14, 30}, {14, 31}, {10, 17}, {10, 18}, {16, 42},
                                                        {16, 43}}));
    EXPECT_TRUE(converted.tree.contains(u"圧密[count=\"1\"](圧密試験方法=段階 圧縮指数=0.3) 締固め(締固め試験方法=A-c "
                                        u"最大乾燥密度=1.6) コーン指数[count=\"1\"](コーン指数試験_突固め回数=25 "
                                        u"コーン指数qc=850) 透水[count=\"1\"](透水試験方法=変水位 透水係数=1.0E-05)"))
        << converted.tree.toStdString();

    platform::MessageRecorder messages;
    // Before a CBR row the method belongs to section 15 as well, although the values of that
    // section are not taken over.
    const Converted cbrMethod = convert(laboratorySheet({{"試験方法"}, {"CBR試験"}}));
    EXPECT_EQ(cbrMethod.rowMap.front().section, 15);
    EXPECT_EQ(cbrMethod.rowMap.front().field, 33);
}

TEST(GdxCsvImport, CbrRowsAreAnnouncedAndLeftOut)
{
    platform::MessageRecorder messages;
    const Converted converted = convert(laboratorySheet({{"CBR試験", "", "12"}, {"CBR試験(修正)", "", "8"}}, 3));
    EXPECT_TRUE(converted.result);
    // Two rows times three samples make six messages. Only the first sample has values, so empty
    // cells are announced too.
    EXPECT_EQ(messages.messages(), QStringList(6, QStringLiteral("CBR試験結果には対応しておりません。読み込みでは無視されます")));
    EXPECT_FALSE(converted.tree.contains(u"CBR"));
}

TEST(GdxCsvImport, RowsThatCannotBePlacedEndTheConversion)
{
    // The section is not a counted one, so a second row for the same field has nowhere to go. It
    // fails even though its cell is empty.
    const Converted twice = convert(laboratorySheet({{"石分", "", "1"}, {"石分", "", ""}}, 2));
    EXPECT_FALSE(twice.result);
    // The empty sections show that the whole set is laid out before values are placed and that
    // pruning comes only after the rows have succeeded.
    EXPECT_EQ(twice.tree, "室内試験結果リスト(" + kTitle + " "
                              + testOf("一般= 粒度(石分=1) コンシステンシー特性= 分類= 圧密[count=\"1\"]= "
                                       "一軸圧縮[count=\"1\"]= せん断[count=\"1\"]= 締固め= CBR= "
                                       "コーン指数[count=\"1\"]= 透水[count=\"1\"]=")
                              + ")")
        << "the failing test stays unpruned, the next sample is not converted";

    EXPECT_FALSE(convert(laboratorySheet({{"細粒分", "", "5"}})).result) << "a field its section does not have";
    // Equal values do not excuse the repetition; the field itself is already taken.
    EXPECT_FALSE(convert(laboratorySheet({{"湿潤密度", "", "1"}, {"湿潤密度", "", "1"}})).result);
}

TEST(GdxTreeOperations, CountedElementsAndPruning)
{
    zandrel::TXmlData document;
    zandrel::TXmlNode &test = *document.document.AddChild(QStringLiteral("t"));
    zandrel::TXmlNode &first = *test.AddChild(QStringLiteral("s"));
    first.attribute.SetValue(u"count", QStringLiteral("1"));
    // The search includes the element it is given, so asking for its own count returns it and adds
    // nothing.
    EXPECT_EQ(&FindOrAddCountedElement(first, 1), &first);
    // No element has count 2 yet, so one is added beside the first, under the same parent; the
    // next call must find it again.
    zandrel::TXmlNode &second = FindOrAddCountedElement(first, 2);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(&FindOrAddCountedElement(first, 2), &second);
    zandrel::TXmlNode &uncounted = *test.AddChild(QStringLiteral("u"));
    EXPECT_EQ(&FindOrAddCountedElement(uncounted, 0), &uncounted) << "no count reads 0";

    EXPECT_TRUE(AddChildIfAbsent(second, QStringLiteral("v"), QStringLiteral("1")));
    // The value already there wins: v stays 1, and the false return is how a caller learns of the
    // repeated field.
    EXPECT_FALSE(AddChildIfAbsent(second, QStringLiteral("v"), QStringLiteral("2")));
    // An element whose only child is empty must go too, so pruning has to work from the inside
    // out. A count attribute does not save the first element either; only the second, which holds
    // a value, is left.
    first.AddChild(QStringLiteral("empty"))->AddChild(QStringLiteral("deeper"));
    PruneEmptyElements(test);
    EXPECT_EQ(compactTree(test), "s[count=\"2\"](v=1)");
}

} // namespace
