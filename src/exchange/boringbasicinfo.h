#pragma once

#include <QString>

#include <cstdint>

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// "ボーリング基本情報" of the title element: the hole mouth's elevation, the total drilled length, the log style,
// the drilling angle and direction and the ground slope; the extended form adds the height, the correction to
// T.P., the height datum and whether the drilled length is computed. Element names follow the version (1.10,
// 2.00 to 3.00, 4.00).

// False when element is missing or misnamed ("ボーリング基本情報がありません"), or lacks the elevation, the total
// length or the log style ("<name>は必須です"; the children after it are read all the same). The log style code is
// read by the scheme of the version, in the extended form by both schemes; numbers as ReadNumberText reads them,
// the file's text kept.
bool ReadBoringBasicInfo(TTitleContext &context, zandrel::TXmlNode *element);
// Always true.
bool WriteBoringBasicInfo(TTitleContext &context, zandrel::TXmlNode &title);

// The program's log style value of a code: the one-digit codes (1, 2, 3, 9) of the editions up to 3.00, the
// two-digit codes (11, 12, 21, 31, 32, 99) of 4.00; 0 for any other code.
std::int32_t LogStyleFromCode(std::int32_t code, bool oneDigitCodes, bool twoDigitCodes);
// The code text of a log style value: the two-digit scheme above 3.00, the one-digit scheme up to 3.00; the
// extended form keeps the scheme the value was read from (the two-digit one for a value of neither); "" for a
// value without a code.
QString LogStyleToCode(std::int32_t logStyle, int version, bool extended);
