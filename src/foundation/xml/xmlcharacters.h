#pragma once

#include <QString>
#include <QStringView>

// The characters no XML document may hold: the control characters other than tab, line feed and carriage return,
// U+FFFE, U+FFFF and a surrogate without its partner. The parser refuses them where it keeps them (xmlparser.cpp,
// on its own scan); the savers refuse a document holding one, unless it is written for the program's own
// containers (TXmlData::keepsForbiddenCharacters).
namespace zandrel {

// The index of the first such character in text, or -1.
qsizetype indexOfForbiddenXmlCharacter(QStringView text);

// How a message names the character: "U+0001".
QString forbiddenXmlCharacterCode(char16_t c);

} // namespace zandrel
