// The public boring exchange files through the soil test result merge, the way a user corrects a file: each boring
// with samples exported by the program's own writer, one value changed, the file merged back into the boring; and
// each file merged into the next boring. Every value the merge leaves, every header value it fills, replaces or
// leaves, a sample it adds beside one of the number at other depths and a specimen that differs from the one held
// are named in the import report.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "document/boringfields.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "boringfieldcensus.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// A sample as the report names it: by its number, or as one without a number.
QString namedSample(const QString &name, const QString &depths)
{
    return (name.isEmpty() ? QStringLiteral("試料番号のない試料") : QStringLiteral("試料「%1」").arg(name))
         + QStringLiteral("（%1）").arg(depths);
}

// The public files of boring-xml whose borings have samples (the exchange file's samplings).
constexpr int kBoringsWithSamples = 31;

std::unique_ptr<grundora::TBoring> importedBoring(const QString &path)
{
    auto boring = std::make_unique<grundora::TBoring>();
    const zandrel::TErrorCapture importWarnings;
    if (!ImportBedFileIntoBoring(path, *boring, QString(), QString()))
        return nullptr;
    return boring;
}

class StbMergeRealFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"));
        for (const QString &name : folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                                                    QDir::Name)) {
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(folder.filePath(name));
            ASSERT_TRUE(boring) << name.toStdString();
            if (!boring->samples.empty())
                mFiles << folder.filePath(name);
        }
        if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
            EXPECT_EQ(mFiles.size(), kBoringsWithSamples);
        }
    }

    QStringList mFiles;
    platform::MessageRecorder mMessages;
    platform::QuestionRecorder mQuestions;
};

zandrel::TXmlNode *firstNamed(zandrel::TXmlNode &node, const QString &name)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (child->kind != zandrel::TXmlNode::Element)
            continue;
        if (child->name == name)
            return child.get();
        if (zandrel::TXmlNode *found = firstNamed(*child, name))
            return found;
    }
    return nullptr;
}

// The header texts of a file, each element's text.
void padFileTexts(zandrel::TXmlNode &node, const QString &blank)
{
    static const QStringList kTexts = {
        QStringLiteral("公開フラグ_備考"), QStringLiteral("調査名"), QStringLiteral("整理年月日"),
        QStringLiteral("整理担当者"), QStringLiteral("調査業者名"), QStringLiteral("発注機関名称"),
        QStringLiteral("地点名"), QStringLiteral("フォルダ名"), QStringLiteral("経緯度取得方法_説明"),
        QStringLiteral("座標定義"), QStringLiteral("座標")};
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (child->kind != zandrel::TXmlNode::Element || child->name == QStringLiteral("試験情報"))
            continue;
        if (kTexts.contains(child->name) && !child->text.isEmpty())
            child->text += blank;
        padFileTexts(*child, blank);
    }
}

void padBoringTexts(grundora::TBoring &boring, const QString &blank)
{
    TBoringLogInfo &info = boring.log.info;
    for (QString *text : {&info.publicFlagNote, &info.surveyName, &boring.organizeDate.value, &boring.personName.value,
                          &info.companyName, &info.ordererName, &info.boringName, &boring.folder.value}) {
        if (!text->isEmpty())
            text->prepend(blank);
    }
    for (TTextPair &pair : info.localCoordinates) {
        for (QString *text : {&pair.definition, &pair.value}) {
            if (!text->isEmpty())
                text->append(blank);
        }
    }
}

// A boring as a user holds it: its local coordinates (three pairs with the third left empty, as surveys write
// them), and its header texts or the file's with blanks at their ends, which the file or the boring lacks.
struct MergedBackVariant
{
    const char *name;
    std::vector<TTextPair> localCoordinates; // none: the boring's own
    QString boringBlank;                     // put before each header text of the boring once the file is written
    QString fileBlank;                       // put after each header text of the file
};

const std::vector<TTextPair> kTwoPairsAndAnEmptyOne = {
    {QStringLiteral("7"), QStringLiteral("-70171.229")}, {QStringLiteral("7"), QStringLiteral("-52634.058")}, {}};

