#pragma once

#include <QStringList>

// The choice lists of the chart settings sheet. Each call makes a new list.
namespace graph_ {

// "実線", "破線", "点線", "一点鎖線", with "線なし" first when asked for: the line types.
QStringList LineTypeList(bool withNone);
// "○" ... "＊", with an empty entry first when asked for, so that an index is the marker's value.
QStringList SymbolList(bool withEmpty);
// "する", "しない": a yes/no row over a bool setting (true first).
QStringList YesNoList();
// "表示しない", "表示する": a show row (false first).
QStringList HideShowList();
// "しない", "する": any other yes/no row over a getter and a setter (false first).
QStringList NoYesList();

} // namespace graph_
