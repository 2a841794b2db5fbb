// Header values of a file merged into a boring that holds its own: texts alike but for blanks at their ends are
// alike, and the local coordinates are one field, in which an empty pair states nothing.

#include "stb/stbio.h"

#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "stbtestsupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using grundora::test::dumpStbBoring;
using grundora::test::stbText;

QString localCoordinatesXml(const std::vector<TTextPair> &pairs)
{
    QString xml;
    for (const TTextPair &pair : pairs)
        xml += QStringLiteral("<ローカル座標><座標定義>%1</座標定義><座標>%2</座標></ローカル座標>").arg(pair.definition, pair.value);
    return xml;
}

QString pairsText(const std::vector<TTextPair> &pairs)
{
    QStringList texts;
    for (const TTextPair &pair : pairs)
        texts << u'[' + pair.definition + QStringLiteral("]=[") + pair.value + u']';
    return texts.join(u' ');
}

TTextPair pair(const char *definition, const char *value)
{
    return {QString::fromUtf8(definition), QString::fromUtf8(value)};
}

// The local coordinates the boring holds and the file states, what the boring holds after the merge and the rows:
// pairs that state something are compared, texts alike but for blanks at their ends; a boring whose pairs state
// nothing takes the file's, blank texts as empty ones, in their places, and one row names them.
TEST(StbHeaderMerge, LocalCoordinatesAreOneFieldAndAnEmptyPairStatesNothing)
{
    const QString kept = QStringLiteral("ローカル座標を既に「%1」で持っているため、ファイルの「%2」を取り込みませんでした");
    const QString filled = QStringLiteral("ローカル座標が空のため、ファイルの「%1」を取り込みました");
    const std::vector<TTextPair> twoAndEmpty = {pair("7", "-70171.229"), pair("7", "-52634.058"), pair("", "")};
    const struct
    {
        const char *name;
        std::vector<TTextPair> held;
        std::vector<TTextPair> file;
        std::vector<TTextPair> after;
        QStringList warnings;
    } cases[] = {
        {"an_empty_third_pair_on_both_sides", twoAndEmpty, twoAndEmpty, twoAndEmpty, {}},
        {"the_file_leaves_the_empty_pair_out", twoAndEmpty, {pair("7", "-70171.229"), pair("7", "-52634.058")},
         twoAndEmpty, {}},
        {"the_file_states_an_empty_pair_the_boring_lacks", {pair("X", "1")}, {pair("", ""), pair("X", "1")},
         {pair("X", "1")}, {}},
        {"blanks_at_the_ends", {pair("X ", "1"), pair("\u3000Y", "2")}, {pair("X\u3000", "1"), pair("Y", "2\u3000")},
         {pair("X ", "1"), pair("\u3000Y", "2")}, {}},
        {"a_held_blank_name", {pair("\u3000", "1")}, {pair("", "1")}, {pair("\u3000", "1")}, {}},
        {"another_value", twoAndEmpty, {pair("7", "-70171.229"), pair("7", "-52634.000"), pair("", "")}, twoAndEmpty,
         {kept.arg(QStringLiteral("7」「-70171.229」「7」「-52634.058"), QStringLiteral("7」「-70171.229」「7」「-52634.000"))}},
        {"pairs_stating_nothing_are_filled", {pair("", ""), pair("\u3000", ""), pair("", "")},
         {pair("X", "1"), pair("Y", "2"), pair("", "")}, {pair("X", "1"), pair("Y", "2"), pair("", "")},
         {filled.arg(QStringLiteral("X」「1」「Y」「2"))}},
        {"an_empty_list_filled_in_one_row", {}, {pair("X", "1"), pair("Y", "2"), pair("Z", "3")},
         {pair("X", "1"), pair("Y", "2"), pair("Z", "3")}, {filled.arg(QStringLiteral("X」「1」「Y」「2」「Z」「3"))}},
        {"an_empty_pair_between_keeps_the_places", {}, {pair("X", "1"), pair("", ""), pair("Z", "3")},
         {pair("X", "1"), pair("", ""), pair("Z", "3")}, {filled.arg(QStringLiteral("X」「1」「Z」「3"))}},
        {"a_blank_name_fills_no_text", {}, {pair("\u3000", "1"), pair("\u3000", "")}, {pair("", "1")},
         {filled.arg(QStringLiteral("（空）」「1"))}},
        {"a_file_stating_nothing", {pair("", "")}, {pair("\u3000", ""), pair("", "")}, {pair("", "")}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TBoring boring;
        boring.log.info.localCoordinates = c.held;
        zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), QStringLiteral("<標題情報><位置情報>%1</位置情報></標題情報>")
                                                                     .arg(localCoordinatesXml(c.file))),
                                 boring, StbImport::Merge));
        EXPECT_EQ(pairsText(boring.log.info.localCoordinates), pairsText(c.after));
        EXPECT_EQ(report.warnings(), c.warnings);
        const std::vector<zandrel::TErrorObject> rows = zandrel::WarningList();
        for (const zandrel::TErrorObject &row : rows)
            EXPECT_EQ(row.secondArgument, QStringLiteral("ローカル座標"));
    }
}

