#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zandrel {
class TXmlChildReader;
} // namespace zandrel

// Number texts of exchange files that are no plain numbers: a point at either end ("54.", ".00", "-.5") still
// names a number, anything else ("0-1.20", "-", "abc") names none. Where a field needs the number, the reader
// takes what the text stands for and says so; the file's own text is kept by the caller.

// The plain number text that text stands for ("54." gives "54", ".00" gives "0.00", "-.5" gives "-0.5"); text
// itself, trimmed, when it is plain already; "" when it is empty or no number.
QString PlainNumberText(const QString &text);

// The plain number text of the reader's current child, for a field that needs a number. A text that had to be
// read otherwise adds the warning "<element>の「<text>」を<number>として読みました", one that is no number at all
// "<element>の「<text>」は数値として読めません"; both captioned with the element's name. "" for an empty text
// and for no number.
QString ReadNumberText(const zandrel::TXmlChildReader &reader);

// True for a number whose point stands at an end of its digits ("54.", ".00"): the writer's form of its value
// ("54.00") is the same number but not the file's text, which is kept therefore.
bool HasLoosePoint(const QString &text);

// The whole number a number text with only zeros after its point states ("86.00" gives 86, "86." too); none for
// another text ("86.5", "86", "abc") or one beyond 32 bits.
std::optional<std::int32_t> WholeNumberOfDecimals(const QString &text);
