/*
 * Reads small boring documents of one version, writes them to another and compares the warnings
 * about values left out with an expected list. The helpers build the XML of single records, which
 * a case joins into its core. The warnings are captured only once the document has been read, so
 * the list holds what the write says. The last test fills a log in memory instead. Both compare
 * whole lists, so a missing, extra or reordered warning fails.
 */
#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "boringdata/lugeon.h"
#include "boringdata/sptdetail.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"
#include "bedtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// A water reading of the later forms: the situation under the name of its version, the kind code and the remark
// only where given.
QString laterLevel(int version, const QString &code, const QString &situation, const QString &kind,
                   const QString &remark)
{
    // The name of the situation's elements changes with 4.00, yet the losses expected below use
    // the 掘削状況 name for both sources.
    const QString state = version >= 400 ? QStringLiteral("削孔状況") : QStringLiteral("掘削状況");
    QString text = "<孔内水位><孔内水位_測定年月日>2001-01-01</孔内水位_測定年月日><孔内水位_" + state + "コード>" + code
        + "</孔内水位_" + state + "コード>";
    if (!situation.isEmpty())
        text += "<孔内水位_" + state + ">" + situation + "</孔内水位_" + state + ">";
    text += "<孔内水位_孔内水位>2.25</孔内水位_孔内水位>";
    if (!kind.isEmpty())
        text += "<孔内水位_水位種別コード>" + kind + "</孔内水位_水位種別コード>";
    if (!remark.isEmpty())
        text += "<孔内水位_水位種別備考>" + remark + "</孔内水位_水位種別備考>";
    return text + "</孔内水位>";
}

// A null casing leaves the element out, an empty one writes it without text. The cases need both,
// since neither may be said as a loss.
QString process(const QString &casing, const QString &drilled = QStringLiteral("3.00"))
{
    return "<掘削工程><掘削工程_測定年月日>2001-01-01</掘削工程_測定年月日><掘削工程_掘進深度>" + drilled + "</掘削工程_掘進深度>"
        + (casing.isNull() ? QString() : "<掘削工程_ケーシング下端深度>" + casing + "</掘削工程_ケーシング下端深度>")
        + "</掘削工程>";
}

// Writes the symbol element for a string that is not null, so layer({}) is a layer that states
// none.
QString layer(const QString &symbol)
{
    return "<岩石土区分><岩石土区分_下端深度>1.00</岩石土区分_下端深度><岩石土区分_岩石土名>砂</岩石土区分_岩石土名>"
        + (symbol.isNull() ? QString() : "<岩石土区分_岩石土記号>" + symbol + "</岩石土区分_岩石土記号>")
        + "</岩石土区分>";
}

// A 3.00 test of the third ten centimetres only, with its penetration as the total.
QString spt(const QString &penetration)
{
    // The penetration goes into the interval and the total alike, so one value that does not fit
    // gives two losses, the interval's first.
    return "<標準貫入試験><標準貫入試験_開始深度>12.15</標準貫入試験_開始深度><標準貫入試験_20_30打撃回数>12"
           "</標準貫入試験_20_30打撃回数><標準貫入試験_20_30貫入量>"
        + penetration + "</標準貫入試験_20_30貫入量><標準貫入試験_合計打撃回数>12</標準貫入試験_合計打撃回数>"
        + "<標準貫入試験_合計貫入量>" + penetration + "</標準貫入試験_合計貫入量></標準貫入試験>";
}

// Code and reason are left out separately when null: hole300("7", {}) states a code alone,
// hole300({}, {}) neither.
QString hole300(const QString &code, const QString &reason)
{
    return "<孔径孔壁保護><孔径孔壁保護_下端深度>6.00</孔径孔壁保護_下端深度><孔径孔壁保護_孔径>86</孔径孔壁保護_孔径>"
        + (code.isNull() ? QString() : "<孔径孔壁保護_孔壁保護コード>" + code + "</孔径孔壁保護_孔壁保護コード>")
        + (reason.isNull() ? QString() : "<孔径孔壁保護_孔壁保護実施理由>" + reason + "</孔径孔壁保護_孔壁保護実施理由>")
        + "</孔径孔壁保護>";
}

QString remarkAt(const QString &depth)
{
    return "<備考><備考_タイトル>記事</備考_タイトル><備考_上端深度>" + depth + "</備考_上端深度><備考_下端深度>" + depth
        + "</備考_下端深度><備考_備考内容>湧水</備考_備考内容></備考>";
}

const QString kProtectionTube = QStringLiteral(
    "<保孔管><保孔管_下端深度>5.00</保孔管_下端深度><保孔管_種別コード>1</保孔管_種別コード></保孔管>");
