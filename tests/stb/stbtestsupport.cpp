/*
 * Turns soil test files and the borings read from them into short plain texts that tests can
 * compare, and builds small input documents for those tests. A comparison can go two ways:
 * dumpStbBoring shows the values a boring holds, while compactTree shows the XML that
 * BuildStbDocument makes of it. The tables kNumbers and kTexts drive the dump, so they decide
 * which sample properties a test can see. Folders come from environment variables, with
 * compiled-in or temporary ones as the fallback. The DTD check works on a re-encoded copy and
 * leaves the judgement to an external xmllint process.
 */
#include "stbtestsupport.h"

#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmltextcodec.h"
#include "stb/stbio.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace grundora::test {

namespace {

// The fixture folder; tests of other folders that borrow these helpers name it themselves.
#ifdef GRUNDORA_STB_FIXTURE_DIR
constexpr const char *kStbDataDir = GRUNDORA_STB_FIXTURE_DIR;
#else
constexpr const char *kStbDataDir = GRUNDORA_TEST_DATA_DIR;
#endif

// Negative decimals select exponent form with -decimals - 1 digits after the point: -3 writes
// 1.0e-7 as "1.00e-07", while 3 writes 1.7 as "1.700". The no-value test comes first, so an empty
// value reads "-" and not as its marker number.
QString number(double value, int decimals)
{
    if (zandrel::IsNoValueDouble(value))
        return QStringLiteral("-");
    return decimals < 0 ? QString::number(value, 'e', -decimals - 1) : QString::number(value, 'f', decimals);
}

// A value that is empty inside the list keeps its place as "-", so the later ones do not shift; an
// empty list gives an empty text.
QString numbers(const std::vector<double> &values, int decimals)
{
    QStringList texts;
    for (double value : values)
        texts += number(value, decimals);
    return texts.join(u' ');
}

QString integer(std::int32_t value)
{
    return value == zandrel::NoValueInt ? QStringLiteral("-") : QString::number(value);
}

// The precision the file gives each number: decimals, or -3 for a mantissa of two decimals. Values the file does
// not carry are compared in full.
struct NumberField
{
    const char *name;
    // A pointer to member lets one loop in dumpStbBoring read every property in the table from any
    // sample.
    double TSoilPropertyData::*member;
    int decimals;
};
using S = TSoilPropertyData;
// The order here is the order of the lines in the dump. A numeric property missing from this table
// and not written by dumpStbBoring itself goes unnoticed by the tests that compare dumps, so a new
// one needs its entry with the precision the file writes.
const NumberField kNumbers[] = {
    {"wet_density", &S::wet_density, 3}, {"dry_density", &S::dry_density, 3},
    {"particle_density", &S::particle_density, 3}, {"water_content_ratio", &S::water_content_ratio, 1},
    {"void_ratio", &S::void_ratio, 3}, {"saturation", &S::saturation, 1}, {"stone", &S::stone, 1},
    {"gravel", &S::gravel, 1}, {"sand", &S::sand, 1}, {"silt", &S::silt, 1}, {"clay", &S::clay, 1},
    {"fine_soil", &S::fine_soil, 1}, {"max_particle_size", &S::max_particle_size, 8},
    {"equal_coeff", &S::equal_coeff, 1}, {"d50", &S::d50, 8}, {"d10", &S::d10, 8},
    {"liquid_limit", &S::liquid_limit, 1}, {"plastic_limit", &S::plastic_limit, 1},
    {"plasticity_index", &S::plasticity_index, 1}, {"consolidation_index", &S::consolidation_index, 3},
    {"consolidation_yield_stress", &S::consolidation_yield_stress, 1},
    {"consolidation_mass_compression_index", &S::consolidation_mass_compression_index, -3},
    {"consolidation_coefficient", &S::consolidation_coefficient, 0},
    {"shear_total_strength", &S::shear_total_strength, 1}, {"shear_total_angle", &S::shear_total_angle, 2},
    {"shear_effective_strength", &S::shear_effective_strength, 1},
    {"shear_effective_angle", &S::shear_effective_angle, 2},
    {"shear_resistance_angle", &S::shear_resistance_angle, 2}, {"permeability", &S::permeability, -3},
    {"fine_sand", &S::fine_sand, 15}, {"medium_sand", &S::medium_sand, 15}, {"coarse_sand", &S::coarse_sand, 15},
    {"fine_gravel", &S::fine_gravel, 15}, {"medium_gravel", &S::medium_gravel, 15},
    {"coarse_gravel", &S::coarse_gravel, 15}, {"d20", &S::d20, 15}, {"viscosity", &S::viscosity, 15},
};

struct TextField
{
    const char *name;
    QString TSoilPropertyData::*member;
};
const TextField kTexts[] = {
    {"class_name", &S::class_name}, {"symbol", &S::symbol},
    {"consolidation_test_code", &S::consolidation_test_code},
    {"consolidation_test_method", &S::consolidation_test_method}, {"compression_range", &S::compression_range},
    {"shear_test_code", &S::shear_test_code}, {"shear_test_method", &S::shear_test_method},
    {"permeability_test_code", &S::permeability_test_code},
    {"permeability_test_method", &S::permeability_test_method},
};

QString coordinate(const zandrel::TCoodinate &value)
{
    return value.IsNull() ? QStringLiteral("-") : QString::number(value.value);
}

} // namespace

