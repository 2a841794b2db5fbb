#pragma once

#include <QString>
#include <QStringView>

namespace zandrel {
class TFixFloat;
}

// The text of a depth in metres in every file the program writes (the exchange files of every version and form,
// the soil test result files): every digit the depth holds, at least fewest decimals ("4.00", "4.50", "3.999",
// "0.0001", "12.34567" with two), never rounded. Empty for an empty depth. Measured heights (the elevation, the
// height and its correction, "-1.005") and the depths the program shows outside the sheets go the same way.
QString DepthText(const zandrel::TFixFloat &depth, int fewest = 2);
// True when DepthText(depth, fewest) gives text; the text is not made.
bool IsDepthText(const zandrel::TFixFloat &depth, QStringView text, int fewest = 2);
