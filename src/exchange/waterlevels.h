#pragma once

#include <QString>

#include <cstdint>

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The groundwater levels of a boring in the core element, one "孔内水位" per measurement. The 1.10 form splits the
// date into parts and names the kind in words; the later forms carry the drilling situation and a two-digit kind
// code (the drilling water in the tens, the kind of level in the units), except the standard form of 4.00, which
// names the kind by keywords in the remark: reading takes the kind from them and keeps the remark as written,
// writing puts them at the front of a remark that does not already name the level's kind.

// Reads every "孔内水位" in the form of the context's version and form. An extended document of version 1.10 may
// hold either form: an element with "孔内水位_測定年" is read in the 1.10 form. Always true.
bool ReadWaterLevels(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the levels by date in place and writes them: the 1.10 form for a standard document of version 1.10, which
// gives each level the drilled depth its file stated, or else that of the drilling progress of the same date; the
// later form otherwise. Always true.
bool WriteWaterLevels(TCoreContext &context, zandrel::TXmlNode &coreNode);

// Removes the first occurrence of word from text and gives code; gives 0, leaving text as it was, when text does
// not hold word.
std::int32_t RemoveFirstOccurrence(QString &text, const QString &word, std::int32_t code);
