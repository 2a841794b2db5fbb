/*
 * Turns drilling and core records into plain text that tests can compare, and builds record
 * elements for them to read. dumpDrillingRecords walks the lists of the data in a fixed order and
 * makes one line per record through drillingLine, so two dumps are equal when the dumped fields
 * and the order within each list agree. writtenRows goes through the writer instead and shows what
 * ends up in the core element.
 */
#include "drillingtestsupport.h"

#include "boringdata/boringlogdata.h"
#include "coretestsupport.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace grundora::test {

namespace {
QString drillingLine(const QString &kind, const zandrel::TBasicDepthDataObject &record, const QStringList &fields)
{
    // Five decimals keep depths apart that look alike at two: 6.5 is dumped as 6.50000 and 6.501
    // as 6.50100.
    return (QStringList{kind, record.depth.ToString(5)} + fields).join(u'|') + u'\n';
}
} // namespace

QString valueAndOwner(const zandrel::TSInt &value)
{
    // The owner is stated for an empty value too: empty with owner 1 gives "-/1".
    return (value.IsEmpty() ? QStringLiteral("-") : QString::number(value.value)) + u'/' + QString::number(value.owner);
}

QString dumpDrillingRecords(const TBoringLogData &data, bool owners)
{
    // Without owners the slash goes as well, so records differing in nothing but ownership dump
    // alike.
    const auto owned = [owners](const zandrel::TSInt &value) {
        return value.ToString() + (owners ? u'/' + QString::number(value.owner) : QString());
    };
    // Plain integers carry their empty state as a marker value; this turns it into an empty field
    // and keeps the marker out of the dump.
    const auto number = [](std::int32_t value) { return zandrel::IntToTextOrEmpty(value); };
    QString out;
    for (const zandrel::TPoreSizeProtection &hole : data.poreSizeProtections)
        out += drillingLine("hole", hole,
                            {hole.holeDiameter.ToString(), number(hole.protectionCode), hole.protectionMethod,
                             hole.protectionReason});
    for (const zandrel::TDrillingCoreInfo &info : data.drillingCoreInfos)
        out += drillingLine("core drilling", info, {owned(info.drillingSpeed), info.drilledLength.ToString(),
                                       info.coreLength.ToString(), owned(info.recoveryRate), info.startTime,
                                       info.endTime});
    for (const zandrel::TTubeBit &bit : data.tubeBits)
        out += drillingLine("tube bit", bit, {bit.coreTubeName, bit.bitName});
    for (const zandrel::TPressingCondition &pressing : data.pressingConditions)
        out += drillingLine("feed pressure", pressing, {pressing.feedPressure.ToString()});
    for (const zandrel::TDepthIntObject &rotation : data.rotations)
        out += drillingLine("rotation", rotation, {number(rotation.value)});
    for (const zandrel::TWaterSupply &supply : data.waterSupplies)
        out += drillingLine("water supply", supply, {supply.pressure.ToString(), supply.supplyRate.ToString(),
                                                     supply.drainageRate.ToString(), number(supply.kindCode),
                                                     supply.kind});
    for (const zandrel::TFaultFractureClass &zone : data.faultFractureClasses)
        out += drillingLine("fault zone", zone, {zone.topDepth.ToString(5), number(zone.propertyCode), zone.property,
                                                 zone.remark});
    for (const zandrel::TCoreLengthInfo &info : data.coreLengthInfos) {
        QStringList pieces;
        for (const zandrel::TInt &piece : info.coreLengths)
            pieces.append(piece.ToString());
        // The pieces vary in number, so they are joined by blanks into one field and the count of
        // "|" stays the same for each record.
        out += drillingLine("core length", info, {owned(info.maxCoreLength), owned(info.rqd), pieces.join(u' ')});
    }
    for (const zandrel::TCoreMass &mass : data.coreMasses)
        out += drillingLine("core mass", mass, {mass.mass.ToString()});
    return out;
}

QString recordXml(const QString &name, const std::vector<std::pair<QString, QString>> &children)
{
    QString text = u'<' + name + u'>';
    // Content goes in unescaped, so it may hold markup but must not contain a bare "<" or "&".
    // Empty content still gives an element.
    for (const auto &[child, content] : children)
        text += QStringLiteral("<%1_%2>%3</%1_%2>").arg(name, child, content);
    return text + QStringLiteral("</") + name + u'>';
}

QStringList writtenRows(TBoringLogData &data, int version, bool extended, const QString &element)
{
    // The result owns the nodes walked below and has to outlive the loop. Writing sorts the lists
    // in data, which is why data is not const.
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    QStringList rows;
    for (const zandrel::TXmlNodePtr &written : parent->FindChild(u"コア情報")->children) {
        if (written->name != element)
            continue;
        QStringList texts;
        // An empty child adds an empty text and keeps its place, so the position of a field in the
        // row stays reliable. Attributes do not appear in the rows.
        for (const zandrel::TXmlNodePtr &child : written->children)
            texts.append(child->text);
        rows.append(texts.join(u'|'));
    }
    return rows;
}

} // namespace grundora::test
