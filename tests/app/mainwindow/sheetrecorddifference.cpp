/*
 * Explains in one sentence where a boring departs from the one a model expects, and gives an empty
 * string when their texts agree. Each record is put alone into a fresh boring and turned into
 * text, so two lists can be compared record by record. The lists are gone through in a fixed order
 * and the first difference ends the search. Only when every list agrees are the whole borings
 * compared, which finds what lies outside the records.
 */
#include "sheetrecorddifference.h"

#include "sheetrecordmodel.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace grundora::test {
namespace {

// A list of a boring's records: its name, its size and a boring that holds only its record i.
struct RecordList
{
    const char *name;
    std::function<std::size_t(const TBoring &)> size;
    // Copies record i into the given boring, which must come in empty; i must be below size.
    std::function<void(const TBoring &, std::size_t, TBoring &)> keepOnly;
};

const std::vector<RecordList> &recordLists()
{
    static const std::vector<RecordList> lists = {
        {"layer", [](const TBoring &b) { return b.log.data.rockSoils.size(); },
         [](const TBoring &b, std::size_t i, TBoring &one) { one.log.data.rockSoils = {b.log.data.rockSoils[i]}; }},
        {"water reading", [](const TBoring &b) { return b.log.data.poreWaterLevels.size(); },
         [](const TBoring &b, std::size_t i, TBoring &one) { one.log.data.poreWaterLevels = {b.log.data.poreWaterLevels[i]}; }},
        {"permeability test", [](const TBoring &b) { return b.log.data.permeabilities.size(); },
         [](const TBoring &b, std::size_t i, TBoring &one) { one.log.data.permeabilities = {b.log.data.permeabilities[i]}; }},
        {"SPT test", [](const TBoring &b) { return b.log.data.spts.size(); },
         [](const TBoring &b, std::size_t i, TBoring &one) { one.log.data.spts = {b.log.data.spts[i]}; }},
        {"sample", [](const TBoring &b) { return b.samples.size(); },
         [](const TBoring &b, std::size_t i, TBoring &one) { one.samples = {b.samples[i]}; }},
    };
    return lists;
}

QStringList recordTexts(const RecordList &list, const TBoring &boring)
{
    QStringList texts;
    for (std::size_t i = 0; i < list.size(boring); ++i) {
        // A new boring for each record, so that the text holds no neighbour and a difference can
        // be pinned to one position.
        TBoring one;
        list.keepOnly(boring, i, one);
        texts << modelRecordsText(one);
    }
    return texts;
}

// The lines of a record's text that a boring without records lacks: the record's own, on one line.
std::string recordOwnLines(const QString &text)
{
    // The text of an empty boring is the same on each call, so it is made once and kept.
    static const QStringList empty = modelRecordsText(TBoring()).split(QLatin1Char('\n'));
    QStringList own;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!empty.contains(line))
            own << line.trimmed();
    }
    return own.join(QLatin1Char(' ')).toStdString();
}

std::string firstLineDifference(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    qsizetype i = 0;
    // Stops at the first differing line or at the end of the shorter text; value() then gives an
    // empty string for the side that has run out.
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    return "\"" + a.value(i).trimmed().toStdString() + "\" instead of \"" + e.value(i).trimmed().toStdString() + "\"";
}

} // namespace

std::string modelBoringDifference(const TBoring &holds, const TBoring &should)
{
    for (const RecordList &list : recordLists()) {
        const QStringList a = recordTexts(list, holds);
        const QStringList e = recordTexts(list, should);
        const std::string name = list.name;
        // Equal sizes are compared by position, so two swapped records are reported at the first
        // of them. Positions in the messages count from 1.
        if (a.size() == e.size()) {
            for (qsizetype i = 0; i < a.size(); ++i) {
                if (a[i] != e[i])
                    return name + " " + std::to_string(i + 1) + " of " + std::to_string(a.size()) + " holds "
                           + firstLineDifference(a[i], e[i]);
            }
            continue;
        }
        // A record too many or too few: the first the other side has nowhere.
        for (qsizetype i = 0; i < e.size(); ++i) {
            if (!a.contains(e[i]))
                return "the boring lacks the model's " + name + " " + std::to_string(i + 1) + " of "
                       + std::to_string(e.size()) + " (" + recordOwnLines(e[i]) + "); it holds "
                       + std::to_string(a.size());
        }
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!e.contains(a[i]))
                return "the boring holds a " + name + " the model has not, its " + std::to_string(i + 1) + " of "
                       + std::to_string(a.size()) + " (" + recordOwnLines(a[i]) + "); the model holds "
                       + std::to_string(e.size());
        }
        // Reached when the sizes differ only through repeats: with A, A against A, each text is
        // found on the other side, so only the counts can tell them apart.
        return "the boring holds " + std::to_string(a.size()) + " " + name + " records, the model "
               + std::to_string(e.size()) + ", each the same as one of the other's";
    }
    const QString a = modelRecordsText(holds);
    const QString e = modelRecordsText(should);
    if (a == e)
        return {};
    return "outside the records: " + firstLineDifference(a, e);
}

} // namespace grundora::test
