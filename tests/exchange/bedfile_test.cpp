/*
 * Saves small boring logs into a temporary folder, loads them back and compares the results, for
 * both forms a path can select: a standard XML document in code page 932 and a container holding
 * an extended UTF-16 document. The helpers build the version and the log, and a fixture supplies
 * the folder, the save state and the recorders of messages and errors. Some tests compare the
 * written bytes or text directly, since a round trip alone would miss an error that writer and
 * reader share. Others pin what remains on disk after a save: the backup, the file name, and the
 * earlier file when a save is refused.
 */
#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "bdftestsupport.h"
#include "bedtestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::TBoringVersion;

// The agency is a field of its own beside the edition code, so it is set after construction. With
// 400 and 2 the container test below expects version="400" and agency="Mlit" on the root element.
TBoringVersion bedVersionOf(int code, int agency)
{
    TBoringVersion version(code);
    version.agency = agency;
    return version;
}

// Sets few fields on purpose: several tests rely on what a default log writes for the rest, such
// as a public flag of 1.
TBoringLog sampleLog()
{
    TBoringLog log;
    // ① belongs to code page 932 but not to plain Shift_JIS, so this name also shows which of the
    // two tables the standard form uses, whatever its encoding label says.
    log.info.surveyName = QStringLiteral("調査 ①");
    log.info.boringName = QStringLiteral("B-1");
    log.info.surveyPurpose = zandrel::TInt(1);
    zandrel::TRockSoil layer;
    layer.depth = zandrel::TDepth(150000);
    layer.name = QStringLiteral("砂");
    layer.GetRockClassSet(0).At(0).rock = zandrel::TSInt(531100000, 0);
    log.data.rockSoils = {layer};
    return log;
}

// Uses EXPECT because the ASSERT macros need a function returning void. When decoding fails the
// test is marked failed but continues with whatever text came out.
QString codePage932Text(const QByteArray &bytes)
{
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::TXmlData::ShiftJis, text));
    return text;
}

// GoogleTest builds a new fixture for each test, so the folder starts empty and tests can compare
// its complete listing.
class BedFile : public testing::Test
{
protected:
    QString path(const QString &name) const { return mFolder.filePath(name); }

    // Saved and loaded again; the messages and warnings of the load stay for the test.
    TBoringLog roundTrip(TBoringLog log, const QString &name, const TBoringVersion &version)
    {
        // The log is this function's own copy, so anything the save changes in it does not reach
        // the caller's log, which tests compare with the result.
        EXPECT_TRUE(SaveBedFile(path(name), log, version, &mState));
        TBoringLog read;
        EXPECT_TRUE(LoadBedFile(path(name), read));
        return read;
    }

    QTemporaryDir mFolder;
    // A fixed clock makes the time of a save repeatable; a test that needs two different times
    // replaces the clock between its saves.
    TBedSaveState mState{fixedClock(exampleMoment())};
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(BedFile, StandardFormOf400And300)
{
    TBoringLog log = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("x.xml"), log, bedVersionOf(400, 2)));
    const QByteArray bytes = readFile(path("x.xml"));
    // Checked on the raw bytes, because decoding could swallow a byte-order mark before the text
    // comparison sees it.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n")) << "no byte-order mark";
    const QString text = codePage932Text(bytes);
    // The edition code appears twice in different shapes: 400 gives BED0400.DTD in the document
    // type and 4.00 in DTD_version, as 300 gives BED0300.DTD and 3.00 below. The two standards
    // named and their years also depend on the edition.
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                                u"<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
                                u"<ボーリング情報 DTD_version=\"4.00\">\r\n"
                                u"  <基礎情報>\r\n"
                                u"    <適用規格>JIS A 0205-2012</適用規格>\r\n"
                                u"    <適用規格>JIS A 0206-2013</適用規格>\r\n"
                                u"    <公開フラグ>\r\n"
                                u"      <公開フラグ_コード>1</公開フラグ_コード>\r\n"
                                u"      <公開フラグ_備考 />\r\n"))
        << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(u"<調査名>調査 ①</調査名>"));

    // The first save wrote 1 without the test setting it; writing 0 now shows that the element
    // follows the field and is not a constant.
    log.info.publicFlag = 0;
    ASSERT_TRUE(SaveBedFile(path("x.xml"), log, bedVersionOf(400, 2)));
    EXPECT_TRUE(codePage932Text(readFile(path("x.xml"))).contains(u"<公開フラグ_コード>0</公開フラグ_コード>"));

    ASSERT_TRUE(SaveBedFile(path("y.xml"), log, bedVersionOf(300, 1)));
    const QString text300 = codePage932Text(readFile(path("y.xml")));
    EXPECT_TRUE(text300.contains(u"<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n<ボーリング情報 DTD_version=\"3.00\">"));
    EXPECT_TRUE(text300.contains(u"<適用規格>JIS A 0205-2008</適用規格>\r\n    <適用規格>JIS A 0206-2008</適用規格>\r\n  </基礎情報>"));
    EXPECT_FALSE(text300.contains(u"公開フラグ"));
    // In the 3.00 file this empty element is an opening and closing pair, whereas the empty remark
    // in the 4.00 text above is a single self-closing tag.
    EXPECT_TRUE(text300.contains(u"<事業工事名></事業工事名>"));
}

