#include "exchange/corecontext.h"

#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/sint.h"
#include "foundation/xml/xmlnode.h"

TCoreContext::TCoreContext(TBoringLogData &data, const zandrel::TBoringVersion &version, bool extended)
    : data(data)
    , version(version)
    , extended(extended)
{
}

zandrel::TXmlNode *WriteIntElement(const TCoreContext &context, zandrel::TXmlNode &parent, const QString &name,
                                   const zandrel::TSInt &value, int divisor)
{
    if (value.IsEmpty() || divisor == 0)
        return parent.AddChild(name);
    zandrel::TXmlNode *element = parent.AddChild(name, QString::number(qint64(value.value) / divisor));
    WriteOwnerAttribute(context, *element, value);
    return element;
}

void WriteOwnerAttribute(const TCoreContext &context, zandrel::TXmlNode &element, const zandrel::TSInt &value)
{
    if (!context.extended || value.IsEmpty())
        return;
    QString owner = QStringLiteral("AUTO");
    if (value.owner == zandrel::DefaultOwner)
        owner = QStringLiteral("OTHER");
    else if (value.owner == 1)
        owner = QStringLiteral("USER");
    element.attribute.SetValue(u"OWNER", owner);
}

bool WarnRecordSkipped(const QString &element, const QString &detail)
{
    return zandrel::AddWarning(element + QStringLiteral("を読み飛ばしました"), element, detail);
}

bool WarnRecordSkipped(const QString &element, const QString &detail, const zandrel::TXmlNode *record)
{
    return zandrel::AddRecordWarning(element + QStringLiteral("を読み飛ばしました"), element, detail,
                                     RecordDepthText(record));
}

QString RecordDepthText(const zandrel::TXmlNode *record)
{
    if (!record)
        return {};
    const zandrel::TXmlNode *level = nullptr;
    for (const auto &child : record->children) {
        if (child->kind != zandrel::TXmlNode::Element)
            continue;
        if (child->name.contains(u"深度") && !child->text.trimmed().isEmpty())
            return child->text.trimmed();
        if (!level && child->name.endsWith(u"水位") && !child->text.trimmed().isEmpty())
            level = child.get();
    }
    return level ? level->text.trimmed() : QString();
}

bool WarnFamilyUndefined(const QString &element)
{
    return zandrel::AddWarning(QStringLiteral("このバージョンにおいて") + element + QStringLiteral("は定義されていません"));
}
