// Every depth a boring holds comes back with every digit from the survey document (".gdx") and the container
// (".bdf"), in memory and in the files: the public files, with a third decimal given to each depth they state,
// read, then saved and opened again; the laboratory samples' depths beside them.

#include "exchange/bedfile.h"

#include "bedtestsupport.h"
#include "boringdata/boringlog.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace grundora::test;

QString decodedFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text)) << path.toStdString();
    return text;
}

// text with the digit 7 after each depth of two decimals that an element named like a depth ("...深度",
// "...孔内水位", the boring's total length "総掘進長" / "総削孔長") states; the stand-in -99.99 of no depth stays. Counts the depths lengthened by element name.
QString withThirdDecimals(const QString &text, std::map<QString, int> &lengthened)
{
    static const QRegularExpression depth(
        QStringLiteral("<([^<>/\\s]*(?:深度|孔内水位|総掘進長|総削孔長))>(\\s*-?\\d+\\.\\d\\d)(\\s*)</\\1>"));
    QString result;
    qsizetype copied = 0;
    for (QRegularExpressionMatchIterator it = depth.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).trimmed() == QStringLiteral("-99.99"))
            continue;
        result += QStringView(text).sliced(copied, match.capturedEnd(2) - copied);
        result += u'7';
        copied = match.capturedEnd(2);
        ++lengthened[match.captured(1)];
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QString dumpWithOwners(const TBoringLog &log)
{
    BoringDumpOptions options;
    options.owners = true;
    return dumpBoringLog(log, options);
}

// The first line where two dumps differ, both sides; "" when they are equal.
std::string firstDumpDifference(const QString &before, const QString &after)
{
    const QStringList left = before.split(u'\n');
    const QStringList right = after.split(u'\n');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (left.value(i) != right.value(i))
            return (left.value(i) + QStringLiteral("  /  ") + right.value(i)).toStdString();
    }
    return {};
}

// A sample at depths of every decimal a depth holds.
TSoilPropertyData sampleAt(std::int32_t top, std::int32_t bottom)
{
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("S-1");
    sample.st_depth = zandrel::TDepth(top);
    sample.ed_depth = zandrel::TDepth(bottom);
    return sample;
}

// Reads file with a third decimal given to each depth it states, then checks that the survey file and the
// container give back every depth, with the laboratory samples' depths beside them. Counts the depths lengthened.
void expectDepthsComeBack(const QString &file, const QTemporaryDir &scratch, std::map<QString, int> &lengthened)
{
    // What the files say goes into the lists, not into a message box.
    platform::MessageRecorder messages;
    platform::QuestionRecorder questions;
    const QString name = QFileInfo(file).fileName();
    SCOPED_TRACE(name.toStdString());
    TBoringLog read;
    ASSERT_TRUE(readDocumentText(withThirdDecimals(decodedFile(file), lengthened), read));
    const QString held = dumpWithOwners(read);

    TGrundoraSettingData survey;
    const std::shared_ptr<grundora::TBoring> boring = survey.AddBoring();
    boring->log = read;
    boring->samples = {sampleAt(399900, 1234567), sampleAt(10, 1), sampleAt(155500, 200000)};
    QByteArray xml;
    QByteArray json;
    ASSERT_TRUE(survey.SaveToEntries(xml, json));
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromEntries(xml, json, scratch.filePath(QStringLiteral("depths.gdx"))));
    ASSERT_EQ(opened.data.borings.size(), 1u);
    const grundora::TBoring &back = *opened.data.borings.front();
    EXPECT_EQ(firstDumpDifference(held, dumpWithOwners(back.log)), "") << "survey file";
    ASSERT_EQ(back.samples.size(), boring->samples.size());
    for (std::size_t i = 0; i < back.samples.size(); ++i) {
        EXPECT_EQ(back.samples[i].st_depth.value, boring->samples[i].st_depth.value) << i;
        EXPECT_EQ(back.samples[i].ed_depth.value, boring->samples[i].ed_depth.value) << i;
    }

    TBoringLog stored = read;
    const QString bdf = scratch.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".bdf"));
    ASSERT_TRUE(SaveBedFile(bdf, stored, read.version));
    TBoringLog fromBdf;
    ASSERT_TRUE(LoadBedFile(bdf, fromBdf, true));
    EXPECT_EQ(firstDumpDifference(held, dumpWithOwners(fromBdf)), "") << "container";
}

// 3.999 came back from a survey file as 3.99, and each sample's chart with it. Whatever folder of files the test is
// given, every depth they state comes back; the carried files state every kind of depth below.
TEST(DepthDigits, EveryDepthOfASurveyComesBackFromItsFileAndTheContainer)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QStringList files = exchangeXmlFiles();
    ASSERT_FALSE(files.isEmpty());
    std::map<QString, int> lengthened;
    for (const QString &file : files) {
        expectDepthsComeBack(file, scratch, lengthened);
        if (HasFailure())
            return;
    }
    if (!usingPublicExchangeFiles())
        return;
    for (const char *element : {"岩石土区分_下端深度", "標準貫入試験_開始深度", "孔内水位_孔内水位", "試料採取_上端深度",
                                "試料採取_下端深度", "掘削工程_ケーシング下端深度"})
        EXPECT_GT(lengthened[QString::fromUtf8(element)], 0) << element;
}

// The samplings' depths, from a carried file that states them, whatever folder the test above is given (a folder
// of field files may hold no sampling).
TEST(DepthDigits, TheSamplingDepthsComeBackFromTheFileAndTheContainer)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    std::map<QString, int> lengthened;
    expectDepthsComeBack(QDir(publicDataDir(QStringLiteral("boring-xml-samples"))).filePath(QStringLiteral("BED0400.XML")),
                         scratch, lengthened);
    EXPECT_EQ(lengthened[QStringLiteral("試料採取_上端深度")], 4);
    EXPECT_EQ(lengthened[QStringLiteral("試料採取_下端深度")], 4);
}

} // namespace
