// The comparison behind the fidelity test: a value lost, changed or added is a difference; the rewrites that keep
// what a file says are counted by their kind and nothing else.

#include "valuecomparison.h"
#include "xmlvalues.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// The fragment has no root: coreValuesOf wraps it in コア情報, so several of them can be joined into
// consecutive records. An empty argument leaves an empty element, for which the reader gives no
// value at all; that is how the cases state a value left out.
const QString kLevel = QStringLiteral("<孔内水位><孔内水位_測定年月日>%1</孔内水位_測定年月日>"
                                      "<孔内水位_孔内水位>%2</孔内水位_孔内水位></孔内水位>");

QString level(const char *date, const char *value)
{
    return kLevel.arg(QString::fromUtf8(date), QString::fromUtf8(value));
}

struct Case
{
    const char *name;
    QString file;
    QString written;
    // Compared as a whole map: a kind that is not listed must not be counted, and one listed with
    // 2 must be counted exactly twice.
    std::map<Rewrite, int> rewrites;
    // One side is empty where a value is only lost or only gained. A changed value is stated as
    // both: 0.05 becoming 0.1 gives one row with nothing after the arrow and one with nothing
    // before it.
    QStringList differences; // "path: before -> after"
};

TEST(ValueComparison, SeesLostChangedAndAddedValuesAndCountsTheRewritesThatKeepTheMeaning)
{
    const QString two = level("2001-05-20", "5.05") + level("2001-05-25", "0.65");
    // The path starts below the root, as xmlValuesOf never adds the root's own name ボーリング情報.
    const QString path = QStringLiteral("コア情報/孔内水位/孔内水位_孔内水位");
    // Counts are per value, not per place changed: the blank runs case alters several places in
    // one text and expects 1, number notation alters two values and expects 2. A フリー情報 with nested
    // elements is counted as flattened even when its text also differs, so the case losing 2019
    // expects the count and the differences together. For the exchanged levels 0.65 is stated as
    // gained and as lost, while 5.05 appears in neither row.
    const std::vector<Case> cases = {
        {"the same", two, two, {}, {}},
        {"a value lost", two, level("2001-05-20", "5.05") + level("2001-05-25", ""), {}, {path + ": 0.65 -> "}},
        {"a value the file left empty filled in", level("2001-05-20", ""), level("2001-05-20", "0.3"), {},
         {path + ":  -> 0.3"}},
        {"a value changed", level("2001-05-20", "0.05"), level("2001-05-20", "0.1"), {},
         {path + ": 0.05 -> ", path + ":  -> 0.1"}},
        {"a whole record lost", two, level("2001-05-20", "5.05"), {},
         {QStringLiteral("コア情報/孔内水位/孔内水位_測定年月日: 2001-05-25 -> "), path + ": 0.65 -> "}},
        {"an empty element left out", level("2001-05-20", ""),
         QStringLiteral("<孔内水位><孔内水位_測定年月日>2001-05-20</孔内水位_測定年月日></孔内水位>"), {}, {}},
        {"number notation", level("2001-05-20", ".70") + level("2001-05-25", "54.0"),
         level("2001-05-20", "0.70") + level("2001-05-25", "54"), {{Rewrite::NumberNotation, 2}}, {}},
        {"a number text that is no number", level("2001-05-20", "0-1.20"), level("2001-05-20", "0"), {},
         {path + ": 0-1.20 -> ", path + ":  -> 0"}},
        {"code padding", QStringLiteral("<孔内水位><孔内水位_水位種別コード>01</孔内水位_水位種別コード></孔内水位>"),
         QStringLiteral("<孔内水位><孔内水位_水位種別コード>1</孔内水位_水位種別コード></孔内水位>"),
         {{Rewrite::CodePadding, 1}}, {}},
        {"blank runs", QStringLiteral("<観察記事><観察記事_記事>砂  混じり\t 礫 </観察記事_記事></観察記事>"),
         QStringLiteral("<観察記事><観察記事_記事>砂 混じり\t礫</観察記事_記事></観察記事>"), {{Rewrite::BlankRuns, 1}}, {}},
        {"an ideographic space is text", QStringLiteral("<観察記事><観察記事_記事>砂　礫</観察記事_記事></観察記事>"),
         QStringLiteral("<観察記事><観察記事_記事>砂 礫</観察記事_記事></観察記事>"), {},
         {QStringLiteral("コア情報/観察記事/観察記事_記事: 砂　礫 -> "),
          QStringLiteral("コア情報/観察記事/観察記事_記事:  -> 砂 礫")}},
        {"フリー情報 flattened", QStringLiteral("<フリー情報>注<変換情報><元>BED0200</元><日>2019</日></変換情報></フリー情報>"),
         QStringLiteral("<フリー情報>注\nBED0200\n2019</フリー情報>"), {{Rewrite::FreeInfoFlattening, 1}}, {}},
        {"フリー情報 losing a nested text",
         QStringLiteral("<フリー情報><変換情報><元>BED0200</元><日>2019</日></変換情報></フリー情報>"),
         QStringLiteral("<フリー情報>BED0200</フリー情報>"), {{Rewrite::FreeInfoFlattening, 1}},
         {QStringLiteral("コア情報/フリー情報: BED0200\n2019 -> "), QStringLiteral("コア情報/フリー情報:  -> BED0200")}},
        {"an older element name",
         QStringLiteral("<ハンマ落下用具><ハンマ落下用具_コード>4</ハンマ落下用具_コード></ハンマ落下用具>"),
         QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>4</ハンマー落下用具_コード></ハンマー落下用具>"),
         {{Rewrite::OlderElementName, 1}}, {}},
        {"records in the order of their dates", level("2012-12-25", "0.38") + level("2012-01-05", "5.23"),
         level("2012-01-05", "5.23") + level("2012-12-25", "0.38"), {{Rewrite::RecordOrder, 1}}, {}},
        {"values exchanged between records", two, level("2001-05-20", "0.65") + level("2001-05-25", "5.05"), {},
         {path + ":  -> 0.65", path + ": 0.65 -> "}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const ValueComparison comparison = compareValues(coreValuesOf(test.file), coreValuesOf(test.written));
        EXPECT_EQ(comparison.rewrites, test.rewrites);
        QStringList differences;
        for (const ValueDifference &difference : comparison.differences)
            differences += difference.path + QStringLiteral(": ") + difference.before + QStringLiteral(" -> ")
                           + difference.after;
        // Both lists are sorted, so the order in which the comparison reports is left open, but a
        // row stated twice or missing still fails.
        differences.sort();
        QStringList expected = test.differences;
        expected.sort();
        EXPECT_EQ(differences, expected);
    }
}

TEST(ValueComparison, AFileThatIsNotWellFormedIsRefusedWithItsLine)
{
    XmlValues values;
    QString error;
    EXPECT_FALSE(xmlValuesOf(QStringLiteral("<a>\n<b>1</c></a>"), values, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 2: "))) << error.toStdString();
}

} // namespace