const MergedBackVariant kMergedBackVariants[] = {
    {"as_carried", {}, {}, {}},
    {"two_pairs_and_an_empty_third", kTwoPairsAndAnEmptyOne, {}, {}},
    {"one_pair_and_two_empty", {{QStringLiteral("X"), QStringLiteral("-70171.229")}, {}, {}}, {}, {}},
    {"a_blank_name", {{QStringLiteral("\u3000"), QStringLiteral("6.25")}, {}}, {}, {}},
    {"full-width_blanks_in_the_file", kTwoPairsAndAnEmptyOne, {}, QStringLiteral("\u3000")},
    {"ascii_blanks_in_the_boring", kTwoPairsAndAnEmptyOne, QStringLiteral(" "), {}},
    {"full-width_blanks_in_the_boring", kTwoPairsAndAnEmptyOne, QStringLiteral("\u3000"), {}},
};

// The first sample's wet density as 1.700 in the boring and 2.700 in the file: the sample keeps its value and the
// report names it, and nothing else, whatever local coordinates the boring holds and wherever blanks end a text.
TEST_F(StbMergeRealFiles, AFileMergedBackIntoItsBoringNamesTheValueItLeaves)
{
    for (const MergedBackVariant &variant : kMergedBackVariants) {
        for (const int version : {StbVersion300, StbVersion400}) {
            for (const QString &path : mFiles) {
                SCOPED_TRACE(path.toStdString() + " " + std::to_string(version) + " " + variant.name);
                const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
                if (!variant.localCoordinates.empty())
                    boring->log.info.localCoordinates = variant.localCoordinates;
                boring->samples[0].wet_density = 1.7;
                zandrel::TXmlData document;
                ASSERT_TRUE(BuildStbDocument(document, *boring, version));
                zandrel::TXmlNode *wet = firstNamed(document.document, QStringLiteral("湿潤密度"));
                ASSERT_TRUE(wet);
                wet->text = QStringLiteral("2.700");
                padFileTexts(*document.GetRootElement(), variant.fileBlank);
                padBoringTexts(*boring, variant.boringBlank);
                QByteArray bytes;
                ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, zandrel::TXmlData::ShiftJis, true));

                const QString before = grundora::test::dumpStbBoring(*boring);
                zandrel::TErrorCapture report;
                ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
                EXPECT_EQ(grundora::test::dumpStbBoring(*boring), before);
                const TSoilPropertyData &sample = boring->samples[0];
                const QString depths = sample.st_depth.IsEmpty() && sample.ed_depth.IsEmpty()
                                           ? QStringLiteral("深度なし")
                                           : QStringLiteral("深度%1～%2").arg(sample.st_depth.ToString(),
                                                                              sample.ed_depth.ToString());
                EXPECT_EQ(report.warnings(),
                          QStringList{namedSample(sample.sample_name, depths)
                                      + QStringLiteral("は湿潤密度を既に「1.700」で持っているため、"
                                                       "ファイルの「2.700」を取り込みませんでした")});
            }
        }
    }
}

// The index-th "試験情報" of the document.
zandrel::TXmlNode *testInfo(zandrel::TXmlData &document, std::size_t index)
{
    for (const zandrel::TXmlNodePtr &child : document.GetRootElement()->children) {
        if (child->kind == zandrel::TXmlNode::Element && child->name == QStringLiteral("試験情報") && index-- == 0)
            return child.get();
    }
    return nullptr;
}

QString depthsOf(const TSoilPropertyData &sample)
{
    return sample.st_depth.IsEmpty() && sample.ed_depth.IsEmpty()
               ? QStringLiteral("深度なし")
               : QStringLiteral("深度%1～%2").arg(sample.st_depth.ToString(), sample.ed_depth.ToString());
}

