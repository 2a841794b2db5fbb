/*
 * Builds a settings group whose main lines start shown and whose auxiliary lines start hidden,
 * thinner and lighter.
 */
#include "graph/scale.h"

namespace zandrel::graph {

TScale::TScale(const QString &key)
    : TSettingGroup(key)
    , show(QStringLiteral("show"), true)
    , primary_pen(QStringLiteral("primary_pen"), 3, 0xD8D8D8, PenSolid)
    , show_auxiliary(QStringLiteral("show_auxiliary"), false)
    , auxiliary_pen(QStringLiteral("auxiliary_pen"), 1, 0xF2F2F2, PenSolid)
{
}

} // namespace zandrel::graph