TEST_F(BedFile, ContainerEntryInTheExtendedForm)
{
    TBoringLog log = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("b.bdf"), log, bedVersionOf(400, 2), &mState));
    zandrel::TBdfFile container;
    ASSERT_TRUE(container.Open(path("b.bdf")));
    ASSERT_EQ(container.Entries.size(), 1);
    QBuffer entry;
    entry.open(QIODevice::ReadWrite);
    ASSERT_TRUE(container.ReadEntry(0, entry));
    // FF FE is the little-endian mark, which is why the entry is decoded as Utf16LE below.
    EXPECT_TRUE(entry.data().startsWith("\xFF\xFE")) << "UTF-16 with its mark";
    QString text;
    ASSERT_TRUE(zandrel::decodeXmlBytes(entry.data(), zandrel::TXmlData::Utf16LE, text));
    // The container document has its own DTD and a DTD_version of 1.00. The edition of the log
    // travels in the version attribute instead.
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                                u"<!DOCTYPE ボーリング情報 SYSTEM \"WXBED0100.DTD\">\r\n"
                                u"<ボーリング情報 DTD_version=\"1.00\" expand=\"true\" version=\"400\" agency=\"Mlit\">"))
        << text.left(300).toStdString();
    EXPECT_TRUE(text.endsWith(u"  <AddOns />\r\n</ボーリング情報>\r\n"));

    TBoringLog read;
    ASSERT_TRUE(LoadBedFile(path("b.bdf"), read));
    EXPECT_EQ(read.data.rockSoils.size(), 1u);
    EXPECT_EQ(read.info.surveyName, "調査 ①");
}

// Each save adds an entry; loading takes the latest, and the container keeps no entry without a date.
TEST_F(BedFile, EverySaveToAContainerAddsTheNewestDocument)
{
    TBoringLog log = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("c.bdf"), log, bedVersionOf(400, 2), &mState));
    log.info.boringName = QStringLiteral("B-2");
    // Gives the second entry a different moment from the first, so that the two can be told apart
    // by date.
    mState.clock = fixedClock(exampleMoment(1));
    ASSERT_TRUE(SaveBedFile(path("c.bdf"), log, bedVersionOf(400, 2), &mState));
    TBoringLog read;
    ASSERT_TRUE(LoadBedFile(path("c.bdf"), read));
    EXPECT_EQ(read.info.boringName, "B-2");
    // The backup name replaces the extension rather than adding to it: c.bdf leaves c.bak.
    EXPECT_TRUE(QFile::exists(path("c.bak")));
}

