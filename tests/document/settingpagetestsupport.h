#pragma once

#include "chart/grundoragraph.h"
#include "document/grundoragraphsettingpages.h"
#include "graph/basicsettingsheet.h"

#include <QStringList>

#include <gtest/gtest.h>

// The chart settings pages on a sheet without a grid, over a chart with its default settings.
namespace grundora::test {

// A sheet without a grid whose chart the test sets, with its named colours as the settings sheet fills them.
class PlainSettingSheet : public zandrel::graph::TBasicSettingSheet
{
public:
    PlainSettingSheet()
    {
        BasicColorList();
        BasicColorListWithWhite();
    }
    using TBasicSettingSheet::attachGraph;
};

class SettingPageTest : public ::testing::Test
{
protected:
    SettingPageTest() { sheet.attachGraph(&chart); }

    // The rows of a tab alone, as the sheet shows them after switching to it.
    void show(int tab)
    {
        sheet.ClearItems();
        pages.SetPressureDecimals(chart.pressure_unit.value);
        pages.BuildPage(tab);
    }
    // The row of the captions' path (rowOfPath); null, the test failed, when there is none.
    zandrel::graph::TBasicItemDefine *row(const QStringList &path) const;
    QString text(const QStringList &path) const;
    // Offers text to the row as the sheet does with an edit: trimmed, refused or taken (false without the row).
    bool enter(const QStringList &path, const QString &text) const;
    // One line a row: indented caption, kind, text, hint and caption colour (#rrggbb).
    QStringList dump() const;

    graph_::TGrundoraGraph chart;
    PlainSettingSheet sheet;
    graph_::TGrundoraGraphSettingPages pages{sheet};
};

} // namespace grundora::test
