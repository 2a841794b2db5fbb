#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "bedtestsupport.h"
#include "dtdcheck.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace grundora::test;

// Every version the standard form is written in.
constexpr std::array kWrittenVersions = {110, 200, 201, 210, 300, 400};

zandrel::TBoringVersion validatedVersion(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

// Fills each of the lists that is empty in log from source.
template <typename... Lists>
void fillEmptyLists(TBoringLogData &log, const TBoringLogData &source, Lists... lists)
{
    const auto fill = [&](auto list) {
        if ((log.*list).empty())
            log.*list = source.*list;
    };
    (fill(lists), ...);
}

// A survey whose every record list holds records: the 4.00 sample's header and lists, each empty one taken from
// the first public file that has records in it.
TBoringLog madeSurvey()
{
    const QDir samples(publicDataDir(QStringLiteral("boring-xml-samples")));
    TBoringLog survey;
    EXPECT_TRUE(LoadBedFile(samples.filePath(QStringLiteral("BED0400.XML")), survey));
    for (const QString &file : exchangeXmlFiles()) {
        TBoringLog read;
        zandrel::TErrorCapture errors;
        if (!LoadBedFile(file, read))
            continue;
        using D = TBoringLogData;
        fillEmptyLists(survey.data, read.data, &D::rockSoils, &D::colorTones, &D::observations, &D::observationLines,
                       &D::spts, &D::sptDetails, &D::lugeons, &D::lugeonDetails, &D::densityConsistencies,
                       &D::hardnessTable, &D::coreShapeTable, &D::crackTable, &D::weatheringTable,
                       &D::alterationTable, &D::fractureDegreeTables, &D::rockGradeTables, &D::hardnesses,
                       &D::coreShapes, &D::cracks, &D::weatherings, &D::alterations, &D::fractureDegrees,
                       &D::rockGrades, &D::poreLoadings, &D::permeabilities, &D::pWaves, &D::sWaves, &D::siteTests,
                       &D::samplings, &D::engineeringClasses, &D::geologicalAges, &D::stratumNames,
                       &D::poreWaterLevels, &D::drillingProcesses, &D::poreSizeProtections, &D::drillingCoreInfos,
                       &D::tubeBits, &D::pressingConditions, &D::rotations, &D::waterSupplies,
                       &D::faultFractureClasses, &D::coreLengthInfos, &D::coreMasses, &D::protectionTubes,
                       &D::measuringEquipments, &D::groundwaterFlows, &D::groundwaterFlowDetails,
                       &D::groundwaterFlowResults, &D::remarks, &D::freeInfos, &D::soilTestResults);
    }
    return survey;
}

// The public samples and a survey with every record list filled, written in every version of the standard form:
// each file is valid against its version's DTD.
TEST(VersionValidity, EveryVersionWritesAValidFile)
{
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    const QByteArray configured = qgetenv("GRUNDORA_TEST_OUT_DIR");
    const QString out = configured.isEmpty() ? scratch->path() : QFile::decodeName(configured) + QStringLiteral("/validity");
    const QString utf8 = scratch->filePath(QStringLiteral("utf8"));
    ASSERT_TRUE(QDir().mkpath(out) && QDir().mkpath(utf8));

    std::vector<std::pair<QString, TBoringLog>> surveys;
    const QDir samples(publicDataDir(QStringLiteral("boring-xml-samples")));
    for (const QString &name : {QStringLiteral("BED0110.XML"), QStringLiteral("BED0400.XML")}) {
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(samples.filePath(name), log));
        surveys.emplace_back(QFileInfo(name).completeBaseName(), log);
    }
    surveys.emplace_back(QStringLiteral("made"), madeSurvey());

    DtdCheck check;
    for (const auto &[name, survey] : surveys) {
        for (const int version : kWrittenVersions) {
            SCOPED_TRACE((name + u'-' + QString::number(version)).toStdString());
            TBoringLog log = survey;
            const QString path = QDir(out).filePath(QStringLiteral("%1-%2.xml").arg(name).arg(version));
            zandrel::TErrorCapture errors;
            ASSERT_TRUE(SaveBedFile(path, log, validatedVersion(version)));
            check.add(utf8Copy(path, utf8), version);
        }
    }
    for (const auto &[file, lines] : check.run())
        ADD_FAILURE() << lines.join(u'\n').toStdString();
}

} // namespace
