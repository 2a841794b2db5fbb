/*
 * Builds a legend with its default settings, each under the key it is stored by; a changed key
 * would make the member count as missing in charts already stored.
 */
#include "graph/legend.h"

namespace zandrel::graph {

TLegend::TLegend(const QString &key)
    : TSettingGroup(key)
    , show(QStringLiteral("show"), false)
    , pos(QStringLiteral("pos"), LegendRight)
    , org(QStringLiteral("org"), 0, 0)
    , size(QStringLiteral("size"), 0, 0)
    , font(QStringLiteral("font"))
    , show_border(QStringLiteral("show_border"), true)
    , border_style(QStringLiteral("border_style"), 3, 0x7F7F7F, PenSolid)
    , show_background(QStringLiteral("show_background"), false)
    , background_color(QStringLiteral("background_color"), ColorWhite)
{
}

} // namespace zandrel::graph