// Where each header text of the file goes, and the boring's text of it.
struct HeaderText
{
    const char *caption; // the field as the report names it
    const char *xml;     // the file's header with %1 for the text
    QString *(*field)(grundora::TBoring &);
};

const HeaderText kHeaderTexts[] = {
    {"公開フラグ_備考", "<基礎情報><公開フラグ><公開フラグ_備考>%1</公開フラグ_備考></公開フラグ></基礎情報><標題情報/>",
     [](grundora::TBoring &b) { return &b.log.info.publicFlagNote; }},
    {"調査名", "<標題情報><調査名>%1</調査名></標題情報>", [](grundora::TBoring &b) { return &b.log.info.surveyName; }},
    {"整理年月日", "<標題情報><整理年月日>%1</整理年月日></標題情報>", [](grundora::TBoring &b) { return &b.organizeDate.value; }},
    {"整理担当者", "<標題情報><整理担当者>%1</整理担当者></標題情報>", [](grundora::TBoring &b) { return &b.personName.value; }},
    {"調査業者名", "<標題情報><調査業者名>%1</調査業者名></標題情報>",
     [](grundora::TBoring &b) { return &b.log.info.companyName; }},
    {"発注機関名", "<標題情報><発注機関名称>%1</発注機関名称></標題情報>",
     [](grundora::TBoring &b) { return &b.log.info.ordererName; }},
    {"孔番", "<標題情報><位置情報><地点名>%1</地点名></位置情報></標題情報>",
     [](grundora::TBoring &b) { return &b.log.info.boringName; }},
    {"フォルダー名", "<標題情報><位置情報><フォルダ名>%1</フォルダ名></位置情報></標題情報>",
     [](grundora::TBoring &b) { return &b.folder.value; }},
    {"経緯度取得方法の説明",
     "<標題情報><位置情報><経緯度取得方法><経緯度取得方法_説明>%1</経緯度取得方法_説明></経緯度取得方法></位置情報></標題情報>",
     [](grundora::TBoring &b) { return &b.log.info.coordinates.front().acquisitionNote; }},
};

// Every header text, kept or replaced by the file's: a text alike the boring's but for blanks at its ends (ASCII
// or full-width, at either end, on either side) changes nothing and is not named; a text the boring holds as
// blanks only is no value, which the file's fills, named.
TEST(StbHeaderMerge, TextsAlikeButForBlanksAtTheirEndsAreAlike)
{
    const struct
    {
        const char *name;
        const char *held;
        const char *file; // written with a reference where the parser would trim the blank
        const char *after;
        bool filled;
    } cases[] = {
        {"a_full-width_blank_in_the_file", "東山", "東山\u3000", "東山", false},
        {"an_ascii_blank_in_the_file", "東山", "東山&#32;", "東山", false},
        {"a_blank_first_in_the_file", "東山", "\u3000東山", "東山", false},
        {"an_ascii_blank_in_the_boring", "東山 ", "東山", "東山 ", false},
        {"a_full-width_blank_in_the_boring", "\u3000東山\u3000", "東山", "\u3000東山\u3000", false},
        {"a_blank_on_both_sides", "東山 ", "東山\u3000", "東山 ", false},
        {"a_text_of_blanks_in_the_boring", "\u3000", "東山", "東山", true},
    };
    for (const HeaderText &text : kHeaderTexts) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(text.caption) + " " + c.name);
            grundora::TBoring boring;
            *text.field(boring) = QString::fromUtf8(c.held);
            grundora::TBoring expected = boring;
            *text.field(expected) = QString::fromUtf8(c.after);
            zandrel::TErrorCapture report;
            const QString header = QString::fromUtf8(text.xml).arg(QString::fromUtf8(c.file));
            ASSERT_TRUE(ReadStbBytes(stbText(QStringLiteral("4.00"), header), boring, StbImport::Merge));
            EXPECT_EQ(dumpStbBoring(boring), dumpStbBoring(expected));
            EXPECT_EQ(*text.field(boring), QString::fromUtf8(c.after));
            const QStringList named{QStringLiteral("%1が空のため、ファイルの「%2」を取り込みました")
                                        .arg(QString::fromUtf8(text.caption), QString::fromUtf8(c.after))};
            EXPECT_EQ(report.warnings(), c.filled ? named : QStringList());
        }
    }
}

} // namespace
