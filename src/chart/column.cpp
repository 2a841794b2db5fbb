/*
 * Sets up one chart column and keeps the gauge steps of its two graphs in line with its line
 * count. Construction, SetLineCount and a successful XML read all end in UpdateSteps; code that
 * assigns a graph's type, min or max directly has to call it afterwards.
 */
#include "chart/column.h"

#include "draw/saturatedint.h"

namespace graph_::grundora_graph {

TColumn::TColumn()
    : TSettingGroup(QStringLiteral("column"))
    , show(QStringLiteral("show"), true)
    , show_gauge(QStringLiteral("show_gauge"), true)
    , left(QStringLiteral("left"), 0)
    , width(QStringLiteral("width"), 0)
    , sep_height(QStringLiteral("sep_height"), 1500)
    , line_count(QStringLiteral("line_count"), 4)
    , param1(QStringLiteral("param1"), ColumnUnknown)
    , param2(QStringLiteral("param2"), ColumnUnknown)
    , scale_pen(QStringLiteral("scale_pen"))
{
    UpdateSteps();
}

TColumn::TColumn(qint32 &left, qint32 width, bool show, bool showGauge, ecColumnType type1, ecColumnType type2)
    : TColumn()
{
    this->left.value = left;
    this->width.value = width;
    this->show.value = show;
    show_gauge.value = showGauge;
    param1.type.value = type1;
    param2.type.value = type2;
    scale_pen.widthIndex = 1;
    scale_pen.color = 0x808080;
    scale_pen.style = zandrel::PenDash;
    // A hidden column leaves the accumulator alone, so the next column takes its place: from 2000
    // with width 1500, a shown column passes on 3500, a hidden one 2000.
    if (show)
        left = zandrel::draw::saturatedInt(std::int64_t(left) + width);
    // Must follow the type assignments: the delegated constructor's call skipped both graphs,
    // still ColumnUnknown then.
    UpdateSteps();
}

const TColumnParam &TColumn::GraphOf(ecColumnType type) const
{
    return param1.type.value == type ? param1 : param2;
}

void TColumn::UpdateSteps()
{
    for (TColumnParam *graph : {&param1, &param2}) {
        if (graph->type.value != ColumnUnknown)
            graph->UpdateSteps(line_count.value);
    }
}

void TColumn::SetLineCount(qint32 count)
{
    line_count.value = count;
    UpdateSteps();
}

bool TColumn::membersRead()
{
    UpdateSteps();
    return true;
}

} // namespace graph_::grundora_graph