const QString kCoreMass = QStringLiteral(
    "<コア質量><コア質量_下端深度>2.00</コア質量_下端深度><コア質量_コア質量>1.25</コア質量_コア質量></コア質量>");

// Builds the expected warning for a field's value or for a count of records such as 2件. The loop
// below filters by the same closing words, so both must change together.
QString notCarried(const QString &element, const QString &text)
{
    return element + "の「" + text + "」を書き出せませんでした";
}

// What a write to an older version says it could not write of the records of a core, by the record's fields.
struct LossCase
{
    const char *what;
    int source;
    QString core;
    int target;
    // The expected losses in the order the write says them; empty when nothing may be said.
    QStringList said;
};

// A write to an older version names each field a file stated that the version has no element for, and nothing the
// version carries, the file left unstated or a reader's stand-in for none.
TEST(OlderVersionLosses, AWriteNamesEachStatedFieldTheVersionHasNoPlaceFor)
{
    // Losses are named by these elements whatever the source, so the 4.00 readings also expect
    // 掘削状況, not the 削孔状況 their file uses.
    const QString code = QStringLiteral("孔内水位_掘削状況コード");
    const QString state = QStringLiteral("孔内水位_掘削状況");
    const QString kind = QStringLiteral("孔内水位_水位種別コード");
    const QString casing = QStringLiteral("掘削工程_ケーシング下端深度");
    const QString symbol = QStringLiteral("岩石土区分_岩石土記号");
    const QString penetration = QStringLiteral("標準貫入試験_20_30貫入量");
    const QString total = QStringLiteral("標準貫入試験_合計貫入量");
    const QString protection = QStringLiteral("孔径孔壁保護_孔壁保護コード");
    const QString reason = QStringLiteral("孔径孔壁保護_孔壁保護実施理由");
    // A kind goes unsaid when the text written for 1.10 already tells it: 12 with the remark 清水不圧
    // loses only the situation code, whereas the remark 観測 says nothing of the kind and 12 is
    // named. Penetrations are in centimetres: 10.0 is whole and passes, 10.8 is not and is said
    // with its decimal. A casing depth of 5.5 is said as 5.50, one of ten decimals in full.
    const LossCase cases[] = {
        {"a code outside the list, a situation and a kind", 300, laterLevel(300, "5", "作業中", "20", {}), 110,
         {notCarried(code, "5"), notCarried(state, "作業中"), notCarried(kind, "20")}},
        {"the same to 2.00, which holds all but the code", 300, laterLevel(300, "5", "作業中", "20", {}), 200,
         {notCarried(code, "5")}},
        {"a known code and a kind the remark does not name", 300, laterLevel(300, "1", {}, "12", "観測"), 110,
         {notCarried(code, "1"), notCarried(kind, "12")}},
        {"a kind the written text names in its own words", 300, laterLevel(300, "1", {}, "12", "清水不圧"), 110,
         {notCarried(code, "1")}},
        {"a 4.00 reading that states no kind", 400, laterLevel(400, "1", "掘削中", {}, {}), 110,
         {notCarried(code, "1"), notCarried(state, "掘削中")}},
        {"a 4.00 reading whose remark names its kind", 400, laterLevel(400, "0", {}, {}, "泥水被圧"), 110,
         {notCarried(code, "0")}},
        {"a kind without a remark, which 1.10 writes in its words", 300, laterLevel(300, "", {}, "23", {}), 110, {}},
        {"a reading 3.00 reads as no situation, with nothing else", 300, laterLevel(300, "", {}, {}, {}), 110, {}},
        {"a casing depth", 300, process("5.50"), 110, {notCarried(casing, "5.50")}},
        {"a casing depth of one decimal, as the reader holds it", 300, process("5.5"), 110,
         {notCarried(casing, "5.50")}},
        {"a casing depth of ten decimals", 300, process("5.0034567890"), 110, {notCarried(casing, "5.0034567890")}},
        {"a casing depth of ten decimals to 4.00, which holds it", 300, process("5.0034567890"), 400, {}},
        {"a drilled depth of ten decimals", 300, process({}, "38.0034567890"), 110, {}},
        {"an empty casing depth", 300, process(""), 110, {}},
        {"the stand-in for no casing", 300, process("-99.99"), 110, {}},
        {"no casing element", 300, process({}), 110, {}},
        {"a casing depth to 2.00, which holds it", 300, process("5.50"), 200, {}},
        {"a layer's symbol", 300, layer("S"), 110, {notCarried(symbol, "S")}},
        {"a layer without a symbol", 300, layer({}), 110, {}},
        {"a layer's symbol to 2.00, which holds it", 300, layer("S"), 200, {}},
        {"millimetres of a penetration to whole centimetres", 300, spt("0.8"), 200,
         {notCarried(penetration, "0.8"), notCarried(total, "0.8")}},
        {"the same to 1.10", 300, spt("10.8"), 110,
         {notCarried(penetration, "10.8"),
          notCarried(total, "10.8")}},
        {"whole centimetres", 300, spt("10.0"), 110, {}},
        {"millimetres to 4.00, which holds them", 300, spt("0.8"), 400, {}},
        {"a hole's protection code and reason", 300, hole300("2", "崩壊"), 110,
         {notCarried(protection, "2"), notCarried(reason, "崩壊")}},
        {"a protection code outside the list", 300, hole300("7", {}), 110, {notCarried(protection, "7")}},
        {"a hole stating neither", 300, hole300({}, {}), 110, {}},
        {"the same hole to 2.00, which holds both", 300, hole300("2", "崩壊"), 200, {}},
        {"families 1.10 has no element for, once each with their number of records", 300,
         layer({}) + kProtectionTube + remarkAt("1.00") + remarkAt("2.00"), 110,
         {notCarried("保孔管", "1件"), notCarried("備考", "2件")}},
        {"the same to 2.00, which holds them", 300, layer({}) + kProtectionTube + remarkAt("1.00") + remarkAt("2.00"), 200,
         {}},
        {"a core mass to 3.00, which has no element for it", 400, kCoreMass, 300, {notCarried("コア質量", "1件")}},
        {"a core mass to 4.00", 400, kCoreMass, 400, {}},
    };
    for (const LossCase &test : cases) {
        SCOPED_TRACE(test.what);
        TBoringLog log;
        // ASSERT ends the whole test, not just this case, when a document cannot be read.
        ASSERT_TRUE(readDocumentText(standardDocument(test.source, test.core), log));
        // Opened after the read, so that warnings of the reader are not taken for losses of the
        // write.
        zandrel::TErrorCapture capture;
        zandrel::TXmlData written;
        writeDocument(log, zandrel::TBoringVersion(test.target), false, written);
        QStringList said;
        for (const QString &warning : capture.warnings()) {
            // Keeps the loss warnings only, and of these not the ones about 岩石土コード: the layers
            // built here state no such element and the cases list none for it.
            if (warning.contains(u"書き出せませんでした") && !warning.startsWith(u"岩石土コード"))
                said << warning;
        }
        EXPECT_EQ(said, test.said);
    }
}

