#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The hole diameter and wall protection of a boring ("孔径孔壁保護") in the core element. 1.10 gives each element a
// top depth, the protection as one text and the water supply in words; later versions a protection code, method
// and reason, with the water supply in a family of its own.

// Reads every "孔径孔壁保護" in the layout of the context's version; a 1.10 element also adds its water supply.
// Always true.
bool ReadPoreSizeProtections(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the records by depth in place and writes them, in the 1.10 layout below version 2.00. There each record
// takes its top depth from the record before it, unless a write in the file's version gives back the top the file
// stated, and names the water supply of its depth. Always true.
bool WritePoreSizeProtections(TCoreContext &context, zandrel::TXmlNode &coreNode);
