/*
 * Checks how a boring's basic information (survey names, purpose, serial number, applied standards
 * and public flag) is read from XML documents of several DTD versions and written back. Small
 * builders assemble the document text, the reader fills a TBoringLog, and the writer's result is
 * compared as a dumped tree or as the list of element texts. What is accepted, supplied or
 * rewritten depends on the version, the agency and whether the extended form is used. Warnings
 * gather in a list shared by reads and writes, so a table that inspects them clears it before the
 * step it checks.
 */
#include "exchange/basicinfo.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Builds the element with its children in a fixed order, the purpose standing between the survey
// name and the target. An empty purpose leaves that child out altogether, which is how a missing
// required child is made.
QString basics(const QString &purpose, const QString &more = {})
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the purpose
    // is not taken for a place marker.
    return QStringLiteral("<調査基本情報><事業工事名>工事</事業工事名><調査名>調査</調査名>%1<調査対象>03</調査対象>"
                          "<ボーリング名>B-1</ボーリング名><ボーリング総数>4</ボーリング総数><ボーリング連番>2</ボーリング連番>"
                          "%2</調査基本情報>")
        .arg(purpose, more);
}

// The attributes are put directly behind the element name, so they must begin with a blank, as in
// " a=\"1\"".
QString purpose(const QString &text, const QString &attributes = {})
{
    return QStringLiteral("<調査目的%1>%2</調査目的>").arg(attributes, text);
}

// A document of the DTD with the given title children; tools the old versions demand are added.
QString document(const QString &dtd, const QString &dtdVersion, const QString &titleChildren,
                 const QString &basic = {})
{
    // The basic part goes before the title element, and an empty one leaves it out. The DTD name
    // and the version attribute are given separately, so a caller must pass a matching pair such
    // as BED0210.DTD and 2.10.
    return QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE ボーリング情報 SYSTEM \"%1\">"
                          "<ボーリング情報 DTD_version=\"%2\">%3<標題情報>%4<ハンマー落下用具/><N値記録用具/></標題情報>"
                          "<コア情報/></ボーリング情報>")
        .arg(dtd, dtdVersion, basic, titleChildren);
}

// The written child of "調査基本情報" or "公開フラグ" named name, or "(none)".
QString writtenChild(TBoringLog &log, const zandrel::TBoringVersion &version, const QString &name,
                     bool extended = false)
{
    // Searches the dump of the whole document line by line and returns the first match, whatever
    // its depth, because each line is trimmed first.
    zandrel::TXmlData written;
    writeDocument(log, version, extended, written);
    const QString dump = dumpXmlTree(written.document);
    for (const QString &line : dump.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // The name must end the line or be followed by a blank; a bare prefix test would let 公開フラグ
        // match 公開フラグ_コード.
        if (trimmed == QStringLiteral("0 ") + name || trimmed.startsWith(QStringLiteral("0 ") + name + u' '))
            return trimmed;
    }
    return QStringLiteral("(none)");
}

// The agency is set after construction because the same version code is written differently for
// different agencies, as the serial number shows.
zandrel::TBoringVersion versionOf(int code, int agency)
{
    zandrel::TBoringVersion version(code);
    version.agency = agency;
    return version;
}

// GoogleTest builds a new fixture for each test, but not for each row of a table, so loops that
// check warnings have to clear them themselves.
class BasicInformation : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(BasicInformation, PublicFlagIsWrittenAsOneOrZero)
{
    struct Case
    {
        const char *read;
        int stored;
        const char *written;
    };
    // Reading keeps the number as it stands, even 2, and an empty code becomes NoValueInt. Writing
    // reduces this to two values: 1 gives "1" and the other stored values give "0".
    const Case cases[] = {{"1", 1, "0 公開フラグ_コード \"1\""},
                          {"0", 0, "0 公開フラグ_コード \"0\""},
                          {"", zandrel::NoValueInt, "0 公開フラグ_コード \"0\""},
                          {"2", 2, "0 公開フラグ_コード \"0\""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.read);
        const QString flag =
            QStringLiteral("<基礎情報><適用規格>x</適用規格><公開フラグ><公開フラグ_コード>%1</公開フラグ_コード>"
                           "<公開フラグ_備考>備考</公開フラグ_備考></公開フラグ></基礎情報>")
                .arg(QString::fromUtf8(c.read));
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(document("BED0400.DTD", "4.00", basics(purpose("01")), flag), log));
        EXPECT_EQ(log.info.publicFlag, c.stored);
        EXPECT_EQ(log.info.publicFlagNote, "備考");
        // Written as plain 4.00, a form that states the flag without the extended option.
        EXPECT_EQ(writtenChild(log, versionOf(400, 2), "公開フラグ_コード"), QString::fromUtf8(c.written));
    }
}

