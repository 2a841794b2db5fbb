#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"
#include "reportrowcheck.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace grundora::test;

constexpr std::array kCensusVersions = {110, 200, 201, 210, 300, 400};

zandrel::TBoringVersion censusVersion(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

// Appends a record, as its type makes it, to each of lists.
template <typename... Lists>
void addEmptyRecords(TBoringLogData &data, Lists... lists)
{
    ((data.*lists).emplace_back(), ...);
}

// One record of every list, as its type makes it.
TBoringLog recordOfEveryList()
{
    TBoringLog log;
    using D = TBoringLogData;
    addEmptyRecords(log.data, &D::rockSoils, &D::colorTones, &D::observations, &D::observationLines, &D::spts,
                    &D::sptDetails, &D::lugeons, &D::lugeonDetails, &D::densityConsistencies, &D::hardnessTable,
                    &D::coreShapeTable, &D::crackTable, &D::weatheringTable, &D::alterationTable,
                    &D::fractureDegreeTables, &D::rockGradeTables, &D::hardnesses, &D::coreShapes, &D::cracks,
                    &D::weatherings, &D::alterations, &D::fractureDegrees, &D::rockGrades, &D::poreLoadings,
                    &D::permeabilities, &D::pWaves, &D::sWaves, &D::siteTests, &D::samplings, &D::engineeringClasses,
                    &D::geologicalAges, &D::stratumNames, &D::poreWaterLevels, &D::drillingProcesses,
                    &D::poreSizeProtections, &D::drillingCoreInfos, &D::tubeBits, &D::pressingConditions,
                    &D::rotations, &D::waterSupplies, &D::faultFractureClasses, &D::coreLengthInfos, &D::coreMasses,
                    &D::protectionTubes, &D::measuringEquipments, &D::groundwaterFlows, &D::groundwaterFlowDetails,
                    &D::groundwaterFlowResults, &D::remarks, &D::freeInfos, &D::soilTestResults);
    return log;
}

// The survey our own form gives back when every element it writes for a record of every list holds text: every
// field holds the same, as a reader takes it from a file.
TBoringLog surveyHolding(const QString &value)
{
    TBoringLog records = recordOfEveryList();
    QString text = writtenText(records, censusVersion(400), true);
    static const QRegularExpression leaf(QStringLiteral("<([^/?!<> ]+)( [^<>]*)?(?: />|>[^<]*</\\1>)"));
    text.replace(leaf, QStringLiteral("<\\1\\2>") + value.toHtmlEscaped() + QStringLiteral("</\\1>"));
    TBoringLog log;
    zandrel::TErrorCapture errors;
    EXPECT_TRUE(readDocumentText(text, log, true));
    return log;
}

// The text every value of the long survey holds: more digits than any field was meant for.
const QString kLongValue = QStringLiteral("98765432.123456789");

// The leaf elements of a written document, by name with their texts.
void collectLeaves(const zandrel::TXmlNode &node, std::vector<std::pair<QString, QString>> &leaves)
{
    bool element = false;
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (child->kind != zandrel::TXmlNode::Element)
            continue;
        element = true;
        collectLeaves(*child, leaves);
    }
    if (!element && node.kind == zandrel::TXmlNode::Element)
        leaves.emplace_back(node.name, node.text);
}

// What a write states that no field of the survey holds, by design: the axes 2.01 and earlier demand, the default
// rock group a layer without one is written with, the older versions' permeability unit (a hundredfold) and
// 1.10's colour code, made from the tone's name.
bool suppliedByDesign(const QString &element, int version)
{
    static const QRegularExpression axes(QStringLiteral("^[XYZ]座標(定義)?$"));
    static const QRegularExpression defaultGroup(
        QStringLiteral("^(地質区分_地質コード1|土質岩種区分_分類コード1|.*_岩石群コード)$"));
    return axes.match(element).hasMatch() || defaultGroup.match(element).hasMatch()
        || (version < 400 && element == u"透水試験_透水係数") || (version == 110 && element == u"色調_コード");
}

// The leaf elements and texts of the survey as our own form of 4.00 states them: the values it holds, in the
// program's text.
QSet<QString> heldTexts(const TBoringLog &survey)
{
    TBoringLog log = survey;
    zandrel::TErrorCapture errors;
    zandrel::TXmlData document;
    writeDocument(log, censusVersion(400), true, document);
    std::vector<std::pair<QString, QString>> leaves;
    collectLeaves(*document.GetRootElement(), leaves);
    QSet<QString> texts;
    for (const auto &[name, text] : leaves) {
        texts.insert(name + u'=' + text);
        texts.insert(name.section(u'_', 1) + u'=' + text);
        texts.insert(text);
    }
    return texts;
}

// A survey whose every field is empty, and one whose every field holds a number of many digits as a read gives
// it, written in every version and form, state only what they hold (as our own form states it) or what they
// supply by design; what they cannot write as held is named in the write's report. No text is a marker of an
// empty number (-2147483640, 1.6e-307) and no empty field is written "0"; no report row shows a marker or an empty
// quote either.
TEST(EmptyAndLongValues, AWriteStatesOnlyWhatTheSurveyHoldsOrNamesIt)
{
    static const QRegularExpression marker(QStringLiteral("2147483|[eE][-+]?30\\d"));
    for (const QString &value : {QString(), kLongValue}) {
        const TBoringLog survey = surveyHolding(value);
        const QSet<QString> held = heldTexts(survey);
        for (const int version : kCensusVersions) {
            for (const bool extended : {false, true}) {
                SCOPED_TRACE((value.isEmpty() ? QStringLiteral("empty ") : QStringLiteral("long ")).toStdString()
                             + std::to_string(version) + (extended ? " bdf" : " xml"));
                TBoringLog log = survey;
                zandrel::TErrorCapture errors;
                zandrel::TXmlData document;
                writeDocument(log, censusVersion(version), extended, document);
                QSet<QString> named;
                for (const zandrel::TErrorObject &warning : zandrel::WarningList())
                    named.insert(warning.secondArgument);
                EXPECT_EQ(faultyReportRows(zandrel::WarningList()), QStringList());
                std::vector<std::pair<QString, QString>> leaves;
                collectLeaves(*document.GetRootElement(), leaves);
                QStringList unheld;
                for (const auto &[name, text] : leaves) {
                    EXPECT_FALSE(text.contains(marker)) << name.toStdString() << " " << text.toStdString();
                    // A value may go out under another version's name of its family.
                    const bool stated = held.contains(name + u'=' + text)
                        || (name.contains(u'_') && held.contains(name.section(u'_', 1) + u'=' + text))
                        || (text.contains(QStringLiteral("98765432")) && held.contains(text));
                    if (!text.isEmpty() && !stated && !named.contains(name) && !suppliedByDesign(name, version))
                        unheld.append(name + u'=' + text);
                }
                EXPECT_EQ(unheld, QStringList()) << errors.warnings().join(u'\n').toStdString();
            }
        }
    }
}

} // namespace