// Calls itself for each child that has children, so the text nests as deep as the tree and keeps
// document order. The name and attributes of the element passed in are not part of the result.
QString compactTree(const zandrel::TXmlNode &element)
{
    QStringList parts;
    for (const zandrel::TXmlNodePtr &child : element.children) {
        QString part = child->name;
        if (!child->attribute.rawText.isEmpty())
            part += u'[' + child->attribute.rawText + u']';
        // A leaf without text still shows as "name=", which tells an empty element from a missing
        // one. Text standing directly in an element that also has children is left out.
        part += child->children.empty() ? u'=' + child->text : u'(' + compactTree(*child) + u')';
        parts += part;
    }
    return parts.join(u' ');
}

// The two failures come back as texts in parentheses, so a test comparing the result shows which
// step stopped.
QString writtenTestInfo(TBoring &boring, int version)
{
    zandrel::TXmlData document;
    if (!BuildStbDocument(document, boring, version))
        return QStringLiteral("(not built)");
    zandrel::TXmlNode *test = document.GetRootElement()->FindChild(u"試験情報");
    return test ? compactTree(*test) : QStringLiteral("(no test)");
}

QString stbFixtureDir()
{
    // An unset variable and one set to nothing both give an empty array here, and both fall back
    // to the compiled-in folder.
    const QByteArray folder = qgetenv("GRUNDORA_TEST_STB_DIR");
    return folder.isEmpty() ? QString::fromUtf8(kStbDataDir) : QFile::decodeName(folder);
}

// Does not look at GRUNDORA_TEST_STB_DIR, so a test that expects the content of one particular
// fixture still gets it when that variable names another folder.
QString stbFixture(const QString &name)
{
    return QString::fromUtf8(kStbDataDir) + u'/' + name;
}

// Without the variable the path lies in the caller's temporary folder, so temporary must live as
// long as the file is used. With it, tests passing the same name share one path.
QString stbWrittenPath(const QTemporaryDir &temporary, const QString &name)
{
    const QByteArray root = qgetenv("GRUNDORA_TEST_OUT_DIR");
    if (root.isEmpty())
        return temporary.filePath(name);
    const QString folder = QFile::decodeName(root) + QStringLiteral("/stb");
    QDir().mkpath(folder);
    return folder + u'/' + name;
}

QByteArray stbText(const QString &version, const QString &body)
{
    // The two-argument arg fills both places in one pass, so a "%1" inside body stays as it is.
    // The body goes in unescaped: callers pass finished markup and escape special characters
    // themselves.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                        "<!DOCTYPE SOILTESTLIST SYSTEM \"ST0300.DTD\">\r\n"
                                        "<SOILTESTLIST DTD_version=\"%1\">%2</SOILTESTLIST>\r\n")
                             .arg(version, body);
    return text.toUtf8();
}

QString stbTitle()
{
    return QStringLiteral("<標題情報/>");
}

QString stbTest(const QString &sampleName, const QString &sections)
{
    return QStringLiteral("<試験情報><試料情報><試料番号>%1</試料番号></試料情報>%2</試験情報>").arg(sampleName, sections);
}

