/*
 * Checks that a boring file's texts come back character for character when it is read and written
 * again in the same version. Each case takes two routes: a straight read and write, and one that
 * stores the boring in the extended form in between and reads it again. The first test does this
 * with files from a public data folder and takes the expected texts from the file itself; the
 * later ones build small documents in memory and spell the expected texts out. One test covers the
 * limits of the rule: a child the file left out does appear in another version, or once it has a
 * value.
 */
#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "bedtestsupport.h"
#include "qtprinters.h"
#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

using grundora::test::elementTexts;

// A document that does not open adds a failure without ending the test and gives an empty list, so
// the caller's comparisons still run.
QStringList elementTexts(const QString &path, const QString &name)
{
    // The flag is an out parameter the call needs; its value plays no part here.
    zandrel::TXmlData document;
    bool fromContainer = false;
    if (!OpenBedDocument(path, document, fromContainer)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    // This picks the overload for parsed documents. It is visible here only through the using
    // declaration above: the function of the same name in this namespace would otherwise hide what
    // the using directive brings in.
    return elementTexts(document, name);
}

// The first line where two dumps differ, both sides given; "" when they are equal.
QString firstDifference(const QString &expected, const QString &actual)
{
    const QStringList left = expected.split(u'\n');
    const QStringList right = actual.split(u'\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QString a = left.value(i);
        const QString b = right.value(i);
        // Lines are counted from 1 in the result. Both texts are filled in by one arg call, so a
        // "%1" inside a dump line is not taken for a placeholder.
        if (a != b)
            return QStringLiteral("line %1: %2 / %3").arg(i + 1).arg(a, b);
    }
    return {};
}

// One file of the fidelity folder and the elements to compare in it. The file name also serves to
// build the names of the written files, and the description only appears in failure traces.
struct FidelityCase
{
    const char *file;
    const char *what;
    std::vector<const char *> elements; // whose texts a write in the file's version gives back
};

// Each element named here has to occur in its file, because the test refuses an empty list of
// expected texts. The names are UTF-8 and must match the element names of the file's own version.
const FidelityCase kCases[] = {
    {"BOREHOLE_FUKUI_18000103101305789-BED0004.xml", "a drilling speed with decimals",
     {"掘進速度_下端深度", "掘進速度_掘進速度"}},
    {"BOREHOLE_SHIGA_201935400421-BED0001.xml", "an engine capacity with decimals", {"エンジン_能力", "ポンプ_能力"}},
    {"BOREHOLE_FUKUI_BED10418000011720.xml", "a casing depth with a leading point", {"掘削工程_ケーシング下端深度"}},
    {"BOREHOLE_FUKUI_18000210471800477-BED0001.xml", "pressures with two decimals, depth-only drilling elements",
     {"送水条件_送水圧", "掘進速度_下端深度", "コア採取率_下端深度", "コア採取率_採取率", "最大コア長_下端深度",
      "最大コア長_コア長", "RQD_下端深度", "RQD_RQD"}},
    {"BOREHOLE_FUKUI_18000231551500905-BED0009.xml", "empty water-supply values",
     {"送水条件_送水圧", "送水条件_送水量", "送水条件_排水量", "送水条件_送水種類コード", "送水条件_送水種類"}},
    {"BOREHOLE_FUKUI_BED10418000012396.xml", "an empty water-supply pressure",
     {"送水条件_送水圧", "送水条件_送水量", "送水条件_排水量"}},
    {"BOREHOLE_FUKUI_18000230751701505-BED0001.xml", "loading-test values of four figures",
     {"孔内水平載荷試験_初期圧", "孔内水平載荷試験_降伏圧", "孔内水平載荷試験_変形係数",
      "孔内水平載荷試験_割線弾性係数", "孔内水平載荷試験_接線弾性係数"}},
    {"CBRDB_BEDCB0185336020750005.xml", "an empty loading-test method",
     {"孔内水平載荷試験_試験方法コード", "孔内水平載荷試験_試験方法"}},
    {"BOREHOLE_FUKUI_18000103101902365-BED0001.xml", "closed-sampler codes",
     {"試料採取_採取方法コード", "試料採取_採取方法"}},
    {"BOREHOLE_SHIGA_BED-020601-0001.xml", "coordinate seconds with five decimals, grid-square codes",
     {"経度_秒", "緯度_秒", "コード1次", "コード2次", "コード3次"}},
    {"BOREHOLE_FUKUI_18000230962002510-BED0001.xml", "stated cumulative penetrations",
     {"標準貫入試験詳細データ_累積貫入量"}},
    {"BOREHOLE_SHIGA_201935400416-BED0001.xml", "a pump capacity of 0", {"ポンプ_能力"}},
};

// A write in the version read gives back the file's texts, straight and after a round through the container (the
// survey document stores a boring in the same extended form).
TEST(ValueFidelity, AWriteInTheVersionReadGivesBackTheFilesTexts)
{
    const QDir input(publicDataDir(QStringLiteral("boring-xml-fidelity")));
    const std::unique_ptr<QTemporaryDir> scratch = scratchFolder();
    ASSERT_TRUE(scratch->isValid());
    // A failed ASSERT leaves the whole test, so the files after it are not tried; a failed EXPECT
    // lets the remaining elements and files run.
    for (const FidelityCase &entry : kCases) {
        const QString file = QString::fromUtf8(entry.file);
        SCOPED_TRACE(entry.file);
        SCOPED_TRACE(entry.what);
        const QString original = input.filePath(file);
        TBoringLog log;
        ASSERT_TRUE(LoadBedFile(original, log));
        // The prefixes "straight_" and "stored_" keep the two results apart, as both lie in the
        // same folder and end in the source file's name.
        const QString straight = scratch->filePath(QStringLiteral("straight_") + file);
        const QString container = scratch->filePath(file + QStringLiteral(".bdf"));
        ASSERT_TRUE(SaveBedFile(straight, log, log.version));
        // The path is the only argument that differs from the save before, so the ".bdf" ending is
        // what asks for the container.
        ASSERT_TRUE(SaveBedFile(container, log, log.version));
        TBoringLog stored;
        ASSERT_TRUE(LoadBedFile(container, stored));
        // Owners, the log style's scheme and the padding of dates are the container's own (see BoringDumpOptions).
        BoringDumpOptions options;
        options.owners = false;
        options.title.logStyleCodes = true;
        options.title.paddedDates = true;
        // Compares the whole boring as dumped, not just the elements of the case, so a loss
        // elsewhere in the container shows too. An empty string means no difference.
        EXPECT_EQ(firstDifference(dumpBoringLog(log, options), dumpBoringLog(stored, options)), QString());
        const QString throughContainer = scratch->filePath(QStringLiteral("stored_") + file);
        // Uses the version read back from the container, so the version has to survive the round
        // as well as the values.
        ASSERT_TRUE(SaveBedFile(throughContainer, stored, stored.version));
        for (const char *element : entry.elements) {
            const QString name = QString::fromUtf8(element);
            SCOPED_TRACE(element);
            const QStringList expected = elementTexts(original, name);
            // Without this a misspelt element would pass, since three empty lists are equal.
            EXPECT_FALSE(expected.isEmpty());
            // Whole lists are compared: the number of elements, their order and the empty texts
            // count, not only the values.
            EXPECT_EQ(elementTexts(straight, name), expected);
            EXPECT_EQ(elementTexts(throughContainer, name), expected);
        }
    }
}

// A document fragment and what one of its elements must look like after a write. An empty list in
// the last field means that the element must not be written at all, while a list with one empty
// text means that it is written without a value.
struct CoreCase
{
    const char *what;
    int version;
    const char *core;
    const char *element;
    QStringList written; // the element's texts in a write in the version read
};

// Some fragments appear twice because a case looks at one element only. The hardness case shows
// how absence and emptiness differ: of its three records the first has no value child, the second
// has "014" and the third an empty one, so two texts are expected, "014" and "".
const CoreCase kCoreCases[] = {
    {"a one-digit density code of a 4.00 file", 400,
     "<相対密度稠度><相対密度稠度_下端深度>1.00</相対密度稠度_下端深度><相対密度_コード>3</相対密度_コード>"
     "<相対密度_状態>緩い</相対密度_状態><相対稠度_コード>90</相対稠度_コード><相対稠度_状態/></相対密度稠度>",
     "相対密度_コード", {"3"}},
    {"the old consistency code 90 of a 4.00 file", 400,
     "<相対密度稠度><相対密度稠度_下端深度>1.00</相対密度稠度_下端深度><相対密度_コード>3</相対密度_コード>"
     "<相対密度_状態>緩い</相対密度_状態><相対稠度_コード>90</相対稠度_コード><相対稠度_状態/></相対密度稠度>",
     "相対稠度_コード", {"90"}},
    {"a drilling entry without a casing", 300,
     "<掘削工程><掘削工程_測定年月日>2001-01-01</掘削工程_測定年月日><掘削工程_掘進深度>5.00</掘削工程_掘進深度>"
     "</掘削工程>",
     "掘削工程_ケーシング下端深度", {}},
    {"a 4.00 loading-test modulus of four figures", 400,
     "<孔内載荷試験><孔内載荷試験_試験深度>3.00</孔内載荷試験_試験深度><孔内載荷試験_試験方法コード>11"
     "</孔内載荷試験_試験方法コード><孔内載荷試験_試験方法/><孔内載荷試験_載荷パターン/><孔内載荷試験_初期圧>0.05"
     "</孔内載荷試験_初期圧><孔内載荷試験_降伏圧>1.234</孔内載荷試験_降伏圧><孔内載荷試験_変形係数>2761"
     "</孔内載荷試験_変形係数></孔内載荷試験>",
     "孔内載荷試験_変形係数", {"2761"}},
    {"a 4.00 loading-test pressure of three decimals", 400,
     "<孔内載荷試験><孔内載荷試験_試験深度>3.00</孔内載荷試験_試験深度><孔内載荷試験_試験方法コード>11"
     "</孔内載荷試験_試験方法コード><孔内載荷試験_試験方法/><孔内載荷試験_載荷パターン/><孔内載荷試験_初期圧>0.05"
     "</孔内載荷試験_初期圧><孔内載荷試験_降伏圧>1.234</孔内載荷試験_降伏圧><孔内載荷試験_変形係数>2761"
     "</孔内載荷試験_変形係数></孔内載荷試験>",
     "孔内載荷試験_降伏圧", {"1.234"}},
    {"the sampling code 500 of a 3.00 file", 300,
     "<試料採取><試料採取_上端深度>1.00</試料採取_上端深度><試料採取_下端深度>1.50</試料採取_下端深度>"
     "<試料採取_試料番号>T-1</試料採取_試料番号><試料採取_採取方法コード>500</試料採取_採取方法コード>"
     "<試料採取_採取方法/></試料採取>",
     "試料採取_採取方法コード", {"500"}},
    {"a drilling speed element without a value", 300,
     "<掘進速度><掘進速度_下端深度>2.00</掘進速度_下端深度><掘進速度_掘進速度/></掘進速度>", "掘進速度_下端深度",
     {"2.00"}},
    {"water-supply values that are no plain numbers", 300,
     "<送水条件><送水条件_下端深度>1.00</送水条件_下端深度><送水条件_送水圧>-</送水条件_送水圧>"
     "<送水条件_送水量>20-30</送水条件_送水量><送水条件_排水量>.70</送水条件_排水量>"
     "<送水条件_送水種類コード>1</送水条件_送水種類コード><送水条件_送水種類/></送水条件>",
     "送水条件_送水量", {"20-30"}},
    {"a water-supply drainage with a leading point", 300,
     "<送水条件><送水条件_下端深度>1.00</送水条件_下端深度><送水条件_送水圧>-</送水条件_送水圧>"
     "<送水条件_送水量>20-30</送水条件_送水量><送水条件_排水量>.70</送水条件_排水量>"
     "<送水条件_送水種類コード>1</送水条件_送水種類コード><送水条件_送水種類/></送水条件>",
     "送水条件_排水量", {".70"}},
    // An optional value child the record does not have stays away; one present without text stays.
    {"a hardness class without its value child", 300,
     "<硬軟区分><硬軟区分_下端深度>12.65</硬軟区分_下端深度></硬軟区分>"
     "<硬軟区分><硬軟区分_下端深度>15.25</硬軟区分_下端深度><硬軟区分_硬軟区分>014</硬軟区分_硬軟区分></硬軟区分>"
     "<硬軟区分><硬軟区分_下端深度>20</硬軟区分_下端深度><硬軟区分_硬軟区分/></硬軟区分>",
     "硬軟区分_硬軟区分", {"014", ""}},
    {"a 4.00 penetration test without its remark", 400,
     "<標準貫入試験><標準貫入試験_開始深度>1.00</標準貫入試験_開始深度><標準貫入試験_合計打撃回数>10"
     "</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量></標準貫入試験>",
     "標準貫入試験_備考", {}},
};

// Small documents: a write in the version read gives back the element's texts, straight and after a round
// through the extended form.
TEST(ValueFidelity, ValuesTheFieldsCannotHoldGoOutAsRead)
{
    for (const CoreCase &entry : kCoreCases) {
        SCOPED_TRACE(entry.what);
        const zandrel::TBoringVersion version(entry.version);
        TBoringLog log;
        // The fragment is set into a complete document of the case's version, so that it goes
        // through the same reading as a whole file.
        ASSERT_TRUE(readDocumentText(standardDocument(entry.version, QString::fromUtf8(entry.core)), log));
        const QString element = QString::fromUtf8(entry.element);
        zandrel::TXmlData straight;
        // The flag chooses the form: false writes the standard form, true the extended one.
        writeDocument(log, version, false, straight);
        EXPECT_EQ(elementTexts(straight, element), entry.written);

        TBoringLog stored;
        // The boring is read into a fresh log, so whatever it writes afterwards must have come
        // through the extended text. The last argument has to match the form that was written.
        ASSERT_TRUE(readDocumentText(writtenText(log, version, true), stored, true));
        zandrel::TXmlData throughExtended;
        writeDocument(stored, version, false, throughExtended);
        EXPECT_EQ(elementTexts(throughExtended, element), entry.written);
    }
}

// A child left out by the file is left out only by a write in its version, and only while it has no value.
TEST(ValueFidelity, AChildTheFileLeftOutIsWrittenByOtherVersionsAndOnceItHasAValue)
{
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(
        standardDocument(300, QStringLiteral("<硬軟区分><硬軟区分_下端深度>12.65</硬軟区分_下端深度></硬軟区分>")), log));
    const QString value = QStringLiteral("硬軟区分_硬軟区分");
    zandrel::TXmlData as400;
    writeDocument(log, zandrel::TBoringVersion(400), false, as400);
    // The expected list holds one empty text and is not an empty list: 4.00 writes the element,
    // without a value.
    EXPECT_EQ(elementTexts(as400, value), QStringList{QString()});
    // Guards the access to the first record below.
    ASSERT_EQ(log.data.hardnesses.size(), 1u);
    // Once the value is set, the write in 3.00 no longer leaves the child out. The number 14 goes
    // out with three digits, as "014".
    log.data.hardnesses[0].value = 14;
    zandrel::TXmlData edited;
    writeDocument(log, zandrel::TBoringVersion(300), false, edited);
    EXPECT_EQ(elementTexts(edited, value), QStringList{QStringLiteral("014")});
}

