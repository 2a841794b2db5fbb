#pragma once

#include <QString>

namespace zandrel {
class TFixFloat;
}

// depth in metres with two decimals, halves rounded away from zero: the text depth.ToString(2) gives.
QString DepthText(const zandrel::TFixFloat &depth);