// A corrected file merged back whose first sample with a bottom depth states another, 0.10 m lower: the test is a
// sample of its own beside the one held, and the report names it with the depths the boring holds the number at.
TEST_F(StbMergeRealFiles, AFileMergedBackWithAnotherBottomDepthNamesTheSample)
{
    int edits = 0;
    int named = 0;
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const QString &path : mFiles) {
            SCOPED_TRACE(path.toStdString() + " " + std::to_string(version));
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
            const auto withBottom = std::ranges::find_if(
                boring->samples, [](const TSoilPropertyData &sample) { return !sample.ed_depth.IsEmpty(); });
            if (withBottom == boring->samples.end())
                continue;
            const TSoilPropertyData held = *withBottom;
            zandrel::TXmlData document;
            ASSERT_TRUE(BuildStbDocument(document, *boring, version));
            zandrel::TXmlNode *test = testInfo(document, std::size_t(withBottom - boring->samples.begin()));
            ASSERT_TRUE(test);
            zandrel::TXmlNode *bottom = test->FindChild(QStringLiteral("試料情報"))->FindChild(QStringLiteral("下端深度"));
            ASSERT_TRUE(bottom);
            const zandrel::TDepth changed(QString::number(held.ed_depth.ToString().toDouble() + 0.1, 'f', 2));
            bottom->text = changed.ToString();
            QByteArray bytes;
            ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, zandrel::TXmlData::ShiftJis, true));

            const std::size_t samples = boring->samples.size();
            zandrel::TErrorCapture report;
            ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
            ++edits;
            ASSERT_EQ(boring->samples.size(), samples + 1);
            EXPECT_EQ(boring->samples.back().ed_depth.ToString(), changed.ToString());
            const QString prefix =
                QStringLiteral("試料「%1」（深度%2～%3）は孔に同じ試料番号の試料が深度")
                    .arg(held.sample_name, held.st_depth.ToString(), changed.ToString());
            const QStringList rows = report.warnings().filter(QStringLiteral("別の試料として追加しました"));
            ASSERT_EQ(rows.size(), 1) << report.warnings().join(u'\n').toStdString();
            EXPECT_TRUE(rows[0].startsWith(prefix)) << rows[0].toStdString();
            EXPECT_TRUE(rows[0].contains(held.st_depth.ToString() + u'～' + held.ed_depth.ToString() + u'で')
                        || rows[0].contains(held.st_depth.ToString() + u'～' + held.ed_depth.ToString() + u'、'))
                << rows[0].toStdString();
            named += rows.size();
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(edits, 2 * 21) << "the borings with a sample that states a bottom depth, in two versions";
    }
    EXPECT_EQ(named, edits);
}

// A corrected file merged back with the first specimen's strength changed: the specimens are added after those held
// and the report names the one that differs, with both values. A boring whose samples hold no specimen gets one in
// its first sample.
TEST_F(StbMergeRealFiles, AFileMergedBackWithAnotherStrengthNamesTheSpecimen)
{
    int edits = 0;
    int madeSpecimens = 0;
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const QString &path : mFiles) {
            SCOPED_TRACE(path.toStdString() + " " + std::to_string(version));
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
            std::vector<TSoilPropertyData> &samples = boring->samples;
            auto withStrength = std::ranges::find_if(samples, [](const TSoilPropertyData &sample) {
                return !sample.uniaxial_compressions.empty()
                    && !zandrel::IsNoValueDouble(sample.uniaxial_compressions.front());
            });
            if (withStrength == samples.end()) {
                ++madeSpecimens;
                withStrength = samples.begin();
                withStrength->uniaxial_compressions = {45.2};
            }
            const std::size_t index = std::size_t(withStrength - samples.begin());
            const TSoilPropertyData held = *withStrength;
            zandrel::TXmlData document;
            ASSERT_TRUE(BuildStbDocument(document, *boring, version));
            zandrel::TXmlNode *test = testInfo(document, index);
            ASSERT_TRUE(test);
            zandrel::TXmlNode *strength = firstNamed(*test, QStringLiteral("一軸圧縮強さ"));
            ASSERT_TRUE(strength);
            const QString heldText = strength->text;
            strength->text = QString::number(heldText.toDouble() + 1.0, 'f', 1);
            QByteArray bytes;
            ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, zandrel::TXmlData::ShiftJis, true));

            zandrel::TErrorCapture report;
            ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
            ++edits;
            const std::size_t count = held.SpecimenCount();
            const QString sample = namedSample(held.sample_name, depthsOf(held));
            const QString differs = sample + QStringLiteral("の供試体1は一軸圧縮強さが「%1」ですが、ファイルの供試体1（追加した"
                                                            "供試体%2）は「%3」です")
                                                 .arg(heldText, QString::number(count + 1), strength->text);
            const QString added = sample + QStringLiteral("は一軸圧縮試験の供試体を既に%1件持っているため、ファイルの%1件をその後に"
                                                          "追加しました")
                                               .arg(count);
            const QStringList rows = report.warnings();
            const qsizetype at = rows.indexOf(added);
            ASSERT_GE(at, 0) << rows.join(u'\n').toStdString();
            ASSERT_LT(at + 1, rows.size());
            EXPECT_EQ(rows[at + 1], differs);
            EXPECT_EQ(rows.filter(QStringLiteral("ですが、ファイルの供試体")).size(), 1) << "only the changed value";
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(edits, 2 * kBoringsWithSamples);
        EXPECT_EQ(madeSpecimens, edits) << "no carried boring holds a specimen";
    }
}

