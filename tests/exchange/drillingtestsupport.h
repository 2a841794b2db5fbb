#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TBoringLogData;

namespace zandrel {
class TSInt;
} // namespace zandrel

// Short forms of the record elements of the core element, for the tests of the drilling and core families.
namespace grundora::test {

// <name><name_child>text</name_child>...</name>, children in the order given; child names are the part after
// "name_".
QString recordXml(const QString &name, const std::vector<std::pair<QString, QString>> &children);
// The elements named element in data written as version and form (the boring's lists are sorted as the writers
// do), one line per element: the texts of its children joined by "|".
QStringList writtenRows(TBoringLogData &data, int version, bool extended, const QString &element);

// "12/1": a value and its owner; "-" stands for the empty value.
QString valueAndOwner(const zandrel::TSInt &value);
// One line per record of the hole, drilling, water supply, fault zone and core lists, "kind|field|field...";
// owners of the TSInt values only when owners is set.
QString dumpDrillingRecords(const TBoringLogData &data, bool owners);

} // namespace grundora::test
