/*
 * Sets up the title group hidden and without text, with its font at 10.5 points.
 */
#include "graph/title.h"

namespace zandrel::graph {

TTitle::TTitle(const QString &key)
    : TSettingGroup(key)
    , show(QStringLiteral("show"), false)
    , text(QStringLiteral("text"), QString())
    , font(QStringLiteral("font"))
    , pos(QStringLiteral("pos"), GraphItemRightBottom)
{
    font.SetPoint(10.5);
}

} // namespace zandrel::graph