// Three specimens given to each boring's first sample, which the file states in every other order: the boring keeps
// them as they were and the report says nothing. With the strength of the file's first specimen changed too, that
// specimen alone is added, named once after the count, against the one held specimen the file did not restate.
TEST_F(StbMergeRealFiles, AFileMergedBackWithItsSpecimensInAnotherOrderAddsOnlyAChangedOne)
{
    const std::array<std::array<double, 3>, 3> specimens = {{{45.2, 2.1, 3.5}, {48.0, 2.4, 3.9}, {50.3, 2.0, 4.2}}};
    int merges = 0;
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const QString &path : mFiles) {
            std::array<std::size_t, 3> order = {0, 1, 2};
            while (std::next_permutation(order.begin(), order.end())) {
                for (const bool changed : {false, true}) {
                    SCOPED_TRACE(path.toStdString() + " " + std::to_string(version) + " "
                                 + ::testing::PrintToString(order) + (changed ? " changed" : ""));
                    const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
                    TSoilPropertyData &held = boring->samples[0];
                    held.uniaxial_compressions.clear();
                    held.fracture_strains.clear();
                    held.e50s.clear();
                    grundora::TBoring file = *boring;
                    TSoilPropertyData &stated = file.samples[0];
                    for (std::size_t k = 0; k < order.size(); ++k) {
                        held.uniaxial_compressions.push_back(specimens[k][0]);
                        held.fracture_strains.push_back(specimens[k][1]);
                        held.e50s.push_back(specimens[k][2]);
                        const double change = changed && k == 0 ? 1.0 : 0.0;
                        stated.uniaxial_compressions.push_back(specimens[order[k]][0] + change);
                        stated.fracture_strains.push_back(specimens[order[k]][1]);
                        stated.e50s.push_back(specimens[order[k]][2]);
                    }
                    QByteArray bytes;
                    ASSERT_TRUE(WriteStbBytes(bytes, file, version));
                    const QString before = grundora::test::dumpStbBoring(*boring);
                    zandrel::TErrorCapture report;
                    ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
                    ++merges;
                    if (!changed) {
                        EXPECT_EQ(grundora::test::dumpStbBoring(*boring), before);
                        EXPECT_EQ(report.warnings(), QStringList());
                        continue;
                    }
                    EXPECT_EQ(held.SpecimenCount(), 4u);
                    const QString sample = namedSample(held.sample_name, depthsOf(held));
                    EXPECT_EQ(report.warnings(),
                              (QStringList{sample + QStringLiteral("は一軸圧縮試験の供試体を既に3件持っているため、ファイルの1件を"
                                                                   "その後に追加しました"),
                                           sample + QStringLiteral("の供試体%1は一軸圧縮強さが「%2」ですが、ファイルの供試体1"
                                                                   "（追加した供試体4）は「%3」です")
                                                        .arg(QString::number(order[0] + 1),
                                                             QString::number(specimens[order[0]][0], 'f', 1),
                                                             QString::number(specimens[order[0]][0] + 1.0, 'f', 1))}));
                }
            }
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(merges, 2 * kBoringsWithSamples * 5 * 2)
            << "two versions, five other orders, as they were and changed";
    }
}