TEST_F(BasicInformation, WhichVersionsAndFormsNeedWhatOfBasicInformation)
{
    const QString standardsOnly = QStringLiteral("<基礎情報><適用規格>JIS</適用規格></基礎情報>");
    const QString withoutStandard =
        QStringLiteral("<基礎情報><公開フラグ><公開フラグ_コード>1</公開フラグ_コード></公開フラグ></基礎情報>");
    const QString flagWithoutCode = QStringLiteral("<基礎情報><適用規格>JIS</適用規格><公開フラグ/></基礎情報>");
    struct Case
    {
        const char *label;
        QString basic;
        const char *dtd;
        bool fromContainer;
        bool read;
    };
    // The same 3.00 text is accepted as a plain file and refused as a container's entry, where the
    // flag is required. For 4.00 the standard, the flag and the flag's code are each required, so
    // leaving out one of them refuses the document.
    const Case cases[] = {
        {"300_standard_without_flag", standardsOnly, "BED0300.DTD", false, true},
        {"300_from_a_container_without_flag", standardsOnly, "BED0300.DTD", true, false},
        {"400_without_flag", standardsOnly, "BED0400.DTD", false, false},
        {"400_without_standard", withoutStandard, "BED0400.DTD", false, false},
        {"400_flag_without_code", flagWithoutCode, "BED0400.DTD", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::ClearErrors();
        TBoringLog log;
        const QString dtd = QString::fromUtf8(c.dtd);
        // The version is cut out of the DTD name: BED0300.DTD has "3" at index 4 and "00" at index
        // 5, which gives 3.00.
        const QString text = document(dtd, dtd.mid(4, 1) + u'.' + dtd.mid(5, 2), basics(purpose("01")), c.basic);
        EXPECT_EQ(readDocumentText(text, log, c.fromContainer), c.read);
        // The refusals must not be reported as a missing 基礎情報, since the element is there and only
        // its content falls short.
        EXPECT_FALSE(mErrors.warnings().contains("基礎情報がありません"));
    }
}

// Writes one untouched log in several versions, so the standards come from the version written and
// not from a file. 2.10 has no such element even in the extended form, 3.00 adds the flag only in
// the extended form, and 4.00 states it in both.
TEST_F(BasicInformation, StandardsAndFlagAreWrittenForTheVersion)
{
    TBoringLog log;
    const auto standards = [&log](int version, bool extended) {
        zandrel::TXmlData written;
        writeDocument(log, versionOf(version, 2), extended, written);
        zandrel::TXmlNode *basic = written.GetRootElement()->FindChild(u"基礎情報");
        // A missing element becomes a text of its own, so it can't be confused with an element
        // that has no children.
        return basic ? dumpXmlTree(*basic) : QStringLiteral("(none)");
    };
    EXPECT_EQ(standards(210, true), "(none)");
    EXPECT_EQ(standards(300, false), "0 適用規格 \"JIS A 0205-2008\"\n0 適用規格 \"JIS A 0206-2008\"\n");
    EXPECT_EQ(standards(300, true), "0 適用規格 \"JIS A 0205-2008\"\n0 適用規格 \"JIS A 0206-2008\"\n0 公開フラグ\n"
                                    "  0 公開フラグ_コード \"1\"\n  0 公開フラグ_備考\n");
    EXPECT_EQ(standards(400, false), "0 適用規格 \"JIS A 0205-2012\"\n0 適用規格 \"JIS A 0206-2013\"\n0 公開フラグ\n"
                                     "  0 公開フラグ_コード \"1\"\n  0 公開フラグ_備考\n");
}

// A file before 4.00 states no public flag and a file before 3.00 no standards; a write that states them (4.00's
// standard form, our own form, a container's entry, from 3.00 on) says once which it supplied or rewrote. A source
// that states them alike, a write that states none and a boring read from no file say nothing.
TEST_F(BasicInformation, WhatTheWriteSuppliesOrRewritesIsNamedOnce)
{
    // Each expected row is the warning's message, a bar and the reason. The standards texts end at
    // the bar, and the table appends whether they were supplied or rewritten.
    const QString flag = QStringLiteral("公開フラグ_コードを「1」と書き出しました|読み込んだファイルに公開フラグがないため補いました");
    const QString notPublic =
        QStringLiteral("公開フラグ_コードを「0」と書き出しました|読み込んだファイルに公開フラグがないため補いました");
    const QString standards2012 = QStringLiteral("適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました|");
    const QString standards2008 = QStringLiteral("適用規格を「JIS A 0205-2008」「JIS A 0206-2008」と書き出しました|");
    const QString supplied = QStringLiteral("読み込んだファイルに適用規格がないため補いました");
    const QString rewritten = QStringLiteral("書き出すバージョンの規格に書き換えました");
    struct Case
    {
        const char *label;
        TBoringSource source; // the file read; version 0: a boring read from no file
        int written;
        bool extended;
        int flag; // the boring's flag before the write
        QStringList rows;
    };
    // What the source stated decides the rows. A plain 3.00 file has no flag, so writing 4.00
    // names the flag as supplied; a 3.00 container entry had one, so only the standards are named.
    // Going from 4.00 to plain 3.00 writes no flag and gives no row for it.
    const Case cases[] = {
        {"210_to_400", {210, false}, 400, false, 1, {standards2012 + supplied, flag}},
        {"300_to_400", {300, false}, 400, false, 1, {standards2012 + rewritten, flag}},
        {"300_to_400_not_public", {300, false}, 400, false, 0, {standards2012 + rewritten, notPublic}},
        {"110_to_400", {110, false}, 400, false, 1, {standards2012 + supplied, flag}},
        {"210_to_300", {210, false}, 300, false, 1, {standards2008 + supplied}},
        {"400_to_300", {400, false}, 300, false, 1, {standards2008 + rewritten}},
        {"400_to_400", {400, false}, 400, false, 1, {}},
        {"300_to_400_container", {300, false}, 400, true, 1, {standards2012 + rewritten, flag}},
        {"210_to_300_container", {210, false}, 300, true, 1, {standards2008 + supplied, flag}},
        {"300_container_to_400", {300, true}, 400, false, 1, {standards2012 + rewritten}},
        {"300_container_to_300", {300, true}, 300, true, 1, {}},
        {"300_to_300", {300, false}, 300, false, 1, {}},
        {"400_to_210", {400, false}, 210, false, 1, {}},
        {"210_to_210_container", {210, false}, 210, true, 1, {}},
        {"no_file_to_400", {0, false}, 400, false, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TBoringLog log;
        // No file is read here: the version and the source are set by hand, and the writer
        // compares the source with the form it writes.
        log.version = versionOf(c.source.version, 2);
        log.source = c.source;
        log.info.publicFlag = c.flag;
        zandrel::ClearErrors();
        zandrel::TXmlData written;
        writeDocument(log, versionOf(c.written, 2), c.extended, written);
        QStringList rows;
        // Other warnings are passed over, but order and number count: a row given twice would fail
        // the comparison. The depth is joined to the third argument, so the expected text covers
        // both.
        for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
            if (warning.secondArgument == QStringLiteral("公開フラグ_コード")
                || warning.secondArgument == QStringLiteral("適用規格"))
                rows += warning.message + u'|' + warning.thirdArgument + warning.depth;
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// A file's standards other than its version's own are kept: a write in its version states them again, in either
// form, our own form carries them through another version, and a write that states others names the rewrite. A
// file stating its version's own keeps nothing.
TEST_F(BasicInformation, AFilesOwnStandardsAreKeptAndARewriteIsNamed)
{
    // The flag is asked for only with 4.00 documents, which are refused without it; plain 3.00 is
    // read without one.
    const auto basic = [](const QStringList &standards, bool flag) {
        QString text = QStringLiteral("<基礎情報>");
        for (const QString &standard : standards)
            text += QStringLiteral("<適用規格>%1</適用規格>").arg(standard);
        if (flag)
            text += QStringLiteral("<公開フラグ><公開フラグ_コード>1</公開フラグ_コード></公開フラグ>");
        return text + QStringLiteral("</基礎情報>");
    };
    const QString rewritten400 = QStringLiteral("適用規格を「JIS A 0205-2012」「JIS A 0206-2013」と書き出しました|"
                                                "書き出すバージョンの規格に書き換えました");
    const QString rewritten300 = QStringLiteral("適用規格を「JIS A 0205-2008」「JIS A 0206-2008」と書き出しました|"
                                                "書き出すバージョンの規格に書き換えました");
    const QStringList own400 = {"JIS A 0205-2012", "JIS A 0206-2013"};
    const QStringList own300 = {"JIS A 0205-2008", "JIS A 0206-2008"};
    // Only the punctuation differs from the version's own standards, a colon for a hyphen, and
    // that is enough to count as a file's own wording.
    const QStringList other400 = {"JIS A 0205:2012", "JIS A 0206:2013"};
    struct Case
    {
        const char *label;
        int read;
        QStringList stated;
        int written;
        bool extended;
        bool throughOurForm; // written as our own form of 4.00 and read back first
        QStringList writtenStandards;
        QStringList rows;
    };
    // The comparison is by text and not by version: a 3.00 file that already states the 4.00
    // standards is written as 4.00 without a warning. The number of standards is free as well,
    // since one or three come back just as they were read.
    const Case cases[] = {
        {"400_other_to_400", 400, other400, 400, false, false, other400, {}},
        {"400_other_to_a_container", 400, other400, 400, true, false, other400, {}},
        {"400_other_through_our_form", 400, other400, 400, false, true, other400, {}},
        {"400_one_to_400", 400, {"JIS A 0205-2012"}, 400, false, false, {"JIS A 0205-2012"}, {}},
        {"400_three_to_400", 400, {"a", "b", "c"}, 400, false, false, {"a", "b", "c"}, {}},
        {"400_other_to_300", 400, other400, 300, false, false, own300, {rewritten300}},
        {"300_other_to_300", 300, {"JIS A 0205:2008"}, 300, false, false, {"JIS A 0205:2008"}, {}},
        {"300_other_to_400", 300, {"JIS A 0205:2008"}, 400, false, false, own400, {rewritten400}},
        {"300_other_through_our_form_to_300", 300, {"JIS A 0205:2008"}, 300, false, true, {"JIS A 0205:2008"}, {}},
        {"300_stating_400s_to_400", 300, own400, 400, false, false, own400, {}},
        {"400_own_to_300", 400, own400, 300, false, false, own300, {rewritten300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString dtd = QStringLiteral("BED0%1.DTD").arg(c.read);
        const QString dtdVersion = c.read == 400 ? QStringLiteral("4.00") : QStringLiteral("3.00");
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(document(dtd, dtdVersion, basics(purpose("01")), basic(c.stated, c.read == 400)),
                                     log));
        // Goes through the extended 4.00 form and back, read as a container's entry. A 3.00 file's
        // own wording has to survive this and reappear when 3.00 is written.
        if (c.throughOurForm) {
            TBoringLog stored;
            ASSERT_TRUE(readDocumentText(writtenText(log, versionOf(400, 2), true), stored, true));
            // Puts back the source of the file first read, so that the write below is judged
            // against that file and not against the intermediate 4.00 text.
            stored.source = log.source;
            log = stored;
        }
        // Drops the warnings of the read and of the intermediate write, leaving only those of the
        // write under test.
        zandrel::ClearErrors();
        zandrel::TXmlData written;
        writeDocument(log, versionOf(c.written, 2), c.extended, written);
        EXPECT_EQ(elementTexts(written, QStringLiteral("適用規格")), c.writtenStandards);
        QStringList rows;
        for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
            if (warning.secondArgument == QStringLiteral("適用規格"))
                rows += warning.message + u'|' + warning.thirdArgument;
        }
        EXPECT_EQ(rows, c.rows);
    }
    // Standards equal to the version's own leave kept empty, so a later write in another version
    // has nothing to carry over.
    TBoringLog own;
    ASSERT_TRUE(readDocumentText(document("BED0400.DTD", "4.00", basics(purpose("01")), basic(own400, true)), own));
    EXPECT_TRUE(own.info.kept.empty());
}

// In memory the agriculture ministry's purposes lie 50 above; a file that does not say its agency is taken as
// the agriculture ministry's by a purpose above 50.
TEST_F(BasicInformation, SurveyPurposeAndTheAgency)
{
    struct Case
    {
        const char *label;
        const char *dtd;
        const char *dtdVersion;
        QString purpose;
        int stored;
        int agency;
        const char *written; // written back as the version read
    };
    // The agriculture DTDs store 12 as 12 + 50 = 62 and write it back as 12, while 99 stays 99
    // both ways. The huge value becomes NoValueInt, as adding 50 would overflow an int. In 2.10
    // the value 55 is stored unshifted and selects agency 3, but with an attribute on the element,
    // or in 1.10, the agency stays 1.
    const Case cases[] = {
        {"agriculture_201", "BED0201N.DTD", "2.01_200404", purpose("12"), 62, 3, "\"12\""},
        {"agriculture_201_other", "BED0201N.DTD", "2.01_200404", purpose("99"), 99, 3, "\"99\""},
        {"agriculture_201_empty", "BED0201N.DTD", "2.01_200404", purpose(""), zandrel::NoValueInt, 3, ""},
        {"agriculture_200_huge", "BED0200N.DTD", "2.00", purpose("2147483647"), zandrel::NoValueInt, 3, ""},
        {"210_above_50", "BED0210.DTD", "2.10", purpose("55"), 55, 3, "\"55\""},
        {"210_below_50", "BED0210.DTD", "2.10", purpose("05"), 5, 2, "\"05\""},
        {"210_with_an_attribute", "BED0210.DTD", "2.10", purpose("55", " a=\"1\""), 55, 1, "\"55\""},
        {"110_above_50", "BED0110.DTD", "1.10", purpose("55"), 55, 1, "\"55\""},
        {"400_empty", "BED0400.DTD", "4.00", purpose(""), zandrel::NoValueInt, 2, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TBoringLog log;
        const QString basic = QStringLiteral("<基礎情報><適用規格>x</適用規格><公開フラグ><公開フラグ_コード>1"
                                             "</公開フラグ_コード></公開フラグ></基礎情報>");
        const QString dtd = QString::fromUtf8(c.dtd);
        // Of the DTD names in the table only BED0400.DTD contains "04", so the basic part goes
        // just to the version that requires it.
        ASSERT_TRUE(readDocumentText(document(dtd, QString::fromUtf8(c.dtdVersion), basics(c.purpose),
                                              dtd.contains(u"04") ? basic : QString()),
                                     log));
        EXPECT_EQ(log.info.surveyPurpose.value, c.stored);
        EXPECT_EQ(log.version.agency, c.agency);
        const QString written = QString::fromUtf8(c.written);
        // Trimming makes the expectation for a missing value the bare element name, so the element
        // itself must still be written.
        EXPECT_EQ(writtenChild(log, log.version, "調査目的"), (QStringLiteral("0 調査目的 ") + written).trimmed());
    }
}

// The number is filled up to four digits, 7 becoming 0007, in 1.10, 2.00 and 2.01. In 3.00 this
// depends on the agency: 3 still pads, while 1 and 2 write the plain number.
TEST_F(BasicInformation, SerialNumberIsPaddedInTheOlderVersions)
{
    TBoringLog log;
    log.info.boringSerial = zandrel::TInt(7);
    const struct
    {
        int version;
        int agency;
        const char *written;
    } cases[] = {{110, 1, "\"0007\""}, {200, 2, "\"0007\""}, {201, 3, "\"0007\""}, {210, 1, "\"7\""},
                 {300, 1, "\"7\""},    {300, 2, "\"7\""},    {300, 3, "\"0007\""}, {400, 2, "\"7\""}};
    for (const auto &c : cases) {
        // Version and agency are joined into one number for the trace, 3003 for 3.00 with agency
        // 3, because the version alone would not tell the three 3.00 rows apart.
        SCOPED_TRACE(c.version * 10 + c.agency);
        EXPECT_EQ(writtenChild(log, versionOf(c.version, c.agency), "ボーリング連番"),
                  QStringLiteral("0 ボーリング連番 ") + QString::fromUtf8(c.written));
    }
}

// The log is filled beforehand so that a field the reader never reached can be told from one it
// read. The document lacks the purpose, yet the read as a whole succeeds.
TEST_F(BasicInformation, ReadingStopsAtTheFirstMissingRequiredChild)
{
    TBoringLog log;
    log.info.surveyPurpose = zandrel::TInt(9);
    log.info.boringName = QStringLiteral("前");
    log.info.boringSerial = zandrel::TInt(8);
    ASSERT_TRUE(readDocumentText(document("BED0210.DTD", "2.10", basics({})), log));
    // The two names stand before the missing purpose and are read.
    EXPECT_EQ(log.info.projectName, "工事");
    EXPECT_EQ(log.info.surveyName, "調査");
    // From the purpose on nothing is taken over, although the document does hold the later
    // children: the target stays empty instead of 03, the name stays 前 instead of B-1 and the
    // serial number stays 8 instead of 2.
    EXPECT_EQ(log.info.surveyPurpose.value, 9);
    EXPECT_EQ(log.info.surveyTarget.ToString(), "");
    EXPECT_EQ(log.info.boringName, "前");
    EXPECT_EQ(log.info.boringSerial.value, 8);
    EXPECT_TRUE(mErrors.warnings().filter(u"調査目的").isEmpty()) << "no warning for it";
    EXPECT_TRUE(mErrors.warnings().filter(u"調査基本情報").isEmpty());
}

// The survey name is present and the project name is not, so the warning sought can only concern
// the project name.
TEST_F(BasicInformation, ProjectNameIsDemandedUpTo200)
{
    const QString withoutProject = QStringLiteral("<調査基本情報><調査名>調査</調査名></調査基本情報>");
    for (const char *dtd : {"BED0110.DTD", "BED0200.DTD", "BED0201.DTD", "BED0400.DTD"}) {
        SCOPED_TRACE(dtd);
        // Without this the warning from BED0110.DTD would still be listed when the later DTDs are
        // checked.
        zandrel::ClearErrors();
        TBoringLog log;
        const QString name = QString::fromUtf8(dtd);
        const QString basic = QStringLiteral("<基礎情報><適用規格>x</適用規格><公開フラグ><公開フラグ_コード>1"
                                             "</公開フラグ_コード></公開フラグ></基礎情報>");
        // The result is not checked, because only the warning matters here and a document without
        // its project name may be refused.
        readDocumentText(document(name, name.mid(4, 1) + u'.' + name.mid(5, 2), withoutProject,
                                  name.contains(u"04") ? basic : QString()),
                         log);
        // The names have equal length and differ only in their digits, so comparing them as text
        // orders them by version: BED0201.DTD already lies above the limit.
        EXPECT_EQ(mErrors.warnings().contains("事業工事名がありません"), name <= u"BED0200.DTD");
    }
}

// Reads a complete 4.00 document and writes it in the version read. The codes for purpose and
// target are stored as the numbers 1 and 2 and come back with two digits, "01" and "02", while the
// count and the serial number are written without padding.
TEST_F(BasicInformation, ValuesTravelBothWays)
{
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(400, {}), log));
    EXPECT_EQ(log.info.projectName, "工事");
    EXPECT_EQ(log.info.surveyName, "調査");
    EXPECT_EQ(log.info.surveyPurpose.value, 1);
    EXPECT_EQ(log.info.surveyTarget.value, 2);
    EXPECT_EQ(log.info.boringName, "No.1");
    EXPECT_EQ(log.info.boringCount.value, 3);
    EXPECT_EQ(log.info.boringSerial.value, 1);
    zandrel::TXmlData written;
    writeDocument(log, log.version, false, written);
    // The whole element is compared, so the order of the children is checked together with their
    // values.
    EXPECT_EQ(dumpXmlTree(*written.GetRootElement()->FindChild(u"標題情報")->FindChild(u"調査基本情報")),
              "0 事業工事名 \"工事\"\n0 調査名 \"調査\"\n0 調査目的 \"01\"\n0 調査対象 \"02\"\n"
              "0 ボーリング名 \"No.1\"\n0 ボーリング総数 \"3\"\n0 ボーリング連番 \"1\"\n");
}

} // namespace