TEST_F(BedFile, TheExtensionDecidesTheForm)
{
    // Letter case does not matter, and just the last extension of the file name counts:
    // boring.xml.bdf is a container, and so is a plain name inside a folder called a.xml. A name
    // that is nothing but .xml still selects the standard form.
    const struct
    {
        const char *name;
        bool standard;
    } cases[] = {{"boring.xml", true},  {"boring.XML", true},  {"boring.Xml", true}, {"boring.bdf", false},
                 {"boring.dat", false}, {"boring", false},     {"a.xml/boring", false}, {".xml", true},
                 {"boring.xml.bdf", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsStandardBedPath(QString::fromUtf8(c.name)), c.standard);
    }
    TBoringLog log = sampleLog();
    // The standard form has no automatic-length switch: reading it turns the switch off. It marks the position
    // entry with the file's edition, where the container keeps the entry's own: the entry is of that edition.
    log.info.autoTotalLength = false;
    // front() relies on a default log already holding a coordinate entry, since sampleLog adds
    // none.
    log.info.coordinates.front().versionCode = bedVersionOf(300, 2).GetCode();
    ASSERT_TRUE(SaveBedFile(path("boring.Xml"), log, bedVersionOf(300, 1)));
    ASSERT_TRUE(SaveBedFile(path("boring"), log, bedVersionOf(300, 1)));
    // The name without an extension is kept as given, and no backup appears because neither path
    // held a file before.
    EXPECT_EQ(folderEntries(mFolder.path()), QStringList({"boring", "boring.Xml"}));
    TBoringLog fromXml;
    EXPECT_TRUE(LoadBedFile(path("boring.Xml"), fromXml));
    TBoringLog fromContainer;
    EXPECT_TRUE(LoadBedFile(path("boring"), fromContainer));
    BoringDumpOptions withoutOwners;
    withoutOwners.owners = false;
    EXPECT_EQ(dumpBoringLog(fromXml, withoutOwners), dumpBoringLog(fromContainer, withoutOwners));
    // The standard form's reader marks owners of its own; the container gives back those saved.
    const auto layerLines = [](const TBoringLog &boring) {
        // Picks the dump rows that begin with "layer|" or with two blanks and "set|", here with
        // owners included.
        static const QRegularExpression layerLine(QStringLiteral("^(layer|  set)\\|"));
        return dumpBoringLog(boring).split(u'\n').filter(layerLine);
    };
    EXPECT_EQ(layerLines(fromContainer), layerLines(log));
    // Guards the comparison above: if the dump format changed and the filter matched nothing, two
    // empty lists would count as equal.
    EXPECT_FALSE(layerLines(log).isEmpty());
}

// The file is written at the path as given; the previous one becomes its ".bak".
TEST_F(BedFile, SavingOverAnOldFileKeepsItsBackupAndTheName)
{
    ASSERT_TRUE(writeFile(path("a.xml"), "old"));
    TBoringLog log = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("a.xml"), log, bedVersionOf(400, 2)));
    EXPECT_EQ(folderEntries(mFolder.path()), QStringList({"a.bak", "a.xml"}));
    EXPECT_EQ(readFile(path("a.bak")), "old");
}

TEST_F(BedFile, ACharacterCodePage932LacksTravelsAsAReference)
{
    TBoringLog log = sampleLog();
    // The first character is U+20B9F, which a QString holds as two surrogates; it must leave as
    // one reference, not two. The rest looks like a reference but is plain text, so it must not
    // come back as "A".
    log.info.boringName = QStringLiteral("𠮟る &#x41;");
    const TBoringLog read = roundTrip(log, "n.xml", bedVersionOf(300, 1));
    // The bytes before ">" are the element name ボーリング名 in code page 932, spelled out because the
    // file is searched undecoded. Some second bytes fall in the ASCII range and show as "{", "["
    // and "O".
    EXPECT_TRUE(readFile(path("n.xml")).contains("<\x83{\x81[\x83\x8a\x83\x93\x83O\x96\xbc>&#x20B9F;"));
    EXPECT_TRUE(readFile(path("n.xml")).contains(" &amp;#x41;<"));
    EXPECT_EQ(read.info.boringName, log.info.boringName);
}

TEST_F(BedFile, CorePhotoFileIsLookedForBesideTheContainer)
{
    QDir(mFolder.path()).mkdir("elsewhere");
    ASSERT_TRUE(writeFile(path("elsewhere/there.cdt"), "x"));
    ASSERT_TRUE(writeFile(path("beside.cdt"), "x"));
    const QString notFound = QStringLiteral("関連付けされたコア写真データファイルが見つかりませんでした");
    struct Case
    {
        const char *label;
        QString written;
        QString expected;
        bool message;
    };
    // The path is tried as written, then its last part is looked for in the container's folder,
    // with backslashes accepted as separators too. Failing both, the path becomes empty and the
    // user gets a message. The last three cases name folders: ".." or an empty last part, joined
    // to the container's folder, would give something that exists but is no file.
    const Case cases[] = {
        {"where_it_says", path("elsewhere/there.cdt"), path("elsewhere/there.cdt"), false},
        {"beside_the_container", "/no/such/folder/beside.cdt", path("beside.cdt"), false},
        {"beside_with_other_separators", "C:\\photos\\beside.cdt", path("beside.cdt"), false},
        {"nowhere", "/no/such/folder/missing.cdt", "", true},
        {"a_folder_is_no_file", mFolder.path(), "", true},
        {"parent_reference", "/no/such/..", "", true},
        {"trailing_separator", "/no/such/folder/", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        mMessages.clear();
        TBoringLog log = sampleLog();
        log.coreDataFile = c.written;
        // All cases save into the same p.bdf, so a case passes only if the load picks the entry
        // just added, not that of an earlier case.
        ASSERT_TRUE(SaveBedFile(path("p.bdf"), log, bedVersionOf(400, 2), &mState));
        TBoringLog read;
        ASSERT_TRUE(LoadBedFile(path("p.bdf"), read));
        EXPECT_EQ(read.coreDataFile, c.expected);
        EXPECT_EQ(mMessages.messages(), c.message ? QStringList(notFound) : QStringList());
        TBoringLog kept;
        ASSERT_TRUE(LoadBedFile(path("p.bdf"), kept, true));
        EXPECT_EQ(kept.coreDataFile, c.written) << "taken as written when asked to";
    }
}

TEST_F(BedFile, ADocumentWithoutCorePhotoLeavesThePath)
{
    TBoringLog log = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("q.bdf"), log, bedVersionOf(400, 2), &mState));
    TBoringLog read;
    // The log is filled beforehand to show that loading does not reset this field. A caller
    // reusing a log object keeps its old path when the document names none.
    read.coreDataFile = QStringLiteral("as before");
    ASSERT_TRUE(LoadBedFile(path("q.bdf"), read));
    EXPECT_EQ(read.coreDataFile, "as before");
}