// The sample numbers of a file padded with a full-width blank, as a sheet may leave them: merged back into the
// boring it came from, each test finds its own sample, so no sample and no specimen is added, the boring keeps its
// numbers and nothing is named. A second sample of the number once came in, the specimens doubled.
TEST_F(StbMergeRealFiles, AFileMergedBackWithFullWidthBlanksAfterItsSampleNumbersAddsNothing)
{
    int merges = 0;
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const QString &path : mFiles) {
            SCOPED_TRACE(path.toStdString() + " " + std::to_string(version));
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
            // The carried borings hold no specimen: each sample gets one, which a second sample would double.
            for (TSoilPropertyData &sample : boring->samples) {
                if (sample.SpecimenCount() == 0)
                    sample.uniaxial_compressions = {45.2};
            }
            zandrel::TXmlData document;
            ASSERT_TRUE(BuildStbDocument(document, *boring, version));
            std::size_t padded = 0;
            for (std::size_t index = 0; zandrel::TXmlNode *test = testInfo(document, index); ++index) {
                zandrel::TXmlNode *info = test->FindChild(QStringLiteral("試料情報"));
                zandrel::TXmlNode *number = info ? info->FindChild(QStringLiteral("試料番号")) : nullptr;
                ASSERT_TRUE(number);
                number->text += QStringLiteral("\u3000");
                ++padded;
            }
            ASSERT_EQ(padded, boring->samples.size());
            QByteArray bytes;
            ASSERT_TRUE(zandrel::saveXmlToBytes(bytes, document, zandrel::TXmlData::ShiftJis, true));

            const QString before = grundora::test::dumpStbBoring(*boring);
            zandrel::TErrorCapture report;
            ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
            ++merges;
            EXPECT_EQ(grundora::test::dumpStbBoring(*boring), before);
            EXPECT_EQ(report.warnings(), QStringList());
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(merges, 2 * kBoringsWithSamples);
    }
}

struct HeaderField
{
    const char *name; // the field as the report names it
    std::function<QString(const grundora::TBoring &)> value;
    std::function<bool(const grundora::TBoring &)> holds; // a value that is no blank text
};

bool hasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

QString coordinateTexts(const zandrel::TCoodinate &coordinate)
{
    return coordinate.degreeText + u'|' + coordinate.minuteText + u'|' + coordinate.secondText;
}

const TCoordinateEntry &firstEntry(const grundora::TBoring &boring)
{
    static const TCoordinateEntry none;
    return boring.log.info.coordinates.empty() ? none : boring.log.info.coordinates.front();
}

using B = grundora::TBoring;

