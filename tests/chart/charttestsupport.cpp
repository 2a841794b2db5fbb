#include "charttestsupport.h"

#include <gtest/gtest.h>

namespace grundora::test {

WrittenChart::WrittenChart(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlNode *root = mXml.document.AddChild(QStringLiteral("r"));
    EXPECT_TRUE(chart.WriteXml(*root));
    mElement = root->FindChild(u"grundora_graph");
}

zandrel::TXmlNode &WrittenChart::child(const QString &name)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found) {
        ADD_FAILURE() << "no child " << name.toStdString();
        return *mElement;
    }
    return *found;
}

QStringList WrittenChart::childNames() const
{
    QStringList names;
    for (const zandrel::TXmlNodePtr &node : mElement->children)
        names << node->name;
    return names;
}

void WrittenChart::remove(const QString &name)
{
    for (qsizetype i = qsizetype(mElement->children.size()) - 1; i >= 0; --i) {
        if (mElement->children[std::size_t(i)]->name == name)
            mElement->DeleteChild(i);
    }
}

void WrittenChart::set(const QString &name, const QString &text)
{
    zandrel::TXmlNode *found = mElement->FindChild(name);
    if (!found)
        found = mElement->AddChild(name);
    found->children.clear();
    found->text = text;
}

void WrittenChart::setList(const QString &name, const QString &itemName, const QStringList &texts)
{
    set(name, QString());
    zandrel::TXmlNode *list = mElement->FindChild(name);
    for (const QString &text : texts)
        list->AddChild(itemName, text);
}

bool WrittenChart::readInto(graph_::TGrundoraGraph &chart)
{
    return chart.ReadXml(*mElement->parent, true);
}

QString WrittenChart::text() const
{
    return mXml.NodeToText(*mElement, QString()).remove(QStringLiteral("\r\n"));
}

QString chartText(const graph_::TGrundoraGraph &chart)
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *root = xml.document.AddChild(QStringLiteral("r"));
    if (!chart.WriteXml(*root))
        return {};
    return xml.NodeToText(*root, QString()).remove(QStringLiteral("\r\n"));
}

} // namespace grundora::test