// Number texts that are no plain numbers, as public files give them (a ground slope "54.", a water level
// "0-1.20"): a write in the version read gives them back, straight and after a round through our own form.
TEST(ValueFidelity, HeaderAndWaterLevelNumberTextsGoOutAsRead)
{
    QString text = standardDocument(
        300, QStringLiteral("<孔内水位><孔内水位_測定年月日/><孔内水位_掘削状況コード/><孔内水位_掘削状況/>"
                            "<孔内水位_孔内水位>0-1.20</孔内水位_孔内水位><孔内水位_水位種別コード/>"
                            "<孔内水位_水位種別備考/></孔内水位>"));
    // The slope stands in the header, which the fragment argument does not reach, so the empty
    // element is replaced in the finished text. If the header no longer held it in this spelling,
    // nothing would be replaced and the check for "54." below would fail.
    text.replace(QStringLiteral("<地盤勾配/>"), QStringLiteral("<地盤勾配>54.</地盤勾配>"));
    const zandrel::TBoringVersion version(300);
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(text, log));
    TBoringLog stored;
    ASSERT_TRUE(readDocumentText(writtenText(log, version, true), stored, true));
    // Both borings get the same checks; comparing the pointer tells the trace which of them is
    // being written.
    for (TBoringLog *read : {&log, &stored}) {
        SCOPED_TRACE(read == &log ? "straight" : "through the extended form");
        zandrel::TXmlData written;
        writeDocument(*read, version, false, written);
        EXPECT_EQ(elementTexts(written, QStringLiteral("地盤勾配")), QStringList({"54."}));
        EXPECT_EQ(elementTexts(written, QStringLiteral("孔内水位_孔内水位")), QStringList({"0-1.20"}));
    }
}

} // namespace
