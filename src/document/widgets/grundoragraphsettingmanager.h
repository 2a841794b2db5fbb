#pragma once

#include "document/grundoragraphsettingpages.h"
#include "graph/widgets/basicgraphsettingmanager.h"

namespace graph_ {

// The settings sheet of the soil property chart on its grid: three pages, 0 general ("全般"), 1 display and ruled
// lines ("表示・罫線"), 2 items ("項目"), one at a time. The host binds grid, colour dialog, change callback and
// chart (the base's operations), then shows a page whenever its tab changes.
class TGrundoraGraphSettingManager : public zandrel::graph::TBasicGraphSettingManager
{
public:
    // Fills both named colour lists; the particle-size colour button opens its dialog over the grid's window.
    TGrundoraGraphSettingManager();
    ~TGrundoraGraphSettingManager() override;

    // 3 decimals for the pressure scales when unit is 1 (MN/m²), else 0; for pages shown afterwards.
    void SetPressureDecimals(int unit) { mPages.SetPressureDecimals(unit); }
    int pressureDecimals() const { return mPages.pressureDecimals(); }
    // Releases the rows shown, appends those of the tab (2 items, 1 display, any other general), rewrites the grid.
    void ShowPage(int tab);
    void BuildGeneralPage() { mPages.BuildGeneralPage(); }
    void BuildDisplayPage() { mPages.BuildDisplayPage(); }
    void BuildItemsPage() { mPages.BuildItemsPage(); }
    // The chart keeps its paper geometry whatever the size of the view: nothing changes. True.
    bool FitGraphToView() override;

    TGrundoraGraphSettingPages &pages() { return mPages; }

private:
    TGrundoraGraphSettingPages mPages{*this};
};

} // namespace graph_
