#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class THachEntry;
class THachSet;

namespace zandrel {
class TJsonParse;
}

// JSON in and out of hatch sets for the tests.
namespace grundora::test {

// The parsed document; a failed parse is a test failure.
std::unique_ptr<zandrel::TJsonParse> parseJson(const QByteArray &text);
// text read and written again by the JSON layer: the writer's form, to compare with what a save gives.
QByteArray canonicalJson(const QByteArray &text);
// The document text of {"hachs": [...]} that SaveToJson gives for set.
QByteArray savedSet(const THachSet &set);
// The document text of {"patterns": [...]} that WritePatternsJson gives for entry.
QByteArray savedPatterns(const THachEntry &entry);
// A readable line per pattern of entry: "refer 5" or "tile ox oy mx my slide: name n1 n2 n3 n4 n5; ...".
QString describePatterns(const THachEntry &entry);

} // namespace grundora::test
