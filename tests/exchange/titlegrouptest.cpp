#include "titlegrouptest.h"

#include "exchange/boringbasicinfo.h"
#include "exchange/titlecontext.h"

namespace grundora::test {

zandrel::TXmlNode *TitleGroupTest::parse(const QString &text)
{
    EXPECT_TRUE(mParsed.Parse(text, zandrel::TXmlData::Utf16LE)) << text.toStdString();
    for (const auto &node : mParsed.document.children)
        if (node->kind == zandrel::TXmlNode::Element)
            return node.get();
    ADD_FAILURE() << "no element in " << text.toStdString();
    return nullptr;
}

bool TitleGroupTest::readGroup(TTitleGroup::Reader reader, const QString &text)
{
    zandrel::TXmlNode *element = text.isEmpty() ? nullptr : parse(text);
    TTitleContext context(header, version, extended);
    return reader(context, element);
}

const zandrel::TXmlNode &TitleGroupTest::writeGroup(TTitleGroup::Writer writer)
{
    mTitle.children.clear();
    TTitleContext context(header, version, extended);
    EXPECT_TRUE(writer(context, mTitle));
    return mTitle;
}

QStringList TitleGroupTest::writtenElements(TTitleGroup::Writer writer)
{
    QStringList names;
    for (const auto &child : writeGroup(writer).children)
        names << child->name;
    return names;
}

QString TitleGroupTest::writtenText(TTitleGroup::Writer writer)
{
    const zandrel::TXmlNode &title = writeGroup(writer);
    const zandrel::TXmlData renderer;
    QString text;
    for (const auto &child : title.children)
        text += renderer.NodeToText(*child, {});
    return text;
}

QStringList TitleGroupTest::writtenChildren(TTitleGroup::Writer writer)
{
    const zandrel::TXmlNode &title = writeGroup(writer);
    if (title.children.empty()) {
        ADD_FAILURE() << "nothing written";
        return {};
    }
    return childTexts(*title.children.front());
}

QStringList childTexts(const zandrel::TXmlNode &element)
{
    QStringList texts;
    for (const auto &child : element.children)
        if (child->kind == zandrel::TXmlNode::Element)
            texts << child->name + QLatin1Char('=') + child->text;
    return texts;
}

namespace {
QString line(const QStringList &fields)
{
    return fields.join(u'|') + u'\n';
}

QString angle(const zandrel::TCoodinate &coordinate)
{
    return coordinate.IsNull() ? QStringLiteral("-") : QString::number(coordinate.value);
}
} // namespace

QString dumpTitleGroups(const TBoringLogInfo &info)
{
    QString out;
    for (const TCoordinateEntry &entry : info.coordinates)
        out += line({QStringLiteral("coordinate"), angle(entry.longitude), angle(entry.latitude),
                     QString::number(entry.acquisitionMethod), entry.acquisitionNote, QString::number(entry.precision),
                     QString::number(entry.datum), QString::number(entry.versionCode)});
    for (const TTextPair &pair : info.localCoordinates)
        out += line({QStringLiteral("local"), pair.definition, pair.value});
    out += line({QStringLiteral("site"), info.address, info.ordererName, info.tecrisCode.ToString(), info.surveyStart,
                 info.surveyEnd});
    out += line({QStringLiteral("company"), info.companyName, info.companyTel, info.chiefEngineer, info.siteAgent,
                 info.coreExaminer, info.boringManager, info.deliveryManager, info.chiefEngineerNo, info.siteAgentNo,
                 info.coreExaminerNo, info.boringManagerNo, info.deliveryManagerNo});
    out += line({QStringLiteral("basics"), info.groundElevation.ToString(), info.height.ToString(),
                 info.tpCorrection.ToString(), info.heightDatum, info.totalLength.ToString(5),
                 info.autoTotalLength ? QStringLiteral("auto") : QStringLiteral("given"),
                 LogStyleToCode(info.logStyle, 400, true), info.angle.ToString(), info.direction.ToString(),
                 info.groundSlope.ToString()});
    out += line({QStringLiteral("machine"), info.rigName, info.rigCapacity, QString::number(info.rigMethod),
                 info.engineName, info.engineCapacity.ToString(), info.engineUnit, info.pumpName,
                 info.pumpCapacity.ToString(), info.pumpUnit});
    out += line({QStringLiteral("tools"), QString::number(info.hammerDropCode), info.hammerDropName,
                 QString::number(info.nRecorderCode), info.nRecorderName});
    out += line({QStringLiteral("rig"), QString::number(info.towerCode), info.constructionBureau, info.prefecture,
                 info.portName, info.investigator, info.towerName, info.referenceNumber});
    return out;
}

} // namespace grundora::test
