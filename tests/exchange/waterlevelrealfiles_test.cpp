// The water levels of the public files through the writers of other versions: their situation codes and the kind
// codes that 4.00 carries as words in the remark.

#include "boringdata/boringlog.h"
#include "exchange/bedfile.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "testenvironment.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

using namespace grundora::test;

zandrel::TBoringVersion version400()
{
    zandrel::TBoringVersion version(400);
    version.agency = 2;
    return version;
}

TBoringLog loaded(const QString &folder, const QString &name)
{
    TBoringLog log;
    EXPECT_TRUE(LoadBedFile(publicDataDir(folder) + u'/' + name, log)) << name.toStdString();
    return log;
}

QStringList levelElements(const QString &text)
{
    static const QRegularExpression element(QStringLiteral("<孔内水位>.*?</孔内水位>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList elements;
    for (const QRegularExpressionMatch &match : element.globalMatch(text))
        elements += match.captured();
    return elements;
}

class WaterLevelRealFiles : public testing::Test
{
protected:
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

// Whether the export names the kind code of the level at depth as one it could not carry.
bool kindCodeNamedUncarried(const std::vector<zandrel::TErrorObject> &warnings, const TPoreWaterLevel &level)
{
    const QString depth = level.waterLevel.ToString(2);
    return std::any_of(warnings.begin(), warnings.end(), [&depth](const zandrel::TErrorObject &warning) {
        return warning.secondArgument == u"孔内水位_水位種別コード" && warning.depth == depth;
    });
}

// 4.00 has no empty kind: such a level's remark goes out as it stands and says the kind, as in any 4.00 file.
bool remarkNamesAKind(const QString &remark)
{
    static const char16_t *const words[] = {u"清水", u"泥水", u"水位なし", u"水位無し", u"不圧", u"被圧", u"宙水", u"自噴"};
    return std::any_of(std::begin(words), std::end(words),
                       [&remark](const char16_t *word) { return remark.contains(QStringView(word)); });
}

// A carried file with some of its levels' remarks changed, read from its text: the remarks no carried file states.
struct RemarkVariant
{
    const char *file; // in boring-xml
    const char *what;
    const char *pattern; // on the decoded text
    const char *replacement;
};

const RemarkVariant kRemarkVariants[] = {
    {"BOREHOLE_FUKUI_18000210471502282-BED0002.xml", "92 with the remark of its words",
     "(<孔内水位_水位種別コード>92</孔内水位_水位種別コード>\\s*)<孔内水位_水位種別備考/>",
     "\\1<孔内水位_水位種別備考>不圧</孔内水位_水位種別備考>"},
    {"BOREHOLE_FUKUI_18000230961001839-BED0003.xml", "91 with the remark of its words",
     "(<孔内水位_水位種別コード>91</孔内水位_水位種別コード>\\s*<孔内水位_水位種別備考>)水位無し<", "\\1水位なし<"},
    {"BOREHOLE_FUKUI_18000230961001839-BED0003.xml", "19 with the remark of its words",
     "(<孔内水位_水位種別コード>19</孔内水位_水位種別コード>\\s*<孔内水位_水位種別備考>)清水位<", "\\1清水<"},
    {"KKRDB_BEDKK53360072008.xml", "no code and a remark of a kind's words",
     "(<孔内水位_水位種別コード></孔内水位_水位種別コード>\\s*<孔内水位_水位種別備考>)<", "\\1被圧<"},
};

// The variant's text; an empty text when the carried file holds no level the pattern changes.
QString variantText(const RemarkVariant &variant)
{
    const QByteArray bytes = readFile(publicDataDir(QStringLiteral("boring-xml")) + u'/' + variant.file);
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text)) << variant.file;
    const QString changed = QString(text).replace(QRegularExpression(QString::fromUtf8(variant.pattern)),
                                                  QString::fromUtf8(variant.replacement));
    return changed == text ? QString() : changed;
}

// Whether a level's remark is nothing but the words 4.00 gives a kind.
bool remarkIsKindWords(const TPoreWaterLevel &level)
{
    static const QRegularExpression keywordsAlone(QStringLiteral("^(清水|泥水)?(水位なし|不圧|被圧|宙水|自噴)?$"));
    return !level.levelKindRemark.isEmpty() && keywordsAlone.match(level.levelKindRemark).hasMatch();
}

struct KindsSeen
{
    std::set<int> codes;
    std::set<int> remarksOfKindWords; // the codes of levels whose remark is nothing but kind words
    bool remarkNamingItsKindKept = false;
};

// The levels of a 3.00 boring written as 4.00 and read back: a kind code comes back as written, or the export names
// it as one it could not carry; a remark comes back whole, alone or behind the keywords and the "," the write put
// before it, whatever its words; a level without a remark comes back without one.
void expectKindsBackFrom400(TBoringLog log, KindsSeen &seen)
{
    const zandrel::TErrorCapture exportWarnings;
    const QString text = writtenText(log, version400(), false);
    const std::vector<zandrel::TErrorObject> warnings = zandrel::WarningList();
    seen.remarkNamingItsKindKept = seen.remarkNamingItsKindKept
        || text.contains(u"<孔内水位_水位種別備考>清水位、不圧</孔内水位_水位種別備考>");
    TBoringLog back;
    ASSERT_TRUE(readDocumentText(text, back));
    ASSERT_EQ(back.data.poreWaterLevels.size(), log.data.poreWaterLevels.size());
    for (size_t i = 0; i < log.data.poreWaterLevels.size(); ++i) {
        const TPoreWaterLevel &written = log.data.poreWaterLevels[i];
        const TPoreWaterLevel &read = back.data.poreWaterLevels[i];
        SCOPED_TRACE(written.date.toStdString());
        if (!written.levelKindRemark.isEmpty()) {
            EXPECT_TRUE(read.levelKindRemark == written.levelKindRemark
                        || read.levelKindRemark.endsWith(u',' + written.levelKindRemark))
                << read.levelKindRemark.toStdString();
        } else {
            EXPECT_EQ(read.levelKindRemark, QString());
        }
        if (remarkIsKindWords(written))
            seen.remarksOfKindWords.insert(written.levelKindCode.value);
        if (written.levelKindCode.IsEmpty()) {
            EXPECT_EQ(read.levelKindRemark, written.levelKindRemark);
            if (!remarkNamesAKind(written.levelKindRemark)) {
                EXPECT_TRUE(read.levelKindCode.IsEmpty()) << read.levelKindCode.value;
                seen.codes.insert(zandrel::NoValueInt);
            }
            continue;
        }
        seen.codes.insert(written.levelKindCode.value);
        if (read.levelKindCode.value != written.levelKindCode.value) {
            EXPECT_TRUE(kindCodeNamedUncarried(warnings, written))
                << written.levelKindCode.value << " read back as " << read.levelKindCode.value;
        }
    }
}

// Over the carried 3.00 files and variants of some, whose remarks are only the words of their kind (no carried file
// states such a remark).
TEST_F(WaterLevelRealFiles, KindCodesOf300ComeBackFrom400)
{
    KindsSeen seen;
    for (const QString &file : exchangeXmlFiles()) {
        TBoringLog first;
        ASSERT_TRUE(LoadBedFile(file, first));
        if (first.version.version != 300)
            continue;
        SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
        expectKindsBackFrom400(first, seen);
    }
    if (usingPublicExchangeFiles()) {
        // NoValueInt: readings without a kind, which come back without one.
        EXPECT_EQ(seen.codes, std::set<int>({zandrel::NoValueInt, 11, 12, 13, 19, 29, 91, 92, 99}));
        EXPECT_TRUE(seen.remarkNamingItsKindKept);
        EXPECT_TRUE(seen.remarksOfKindWords.empty());
        for (const RemarkVariant &variant : kRemarkVariants) {
            SCOPED_TRACE(variant.what);
            const QString text = variantText(variant);
            ASSERT_FALSE(text.isEmpty());
            TBoringLog first;
            ASSERT_TRUE(readDocumentText(text, first));
            ASSERT_EQ(first.version.version, 300);
            expectKindsBackFrom400(first, seen);
        }
        EXPECT_EQ(seen.remarksOfKindWords, std::set<int>({zandrel::NoValueInt, 19, 91, 92}));
    }
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(WaterLevelRealFiles, SituationCode4StaysAndTakesThe400Name)
{
    TBoringLog log = loaded("boring-xml", "BOREHOLE_FUKUI_18000230811903318-BED0004.xml");
    ASSERT_EQ(log.version.version, 300);
    const auto hasCode4 = [](const TBoringLog &boring) {
        return std::any_of(boring.data.poreWaterLevels.begin(), boring.data.poreWaterLevels.end(),
                           [](const TPoreWaterLevel &level) { return level.drillingStateCode == 4; });
    };
    ASSERT_TRUE(hasCode4(log));
    TBoringLog back;
    ASSERT_TRUE(readDocumentText(writtenText(log, log.version, false), back));
    EXPECT_TRUE(hasCode4(back));
    EXPECT_TRUE(writtenText(log, version400(), false).contains(u"<孔内水位_削孔状況コード>4</孔内水位_削孔状況コード>"));
}

// The kind comes from the keywords of a 4.00 remark, which stays as written and is written back so: a read, a
// write and a read again give the same levels, and a second write gives the first's text.
TEST_F(WaterLevelRealFiles, Remarks400KeepTheirKeywords)
{
    const struct
    {
        const char *folder;
        const char *file;
        int code;
        const char *remark;
    } cases[] = {
        {"boring-xml-samples", "BED0400.XML", 13, "清水位、被圧"},
        {"boring-xml", "BOREHOLE_SHIGA_VER4_201835400415-BED0011.xml", 12, "清水位、不圧"},
        {"boring-xml-fidelity", "BOREHOLE_FUKUI_VER4_18000234591901980-BED0002.xml", 13, "清水位・被圧"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TBoringLog log = loaded(c.folder, c.file);
        const bool found = std::any_of(log.data.poreWaterLevels.begin(), log.data.poreWaterLevels.end(),
                                       [&c](const TPoreWaterLevel &level) {
                                           return level.levelKindCode.value == c.code
                                                  && level.levelKindRemark == QString::fromUtf8(c.remark);
                                       });
        EXPECT_TRUE(found);
        const QString first = writtenText(log, version400(), false);
        EXPECT_TRUE(first.contains(QStringLiteral("<孔内水位_水位種別備考>%1</孔内水位_水位種別備考>")
                                       .arg(QString::fromUtf8(c.remark))));
        TBoringLog back;
        ASSERT_TRUE(readDocumentText(first, back));
        ASSERT_EQ(back.data.poreWaterLevels.size(), log.data.poreWaterLevels.size());
        for (size_t i = 0; i < log.data.poreWaterLevels.size(); ++i) {
            EXPECT_EQ(back.data.poreWaterLevels[i].levelKindCode.value, log.data.poreWaterLevels[i].levelKindCode.value);
            EXPECT_EQ(back.data.poreWaterLevels[i].levelKindRemark, log.data.poreWaterLevels[i].levelKindRemark);
        }
        EXPECT_EQ(levelElements(writtenText(back, version400(), false)), levelElements(first));
    }
}

// A 3.00 kind code without a remark goes to 4.00 as its keywords alone, and that file written as 3.00 again gives
// the levels back as the input had them: the code, and no remark (a code 4.00 has no words for is named by the
// export and left out here).
TEST_F(WaterLevelRealFiles, KindCodesWithoutARemarkComeBackFrom400WithoutOne)
{
    const struct
    {
        const char *folder;
        const char *file;
        const char *keywords; // the remark 4.00 writes for a level of the file
    } cases[] = {
        {"boring-xml", "BOREHOLE_FUKUI_BED10418000012463.xml", "清水"},
        {"boring-xml-exports", "CBRDB_BEDCB0585336020460010.xml", "泥水"},
        {"boring-xml", "BOREHOLE_FUKUI_18000230651305183-BED0001.xml", "清水不圧"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TBoringLog log = loaded(c.folder, c.file);
        ASSERT_EQ(log.version.version, 300);
        const QStringList as300 = levelElements(writtenText(log, log.version, false));
        const zandrel::TErrorCapture exportWarnings;
        const QString as400 = writtenText(log, version400(), false);
        const std::vector<zandrel::TErrorObject> warnings = zandrel::WarningList();
        EXPECT_TRUE(as400.contains(QStringLiteral("<孔内水位_水位種別備考>%1</孔内水位_水位種別備考>")
                                       .arg(QString::fromUtf8(c.keywords))));
        EXPECT_FALSE(as400.contains(u",</孔内水位_水位種別備考>"));
        TBoringLog back;
        ASSERT_TRUE(readDocumentText(as400, back));
        const QStringList again = levelElements(writtenText(back, log.version, false));
        ASSERT_EQ(again.size(), as300.size());
        for (qsizetype i = 0; i < as300.size(); ++i) {
            if (!kindCodeNamedUncarried(warnings, log.data.poreWaterLevels[std::size_t(i)])) {
                EXPECT_EQ(again[i], as300[i]);
            }
        }
    }
}

} // namespace
