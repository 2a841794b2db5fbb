/*
 * Ties a layer's rock-class codes to its name for as long as codesFromName is set.
 */
#include "classification/layernameedit.h"

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"

#include <vector>

bool GiveLayerCodesFromName(zandrel::TRockSoil &layer)
{
    TRockClassSet set;
    std::vector<TRockSoilNamePart> parts;
    if (!AnalyzeRockSoilName(layer.name, set, parts))
        return false;
    layer.rockClassSets = {set};
    layer.codesFromName = true;
    return true;
}

void RenameLayer(zandrel::TRockSoil &layer, const QString &name)
{
    layer.name = name;
    // codesFromName stays set when the analysis fails, so the next name that analyses fills the
    // codes again.
    if (layer.codesFromName && !GiveLayerCodesFromName(layer))
        layer.rockClassSets.clear();
}
