/*
 * Tests how a boring document's head is read and written, and what writing does to the layer
 * codes. The reading tests build XML text, parse it into a TBoringLog and check the result,
 * version and agency, or the message shown on refusal. The writing tests go the other way, from a
 * log to an XML tree or text, in either the standard form or the extended form with its own DTD
 * name and extra elements. The fixture records messages and warnings, so that a refusal is checked
 * by its exact text.
 */
#include "exchange/beddocument.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

const QString kUnreadable = QStringLiteral("現在読み込み可能なバージョンではありません");
const QString kAgricultureVersion = QStringLiteral("農林水産省のDTDバージョンとしては異常です");

// A root whose children suit the version that the head declares. Its survey purpose carries an attribute, so
// that the agency stays as the head gives it.
QString document(const QString &doctype, const QString &rootAttributes, int version)
{
    // The attribute is added by replacing the bare start tag, so it depends on minimalHeader
    // writing that tag without attributes.
    const QString header = minimalHeader(version, true).replace(QStringLiteral("<調査目的>"),
                                                                QStringLiteral("<調査目的 source=\"test\">"));
    return QStringLiteral("<?xml version=\"1.0\"?>") + doctype + QStringLiteral("<ボーリング情報 ") + rootAttributes
        + u'>' + header + QStringLiteral("<コア情報/></ボーリング情報>");
}

QString doctype(const QString &literal)
{
    return QStringLiteral("<!DOCTYPE ボーリング情報 SYSTEM \"%1\">").arg(literal);
}

// GoogleTest constructs the fixture anew for each test, so recordings do not carry over between
// tests. They do carry over between the cases of a loop inside one test.
class BedDocument : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

// The cases fix the order in which the head is consulted. A DOCTYPE literal decides by its file
// name in either letter case, and the last literal counts when a public identifier precedes it.
// Without a literal, DTD_version decides: "2.01_200404" gives version 201 and agency 3. The name
// WXBED0100.DTD, or no DOCTYPE at all, combined with expand="true" takes version and agency from
// the root's own attributes, with version 400 when none is given. The values of expand and agency
// are case-sensitive: "True" is refused, while "mlit" is read but leaves agency -1.
TEST_F(BedDocument, FormVersionAndAgencyFromTheHead)
{
    struct Case
    {
        const char *label;
        QString doctype;
        QString attributes;
        int headerVersion; // the version whose header the root holds
        bool read;
        // Version and agency are compared only when read is true; the 0 and -1 in the refused
        // cases are never checked.
        int version;
        int agency;
        QString message;
    };
    const Case cases[] = {
        {"bed0110", doctype("BED0110.DTD"), "", 110, true, 110, 1, {}},
        {"bed0200", doctype("BED0200.DTD"), "", 200, true, 200, 2, {}},
        {"bed0200n", doctype("BED0200N.DTD"), "", 200, true, 200, 3, {}},
        {"bed0201n", doctype("BED0201N.DTD"), "", 201, true, 201, 3, {}},
        {"bed0210", doctype("BED0210.DTD"), "", 210, true, 210, 1, {}},
        {"bed0300_lower_case", doctype("bed0300.dtd"), "", 300, true, 300, 1, {}},
        {"bed0400", doctype("BED0400.DTD"), "", 400, true, 400, 2, {}},
        {"public_identifier_first", "<!DOCTYPE ボーリング情報 PUBLIC \"-//x//BED0110//\" \"BED0400.DTD\">", "", 400,
         true, 400, 2, {}},
        {"bed0210n", doctype("BED0210N.DTD"), "", 210, false, 0, -1, kAgricultureVersion},
        {"bed0202", doctype("BED0202.DTD"), "", 210, false, 0, -1, kUnreadable},
        {"letters_for_digits", doctype("BEDxx00.DTD"), "", 400, false, 0, -1, kUnreadable},
        {"too_short", doctype("A.DTD"), "", 400, false, 0, -1, kUnreadable},
        {"no_doctype_dtd_version", {}, "DTD_version=\"3.00\"", 300, true, 300, 1, {}},
        {"no_doctype_agriculture", {}, "DTD_version=\"2.01_200404\"", 201, true, 201, 3, {}},
        {"no_doctype_nothing", {}, "", 400, false, 0, -1, kUnreadable},
        {"doctype_without_literal", "<!DOCTYPE ボーリング情報>", "DTD_version=\"2.10\"", 210, true, 210, 1, {}},
        {"own_form", doctype("WXBED0100.DTD"), "expand=\"true\" version=\"300\" agency=\"MoA\"", 300, true, 300, 3, {}},
        {"own_form_without_version", doctype("WXBED0100.DTD"), "expand=\"true\" agency=\"Other\"", 400, true, 400,
         9999, {}},
        {"own_form_agency_in_another_case", doctype("WXBED0100.DTD"), "expand=\"true\" agency=\"mlit\"", 400, true,
         400, -1, {}},
        {"own_form_without_doctype", {}, "expand=\"true\" version=\"210\" agency=\"Program\"", 210, true, 210, 9998,
         {}},
        {"expand_in_another_case", doctype("WXBED0100.DTD"), "expand=\"True\"", 400, false, 0, -1, kUnreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The recorder lives as long as the test, so without this a refused case's message would
        // also be counted in the next case.
        mMessages.clear();
        TBoringLog log;
        EXPECT_EQ(readDocumentText(document(c.doctype, c.attributes, c.headerVersion), log), c.read);
        // A refusal must show exactly one message, and a successful read none.
        EXPECT_EQ(mMessages.messages(), c.message.isEmpty() ? QStringList() : QStringList(c.message));
        if (c.read) {
            EXPECT_EQ(log.version.version, c.version);
            EXPECT_EQ(log.version.agency, c.agency);
        }
    }
}

TEST_F(BedDocument, WithoutItsRootNothingIsRead)
{
    TBoringLog log;
    // The text is well-formed XML, so the refusal comes from the missing root element and not from
    // a parse error.
    EXPECT_FALSE(readDocumentText(QStringLiteral("<?xml version=\"1.0\"?><他/>"), log));
    EXPECT_EQ(mMessages.messages(), QStringList({"'ボーリング情報'がありません"}));
}

TEST_F(BedDocument, ReadingEmptiesTheListsFirst)
{
    // This warning is put in before the read. The exact comparison below fails if it survives, and
    // also if the read's own warning is cleared away.
    zandrel::AddWarning(QStringLiteral("前の警告"));
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(400, {}), log));
    EXPECT_EQ(mErrors.warnings(), QStringList({"工学的地質区分名現場土質名がありません"}));
}

