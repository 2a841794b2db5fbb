#pragma once

#include <QString>

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The descriptive columns of a boring log in the core element: colour tones down to a depth ("色調"), observation
// notes over depth ranges ("観察記事") and the frame lines that divide the notes column ("観察記事枠線"). Version
// 1.10 gives a colour as a state text with a numeric colour code, later versions as a colour name alone.

// Reads every "色調" of the context's version form into the colour list. Always true.
bool ReadColourTones(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "観察記事" into the note list. Always true.
bool ReadObservationNotes(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "観察記事枠線" into the frame line list. Always true.
bool ReadObservationFrames(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the colour list by depth in place and writes it in the version's form; 1.10 gets the colour code of each
// name anew. Always true.
bool WriteColourTones(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Sorts the notes and the frame lines by depth in place and writes the notes, then the frame lines. Always true.
bool WriteObservationNotes(TCoreContext &context, zandrel::TXmlNode &coreNode);

// The 1.10 colour code of a colour name: the first four characters weighted 1000000, 10000, 100 and 1 by their
// table value (黒 1 .. 斑 26; other characters 0), as eight digits ("暗灰色" gives "22080000").
QString ColourCode110(const QString &name);
