/*
 * Routes a tab number to its page builder and finds the chart and columns behind the rows, asking
 * the sheet for its graph on each call instead of keeping a pointer.
 */
#include "document/grundoragraphsettingpages.h"

#include "chart/grundoragraph.h"
#include "graph/basicsettingsheet.h"

namespace graph_ {

using namespace grundora_graph;

TGrundoraGraphSettingPages::TGrundoraGraphSettingPages(zandrel::graph::TBasicSettingSheet &sheet)
    : mSheet(sheet)
{
}

void TGrundoraGraphSettingPages::SetPressureDecimals(int unit)
{
    mPressureDecimals = unit == zandrel::PressureMegaNewton ? 3 : 0;
}

void TGrundoraGraphSettingPages::BuildPage(int tab)
{
    if (tab == 2)
        BuildItemsPage();
    else if (tab == 1)
        BuildDisplayPage();
    else
        BuildGeneralPage();
}

TGrundoraGraph *TGrundoraGraphSettingPages::chart() const
{
    return dynamic_cast<TGrundoraGraph *>(mSheet.graph());
}

TColumn *TGrundoraGraphSettingPages::columnOfType(ecColumnType type) const
{
    const TGrundoraGraph *graph = chart();
    // The bare pointer owns nothing, so it is good only while the chart keeps the column.
    return graph ? graph->FindColumn(type, true).get() : nullptr;
}

} // namespace graph_