// Records a version has no element for that have no text of their own to name (a Lugeon step without a test
// number, a penetration detail without a start depth) are said together by their number, never as an empty quote
// or the stored mark of an empty number; the others by their own text, as before.
TEST(OlderVersionLosses, RecordsWithoutATextOfTheirOwnAreCounted)
{
    TBoringLog survey;
    TLugeonDetailData numbered;
    numbered.testNumber = 2;
    TLugeonDetailData unnumbered;
    unnumbered.testNumber = zandrel::NoValueInt;
    // The unnumbered steps lie on both sides of the numbered one, so the expected 2件 shows that
    // they are gathered over the whole list and said after the named one.
    survey.data.lugeonDetails = {unnumbered, numbered, unnumbered};
    zandrel::TSPTDetail started;
    started.topDepth = zandrel::TDepth(QStringLiteral("3.15"));
    survey.data.sptDetails = {zandrel::TSPTDetail(), started};
    const QString lugeon = QStringLiteral("ルジオン試験詳細データ");
    const QString spt = QStringLiteral("標準貫入試験詳細データ");
    // Of the versions tried, 1.10 holds neither family, 2.01 lacks only the penetration details
    // and 2.10 holds both. In the 1.10 row the Lugeon 2 is a test number, while 2件 counts the two
    // unnumbered steps.
    const struct
    {
        int version;
        QStringList said;
    } cases[] = {
        {110, {notCarried(spt, "3.15"), notCarried(spt, "1件"), notCarried(lugeon, "2"), notCarried(lugeon, "2件")}},
        {201, {notCarried(spt, "3.15"), notCarried(spt, "1件")}},
        {210, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        // A fresh copy each time, so nothing a write changes in the log reaches the next version.
        TBoringLog log = survey;
        zandrel::TErrorCapture capture;
        zandrel::TXmlData written;
        writeDocument(log, zandrel::TBoringVersion(c.version), false, written);
        QStringList said;
        for (const QString &warning : capture.warnings()) {
            if (warning.startsWith(lugeon) || warning.startsWith(spt))
                said << warning;
        }
        EXPECT_EQ(said, c.said);
    }
}

} // namespace