// Checks the opening of the written text for pairs of version and agency. The agency shows only in
// the N of the DTD name for versions 200 and 201: version 210 with agency 3 still gives
// BED0210.DTD, which the reading test above takes as agency 1.
TEST_F(BedDocument, StandardHeads)
{
    struct Case
    {
        int version;
        int agency;
        const char *head;
    };
    const Case cases[] = {
        {400, 2, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n<ボーリング情報 DTD_version=\"4.00\">"},
        {300, 1, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n<ボーリング情報 DTD_version=\"3.00\">"},
        {110, 1, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0110.DTD\">\r\n<ボーリング情報 DTD_version=\"1.10\">"},
        {200, 3, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0200N.DTD\">\r\n<ボーリング情報 DTD_version=\"2.00\">"},
        {201, 3, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0201N.DTD\">\r\n<ボーリング情報 DTD_version=\"2.01_200404\">"},
        {210, 3, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0210.DTD\">\r\n<ボーリング情報 DTD_version=\"2.10\">"},
    };
    for (const Case &c : cases) {
        // Joins both numbers into one trace value: version 201 with agency 3 shows as 2013.
        SCOPED_TRACE(c.version * 10 + c.agency);
        TBoringLog log;
        zandrel::TBoringVersion version(c.version);
        version.agency = c.agency;
        zandrel::TXmlData document;
        int encoding = 0;
        bool selfClosing = false;
        ASSERT_TRUE(WriteBedDocument(log, document, false, version, encoding, selfClosing));
        EXPECT_EQ(encoding, zandrel::TXmlData::ShiftJis);
        // Of these versions only 400 asks for self-closing tags. The flag is an output of
        // WriteBedDocument and has to be handed on to ToText, as the tree does not get it by
        // itself here.
        EXPECT_EQ(selfClosing, c.version == 400);
        QString text;
        document.ToText(text, QStringLiteral("  "), selfClosing);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n") + QString::fromUtf8(c.head)))
            << text.left(200).toStdString();
        EXPECT_FALSE(text.contains(u"AddOns"));
    }
}

