#pragma once

class QString;

namespace zandrel {
class TRockSoil;
} // namespace zandrel

// The name of a layer as the soil sheet sets it (typed, pasted or emptied): codes the name analysis made go with
// the name, codes a file states and every other field stay.

// Gives a layer the analysis of its name as its only rock-class set, marked as the name's; false, changing
// nothing, for a name that analyses to nothing (an empty name).
bool GiveLayerCodesFromName(zandrel::TRockSoil &layer);
// Sets the layer's name; a layer whose codes the name gave gets those of the new name, or none for an empty name.
// The older form's entries read from a file stay as read: they no longer say what the layer says.
void RenameLayer(zandrel::TRockSoil &layer, const QString &name);
