#include "exchange/layercodelosses.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "boringdata/layercodeconversion.h"
#include "boringdata/rockclass.h"
#include "exchange/bedfile.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

zandrel::TBoringVersion writtenVersion(int code)
{
    zandrel::TBoringVersion version(code);
    version.agency = 2;
    return version;
}

// A 2.10 layer of one code, or of two (an alternation when both are of one component).
QString layer210(const QString &depth, const QString &name, const QString &code1, const QString &code2 = {})
{
    const QString p = QStringLiteral("土質岩種区分");
    return QStringLiteral("<%1><%1_下端深度>%2</%1_下端深度><%1_土質岩種区分1>%3</%1_土質岩種区分1>"
                          "<%1_土質岩種記号1>S</%1_土質岩種記号1><%1_分類コード1>%4</%1_分類コード1>"
                          "<%1_土質岩種区分2></%1_土質岩種区分2><%1_土質岩種記号2></%1_土質岩種記号2>"
                          "<%1_分類コード2>%5</%1_分類コード2></%1>")
        .arg(p, depth, name, code1, code2);
}

// A 4.00 layer of one rock class with the given rock and form codes.
QString layer400(const QString &depth, const QString &name, const QString &rock, const QString &form)
{
    const QString p = QStringLiteral("工学的地質区分名現場土質名");
    return QStringLiteral("<%1><%1_下端深度>%2</%1_下端深度><%1_%1>%3</%1_%1><%1_岩石群><%1_岩石群コード>1"
                          "</%1_岩石群コード><%1_岩石土コード><%1_岩相>%4</%1_岩相><%1_岩石>%5</%1_岩石>"
                          "</%1_岩石土コード></%1_岩石群></%1>")
        .arg(p, depth, name, form, rock);
}

const QStringList kCodeElements = {QStringLiteral("土質岩種区分_分類コード"), QStringLiteral("地質区分_地質コード"),
                                   QStringLiteral("岩石土コード")};

// The warnings of a write of the document read, in version and form, about layer codes.
QStringList codeWarnings(const QString &document, int version, bool extended)
{
    TBoringLog log;
    EXPECT_TRUE(readDocumentText(document, log));
    zandrel::TErrorCapture capture;
    zandrel::TXmlData written;
    writeDocument(log, writtenVersion(version), extended, written);
    QStringList rows;
    for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
        if (kCodeElements.contains(warning.secondArgument))
            rows += warning.message + u'|' + warning.secondArgument + u'|' + warning.thirdArgument;
    }
    return rows;
}