TEST_F(BedDocument, ExtendedFormCarriesVersionAgencyCorePhotoAndAddOns)
{
    TBoringLog log;
    // AddChild returns the new node, so inner is nested under memo and the test covers more than
    // one level of additional data.
    log.additionalData.nodes.AddChild(QStringLiteral("memo"), QStringLiteral("kept"))->AddChild(QStringLiteral("inner"));
    log.coreDataFile = QStringLiteral("/photos/core.dat");
    zandrel::TBoringVersion version(210);
    version.agency = -1;
    zandrel::TXmlData document;
    int encoding = 0;
    // Starts as true, the opposite of the expected result, so the check below proves that the call
    // sets it.
    bool selfClosing = true;
    ASSERT_TRUE(WriteBedDocument(log, document, true, version, encoding, selfClosing));
    EXPECT_EQ(encoding, zandrel::TXmlData::Utf16LE);
    EXPECT_FALSE(selfClosing);
    zandrel::TXmlNode *root = document.GetRootElement();
    ASSERT_NE(root, nullptr);
    // The unknown agency -1 is written as "Mlit", so it does not survive the round trip: reading
    // it back below gives 2. The DTD_version stays "1.00" while the data's version stands in its
    // own attribute.
    EXPECT_EQ(root->attribute.rawText, "DTD_version=\"1.00\" expand=\"true\" version=\"210\" agency=\"Mlit\"");
    EXPECT_EQ(document.FindDocType()->attribute.rawText, "ボーリング情報 SYSTEM \"WXBED0100.DTD\"");
    QStringList names;
    for (const auto &child : root->children)
        names += child->name;
    // The comparison covers the order as well. AddOns comes last, which the next check relies on
    // when it takes the back child.
    EXPECT_EQ(names, QStringList({"標題情報", "コア情報", "core_data_file", "AddOns"}));
    EXPECT_EQ(dumpXmlTree(*root->children.back()), "0 memo \"kept\"\n  0 inner\n");

    // Reads the same tree into a fresh log without going through text, so encoding and parsing
    // play no part in this round trip.
    TBoringLog read;
    ASSERT_TRUE(ReadBedDocument(read, document, false));
    EXPECT_EQ(read.version.version, 210);
    EXPECT_EQ(read.version.agency, 2) << "written as \"Mlit\"; an empty purpose without attributes also says 2";
    EXPECT_EQ(dumpXmlTree(read.additionalData.nodes), "0 memo \"kept\"\n  0 inner\n");
    EXPECT_EQ(read.coreDataFile, "") << "the path is resolved by the file level only";
}

TEST_F(BedDocument, ExtendedFormAlwaysHasAddOnsAndNoEmptyCorePhoto)
{
    TBoringLog log;
    // The log is empty, so the two optional parts can be told apart: the core photo element is
    // dropped, while AddOns is written even with nothing in it.
    const QString text = writtenText(log, zandrel::TBoringVersion(400), true);
    EXPECT_FALSE(text.contains(u"core_data_file"));
    EXPECT_TRUE(text.endsWith(u"  <AddOns />\r\n</ボーリング情報>\r\n")) << text.right(80).toStdString();
}

// A standard-form document taken from a container is read with the extended choices, such as the public flag
// that 3.00 then needs.
TEST_F(BedDocument, StandardDocumentFromAContainerIsReadAsTheExtendedForm)
{
    TBoringLog log;
    // The same text is read twice and only the last argument differs, so the second result is due
    // to the container flag alone.
    EXPECT_TRUE(readDocumentText(standardDocument(300, {}), log, false));
    EXPECT_FALSE(readDocumentText(standardDocument(300, {}), log, true));
}

// Versions up to 2.10 carry layers as names and codes: both forms refill entries that do not say what the layer
// says from the rock classes (our own form reads its layers back from them).
TEST_F(BedDocument, BothFormsOfTheOlderVersionsRefillTheLayerCodes)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        // The log is built anew for each form, because writing changes the layer's entries in the
        // log itself and the second pass would otherwise start from refilled ones.
        TBoringLog log;
        zandrel::TRockSoil layer;
        layer.name = QStringLiteral("砂");
        layer.depth = zandrel::TDepth(100000);
        // Gives the layer a code but no name1 to go with it, which makes its entries disagree with
        // the layer's name 砂.
        layer.nameCodes.code1 = zandrel::TSInt(11010, 1);
        log.data.rockSoils = {layer};
        // The angle brackets limit the search to a whole element value, so the same digits inside
        // a longer text do not count.
        EXPECT_FALSE(writtenText(log, zandrel::TBoringVersion(210), extended).contains(u">11010<"));
        EXPECT_EQ(log.data.rockSoils[0].nameCodes.name1, "砂");
        EXPECT_EQ(log.data.rockSoils[0].nameCodes.code1.owner, 0) << "refilled";
    }
}

// Converting an alternation of one class would end in the rock-class accessors' failure (a message and a thrown
// false, and no file); such a layer keeps its entries instead.
TEST_F(BedDocument, AnAlternationOfOneClassKeepsItsEntriesInTheOlderForms)
{
    TBoringLog log;
    zandrel::TRockSoil layer;
    layer.name = QStringLiteral("砂・互層");
    layer.depth = zandrel::TDepth(100000);
    // Set beforehand to the value expected after writing, to show that the entry is kept.
    layer.nameCodes.name1 = QStringLiteral("砂");
    layer.GetRockClassSet(0).kind = TRockClassSet::Alternating;
    log.data.rockSoils = {layer};
    // Both passes share one log, so the second also starts from whatever the first left behind.
    for (int version : {110, 210}) {
        SCOPED_TRACE(version);
        EXPECT_NO_THROW(writtenText(log, zandrel::TBoringVersion(version), false));
        EXPECT_EQ(log.data.rockSoils[0].nameCodes.name1, "砂");
        // The recorder is not cleared between the versions, so this covers every write so far.
        EXPECT_TRUE(mMessages.messages().isEmpty());
    }
}

} // namespace
