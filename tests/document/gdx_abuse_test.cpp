// The survey document file under abuse: cut files, entry 0 in other encodings, a save of a save, endless nesting
// and a sample with thousands of strengths. A file refused leaves the holder exactly as it was.

#include "document/grundorasettingdata.h"
#include "document/settingcontainer.h"

#include "documenttestsupport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "hostileinputs.h"
#include "platform/failurereasons.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using grundora::test::HolderState;
using grundora::test::stateOf;

namespace {

const QString kParseFailure = QStringLiteral("XMLファイルの解析に失敗しました");

// The small survey saved once; each test opens its entries into holders of its own.
class GdxAbuse : public testing::Test
{
protected:
    void SetUp() override
    {
        // Saved once more after opening: reading completes what the survey built in memory leaves open (the
        // coordinate entry's edition, the padded E50 list).
        mPath = mFolder.filePath(QStringLiteral("survey.gdx"));
        TGrundoraSettingData saved;
        grundora::test::fillSmallSurvey(saved);
        ASSERT_TRUE(saved.SaveToFile(mPath));
        TGrundoraSettingData opened;
        ASSERT_TRUE(opened.LoadFromFile(mPath));
        ASSERT_TRUE(opened.SaveToFile(mPath));
        mEntries = grundora::test::containerEntries(mPath);
        ASSERT_EQ(mEntries.size(), 2);
        mXml = grundora::test::fromUtf16le(mEntries[0]);
    }

    // A holder with a document of its own, opened from "/a.gdx".
    static void prepare(TGrundoraSettingData &holder)
    {
        holder.AddBoring()->log.info.boringName = QStringLiteral("own");
        holder.chart.pressure_unit.value = zandrel::PressureMegaNewton;
        holder.AddRecentFile(QStringLiteral("/a.gdx"));
    }

    // The entries offered to a prepared holder: false and the holder as it was, or true.
    static bool takeOver(const QByteArray &xmlEntry, const QByteArray &jsonEntry, TGrundoraSettingData &holder)
    {
        prepare(holder);
        const HolderState before = stateOf(holder);
        if (holder.LoadFromEntries(xmlEntry, jsonEntry, QStringLiteral("/b.gdx")))
            return true;
        EXPECT_TRUE(stateOf(holder) == before);
        return false;
    }

    QTemporaryDir mFolder;
    QString mPath;
    QList<QByteArray> mEntries;
    QString mXml;
};

TEST_F(GdxAbuse, EveryCutOfTheFileIsRefused)
{
    const QByteArray bytes = grundora::test::readFile(mPath);
    const QString cut = mFolder.filePath(QStringLiteral("cut.gdx"));
    TGrundoraSettingData holder;
    prepare(holder);
    const HolderState before = stateOf(holder);
    const grundora::TBoring *own = holder.data.borings.front().get();
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        ASSERT_TRUE(grundora::test::writeFile(cut, bytes.left(size)));
        ASSERT_FALSE(holder.LoadFromFile(cut)) << size << " of " << bytes.size() << " bytes";
        ASSERT_EQ(holder.fileName, "/a.gdx");
        ASSERT_EQ(holder.data.borings.front().get(), own);
    }
    EXPECT_TRUE(stateOf(holder) == before);
    ASSERT_TRUE(grundora::test::writeFile(cut, bytes));
    EXPECT_TRUE(holder.LoadFromFile(cut));
}

