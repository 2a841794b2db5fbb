#pragma once

#include <QString>

struct TStbContext;

namespace zandrel {
class TCoodinate;
class TXmlNode;
} // namespace zandrel

// The header sections of a soil test result file, "基礎情報" and "標題情報", and the body that holds them. Readers
// look children up by name and pass missing ones over; most values are taken only where the boring has none.

// The root's content: false for a version below 300, without "標題情報", or for a "試験情報" that is refused.
bool ReadStbBody(TStbContext &context, zandrel::TXmlNode *root);
// The public flag and its remark, each only where the boring has none (the flag also when importing as new).
// Always true; nothing happens without the element.
bool ReadStbBasicInfo(TStbContext &context, zandrel::TXmlNode *element);
// Survey, organiser, company, orderer and position. False only when element is null.
bool ReadStbTitleInfo(TStbContext &context, zandrel::TXmlNode *element);
// The coordinate from the children name + "_度", "_分" and "_秒": false, leaving it alone, when it already has a
// degree text or the file gives none (or blank degrees); true when the texts were taken (the value is unset when
// they do not fit).
bool ReadStbCoordinate(zandrel::TXmlNode *element, const QString &name, zandrel::TCoodinate &coordinate);

// Each appends its section under parent; always true.
bool WriteStbBasicInfo(TStbContext &context, zandrel::TXmlNode &parent);
// Sets the boring's hole-mouth elevation to its height first when it has neither that nor a correction to T.P.
bool WriteStbTitleInfo(TStbContext &context, zandrel::TXmlNode &parent);
// The three parts of the coordinate's numeric value (its texts are not used): "経度" degrees with three digits,
// "緯度" with two, minutes with two, seconds with four decimals and two whole digits.
bool WriteStbCoordinate(zandrel::TXmlNode &parent, const QString &name, const zandrel::TCoodinate &coordinate);