const HeaderField kHeaderFields[] = {
    {"公開フラグ_コード", [](const B &b) { return QString::number(b.log.info.publicFlag); },
     [](const B &b) { return b.log.info.publicFlag != zandrel::NoValueInt; }},
    {"公開フラグ_備考", [](const B &b) { return b.log.info.publicFlagNote; },
     [](const B &b) { return hasText(b.log.info.publicFlagNote); }},
    {"調査名", [](const B &b) { return b.log.info.surveyName; }, [](const B &b) { return hasText(b.log.info.surveyName); }},
    {"整理年月日", [](const B &b) { return b.organizeDate.value; }, [](const B &b) { return hasText(b.organizeDate.value); }},
    {"整理担当者", [](const B &b) { return b.personName.value; }, [](const B &b) { return hasText(b.personName.value); }},
    {"調査業者名", [](const B &b) { return b.log.info.companyName; }, [](const B &b) { return hasText(b.log.info.companyName); }},
    {"発注機関名", [](const B &b) { return b.log.info.ordererName; },
     [](const B &b) { return hasText(b.log.info.ordererName); }},
    {"孔番", [](const B &b) { return b.log.info.boringName; }, [](const B &b) { return hasText(b.log.info.boringName); }},
    {"フォルダー名", [](const B &b) { return b.folder.value; }, [](const B &b) { return hasText(b.folder.value); }},
    {"経度", [](const B &b) { return coordinateTexts(firstEntry(b).longitude); },
     [](const B &b) { return hasText(firstEntry(b).longitude.degreeText); }},
    {"緯度", [](const B &b) { return coordinateTexts(firstEntry(b).latitude); },
     [](const B &b) { return hasText(firstEntry(b).latitude.degreeText); }},
    {"経緯度取得方法", [](const B &b) { return QString::number(firstEntry(b).acquisitionMethod); },
     [](const B &b) { return firstEntry(b).acquisitionMethod != -1; }},
    {"経緯度取得方法の説明", [](const B &b) { return firstEntry(b).acquisitionNote; },
     [](const B &b) { return hasText(firstEntry(b).acquisitionNote); }},
    {"読み取り精度", [](const B &b) { return QString::number(firstEntry(b).precision); },
     [](const B &b) { return firstEntry(b).precision != zandrel::NoValueInt; }},
    {"測地系", [](const B &b) { return QString::number(firstEntry(b).datum); },
     [](const B &b) { return firstEntry(b).datum != -1; }},
    {"標高", [](const B &b) { return b.log.info.groundElevation.ToString(5); },
     [](const B &b) { return !b.log.info.groundElevation.IsEmpty(); }},
    // One field: the pairs that state something (an empty pair states nothing).
    {"ローカル座標",
     [](const B &b) {
         QStringList pairs;
         for (const TTextPair &pair : b.log.info.localCoordinates) {
             if (hasText(pair.definition) || hasText(pair.value))
                 pairs << pair.definition.trimmed() + u'=' + pair.value.trimmed();
         }
         return pairs.join(u';');
     },
     [](const B &b) {
         return std::ranges::any_of(b.log.info.localCoordinates, [](const TTextPair &pair) {
             return hasText(pair.definition) || hasText(pair.value);
         });
     }},
};

// The local coordinates of the file's boring and of the boring merged into, each the boring's own where none.
struct LocalCoordinatesVariant
{
    const char *name;
    std::vector<TTextPair> file;
    std::vector<TTextPair> held;
};

const LocalCoordinatesVariant kLocalCoordinatesVariants[] = {
    {"as_carried", {}, {}},
    {"two_pairs_and_an_empty_third_filled", kTwoPairsAndAnEmptyOne, {}},
    {"a_blank_name_filled", {{QStringLiteral("\u3000"), QStringLiteral("6.25")}, {}}, {}},
    {"three_pairs_left",
     {{QStringLiteral("X"), QStringLiteral("1")}, {QStringLiteral("Y"), QStringLiteral("2")},
      {QStringLiteral("Z"), QStringLiteral("3")}},
     kTwoPairsAndAnEmptyOne},
    {"the_same_pairs_with_blanks", {{QStringLiteral("7\u3000"), QStringLiteral("-70171.229")},
                                    {QStringLiteral("7"), QStringLiteral("-52634.058\u3000")}, {}},
     kTwoPairsAndAnEmptyOne},
};

// What a file gives a boring that holds nothing: each value the file states (no blank text), at the precision the
// file writes it.
std::unique_ptr<grundora::TBoring> asFileGivesIt(const QByteArray &bytes)
{
    auto boring = std::make_unique<grundora::TBoring>();
    boring->log.info.publicFlag = zandrel::NoValueInt;
    boring->log.info.coordinates.clear();
    const zandrel::TErrorCapture report;
    if (!ReadStbBytes(bytes, *boring, StbImport::Merge))
        return nullptr;
    return boring;
}