TEST_F(BedFile, FilesThatCannotBeReadGiveFalse)
{
    ASSERT_TRUE(writeFile(path("broken.xml"), "<ボーリング情報></他>"));
    ASSERT_TRUE(writeFile(path("broken.bdf"), "not a container"));
    ASSERT_TRUE(writeFile(path("version.xml"), "<?xml version=\"1.0\"?><!DOCTYPE ボーリング情報 SYSTEM "
                                               "\"BEDxx00.DTD\"><ボーリング情報/>"));
    // A well-formed container without a single entry, as opposed to broken.bdf, which is no
    // container at all.
    zandrel::TBdfFile empty;
    empty.FileName = path("empty.bdf");
    ASSERT_TRUE(empty.Save());
    // A missing file, or a container that yields no document, fails silently. A message comes with
    // XML that is present but cannot be parsed, or whose DTD name gives no supported edition, here
    // "xx" in place of digits.
    const struct
    {
        const char *name;
        QStringList messages;
    } cases[] = {
        {"missing.xml", {}},
        {"missing.bdf", {}},
        {"empty.bdf", {}},
        {"broken.bdf", {}},
        {"broken.xml", {"XMLファイルの解析に失敗しました"}},
        {"version.xml", {"現在読み込み可能なバージョンではありません"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mMessages.clear();
        TBoringLog log;
        EXPECT_FALSE(LoadBedFile(path(c.name), log));
        EXPECT_EQ(mMessages.messages(), c.messages);
    }
}

TEST_F(BedFile, AFailedSaveLeavesWhatWasThere)
{
    // A regular file standing where the path needs a folder makes the save fail whatever rights
    // the user running the test has. The listing then shows that no partial file or backup was
    // left.
    ASSERT_TRUE(writeFile(path("file"), "a file, not a folder"));
    TBoringLog log = sampleLog();
    EXPECT_FALSE(SaveBedFile(path("file/x.xml"), log, bedVersionOf(400, 2)));
    EXPECT_EQ(folderEntries(mFolder.path()), QStringList({"file"}));
}

// A file that is no container (damaged, cut, or something else under the name) would otherwise block every save
// to its name: it is replaced, and kept as the backup.
TEST_F(BedFile, AFileThatIsNoContainerIsReplacedAndKeptAsTheBackup)
{
    ASSERT_TRUE(writeFile(path("not a container.bdf"), "plain text"));
    TBoringLog log = sampleLog();
    EXPECT_TRUE(SaveBedFile(path("not a container.bdf"), log, bedVersionOf(400, 2)));
    EXPECT_EQ(readFile(path("not a container.bak")), "plain text");
    TBoringLog read;
    EXPECT_TRUE(LoadBedFile(path("not a container.bdf"), read));
    EXPECT_EQ(folderEntries(mFolder.path()), QStringList({"not a container.bak", "not a container.bdf"}));
}

} // namespace

namespace {

// A survey name pasted with U+0000 in it. The container is the program's own and gives it back as saved; XML has no
// such character and the loader refuses it, so the standard form is not written (the file before stays) and the
// save says why.
TEST_F(BedFile, AZeroCharacterComesBackFromTheContainerAndIsNeverWrittenAsXml)
{
    TBoringLog log = sampleLog();
    log.info.surveyName = QStringLiteral("調査") + QChar(0) + QStringLiteral("①");
    const TBoringLog read = roundTrip(log, QStringLiteral("x.bdf"), bedVersionOf(400, 2));
    EXPECT_EQ(read.info.surveyName, log.info.surveyName);

    // A good file is written first, so that the refused save has something it could damage.
    TBoringLog plain = sampleLog();
    ASSERT_TRUE(SaveBedFile(path("x.xml"), plain, bedVersionOf(400, 2)));
    const QByteArray before = readFile(path("x.xml"));
    // Nothing passes this object to the save, so its position matters: it has to exist before the
    // call whose reason it is asked for.
    const platform::TFailureReasons reasons;
    EXPECT_FALSE(SaveBedFile(path("x.xml"), log, bedVersionOf(400, 2)));
    EXPECT_EQ(reasons.texts(), QStringList{QStringLiteral("「調査名」にXMLで使えない文字（U+0000）があるため、書き出せません")});
    EXPECT_EQ(readFile(path("x.xml")), before);
}

} // namespace

namespace {

// Every other character XML forbids, as U+0000: the container gives it back, the standard form of every version is
// not written and the save names the element and the character.
TEST_F(BedFile, ACharacterXmlForbidsComesBackFromTheContainerAndIsNeverWrittenAsXml)
{
    // 0x01 and 0x1F are control characters other than the tab and line breaks XML allows, and
    // 0xFFFE is the first value above its permitted range ending at 0xFFFD.
    for (const char16_t character : {char16_t(0x01), char16_t(0x1F), char16_t(0xFFFE)}) {
        TBoringLog log = sampleLog();
        log.info.surveyName = QStringLiteral("調査") + QChar(character) + QStringLiteral("①");
        // Builds the character's name as the message shows it: 0x1F becomes "1f", then "1F", then
        // "001F", giving U+001F.
        const QString shown = QStringLiteral("U+%1").arg(QString::number(character, 16).toUpper().rightJustified(4, u'0'));
        SCOPED_TRACE(shown.toStdString());
        const TBoringLog read = roundTrip(log, QStringLiteral("x.bdf"), bedVersionOf(400, 2));
        EXPECT_EQ(read.info.surveyName, log.info.surveyName);
        for (const int code : {400, 300, 210, 110}) {
            SCOPED_TRACE(code);
            const TBoringVersion version = bedVersionOf(code, code == 400 ? 2 : 0);
            TBoringLog plain = sampleLog();
            // Rewritten with valid content for each edition, so the bytes compared after the
            // refusal belong to the edition under test.
            ASSERT_TRUE(SaveBedFile(path("x.xml"), plain, version));
            const QByteArray before = readFile(path("x.xml"));
            const platform::TFailureReasons reasons;
            EXPECT_FALSE(SaveBedFile(path("x.xml"), log, version));
            EXPECT_EQ(reasons.texts(),
                      QStringList{QStringLiteral("「調査名」にXMLで使えない文字（%1）があるため、書き出せません").arg(shown)});
            EXPECT_EQ(readFile(path("x.xml")), before);
        }
    }
}

} // namespace

namespace {

// A value's blanks come back from the container as saved (at its ends, in runs, tabs, lone line breaks, beside a
// control character at its start); an exchange file writes them as they are, as before.
TEST_F(BedFile, AValueComesBackFromTheContainerByteForByte)
{
    // The lone carriage return is the delicate one: an XML parser turns a literal one into a line
    // feed, so it survives only if the container protects it. The last name combines a control
    // character, an ampersand and a run of blanks.
    const QString names[] = {
        QStringLiteral("  調査  "), QStringLiteral("調\t\t査  名"), QStringLiteral("調査\n名\r"), QStringLiteral("\x01" "調 &  査"),
    };
    for (const QString &name : names) {
        // Percent encoding makes blanks and control characters visible in a failure report, a tab
        // showing as %09.
        SCOPED_TRACE(name.toUtf8().toPercentEncoding().toStdString());
        TBoringLog log = sampleLog();
        log.info.surveyName = name;
        const TBoringLog read = roundTrip(log, QStringLiteral("x.bdf"), bedVersionOf(400, 2));
        EXPECT_EQ(read.info.surveyName, name);
    }
    TBoringLog log = sampleLog();
    // ASCII letters have the same bytes in code page 932, so the undecoded file can be searched
    // with an ordinary literal.
    log.info.surveyName = QStringLiteral("  S  N ");
    ASSERT_TRUE(SaveBedFile(path("x.xml"), log, bedVersionOf(400, 2)));
    EXPECT_TRUE(readFile(path("x.xml")).contains(">  S  N <"));
}

} // namespace
