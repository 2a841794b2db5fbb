/*
 * Compares the values of a file with those of its written counterpart and separates rewrites that
 * keep the meaning from real differences. compareValues has both sides grouped into records, with
 * later element names and normalised keys, and pairs the records whose signatures are equal.
 * Values of the records left over are gathered by path and aligned by key in compareSequences.
 * Wherever two values match by key but not by text or name, rewriteOf picks the kind to count;
 * values without a partner become differences.
 */
#include "valuecomparison.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <set>

namespace grundora::test {

namespace {

// One value as compared: the text and path it matches by, and those the file wrote.
struct Compared
{
    QString key;
    QString path;    // with the later names
    QString written; // the path as the file has it
    QString text;
};

// Runs of ASCII blanks and line ends as one blank; the ideographic space is a character of the text.
QString foldedBlanks(const QString &text)
{
    // A blank is only remembered here and written when another character follows, which drops the
    // blanks at both ends: "  a \n b " gives "a b". Control characters up to U+0020 count as
    // blanks too.
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c.unicode() <= u' ') {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

bool isNumberText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

bool isDigits(const QString &text)
{
    // The test for empty text is needed because all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Numbers are keyed by value, so ".70" and "0.70" both give "#0.7", and "01" and "1" both give
// "#1". Other text is keyed with its blanks folded.
QString valueKey(const QString &text)
{
    const QString folded = foldedBlanks(text);
    if (isNumberText(folded))
        return QStringLiteral("#") + QString::number(folded.toDouble(), 'g', 15);
    return folded;
}

// Only the part of each name before its first "_" is looked up, and it must match whole:
// "ハンマ落下用具_X" becomes "ハンマー落下用具_X".
QString laterPath(const QString &path)
{
    QStringList names = path.split(u'/');
    for (QString &name : names) {
        const QString record = name.section(u'_', 0, 0);
        const auto later = laterElementNames().find(record);
        if (later != laterElementNames().end())
            name.replace(0, record.size(), later->second);
    }
    return names.join(u'/');
}

// The values of one element below the frame, and what it states whatever the order of its children.
struct Record
{
    std::vector<Compared> values;
    QStringList signature; // "path<tab>key" of each value, sorted
};

// The records of each element path below the frame (the later names), in the file's order.
std::map<QString, std::vector<Record>> recordsOf(const XmlValues &values)
{
    std::map<QString, std::vector<Record>> records;
    int current = -2;
    for (const XmlValue &value : values.values) {
        const QString path = laterPath(value.path);
        const QString recordPath = path.section(u'/', 0, 1);
        std::vector<Record> &list = records[recordPath];
        // A change of record number starts a new record, so the values of one record must stand
        // together. The test for an empty list covers the first value of a path, whose number may
        // equal the one before; back() needs an entry.
        if (value.record != current || list.empty())
            list.emplace_back();
        current = value.record;
        Compared compared{valueKey(value.text), path, value.path, value.text};
        list.back().signature += compared.path + u'\t' + compared.key;
        // The move comes last because the signature line still reads the path and key. Values and
        // signature stay parallel until the sort below.
        list.back().values.push_back(std::move(compared));
    }
    for (auto &[path, list] : records) {
        for (Record &record : list) {
            // Values are put in signature order so that index k means the same path and key in any
            // two records with equal signatures; compareValues relies on this. The signature
            // itself is sorted last, since the comparison reads it by the old indices.
            std::vector<std::size_t> order(record.values.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return record.signature[qsizetype(a)] < record.signature[qsizetype(b)];
            });
            std::vector<Compared> sorted;
            for (std::size_t i : order)
                sorted.push_back(record.values[i]);
            record.values = std::move(sorted);
            record.signature.sort();
        }
    }
    return records;
}

// How many of the matched records stand out of their order: those outside the longest rising run of the written
// positions.
int outOfOrder(const std::vector<std::size_t> &positions)
{
    // tails[k] is the smallest position that ends a rising run of k + 1 records. For 0, 2, 1, 3 it
    // grows to 0, 2, changes to 0, 1 and ends as 0, 1, 3, so one record is out of order.
    std::vector<std::size_t> tails;
    for (std::size_t position : positions) {
        const auto slot = std::lower_bound(tails.begin(), tails.end(), position);
        if (slot == tails.end())
            tails.push_back(position);
        else
            *slot = position;
    }
    return int(positions.size() - tails.size());
}

// Expects two values with equal keys that differ in text or name. The first test that fits
// decides, so a renamed element counts once, as renamed, even when its text changed too.
Rewrite rewriteOf(const Compared &before, const Compared &after)
{
    if (before.written != after.written)
        return Rewrite::OlderElementName;
    if (foldedBlanks(before.text) == foldedBlanks(after.text))
        return Rewrite::BlankRuns;
    if (isDigits(before.text) && isDigits(after.text))
        return Rewrite::CodePadding;
    return Rewrite::NumberNotation;
}

// The longest common subsequence of the two sides by key; the pairs it matches, the rest as differences. The
// common beginning and end are taken first, so that the usual, equal sequences cost no table.
void compareSequences(const QString &path, const std::vector<Compared> &before, const std::vector<Compared> &after,
                      ValueComparison &comparison)
{
    std::vector<std::pair<std::size_t, std::size_t>> matched;
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].key == after[head].key) {
        matched.emplace_back(head, head);
        ++head;
    }
    std::size_t tail = 0;
    // The tail may not reach into the head: for A, A against A the head takes one pair and nothing
    // is left for the tail.
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail].key == after[after.size() - 1 - tail].key) {
        ++tail;
    }
    const std::size_t rows = before.size() - head - tail;
    const std::size_t columns = after.size() - head - tail;
    // length[i][j]: the common subsequence of the middles from i and j on.
    std::vector<std::vector<int>> length(rows + 1, std::vector<int>(columns + 1, 0));
    // Filled from the end, with the extra zero row and column as the base, so that the walk below
    // can go forward and keep file order.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            length[i][j] = before[head + i].key == after[head + j].key
                               ? length[i + 1][j + 1] + 1
                               : std::max(length[i + 1][j], length[i][j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && before[head + i].key == after[head + j].key) {
            matched.emplace_back(head + i++, head + j++);
        } else if (j < columns && (i == rows || length[i][j + 1] >= length[i + 1][j])) {
            comparison.differences.push_back({path, QString(), after[head + j++].text});
        } else {
            comparison.differences.push_back({path, before[head + i++].text, QString()});
        }
    }
    for (std::size_t k = 0; k < tail; ++k)
        matched.emplace_back(head + rows + k, head + columns + k);
    for (const auto &[b, a] : matched) {
        if (before[b].written != after[a].written || before[b].text != after[a].text)
            ++comparison.rewrites[rewriteOf(before[b], after[a])];
    }
}

} // namespace

