// The general page: paper, scale, title block, ruled-line interval, symbol size and page numbers.

#include "document/grundoragraphsettingpages.h"

#include "chart/grundoragraph.h"
#include "document/settingchoicelists.h"
#include "foundation/values/novalue.h"
#include "graph/basicsettingsheet.h"

#include <memory>

namespace graph_ {

void TGrundoraGraphSettingPages::BuildGeneralPage()
{
    TGrundoraGraph *graph = chart();
    if (!graph)
        return;
    zandrel::graph::TBasicSettingSheet &sheet = mSheet;
    const auto yesNo = std::make_shared<QStringList>(YesNoList());
    const QStringList papers = {QStringLiteral("A4"), QStringLiteral("A3")};

    sheet.AddNode(0, QStringLiteral("用紙"), RgbColor(0x548dd4));
    sheet.AddFuncBool(
        1, QStringLiteral("用紙幅"), QStringLiteral("用紙の幅を指定します"), RgbColor(0xc2ceda),
        [this] { return chart() && chart()->paper_size_a3.value; },
        [this](bool a3) {
            if (!chart())
                return false;
            chart()->SetPaperSizeA3(a3);
            return true;
        },
        &papers);

    sheet.AddNode(0, QStringLiteral("尺度"), RgbColor(0xc3d69b));
    sheet.AddBool(1, QStringLiteral("自動尺度"), QStringLiteral("定形用紙のサイズに合わせて尺度を自動で調整します"),
                  RgbColor(0xebf1dd), graph->auto_scale, yesNo);
    const auto scaleRow = sheet.AddInt(
        1, QStringLiteral("尺度"), QStringLiteral("尺度を指定します。自動尺度を設定している場合は無効です"),
        RgbColor(0xebf1dd),
        [this] {
            if (!chart())
                return zandrel::NoValueInt;
            return chart()->auto_scale.value ? chart()->DrawingScale() : chart()->scale.value;
        },
        [this](int value) { return SetScale(value); }, 100);
    scaleRow->SetNumberRange(zandrel::graph::TSettingRange::atLeast(1));
    // While the scale is automatic the row shows the one the layout chose: no number is taken, and the user is
    // told why rather than that the number is wrong.
    scaleRow->SetRefusalReason([this] {
        return chart() && chart()->auto_scale.value ? QStringLiteral("自動尺度を設定している場合は尺度を入力できません")
                                                    : QString();
    });

    sheet.AddNode(0, QStringLiteral("標題"), RgbColor(0xd99694));
    sheet.AddBool(1, QStringLiteral("業務名・期間"), QStringLiteral("業務名・調査期間を表示するか設定します"),
                  RgbColor(0xf2dcdb), graph->show_subject, yesNo);
    sheet.AddBool(1, QStringLiteral("元号表示"), QStringLiteral("調査期間を元号表示するか設定します"),
                  RgbColor(0xf2dcdb), graph->gengo, yesNo);
    // An interval is more than nothing: lines 0 m or less apart would never end.
    sheet.AddDepth(1, QStringLiteral("罫線間隔"), QStringLiteral("水平罫線の表示間隔をm単位で指定します"),
                   RgbColor(0xfac08f), graph->scale_step, 0, zandrel::NoValueInt + 1, -zandrel::NoValueInt)
        ->SetNumberRange(zandrel::graph::TSettingRange::moreThan(0));
    sheet.AddInt(
             1, QStringLiteral("記号サイズ"), QStringLiteral("記号のサイズを指定します"), RgbColor(0xc4bd97),
             [this] { return chart() ? chart()->symbol_size.value : zandrel::NoValueInt; },
             [this](int value) { return SetSymbolSize(value); }, 150)
        ->SetNumberRange(zandrel::graph::TSettingRange::atLeast(0));
    sheet.AddBool(1, QStringLiteral("ページ番号"), QStringLiteral("ページ番号を印刷するか設定します"),
                  RgbColor(0xccc1d9), graph->show_number,
                  std::make_shared<QStringList>(QStringList{QStringLiteral("表示する"), QStringLiteral("表示しない")}));
}

// A scale below 1 would divide the body's depths by zero or turn the chart upside down.
bool TGrundoraGraphSettingPages::SetScale(int value)
{
    TGrundoraGraph *graph = chart();
    if (!graph || graph->auto_scale.value || value < 1)
        return false;
    graph->scale.value = value;
    return true;
}

// A symbol has no negative size.
bool TGrundoraGraphSettingPages::SetSymbolSize(int value)
{
    TGrundoraGraph *graph = chart();
    if (!graph || value < 0)
        return false;
    graph->SetSymbolSize(value);
    return true;
}

} // namespace graph_
