#pragma once

#include <QString>

namespace zandrel {

class TXmlData;
struct XmlTreeExtent;

// TXmlData::ToText, telling besides what the writer saw of the tree. For the XML saver only.
bool renderXmlText(TXmlData &document, QString &out, const QString &indentUnit, bool selfClosing,
                   XmlTreeExtent &extent);

} // namespace zandrel
