#pragma once

#include <QString>

class TSPTGraphSetting;
namespace zandrel {
class TSPT;
}

// One penetration test worded as the short text an N-value graph writes beside its point: "貫入不能", the
// converted N, or the blows over the penetration (centimetres, or millimetres when `millimetres`), followed by
// the self-sinking word of the remark. With the converted N and no penetration at all the text is empty.
QString MakeSPTText(const zandrel::TSPT &test, bool millimetres, const TSPTGraphSetting &setting);