// A short code whose rock-class code gives back a broader one is named once a file, with what it reads back as
// and the number of layers; a code that comes back, a write in the version read and our own form say nothing.
TEST(LayerCodeLosses, ShortCodesThatTheRockCodesSayLessPreciselyAreNamedOnce)
{
    const QString element = QStringLiteral("土質岩種区分_分類コード");
    const QString twoLayers = layer210("1.00", "砂混り礫質土", "01003") + layer210("2.00", "砂混り礫質土", "01003")
        + layer210("3.00", "砂岩", "11010") + layer210("4.00", "粘土", "31030");
    struct Case
    {
        const char *label;
        QString core;
        int version;
        bool extended;
        QStringList rows;
    };
    const Case cases[] = {
        {"traced_layer_to_400",
         layer210("1.00", "砂混り礫質土", "01003"),
         400,
         false,
         {element + "の「01003」を書き出せませんでした|" + element
          + "|同じだけ言い表す岩石土コードがないため「01000」にあたるコードで書き出しました（1層）"}},
        {"two_codes_three_layers_to_300",
         twoLayers,
         300,
         false,
         {element + "の「01003」「31030」を書き出せませんでした|" + element
          + "|同じだけ言い表す岩石土コードがないため「01000」「31010」にあたるコードで書き出しました（3層）"}},
        {"a_code_that_comes_back", layer210("3.00", "砂岩", "11010"), 400, false, {}},
        {"the_version_read", twoLayers, 210, false, {}},
        {"our_own_form_keeps_the_entries", twoLayers, 400, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(codeWarnings(standardDocument(210, c.core), c.version, c.extended), c.rows);
    }
}

// The other way: a rock class of a rock and a form has one short code, of the form, so the rock goes; a class of
// one code that has its own short code says nothing.
TEST(LayerCodeLosses, RockCodesThatNoShortCodeKeepsAreNamedOnce)
{
    const QString rockAndForm = layer400("1.00", "砂混り礫質土", "531101000", "599200004");
    const QString rockAlone = layer400("2.00", "砂岩", "531111000", "");
    const QString document = standardDocument(400, rockAndForm + rockAlone);
    EXPECT_EQ(codeWarnings(document, 210, false),
              QStringList({"岩石土コードの「531101000」を書き出せませんでした|岩石土コード|同じだけ言い表す"
                           "土質岩種区分_分類コードがないため近いコードで書き出しました（1層）"}));
    EXPECT_EQ(codeWarnings(document, 400, false), QStringList());
    EXPECT_EQ(codeWarnings(document, 210, true), QStringList());
    EXPECT_EQ(codeWarnings(standardDocument(400, rockAlone), 210, false), QStringList());
}

int layersNamed(const QStringList &rows)
{
    int layers = 0;
    static const QRegularExpression count(QStringLiteral("（(\\d+)層）$"));
    for (const QString &row : rows) {
        const QRegularExpressionMatch match = count.match(row);
        layers += match.hasMatch() ? match.captured(1).toInt() : 0;
    }
    return layers;
}

QStringList layerCodes(const TBoringLog &log)
{
    QStringList codes;
    for (const zandrel::TRockSoil &layer : log.data.rockSoils)
        codes += layer.nameCodes.code1.Format(QStringLiteral("00000")) + u'/'
            + layer.nameCodes.code2.Format(QStringLiteral("00000"));
    return codes;
}

// Two geology codes that are the one rock code in the two notations of the log styles ("11010" and "01100").
bool sameInAnotherNotation(const QString &before, const QString &after)
{
    zandrel::TSInt code(before.toInt(), 0);
    TRockClass rockClass;
    int component = 1;
    if (before.isEmpty() || after.isEmpty() || !GeologyCodeToRockClass(code, rockClass, component))
        return false;
    const QStringList notations = {QString::number(RockClassToGeologyCode(rockClass, false)),
                                   QString::number(RockClassToGeologyCode(rockClass, true))};
    return notations.contains(QString::number(before.toInt())) && notations.contains(QString::number(after.toInt()));
}

bool sameCodes(const QString &before, const QString &after)
{
    const QStringList a = before.split(u'/');
    const QStringList b = after.split(u'/');
    for (qsizetype i = 0; i < 2; ++i) {
        if (a[i] != b[i] && !sameInAnotherNotation(a[i], b[i]))
            return false;
    }
    return true;
}

// The warnings of a write of log in version (log changes as the write changes it).
QStringList writeWarnings(TBoringLog &log, int version, QString &text)
{
    zandrel::TErrorCapture capture;
    text = writtenText(log, writtenVersion(version), false);
    QStringList rows;
    for (const zandrel::TErrorObject &warning : zandrel::WarningList())
        rows += warning.message + u'|' + warning.thirdArgument;
    return rows;
}

// Every layer of the public 2.10 files whose codes do not come back through a 4.00 export and its write as 2.10
// (other than in the other notation of the log styles) is counted by one of the two writes.
TEST(LayerCodeLosses, EveryLayerThatChangesThrough400IsCounted)
{
    int files = 0;
    int layers = 0;
    int changed = 0;
    int named = 0;
    int renotated = 0;
    int messages = 0;
    for (const char *folder : {"boring-xml", "boring-xml-fidelity", "boring-xml-silent", "boring-xml-exports",
                               "boring-xml-edits", "boring-xml-charts", "boring-xml-header"}) {
        // GRUNDORA_TEST_XML_DIR may name a larger set in place of boring-xml; a folder without a file fails.
        const QDir dir(publicDataDir(QString::fromUtf8(folder),
                                     QByteArray(folder) == "boring-xml" ? "GRUNDORA_TEST_XML_DIR" : nullptr));
        for (const QString &name : xmlFilesIn(dir)) {
            SCOPED_TRACE(name.toStdString());
            const zandrel::TErrorCapture quiet;
            TBoringLog log;
            if (!LoadBedFile(dir.filePath(name), log) || log.version.version != 210)
                continue;
            ++files;
            QString as400;
            const QStringList toward400 = writeWarnings(log, 400, as400);
            TBoringLog through400;
            ASSERT_TRUE(readDocumentText(as400, through400));
            QString as210;
            const QStringList toward210 = writeWarnings(through400, 210, as210);
            const QStringList before = layerCodes(log);
            const QStringList after = layerCodes(through400);
            ASSERT_EQ(before.size(), after.size());
            int changedHere = 0;
            for (qsizetype i = 0; i < before.size(); ++i) {
                renotated += before[i] != after[i] && sameCodes(before[i], after[i]) ? 1 : 0;
                changedHere += sameCodes(before[i], after[i]) ? 0 : 1;
            }
            const int namedHere = layersNamed(toward400) + layersNamed(toward210);
            messages += int(toward400.filter(QRegularExpression(QStringLiteral("層）$"))).size()
                            + toward210.filter(QRegularExpression(QStringLiteral("層）$"))).size());
            EXPECT_LE(changedHere, namedHere) << before.join(u' ').toStdString() << "\n"
                                              << after.join(u' ').toStdString();
            layers += int(before.size());
            changed += changedHere;
            named += namedHere;
        }
    }
    RecordProperty("files", files);
    RecordProperty("layers", layers);
    RecordProperty("changed", changed);
    RecordProperty("named", named);
    RecordProperty("renotated", renotated);
    RecordProperty("messages", messages);
    // The public files hold such layers (the K-NET and KiK-net 2.10 files).
    EXPECT_GT(changed, 0);
}

} // namespace
