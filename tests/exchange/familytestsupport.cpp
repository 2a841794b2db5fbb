#include "familytestsupport.h"

#include "boringdata/boringversion.h"
#include "exchange/bedcoreinfo.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace grundora::test {

namespace {

zandrel::TBoringVersion versionOf(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

std::unique_ptr<zandrel::TXmlNode> writeCore(TBoringLogData &data, int version, bool extended)
{
    auto root = std::make_unique<zandrel::TXmlNode>();
    WriteBedCoreInfo(*root, data, versionOf(version), extended);
    return root;
}

const zandrel::TXmlNode &coreOf(const zandrel::TXmlNode &root)
{
    return *root.children.front();
}

} // namespace

TBoringLogData readCore(const QString &children, int version, bool extended)
{
    zandrel::TXmlData document;
    EXPECT_TRUE(document.Parse(QStringLiteral("<コア情報>") + children + QStringLiteral("</コア情報>"),
                               zandrel::TXmlData::Utf8))
        << children.toStdString();
    zandrel::ClearErrors();
    TBoringLogData data;
    zandrel::TXmlNode *core = document.document.children.empty() ? nullptr : document.document.children.front().get();
    ReadBedCoreInfo(core, data, versionOf(version), extended);
    return data;
}

QStringList familyWarnings()
{
    static const QStringList layerless = {
        QStringLiteral("地質区分がありません"), QStringLiteral("土質岩種区分がありません"),
        QStringLiteral("岩石土区分がありません"), QStringLiteral("工学的地質区分名現場土質名がありません")};
    QStringList warnings;
    for (const zandrel::TErrorObject &entry : zandrel::WarningList()) {
        if (!layerless.contains(entry.message))
            warnings += entry.message;
    }
    return warnings;
}

QStringList writtenRecords(TBoringLogData &data, int version, bool extended, const QString &element)
{
    const std::unique_ptr<zandrel::TXmlNode> root = writeCore(data, version, extended);
    QStringList records;
    for (const zandrel::TXmlNodePtr &record : coreOf(*root).children) {
        if (record->name != element)
            continue;
        QStringList children;
        for (const zandrel::TXmlNodePtr &child : record->children)
            children += child->name + u'=' + child->text;
        records += children.join(u'|');
    }
    return records;
}

QStringList writtenFamilies(TBoringLogData &data, int version, bool extended)
{
    const std::unique_ptr<zandrel::TXmlNode> root = writeCore(data, version, extended);
    QStringList names;
    for (const zandrel::TXmlNodePtr &child : coreOf(*root).children) {
        if (names.isEmpty() || names.back() != child->name)
            names += child->name;
    }
    return names;
}

QString writtenCoreDump(TBoringLogData &data, int version, bool extended)
{
    return dumpXmlTree(coreOf(*writeCore(data, version, extended)));
}

} // namespace grundora::test
