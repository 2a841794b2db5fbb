#include "document/settingcontainer.h"

#include "classification/hachset.h"
#include "document/grundorasettingdata.h"
#include "exchange/bdffile.h"
#include "foundation/json/jsonparse.h"
#include "foundation/params/basicobjectparam.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include <QBuffer>

namespace {
const QString kRoot = QStringLiteral("root");
}

bool ReadSettingContainer(const QString &path, zandrel::TXmlData &xml, zandrel::param::TBasicObjectParam &settings,
                          THachSet &hatchSet)
{
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return false;
    QBuffer xmlStream;
    xmlStream.open(QIODevice::ReadWrite);
    if (!container.ReadEntry(0, xmlStream) || !zandrel::LoadXmlFromStream(xmlStream, xml, zandrel::TXmlData::Utf16LE))
        return false;
    zandrel::TXmlNode *root = xml.document.FindChild(kRoot);
    if (!root || !settings.ReadXml(*root, false))
        return false;
    QBuffer jsonStream;
    jsonStream.open(QIODevice::ReadWrite);
    if (!container.ReadEntry(1, jsonStream))
        return false;
    zandrel::TJsonParse json;
    if (json.Parse(jsonStream.data()))
        hatchSet.LoadFromJson(&json.root);
    return true;
}

bool WriteSettingContainer(const TGrundoraSettingData &holder, const QString &path, zandrel::TXmlData &xml)
{
    QBuffer xmlStream;
    xmlStream.open(QIODevice::ReadWrite);
    if (!zandrel::SaveXmlToStream(xmlStream, xml, zandrel::TXmlData::Utf16LE, true))
        return false;
    zandrel::TJsonParse json;
    QBuffer jsonStream;
    jsonStream.open(QIODevice::ReadWrite);
    if (!holder.hatchSet.SaveToJson(json.root) || !json.SaveToStream(jsonStream.buffer()))
        return false;
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return false;
    container.Clear();
    xmlStream.seek(0);
    jsonStream.seek(0);
    return container.AddEntry(xmlStream) && container.AddEntry(jsonStream) && container.Save();
}