const char *rewriteName(Rewrite rewrite)
{
    switch (rewrite) {
    case Rewrite::NumberNotation:
        return "number notation";
    case Rewrite::CodePadding:
        return "code padding";
    case Rewrite::BlankRuns:
        return "blank runs";
    case Rewrite::FreeInfoFlattening:
        return "flattened フリー情報";
    case Rewrite::OlderElementName:
        return "older element name";
    case Rewrite::RecordOrder:
        return "record order";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Applied to the paths of both sides. The lookup uses the part before the first "_" and runs once
// per name, so a key holding "_" would not be found and renames do not chain.
const std::map<QString, QString> &laterElementNames()
{
    static const std::map<QString, QString> names = {
        {QStringLiteral("ハンマ落下用具"), QStringLiteral("ハンマー落下用具")},
        {QStringLiteral("地質柱状図様式"), QStringLiteral("柱状図様式")},
        {QStringLiteral("掘進方位"), QStringLiteral("掘進方向")},
    };
    return names;
}

// Records equal in what they state are paired first, whatever their order; the values of the others are compared
// path by path in the order of the file.
ValueComparison compareValues(const XmlValues &original, const XmlValues &written)
{
    ValueComparison comparison;
    if (original.flattenedFreeInfos > 0)
        comparison.rewrites[Rewrite::FreeInfoFlattening] = original.flattenedFreeInfos;
    const auto before = recordsOf(original);
    const auto after = recordsOf(written);
    static const std::vector<Record> none;
    // The union of both sides' paths, so that records found on one side only are still reported.
    std::set<QString> recordPaths;
    for (const auto &[path, records] : before)
        recordPaths.insert(path);
    for (const auto &[path, records] : after)
        recordPaths.insert(path);
    for (const QString &recordPath : recordPaths) {
        const auto b = before.find(recordPath);
        const auto a = after.find(recordPath);
        const std::vector<Record> &left = b == before.end() ? none : b->second;
        const std::vector<Record> &right = a == after.end() ? none : a->second;
        // Each written record can be paired once, so two equal records in the file need two equal
        // ones in the written file.
        std::vector<bool> taken(right.size(), false);
        std::vector<std::size_t> positions;
        std::map<QString, std::vector<Compared>> unmatchedBefore;
        std::map<QString, std::vector<Compared>> unmatchedAfter;
        for (const Record &record : left) {
            std::size_t j = 0;
            while (j < right.size() && (taken[j] || right[j].signature != record.signature))
                ++j;
            if (j == right.size()) {
                for (const Compared &value : record.values)
                    unmatchedBefore[value.path].push_back(value);
                continue;
            }
            taken[j] = true;
            positions.push_back(j);
            for (std::size_t k = 0; k < record.values.size(); ++k) {
                const Compared &from = record.values[k];
                const Compared &to = right[j].values[k];
                if (from.written != to.written || from.text != to.text)
                    ++comparison.rewrites[rewriteOf(from, to)];
            }
        }
        // Positions follow the file's order and hold paired records only; a lost or added record
        // does not count as moved.
        if (const int moved = outOfOrder(positions); moved > 0)
            comparison.rewrites[Rewrite::RecordOrder] += moved;
        for (std::size_t j = 0; j < right.size(); ++j) {
            if (!taken[j]) {
                for (const Compared &value : right[j].values)
                    unmatchedAfter[value.path].push_back(value);
            }
        }
        static const std::vector<Compared> noValues;
        // Values of all unpaired records are pooled by path, so a record with one changed value
        // lists only that value while its others are matched again.
        for (const auto &[path, values] : unmatchedBefore) {
            const auto other = unmatchedAfter.find(path);
            compareSequences(path, values, other == unmatchedAfter.end() ? noValues : other->second, comparison);
        }
        // Paths on both sides were handled above; this takes those the written side alone has.
        for (const auto &[path, values] : unmatchedAfter) {
            if (!unmatchedBefore.count(path))
                compareSequences(path, noValues, values, comparison);
        }
    }
    return comparison;
}

} // namespace grundora::test