// The XML entry cut after any of its tags, say after the first of the borings, holds a well-formed beginning of the
// survey; it is refused whole with the reason, and the holder keeps what was open.
TEST_F(GdxAbuse, AnXmlEntryCutAfterAnyTagIsRefused)
{
    const qsizetype rootEnd = mXml.lastIndexOf(QStringLiteral("</root>"));
    ASSERT_GT(rootEnd, 0);
    const qsizetype afterFirstBoring = mXml.indexOf(QStringLiteral("</boring>")) + 9;
    ASSERT_GT(afterFirstBoring, 9);
    QList<qsizetype> cuts{afterFirstBoring};
    // Every fifth tag end, which reaches every kind of element the file holds.
    int tag = 0;
    for (qsizetype i = mXml.indexOf(u'>', mXml.indexOf(QStringLiteral("<root>"))); i >= 0 && i < rootEnd;
         i = mXml.indexOf(u'>', i + 1)) {
        if (tag++ % 5 == 0)
            cuts.append(i + 1);
    }
    const platform::MessageRecorder messages;
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        const platform::TFailureReasons reasons;
        TGrundoraSettingData holder;
        ASSERT_FALSE(takeOver(grundora::test::utf16le(mXml.first(cut)), mEntries[1], holder));
        ASSERT_EQ(reasons.texts().size(), 1);
        EXPECT_TRUE(reasons.texts().front().startsWith(QStringLiteral("ファイルが途中で終わっています(")));
    }
}

TEST_F(GdxAbuse, EntryZeroIsReadAsUtf16LittleEndianOnly)
{
    zandrel::TXmlData xml;
    ASSERT_TRUE(xml.Parse(mXml, zandrel::TXmlData::Utf16LE));
    const struct
    {
        const char *name;
        int code;
    } encodings[] = {{"utf16le", zandrel::TXmlData::Utf16LE}, {"utf16be", zandrel::TXmlData::Utf16BE},
                     {"utf8", zandrel::TXmlData::Utf8},       {"utf7", zandrel::TXmlData::Utf7},
                     {"shift_jis", zandrel::TXmlData::ShiftJis}};
    for (const auto &encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        QByteArray entry;
        ASSERT_TRUE(zandrel::saveXmlToBytes(entry, xml, encoding.code, true));
        // Read as UTF-16LE, the others are text without a "root" element, or no XML at all.
        platform::MessageRecorder messages;
        TGrundoraSettingData holder;
        const bool taken = takeOver(entry, mEntries[1], holder);
        EXPECT_EQ(taken, encoding.code == zandrel::TXmlData::Utf16LE);
        if (taken) {
            EXPECT_EQ(holder.data.borings.size(), 2u);
        }
    }
    // Without its byte-order mark too.
    TGrundoraSettingData holder;
    EXPECT_TRUE(takeOver(grundora::test::utf16le(mXml), mEntries[1], holder));
}

TEST_F(GdxAbuse, AnOpenedDocumentSavesAgainToTheSameEntries)
{
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(mPath));
    const QString again = mFolder.filePath(QStringLiteral("again.gdx"));
    ASSERT_TRUE(opened.SaveToFile(again));
    const QList<QByteArray> entries = grundora::test::containerEntries(again);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(grundora::test::firstEntryDifference(entries[0], mEntries[0]), QString());
    EXPECT_EQ(entries[1], mEntries[1]);
}

// A value pasted with U+0000 in it, which XML has not: the survey file is the program's own and gives it back as
// it was saved.
TEST_F(GdxAbuse, AZeroCharacterInAValueComesBackAsSaved)
{
    TGrundoraSettingData saved;
    grundora::test::fillSmallSurvey(saved);
    const QString name = QStringLiteral("B") + QChar(0) + QStringLiteral("-1");
    saved.data.borings[0]->log.info.boringName = name;
    const QString path = mFolder.filePath(QStringLiteral("zero.gdx"));
    ASSERT_TRUE(saved.SaveToFile(path));
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    EXPECT_EQ(opened.data.borings[0]->log.info.boringName, name);
}

// Every other character XML forbids is kept as U+0000 is, also at the ends of a value, where the parse trims blanks.
TEST_F(GdxAbuse, EveryCharacterXmlForbidsComesBackAsSaved)
{
    for (const char16_t character : {char16_t(0x01), char16_t(0x08), char16_t(0x0B), char16_t(0x1F), char16_t(0xFFFF)}) {
        SCOPED_TRACE(int(character));
        TGrundoraSettingData saved;
        grundora::test::fillSmallSurvey(saved);
        const QChar c(character);
        const QString name = c + QStringLiteral("B") + c + QStringLiteral("-1") + c;
        saved.data.borings[0]->log.info.boringName = name;
        const QString path = mFolder.filePath(QStringLiteral("forbidden.gdx"));
        ASSERT_TRUE(saved.SaveToFile(path));
        TGrundoraSettingData opened;
        ASSERT_TRUE(opened.LoadFromFile(path));
        EXPECT_EQ(opened.data.borings[0]->log.info.boringName, name);
    }
}

