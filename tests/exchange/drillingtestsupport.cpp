#include "drillingtestsupport.h"

#include "boringdata/boringlogdata.h"
#include "coretestsupport.h"
#include "foundation/xml/xmlnode.h"

namespace grundora::test {

QString recordXml(const QString &name, const std::vector<std::pair<QString, QString>> &children)
{
    QString text = u'<' + name + u'>';
    for (const auto &[child, content] : children)
        text += QStringLiteral("<%1_%2>%3</%1_%2>").arg(name, child, content);
    return text + QStringLiteral("</") + name + u'>';
}

QStringList writtenRows(TBoringLogData &data, int version, bool extended, const QString &element)
{
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    QStringList rows;
    for (const zandrel::TXmlNodePtr &written : parent->FindChild(u"コア情報")->children) {
        if (written->name != element)
            continue;
        QStringList texts;
        for (const zandrel::TXmlNodePtr &child : written->children)
            texts.append(child->text);
        rows.append(texts.join(u'|'));
    }
    return rows;
}

} // namespace grundora::test