// Each file merged into the next boring: a field of the boring's description changes only where the report names
// it by its caption as filled or replaced, in one row a field (the local coordinates are one; the collar elevation
// that is the 標高 shown goes with that row), and one the boring keeps is named as left
// wherever the file states another (both compared as the file writes them, each boring's through a file of its
// own; a blank text states nothing, an empty local-coordinate pair too). Over the carried files and over local
// coordinates filled into the boring's empty pairs, left beside others and alike but for blanks.
TEST_F(StbMergeRealFiles, AFileMergedIntoAnotherBoringNamesEveryHeaderValueItChangesOrLeaves)
{
    for (const LocalCoordinatesVariant &variant : kLocalCoordinatesVariants) {
        int changed = 0;
        int left = 0;
        int mergesWithValuesLeft = 0;
        for (qsizetype i = 0; i < mFiles.size(); ++i) {
            const QString &target = mFiles[(i + 1) % mFiles.size()];
            SCOPED_TRACE(mFiles[i].toStdString() + " into " + target.toStdString() + " " + variant.name);
            const std::unique_ptr<grundora::TBoring> source = importedBoring(mFiles[i]);
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(target);
            if (!variant.file.empty())
                source->log.info.localCoordinates = variant.file;
            if (!variant.held.empty())
                boring->log.info.localCoordinates = variant.held;
            QByteArray bytes;
            ASSERT_TRUE(WriteStbBytes(bytes, *source, StbVersion400));
            QByteArray targetBytes;
            ASSERT_TRUE(WriteStbBytes(targetBytes, *boring, StbVersion400));
            const std::unique_ptr<grundora::TBoring> fileValues = asFileGivesIt(bytes);
            const std::unique_ptr<grundora::TBoring> heldValues = asFileGivesIt(targetBytes);
            ASSERT_TRUE(fileValues && heldValues);
            const grundora::TBoring &merged = *boring;
            const grundora::TBoring held = grundora::FieldsOnly(merged);
            QStringList before;
            for (const HeaderField &field : kHeaderFields)
                before << field.value(merged);
            const zandrel::TErrorCapture report;
            ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
            const std::vector<zandrel::TErrorObject> warnings = zandrel::WarningList();
            grundora::test::expectRowsInTheUsersWords();
            const auto named = [&](const QString &name, bool asLeft) {
                return std::count_if(warnings.begin(), warnings.end(), [&](const zandrel::TErrorObject &w) {
                    return w.secondArgument == name && w.message.contains(QStringLiteral("を既に「")) == asLeft;
                });
            };
            // Each field of the boring's description that changed is named once, by its caption.
            for (const grundora::TBoringField &field : grundora::BoringFields()) {
                const bool byAnother = field.shownByAnother && field.shownByAnother(held) && field.shownByAnother(merged);
                const bool differs = field.shown(merged) != field.shown(held) && !byAnother;
                EXPECT_EQ(named(field.caption, false), differs ? 1 : 0)
                    << field.caption.toStdString() << ": " << field.shown(held).toStdString() << " -> "
                    << field.shown(merged).toStdString();
            }
            const int leftBefore = left;
            for (std::size_t f = 0; f < std::size(kHeaderFields); ++f) {
                const HeaderField &field = kHeaderFields[f];
                const QString name = QString::fromUtf8(field.name);
                const bool differs = field.value(merged) != before[qsizetype(f)];
                // Texts alike but for blanks at their ends are alike.
                const bool leaves = !differs && field.holds(merged) && field.holds(*fileValues)
                                 && field.value(*heldValues).trimmed() != field.value(*fileValues).trimmed();
                EXPECT_EQ(named(name, true), leaves ? 1 : 0)
                    << field.name << ": kept " << field.value(*heldValues).toStdString() << ", the file's "
                    << field.value(*fileValues).toStdString();
                changed += differs;
                left += leaves;
            }
            mergesWithValuesLeft += left > leftBefore;
        }
        if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR") && variant.file.empty()) {
            EXPECT_GT(changed, 0) << "the files fill some header values of the next boring";
            // 調査名 26, 調査業者名 25, 発注機関名 22, 孔番 20, 経度 and 緯度 31 each, 経緯度取得方法 8,
            // 読み取り精度 11, 測地系 2, 標高 31.
            EXPECT_EQ(left, 207) << "values left, named";
            EXPECT_EQ(mergesWithValuesLeft, kBoringsWithSamples) << "merges that leave header values";
        }
    }
}

} // namespace
