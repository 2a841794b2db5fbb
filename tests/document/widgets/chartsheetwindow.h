#pragma once

#include "chart/grundoragraph.h"
#include "document/widgets/grundoragraphsettingmanager.h"
#include "settingrowpath.h"
#include "sheetwindow.h"

// The chart settings sheet on a shown grid, bound to a chart with its default settings as the settings dialog
// binds it, showing one page.
namespace grundora::test {

struct ChartSheetWindow : SheetWindowOf<graph_::TGrundoraGraphSettingManager>
{
    graph_::TGrundoraGraph chart;

    explicit ChartSheetWindow(int tab)
    {
        sheet.SetPressureDecimals(chart.pressure_unit.value);
        sheet.SetGraph(&chart, true);
        sheet.ShowPage(tab);
        notifications.clear();
    }

    // The grid row of a row found by rowOfPath; -1 when there is none.
    int gridRow(const QStringList &path) const
    {
        const int at = rowOfPath(sheet.items(), path);
        return at < 0 ? -1 : grid->fixedRows() + at;
    }
};

} // namespace grundora::test
