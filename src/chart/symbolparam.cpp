/*
 * Sets how a quantity is plotted until settings are read: shown, as an unfilled circle of 2 mm
 * (200 x 0.01).
 */
#include "chart/symbolparam.h"

namespace graph_::grundora_graph {

TSymbolParam::TSymbolParam(const QString &key)
    : TSettingGroup(key)
    , show(QStringLiteral("show"), true)
    , pen(QStringLiteral("pen"))
    , symbol(QStringLiteral("symbol"), zandrel::graph::GraphSymbolCircle)
    , size(QStringLiteral("size"), 200)
    , fill(QStringLiteral("fill"), false)
{
}

} // namespace graph_::grundora_graph
