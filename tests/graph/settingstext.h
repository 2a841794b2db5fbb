#pragma once

#include "foundation/json/jsonparse.h"
#include "foundation/xml/xmldata.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zandrel::param {
class TBasicParam;
}

// Settings as the texts that files hold, for the chart engine's persistence tests.
namespace grundora::test {

// A parsed XML text; root() is its first top-level element (a test fails when the text does not parse).
struct XmlText
{
    explicit XmlText(const QString &text);
    zandrel::TXmlNode &root();
    zandrel::TXmlData data;
};

// A parsed JSON text (the root object).
struct JsonText
{
    explicit JsonText(const QByteArray &text);
    zandrel::TJsonParse data;
};

// The parameter written under an element <r>, as the text of <r> on one line ("" when the write failed).
QString xmlOf(const zandrel::param::TBasicParam &param);
// The parameter written into an empty root object, as compact text without blanks or line breaks.
QString jsonOf(const zandrel::param::TBasicParam &param);
// The same, indented as the writer lays a file out.
QByteArray jsonFileOf(const zandrel::param::TBasicParam &param);
QString xmlFileOf(const zandrel::param::TBasicParam &param);

} // namespace grundora::test