QString dumpStbBoring(const TBoring &boring)
{
    const TBoringLogInfo &info = boring.log.info;
    QStringList lines = {
        QStringLiteral("public %1 %2").arg(integer(info.publicFlag), info.publicFlagNote),
        QStringLiteral("survey %1").arg(info.surveyName),
        QStringLiteral("organized %1 by %2").arg(boring.organizeDate.value, boring.personName.value),
        QStringLiteral("company %1 orderer %2").arg(info.companyName, info.ordererName),
        QStringLiteral("boring %1 folder %2").arg(info.boringName, boring.folder.value),
        QStringLiteral("elevation %1 height %2 tp %3")
            .arg(info.groundElevation.ToString(5), info.height.ToString(5), info.tpCorrection.ToString(5)),
        QStringLiteral("coordinate entries %1").arg(info.coordinates.size()),
    };
    // Only the first entry is written out; the count in the line above still reveals further ones.
    if (!info.coordinates.empty()) {
        const TCoordinateEntry &entry = info.coordinates.front();
        lines += QStringLiteral("position %1 %2 datum %3 method %4 %5 precision %6")
                     .arg(coordinate(entry.longitude), coordinate(entry.latitude), integer(entry.datum),
                          integer(entry.acquisitionMethod), entry.acquisitionNote, integer(entry.precision));
    }
    for (const TTextPair &pair : info.localCoordinates)
        lines += QStringLiteral("local %1 = %2").arg(pair.definition, pair.value);
    for (const TSoilPropertyData &sample : boring.samples) {
        // The brackets make blanks at the ends of a sample name, or an empty name, visible.
        lines += QStringLiteral("sample [%1] number %2 sampling %3 status %4 depth %5-%6")
                     .arg(sample.sample_name, integer(sample.sample_number), integer(sample.sampling_info_code),
                          integer(sample.status), sample.st_depth.ToString(), sample.ed_depth.ToString());
        // Empty numbers get no line, which keeps the dump short; a value lost on the way through a
        // file shows as a missing line. A wet_density of 1.7 reads "  wet_density 1.700".
        for (const NumberField &field : kNumbers) {
            if (!zandrel::IsNoValueDouble(sample.*field.member))
                lines += QStringLiteral("  %1 %2").arg(QLatin1String(field.name),
                                                        number(sample.*field.member, field.decimals));
        }
        for (const TextField &field : kTexts) {
            if (!(sample.*field.member).isEmpty())
                lines += QStringLiteral("  %1 [%2]").arg(QLatin1String(field.name), sample.*field.member);
        }
        // Written for samples without these values too, so each sample's block ends with this
        // line.
        lines += QStringLiteral("  strengths %1 | strains %2 | e50 %3")
                     .arg(numbers(sample.uniaxial_compressions, 1), numbers(sample.fracture_strains, 1),
                          numbers(sample.e50s, 3));
    }
    return lines.join(u'\n');
}

int stbFileVersion(const QString &path)
{
    const QByteArray bytes = readFile(path);
    QString text;
    if (!zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text))
        return 0;
    // Searches the decoded text without parsing it, so the version is found even in a file that is
    // not well-formed XML. Undecodable bytes and a missing attribute both give 0.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("DTD_version=\"([^\"]*)\"")).match(text);
    return match.hasMatch() ? StbVersionCode(match.captured(1)) : 0;
}

bool haveXmllint()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty();
}

::testing::AssertionResult validatesAgainstDtd(const QByteArray &file, int version)
{
    QString text;
    if (!zandrel::decodeXmlBytes(file, zandrel::detectXmlEncoding(file), text))
        return ::testing::AssertionFailure() << "the file does not decode";
    // The copy is written as UTF-8, so its declaration has to say so, or xmllint would decode the
    // bytes by the old name. A declaration without an encoding stays unchanged, as XML then
    // assumes UTF-8.
    text.replace(QRegularExpression(QStringLiteral("encoding=\"[^\"]*\"")), QStringLiteral("encoding=\"utf-8\""));
    // Holds the copy until the function returns, which is after xmllint has finished, and then
    // removes it.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.xml"));
    if (!writeFile(copy, text.toUtf8()))
        return ::testing::AssertionFailure() << "cannot write " << copy.toStdString();

    const QString name = version == StbVersion400 ? QStringLiteral("ST0400") : QStringLiteral("ST0300");
    const QByteArray published = qgetenv("GRUNDORA_TEST_STB_DTD_DIR");
    // The file names differ by source: version 400 uses ST0400.DTD in the folder from the
    // environment, but dtd/ST0400-layout.dtd among the fixtures.
    const QString dtd = published.isEmpty()
                            ? QString::fromUtf8(kStbDataDir) + QStringLiteral("/dtd/") + name + QStringLiteral("-layout.dtd")
                            : QFile::decodeName(published) + u'/' + name + QStringLiteral(".DTD");
    QProcess xmllint;
    // xmllint reports errors on its error channel; merging the channels lets readAll below put
    // them into the failure message.
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    // --dtdvalid checks against the given DTD instead of the one the DOCTYPE names, --nonet keeps
    // xmllint off the network, and --noout stops it from printing the document among its messages.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                               QStringLiteral("--dtdvalid"), dtd, copy});
    // Covers a program that did not start, one still running after 60 seconds and a crash. It has
    // to precede the exit code test, since that code means something only after a normal exit.
    if (!xmllint.waitForFinished(60000) || xmllint.exitStatus() != QProcess::NormalExit)
        return ::testing::AssertionFailure() << "xmllint did not finish";
    if (xmllint.exitCode() != 0)
        return ::testing::AssertionFailure() << "invalid against " << dtd.toStdString() << ":\n"
                                             << xmllint.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace grundora::test
