/*
 * Shows one settings page at a time on the grid and connects the pages' colour button to the
 * particle-size dialog.
 */
#include "document/widgets/grundoragraphsettingmanager.h"

#include "document/widgets/particlesizecolorsetupdialog.h"
#include "platform/widgets/datagrid.h"

namespace graph_ {

TGrundoraGraphSettingManager::TGrundoraGraphSettingManager()
{
    BasicColorList();
    BasicColorListWithWhite();
    // The grid is asked for at each call, as the host binds it after construction.
    mPages.SetParticleSizeColorEditor([this](std::vector<TColor> &colors, int type) {
        return ExecuteParticleSizeColorSetupDialog(colors, type, grid() ? grid()->window() : nullptr);
    });
}

TGrundoraGraphSettingManager::~TGrundoraGraphSettingManager() = default;

void TGrundoraGraphSettingManager::ShowPage(int tab)
{
    ClearItems();
    mPages.BuildPage(tab);
    Refresh();
}

bool TGrundoraGraphSettingManager::FitGraphToView()
{
    return true;
}

} // namespace graph_
