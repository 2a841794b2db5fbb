/*
 * Turns setting texts into parsed trees and parameters into texts that tests can compare. A parse
 * failure is reported as a non-fatal gtest failure, so the object is still built and the test body
 * goes on. The writers put the parameter under a fresh root and return an empty text when writing
 * fails.
 */
#include "settingstext.h"

#include "foundation/params/basicparam.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace grundora::test {

XmlText::XmlText(const QString &text)
{
    EXPECT_TRUE(data.Parse(text, zandrel::TXmlData::Utf16LE)) << text.toStdString();
}

zandrel::TXmlNode &XmlText::root()
{
    for (const zandrel::TXmlNodePtr &node : data.document.children) {
        if (node->kind == zandrel::TXmlNode::Element)
            return *node;
    }
    // A reference has to be returned in any case, so a text without an element fails the test and
    // hands back the document node.
    ADD_FAILURE() << "no element";
    return data.document;
}

JsonText::JsonText(const QByteArray &text)
{
    EXPECT_TRUE(data.Parse(text)) << text.toStdString();
}

QString xmlFileOf(const zandrel::param::TBasicParam &param)
{
    zandrel::TXmlData xml;
    xml.indentUnit = QStringLiteral("  ");
    zandrel::TXmlNode *root = xml.document.AddChild(QStringLiteral("r"));
    if (!param.WriteXml(*root))
        return {};
    return xml.NodeToText(*root, QString());
}

QString xmlOf(const zandrel::param::TBasicParam &param)
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *root = xml.document.AddChild(QStringLiteral("r"));
    if (!param.WriteXml(*root))
        return {};
    return xml.NodeToText(*root, QString()).remove(QStringLiteral("\r\n"));
}

QByteArray jsonFileOf(const zandrel::param::TBasicParam &param)
{
    zandrel::TJsonParse json;
    QByteArray text;
    if (!param.WriteJson(json.root) || !json.SaveToStream(text))
        return {};
    return text;
}

QString jsonOf(const zandrel::param::TBasicParam &param)
{
    // Takes the blanks that indent the next line along with the line break, so blanks inside a
    // line stay.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n *"));
    return QString::fromUtf8(jsonFileOf(param)).remove(lineBreak).replace(QStringLiteral("\": "), QStringLiteral("\":"));
}

} // namespace grundora::test
