#pragma once

#include "xmlvalues.h"

#include <QString>

#include <map>
#include <vector>

// The values a file states against those of the file written from what was read, element by element in order:
// what differs only by a rewrite that keeps the meaning is counted by its kind, the rest listed.
namespace grundora::test {

// The rewrites a write may make without changing what the file says.
enum class Rewrite {
    NumberNotation, // "0.70" for ".70", "54" for "54.0", "2.5E+01" for "25"
    CodePadding,    // "1" for "01": a code or count with leading zeros
    BlankRuns,      // the parser keeps one blank of a run of blanks and tabs, and drops those at either end
    FreeInfoFlattening, // the DTD declares フリー情報 as text: the elements inside it are written as its lines
    OlderElementName,   // an element of an older version that a later file still uses, written by its later name
    RecordOrder,        // records of one kind written in the order of their depth or date, not the file's
};

const char *rewriteName(Rewrite rewrite);

struct ValueDifference
{
    QString path;
    QString before; // empty: the written file has a value the file did not state
    QString after;  // empty: the file's value is not in the written file
};

struct ValueComparison
{
    std::map<Rewrite, int> rewrites;
    std::vector<ValueDifference> differences;
};

// The later names of older elements that a later version's file may still use, by the older name; a child named
// "<older>_<part>" becomes "<later>_<part>".
const std::map<QString, QString> &laterElementNames();

// Compares the values of both sides, paths given the later names of laterElementNames first: records (elements
// below the frame) that state the same are paired whatever their order, the values of the others compared path
// by path in the order of the file.
ValueComparison compareValues(const XmlValues &original, const XmlValues &written);

} // namespace grundora::test
