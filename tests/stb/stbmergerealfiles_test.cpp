// The public boring exchange files through the soil test result merge, the way a user corrects a file: each boring
// with samples exported by the program's own writer, one value changed, the file merged back into the boring; and
// each file merged into the next boring. Every value the merge leaves and every header value it fills or replaces
// is named in the import report.

#include "stb/stbio.h"

#include "boringdata/soilpropertydata.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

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

// The first sample's wet density as 1.700 in the boring and 2.700 in the file: the sample keeps its value and the
// report names it, and nothing else.
TEST_F(StbMergeRealFiles, AFileMergedBackIntoItsBoringNamesTheValueItLeaves)
{
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const QString &path : mFiles) {
            SCOPED_TRACE(path.toStdString() + " " + std::to_string(version));
            const std::unique_ptr<grundora::TBoring> boring = importedBoring(path);
            boring->samples[0].wet_density = 1.7;
            zandrel::TXmlData document;
            ASSERT_TRUE(BuildStbDocument(document, *boring, version));
            zandrel::TXmlNode *wet = firstNamed(document.document, QStringLiteral("湿潤密度"));
            ASSERT_TRUE(wet);
            wet->text = QStringLiteral("2.700");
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
                      QStringList{QStringLiteral("試料「%1」（%2）は湿潤密度を既に「1.700」で持っているため、"
                                                 "ファイルの「2.700」を取り込みませんでした")
                                      .arg(sample.sample_name, depths)});
        }
    }
}

struct HeaderField
{
    const char *name; // the element the report names
    std::function<QString(const grundora::TBoring &)> value;
};

QString coordinateTexts(const zandrel::TCoodinate &coordinate)
{
    return coordinate.degreeText + u'|' + coordinate.minuteText + u'|' + coordinate.secondText;
}

const TCoordinateEntry &firstEntry(const grundora::TBoring &boring)
{
    static const TCoordinateEntry none;
    return boring.log.info.coordinates.empty() ? none : boring.log.info.coordinates.front();
}

const HeaderField kHeaderFields[] = {
    {"公開フラグ_コード", [](const grundora::TBoring &b) { return QString::number(b.log.info.publicFlag); }},
    {"公開フラグ_備考", [](const grundora::TBoring &b) { return b.log.info.publicFlagNote; }},
    {"調査名", [](const grundora::TBoring &b) { return b.log.info.surveyName; }},
    {"整理年月日", [](const grundora::TBoring &b) { return b.organizeDate.value; }},
    {"整理担当者", [](const grundora::TBoring &b) { return b.personName.value; }},
    {"調査業者名", [](const grundora::TBoring &b) { return b.log.info.companyName; }},
    {"発注機関名称", [](const grundora::TBoring &b) { return b.log.info.ordererName; }},
    {"地点名", [](const grundora::TBoring &b) { return b.log.info.boringName; }},
    {"フォルダ名", [](const grundora::TBoring &b) { return b.folder.value; }},
    {"経度", [](const grundora::TBoring &b) { return coordinateTexts(firstEntry(b).longitude); }},
    {"緯度", [](const grundora::TBoring &b) { return coordinateTexts(firstEntry(b).latitude); }},
    {"経緯度取得方法_コード", [](const grundora::TBoring &b) { return QString::number(firstEntry(b).acquisitionMethod); }},
    {"経緯度取得方法_説明", [](const grundora::TBoring &b) { return firstEntry(b).acquisitionNote; }},
    {"経緯度読取精度", [](const grundora::TBoring &b) { return QString::number(firstEntry(b).precision); }},
    {"測地系", [](const grundora::TBoring &b) { return QString::number(firstEntry(b).datum); }},
    {"標高", [](const grundora::TBoring &b) { return b.log.info.groundElevation.ToString(5); }},
    {"ローカル座標",
     [](const grundora::TBoring &b) {
         QStringList pairs;
         for (const TTextPair &pair : b.log.info.localCoordinates)
             pairs << pair.definition + u'=' + pair.value;
         return pairs.join(u';');
     }},
};

// Each file merged into the next boring: a header value changes only where the report names its element.
TEST_F(StbMergeRealFiles, AFileMergedIntoAnotherBoringNamesEveryHeaderValueItChanges)
{
    int changed = 0;
    for (qsizetype i = 0; i < mFiles.size(); ++i) {
        const QString &target = mFiles[(i + 1) % mFiles.size()];
        SCOPED_TRACE(mFiles[i].toStdString() + " into " + target.toStdString());
        QByteArray bytes;
        ASSERT_TRUE(WriteStbBytes(bytes, *importedBoring(mFiles[i]), StbVersion400));
        const std::unique_ptr<grundora::TBoring> boring = importedBoring(target);
        const grundora::TBoring &merged = *boring;
        QStringList before;
        for (const HeaderField &field : kHeaderFields)
            before << field.value(merged);
        const zandrel::TErrorCapture report;
        ASSERT_TRUE(ReadStbBytes(bytes, *boring, StbImport::Merge));
        const std::vector<zandrel::TErrorObject> warnings = zandrel::WarningList();
        for (std::size_t f = 0; f < std::size(kHeaderFields); ++f) {
            const QString name = QString::fromUtf8(kHeaderFields[f].name);
            const bool named = std::any_of(warnings.begin(), warnings.end(), [&name](const zandrel::TErrorObject &w) {
                return w.secondArgument == name;
            });
            const bool differs = kHeaderFields[f].value(merged) != before[qsizetype(f)];
            EXPECT_EQ(named, differs) << kHeaderFields[f].name << ": " << before[qsizetype(f)].toStdString() << " -> "
                                      << kHeaderFields[f].value(merged).toStdString();
            changed += differs;
        }
    }
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_GT(changed, 0) << "the files fill some header values of the next boring";
    }
}

} // namespace
