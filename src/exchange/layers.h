#pragma once

class TCoreContext;

namespace zandrel {
class TRockSoil;
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The layers of a boring (its soil and rock column) in the core element: "地質区分" in 1.10, "土質岩種区分" in
// 2.00 to 2.10, "岩石土区分" in 3.00 and "工学的地質区分名現場土質名" in 4.00.

// Reads every layer element of the context's version into the layer list; other versions read nothing. Always
// true.
bool ReadLayers(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts and prunes the boring's layers in place, then writes them as the elements of the context's version;
// false, writing nothing, for a version without layer elements.
bool WriteLayers(TCoreContext &context, zandrel::TXmlNode &coreNode);

// True when the layer's name-and-code entries of an older form say what the layer says (as read, unchanged since):
// they are what the layer stated in that form.
bool OlderEntriesAsRead(const zandrel::TRockSoil &layer);

// True when the layer's first rock-class set can give the name-and-code entries of 1.10 and 2.x: at least one
// class, and two for an alternation (a layer without sets has the default one). Converting any other set would
// end in the rock-class accessors' designed failure.
bool HasConvertibleRockClasses(const zandrel::TRockSoil &layer);

// Mends the metamorphic rock code of the first class of the first set by the layer's name, and the seam code: for
// what is drawn of a layer (a copy); the layer read keeps the codes its file states.
void CorrectMetamorphicRockCodes(zandrel::TRockSoil &layer);
