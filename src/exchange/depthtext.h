#pragma once

#include <QString>
#include <QStringView>

namespace zandrel {
class TFixFloat;
}

// depth in metres with two decimals, halves rounded away from zero: the text depth.ToString(2) gives.
QString DepthText(const zandrel::TFixFloat &depth);
// True when DepthText(depth) gives text; the text is not made.
bool IsDepthText(const zandrel::TFixFloat &depth, QStringView text);