// A value's blanks come back as saved: at its ends, in runs, tabs, line breaks of either kind, and a control
// character at its start beside a reference or a run of blanks.
TEST_F(GdxAbuse, AValueComesBackByteForByte)
{
    const QString names[] = {
        QStringLiteral("  B-1  "), QStringLiteral("B  -\t\t1"), QStringLiteral("B-1\r\n2\r3\n"),
        QStringLiteral("\x01" "B&1"), QStringLiteral("\x01" "B  1"), QStringLiteral("\t"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toUtf8().toPercentEncoding().toStdString());
        TGrundoraSettingData saved;
        grundora::test::fillSmallSurvey(saved);
        saved.data.borings[0]->log.info.boringName = name;
        const QString path = mFolder.filePath(QStringLiteral("blanks.gdx"));
        ASSERT_TRUE(saved.SaveToFile(path));
        TGrundoraSettingData opened;
        ASSERT_TRUE(opened.LoadFromFile(path));
        EXPECT_EQ(opened.data.borings[0]->log.info.boringName, name);
    }
}

TEST_F(GdxAbuse, EndlessNestingIsRefusedInEitherEntry)
{
    const qsizetype depth = 100000;
    QString nested = QStringLiteral("<root><data><borings><boring>");
    nested += QStringLiteral("<a>").repeated(depth);
    const QByteArray nestedJson = QByteArray("{\"hachs\":") + QByteArray("[").repeated(depth);
    {
        platform::MessageRecorder messages;
        TGrundoraSettingData holder;
        EXPECT_FALSE(takeOver(grundora::test::utf16le(nested), mEntries[1], holder));
        EXPECT_EQ(messages.messages(), QStringList{kParseFailure});
    }
    {
        // A hatch entry that does not parse opens with no hatch set.
        TGrundoraSettingData holder;
        ASSERT_TRUE(takeOver(mEntries[0], nestedJson, holder));
        EXPECT_TRUE(holder.hatchSet.IsEmpty());
        EXPECT_EQ(holder.data.borings.size(), 2u);
    }
    platform::MessageRecorder messages;
    TGrundoraSettingData holder;
    EXPECT_FALSE(takeOver(grundora::test::utf16le(nested), nestedJson, holder));
}

TEST_F(GdxAbuse, ASampleWithThousandsOfStrengths)
{
    const int strengths = 5000;
    QString sample = QStringLiteral("<sample><sample_name>many</sample_name><uniaxial_compressions>");
    for (int i = 0; i < strengths; ++i)
        sample += QStringLiteral("<uniaxial_compression>%1</uniaxial_compression>").arg(i + 1);
    sample += QStringLiteral("</uniaxial_compressions><fracture_strains>");
    for (int i = 0; i < strengths + 1000; ++i)
        sample += QStringLiteral("<fracture_strain>%1.5</fracture_strain>").arg(i);
    sample += QStringLiteral("</fracture_strains><e50s>");
    for (int i = 0; i < 100; ++i)
        sample += QStringLiteral("<e50>%1</e50>").arg(i * 10);
    sample += QStringLiteral("</e50s></sample>");
    QString xml = mXml;
    const qsizetype samples = xml.indexOf(QStringLiteral("<samples>"));
    ASSERT_GE(samples, 0);
    xml.insert(samples + QStringLiteral("<samples>").size(), sample);

    TGrundoraSettingData holder;
    ASSERT_TRUE(takeOver(grundora::test::utf16le(xml), mEntries[1], holder));
    const TSoilPropertyData &read = holder.data.borings.front()->samples.front();
    ASSERT_EQ(read.uniaxial_compressions.size(), std::size_t(strengths));
    ASSERT_EQ(read.fracture_strains.size(), std::size_t(strengths + 1000)) << "every stated entry kept";
    ASSERT_EQ(read.e50s.size(), std::size_t(strengths)) << "padded to the strengths";
    EXPECT_EQ(read.uniaxial_compressions.back(), strengths);
    EXPECT_EQ(read.fracture_strains.back(), strengths + 1000 - 1 + 0.5);
    EXPECT_EQ(read.e50s[99], 990);
    EXPECT_EQ(read.e50s[100], zandrel::NoValueDouble);

    QByteArray xmlEntry;
    QByteArray jsonEntry;
    ASSERT_TRUE(holder.SaveToEntries(xmlEntry, jsonEntry));
    TGrundoraSettingData again;
    ASSERT_TRUE(again.LoadFromEntries(xmlEntry, jsonEntry, QStringLiteral("/c.gdx")));
    EXPECT_EQ(grundora::test::firstEntryDifference(stateOf(again).xml, xmlEntry), QString());
}

