#pragma once

#include <QString>
#include <QStringView>

namespace zandrel {

// A string with the units of name for the parser's name cache. While the process-wide budget lasts, its units lie in
// memory that is never freed, so that copying the string into a node and destroying that node touch no shared
// count; once the budget is spent (a set of files with many different names), an ordinary copy. For the XML parser
// only.
QString permanentXmlName(QStringView name);

} // namespace zandrel
