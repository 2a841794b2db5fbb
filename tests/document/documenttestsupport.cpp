/*
 * Builds a small survey with known contents and compares surveys and their saved entries. Filling
 * a holder adds two borings that differ by their serial number, then a pressure unit and a hatch
 * set. A holder's state is taken by saving it to its entries, and entries are compared by decoding
 * their UTF-16 bytes and looking for the first line that differs.
 */
#include "documenttestsupport.h"

#include "document/grundorasettingdata.h"
#include "foundation/json/jsonparse.h"


#include <gtest/gtest.h>

namespace grundora::test {

namespace {

// One code has a pattern and the other an empty list, so the survey carries both cases.
constexpr char kHatchSet[] = R"({"file_type":"hach","version":1,"hachs":[
{"code_type":"rock","code":531211000,"name":"sand","patterns":[{"commands":[{"command":"hline","d":60}]}]},
{"code_type":"form","code":599200003,"name":"topsoil","patterns":[]}]})";

zandrel::TDepth documentMetres(const char *text)
{
    return zandrel::TDepth(QString::fromLatin1(text));
}

// The serial keeps the borings apart: it raises both heights by 1 m and each blow count by 1, so
// borings swapped by a save or load would show.
void fillBoring(TBoring &boring, const QString &name, int serial)
{
    TBoringLogInfo &header = boring.log.info;
    header.boringName = name;
    header.groundElevation.SetDouble(10.2 + serial);
    header.height.SetDouble(11.7 + serial);
    TBoringLogData &records = boring.log.data;
    const char *layerBottoms[] = {"1.20", "5.50", "12.35"};
    // Codes as a reader gives them (owner 0), so that a save reads back alike.
    for (const char *bottom : layerBottoms) {
        zandrel::TRockSoil layer;
        layer.depth = documentMetres(bottom);
        layer.name = QStringLiteral("粘土");
        // Relies on a new class set already holding one class, which front() then fills.
        layer.AddRockClassSet().classes.front().rock = zandrel::TSInt(532120000, 0);
        records.rockSoils.push_back(layer);
    }
    for (int i = 0; i < 3; ++i) {
        zandrel::TSPT test;
        // The tests lie at 1.15 to 1.45, 4.15 to 4.45 and 7.15 to 7.45 m; each spans 0.30 m, which
        // agrees with the penetration of 300 mm.
        test.topDepth = zandrel::TDepth(1.15 + 3 * i);
        test.depth = zandrel::TDepth(1.45 + 3 * i);
        test.totalBlows = zandrel::TSInt(5 + i + serial, 0);
        test.totalPenetration = zandrel::TSInt(300, 0);
        records.spts.push_back(test);
    }
    TPoreWaterLevel water;
    water.date = QStringLiteral("2020-04-01");
    water.waterLevel = documentMetres("2.30");
    records.poreWaterLevels.push_back(water);
    zandrel::TPermeability permeability;
    permeability.topDepth = documentMetres("6.00");
    permeability.depth = documentMetres("7.00");
    permeability.testCode = 1;
    records.permeabilities.push_back(permeability);
    zandrel::TSampling sampling;
    sampling.sampleNumber = QStringLiteral("T-1");
    sampling.topDepth = documentMetres("3.00");
    sampling.depth = documentMetres("3.80");
    records.samplings.push_back(sampling);

    TSoilPropertyData sample;
    // Name and depths repeat those of the sampling record above, so the laboratory data and the
    // sampling describe the same sample.
    sample.sample_name = QStringLiteral("T-1");
    sample.st_depth = documentMetres("3.00");
    sample.ed_depth = documentMetres("3.80");
    sample.wet_density = 1.8;
    sample.water_content_ratio = 35.5;
    sample.particle_density = 2.65;
    for (const double strength : {100.0, 200.0, 300.0})
        sample.AddQu(strength);
    for (const double strain : {1.5, 2.0, 3.0})
        sample.AddFailureStrain(strain);
    // Has to follow the measured values, as it works from what the sample holds at this point.
    sample.ComputeDerived();
    boring.samples.push_back(sample);
    boring.samples.emplace_back(); // all empty
    boring.organizeDate.value = QStringLiteral("2020-06-01");
}

} // namespace

// The holder should be new, since borings are added to those it has. Tests that run out of memory
// at the second boring need at least two. The ASSERT macros leave only this function, and the
// caller goes on.
void fillSmallSurvey(TGrundoraSettingData &holder)
{
    for (int serial = 0; serial < 2; ++serial) {
        const std::shared_ptr<TBoring> boring = holder.AddBoring();
        boring->log.info.surveyName = QStringLiteral("調査");
        boring->log.info.heightDatum = QStringLiteral("T.P.");
        fillBoring(*boring, QStringLiteral("No.%1").arg(serial + 1), serial);
    }
    holder.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    zandrel::TJsonParse json;
    ASSERT_TRUE(json.Parse(QByteArray(kHatchSet)));
    ASSERT_TRUE(holder.hatchSet.LoadFromJson(&json.root));
}

HolderState stateOf(const TGrundoraSettingData &holder)
{
    HolderState state{holder.fileName, holder.recentFiles, {}, {}, {}};
    EXPECT_TRUE(holder.SaveToEntries(state.xml, state.json));
    // The addresses are kept, not the contents, so borings replaced by equal ones count as a
    // change. They serve for comparison only and do not keep a boring alive.
    for (const auto &boring : holder.data.borings)
        state.borings.push_back(boring.get());
    return state;
}

// Writes the low byte first and adds no byte order mark: U+30A2 becomes A2 30.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString fromUtf16le(const QByteArray &bytes)
{
    QString text;
    // A last odd byte is left out. The casts to quint8 stop a byte such as A2 from being
    // sign-extended and spoiling the high half.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)));
    return text;
}

QString firstLineDifference(const QString &left, const QString &right)
{
    // Carriage returns are dropped, so CRLF and LF line ends compare alike.
    const QStringList a = QString(left).remove(u'\r').split(u'\n');
    const QStringList b = QString(right).remove(u'\r').split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("(end)"));
        const QString y = b.value(i, QStringLiteral("(end)"));
        if (x != y)
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(x, y);
    }
    return QString();
}

QString firstEntryDifference(const QByteArray &left, const QByteArray &right)
{
    return firstLineDifference(fromUtf16le(left), fromUtf16le(right));
}

// Counts from zero, so n = 1 takes out the second element. The opening tag must have no
// attributes, and the element must not contain another of its name, as the first closing tag ends
// it. When there are too few, the test fails and the text comes back unchanged.
QString withoutElement(const QString &text, const QString &name, int n)
{
    const QString open = u'<' + name + u'>';
    const QString close = QStringLiteral("</") + name + u'>';
    qsizetype start = -1;
    for (int i = 0; i <= n; ++i) {
        start = text.indexOf(open, start + 1);
        if (start < 0) {
            ADD_FAILURE() << "no element " << name.toStdString() << " number " << n;
            return text;
        }
    }
    const qsizetype end = text.indexOf(close, start);
    EXPECT_GE(end, 0);
    return QString(text).remove(start, end + close.size() - start);
}

} // namespace grundora::test