// An instruction closed without its "?" and ending in a multi-byte character, in each form, as entry 0: the
// survey is refused with a reason, the holder as it was. Entry 0 is UTF-16: there the instruction is one never
// closed; the other forms read as UTF-16 hold no root.
TEST_F(GdxAbuse, AnInstructionClosedWithoutItsQuestionMarkIsRefusedWithAReason)
{
    for (const grundora::test::HostileInput &input : grundora::test::instructionsClosedWithoutQuestionMark()) {
        SCOPED_TRACE(input.label);
        platform::MessageRecorder messages;
        const platform::TFailureReasons reasons;
        TGrundoraSettingData holder;
        EXPECT_FALSE(takeOver(input.bytes, mEntries[1], holder));
        if (input.label.ends_with("_utf16")) {
            ASSERT_EQ(reasons.texts().size(), 1);
            EXPECT_TRUE(reasons.texts().front().startsWith(QStringLiteral("処理命令が閉じていません（1行目、")))
                << reasons.texts().front().toStdString();
        } else {
            EXPECT_EQ(reasons.texts(), QStringList{"要素rootがありません"});
            EXPECT_TRUE(messages.messages().isEmpty());
        }
    }
}

// A hatch set entry that does not read opens the survey with an empty hatch set, and says so in the open's report.
TEST_F(GdxAbuse, AHatchSetEntryThatDoesNotReadLeavesAReportRow)
{
    const struct
    {
        const char *label;
        QByteArray json;
        const char *row;
    } cases[] = {
        {"object_without_hachs", "{}", "ハッチ設定に配列hachsがありません"},
        {"hachs_not_an_array", R"({"hachs":{"a":1}})", "ハッチ設定に配列hachsがありません"},
        {"one_huge_string", QByteArray(1'000'000, 'x').prepend('"').append('"'), "ハッチ設定に配列hachsがありません"},
        {"empty_entry", "", nullptr},
        {"an_entry_of_the_wrong_kind", R"({"hachs":[{"code":[1]}]})",
         "ハッチ設定の1番目の項目のcodeが整数ではなく配列です。この項目は読み込みませんでした"},
        {"broken_text", R"({"hachs":[)", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TGrundoraSettingData holder;
        ASSERT_TRUE(takeOver(mEntries[0], c.json, holder));
        EXPECT_EQ(holder.data.borings.size(), 2u);
        EXPECT_TRUE(holder.hatchSet.IsEmpty());
        ASSERT_EQ(errors.errors().size(), 1) << errors.errors().join(u'\n').toStdString();
        if (c.row) {
            EXPECT_EQ(errors.errors().front(), QString::fromUtf8(c.row));
        }
    }
    // The saved entry reads without a row.
    zandrel::TErrorCapture errors;
    TGrundoraSettingData holder;
    ASSERT_TRUE(takeOver(mEntries[0], mEntries[1], holder));
    EXPECT_FALSE(holder.hatchSet.IsEmpty());
    EXPECT_TRUE(errors.errors().isEmpty());
}

// The shipped hatch set (45 entries) with the second entry's code changed by hand: an array costs that entry
// alone, named in the open's report, and the save keeps the other 44; a null opens as no code, named, and the
// save writes the set back as it was.
TEST_F(GdxAbuse, AHatchEntryThatDoesNotReadCostsOnlyItself)
{
    THachSet shipped;
    ASSERT_TRUE(shipped.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")));
    QByteArray shippedJson;
    ASSERT_TRUE(RenderSettingJson(shipped, shippedJson));
    const QByteArray firstCode = "\"code\": ";
    const qsizetype second = shippedJson.indexOf(firstCode, shippedJson.indexOf(firstCode) + 1) + firstCode.size();
    ASSERT_GT(second, firstCode.size());
    const qsizetype secondEnd = shippedJson.indexOf(',', second);
    // The set as the file states it with the second entry's code replaced by text, and that entry's object.
    const auto withSecondCode = [&](const QByteArray &code) {
        return QByteArray(shippedJson).replace(second, secondEnd - second, code);
    };
    // Each entry's object opens with its "code_type".
    const qsizetype secondObject = shippedJson.lastIndexOf('{', second);
    const qsizetype thirdObject = shippedJson.lastIndexOf('{', shippedJson.indexOf("\"code_type\"", secondEnd));
    ASSERT_GT(thirdObject, secondEnd);
    QByteArray without = shippedJson;
    without.remove(secondObject, thirdObject - secondObject);
    const auto entryCount = [](const THachSet &set) {
        return set.rock.Count() + set.form.Count() + set.mrock.Count() + set.mform.Count();
    };
    ASSERT_EQ(entryCount(shipped), 45);

    const struct
    {
        const char *label;
        QByteArray code;
        const char *row;
        qsizetype entries;
        QByteArray saved; // the hatch entry the save writes
    } cases[] = {
        {"an_array", "[531100000]",
         "ハッチ設定の2番目の項目のcodeが整数ではなく配列です。この項目は読み込みませんでした", 44, without},
        {"null", "null", "ハッチ設定の2番目の項目のcodeが整数ではなくnullです。値なしとして読み込みました", 45,
         withSecondCode("null")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TGrundoraSettingData holder;
        ASSERT_TRUE(takeOver(mEntries[0], withSecondCode(c.code), holder));
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.row)});
        EXPECT_EQ(entryCount(holder.hatchSet), c.entries);
        QByteArray xmlEntry;
        QByteArray jsonEntry;
        ASSERT_TRUE(holder.SaveToEntries(xmlEntry, jsonEntry));
        EXPECT_EQ(jsonEntry, c.saved);
    }
}

// A hatch code made by hand as a JSON text opens as the code it states, with a row in the open's report; one that
// is no number opens as no value with a row that says so, never silently.
TEST_F(GdxAbuse, AHatchCodeGivenAsATextLeavesAReportRow)
{
    const struct
    {
        const char *label;
        QByteArray json;
        qint32 code;
        const char *row;
    } cases[] = {
        {"digits", R"({"hachs":[{"code":"534000000","patterns":[]}]})", 534000000,
         "ハッチ設定の1番目の項目のcodeが整数ではなく文字列「534000000」です。534000000として読み込みました"},
        {"no_number", R"({"hachs":[{"code":"Ss","patterns":[]}]})", zandrel::NoValueInt,
         "ハッチ設定の1番目の項目のcodeが整数ではなく文字列「Ss」です。値なしとして読み込みました"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::TErrorCapture errors;
        TGrundoraSettingData holder;
        ASSERT_TRUE(takeOver(mEntries[0], c.json, holder));
        ASSERT_EQ(holder.hatchSet.rock.Count(), 1);
        EXPECT_EQ(holder.hatchSet.rock.entries[0].code, c.code);
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.row)});
    }
}

} // namespace
