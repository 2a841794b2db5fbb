#pragma once

#include <QString>

class TCoreContext;
class TDrillingProcess;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The drilling progress of a boring in the core element, one element per date: "掘削工程" up to 3.00, "削孔工程"
// in 4.00. The 1.10 form splits the date into parts and has no casing; the later forms carry one casing element,
// which the extended form extends by the casing sizes and the further casings nested in it.

// Reads every drilling element of the context's version and form. An extended document of version 1.10 may hold
// either form: an element with "掘削工程_測定年" is read in the 1.10 form. Always true.
bool ReadDrillingProcesses(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the list by date in place and writes it: the 1.10 form for a standard document of version 1.10, the
// later form otherwise. Always true.
bool WriteDrillingProcesses(TCoreContext &context, zandrel::TXmlNode &coreNode);
// The text a write states for the process's drilled depth in any version: the file's text while the depth is as
// read from it ("38.0034567890"), else every digit the depth holds; "" for an empty depth.
QString DrilledDepthText(const TDrillingProcess &process);
