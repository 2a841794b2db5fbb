#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zandrel {
class TErrorObject;
} // namespace zandrel

namespace grundora::test {

// What a report row shows that the user never sees: a stored "no value" mark (-2147483640 at any scale, 1.6e-307),
// an empty quote 「」 or a row without words. Empty when the row is sound.
QString reportRowFault(const zandrel::TErrorObject &row);

// Each unsound row of rows, as "<fault>: <message>（<detail>）", in order.
QStringList faultyReportRows(const std::vector<zandrel::TErrorObject> &rows);

} // namespace grundora::test
