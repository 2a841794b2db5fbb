#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace zandrel {
struct TKeptText;
} // namespace zandrel

// A write in another version than the file's cannot always give back the texts a field could not hold: the
// version's element may mean something else by it (a code of another list). What it writes instead is said, by
// element and depth, so that the export report lists every value that did not go out as the file had it.

// True when a write in version gives out written for the value that kept was read with (unedited, as the writer
// of the file's version gives it: source) and that differs from the file's text (not empty: an empty text loses
// nothing), in another version than the file's: a text the write loses unless it carries it.
bool LosesKeptText(const zandrel::TKeptText &kept, const QString &source, int version, const QString &written);

// Adds the warning "<element>の「<text>」を書き出せませんでした" ("<element>を書き出せませんでした" for an empty
// text: an empty quote tells the user nothing), captioned with the element's name, its detail what went out instead
// ("空で書き出しました" or "「<written>」と書き出しました"; "このバージョンには書き出す要素がありません" without
// written), about the record at depth ("" for the header). Always false.
bool WarnTextNotCarried(const QString &element, const QString &text, const std::optional<QString> &written,
                        const QString &depth);

// A family the version of a write has no element for at all, said once under its element with its number of
// records ("<count>件"), so that what the boring holds of it is named even where its records have no text of
// their own to name. Nothing for a family without records.
void WarnFamilyNotCarried(const QString &element, std::size_t count);

// A family the standard form of a version has no element for: each record left out is said as WarnTextNotCarried
// does, under the family's element, with the text and depth describe(record) gives as a pair; the records that
// give neither are said together, by their number, as WarnFamilyNotCarried does.
template <typename Record, typename Describe>
void WarnRecordsNotCarried(const QString &element, const std::vector<Record> &records, Describe describe)
{
    std::size_t unnamed = 0;
    for (const Record &record : records) {
        const auto [text, depth] = describe(record);
        if (text.isEmpty() && depth.isEmpty())
            ++unnamed;
        else
            WarnTextNotCarried(element, text, std::nullopt, depth);
    }
    WarnFamilyNotCarried(element, unnamed);
}
