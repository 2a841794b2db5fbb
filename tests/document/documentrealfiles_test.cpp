// The public boring exchange files through the survey document: each imported as a new boring of one survey, the
// survey saved and opened again. Every boring must come back as the plain import gave it.

#include "document/bedimport.h"
#include "document/grundorasettingdata.h"
#include "document/samplexml.h"

#include "bedtestsupport.h"
#include "boringdata/densityconsistency.h"
#include "classification/analyzesoilname.h"
#include "boringdata/drillingprocess.h"
#include "boringdata/insitutests.h"
#include "document/boring.h"
#include "documenttestsupport.h"
#include "exchange/boreholetests.h"
#include "exchange/corecontext.h"
#include "exchange/sitetests.h"
#include "documenttestsupport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kPublicFileCount = 64;

// A boring as the document keeps it: every boring is stored in the extended form of 4.00, so what that write and its
// read do on purpose to a boring read from an older edition is done here to the plain import. The 2.10 age code
// is not part of that form (the nine-digit age limits hold the same). Density, consistency, sampling and loading
// codes, and drilling entries without a casing, come back as the file stated them.
TBoringLog asKept(TBoringLog log)
{
    for (zandrel::TGeologicalAge &age : log.data.geologicalAges) {
        if (!age.code.IsEmpty())
            age.code.value = 0;
    }
    return log;
}

// A boring's dump without what a write and a read change on purpose in any edition: owners (readers set their
// own), the grid-square codes (recomputed), coordinate texts (rebuilt from the values) and the edition a
// coordinate entry was read in (every entry read takes the document's).
QString comparable(const TBoringLog &log)
{
    grundora::test::BoringDumpOptions options;
    options.owners = false;
    options.meshCodes = false;
    options.title = {.coordinateTexts = false, .logStyleCodes = true, .paddedDates = true};
    QStringList lines = grundora::test::dumpBoringLog(log, options).split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(u"coordinate|"))
            line = line.section(u'|', 0, -2);
    }
    return lines.join(u'\n');
}

QString samplesText(const grundora::TBoring &boring)
{
    zandrel::TXmlData xml;
    zandrel::TXmlNode *list = xml.document.AddChild(QStringLiteral("samples"));
    for (const TSoilPropertyData &sample : boring.samples)
        grundora::WriteSampleXml(*list->AddChild(QStringLiteral("sample")), sample);
    return xml.NodeToText(*list, QString());
}

} // namespace

TEST(DocumentRealFiles, EveryImportedBoringReopensAsImported)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"));
    const QStringList names = grundora::test::xmlFilesIn(folder);
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(names.size(), kPublicFileCount);
    }

    platform::MessageRecorder messages;
    platform::QuestionRecorder questions;
    TGrundoraSettingData survey;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        zandrel::ClearErrors();
        ASSERT_TRUE(ImportBedFileIntoBoring(folder.filePath(name), *survey.AddBoring(), QString(), QString()));
    }
    EXPECT_TRUE(questions.questions().isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();

    const std::unique_ptr<QTemporaryDir> scratch = grundora::test::scratchFolder();
    const QString path = scratch->filePath(QStringLiteral("public.gdx"));
    ASSERT_TRUE(survey.SaveToFile(path));
    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    ASSERT_EQ(opened.data.borings.size(), std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const grundora::TBoring &imported = *survey.data.borings[std::size_t(i)];
        const grundora::TBoring &reopened = *opened.data.borings[std::size_t(i)];
        EXPECT_EQ(grundora::test::firstLineDifference(comparable(reopened.log), comparable(asKept(imported.log))),
                  QString());
        EXPECT_EQ(grundora::test::firstLineDifference(samplesText(reopened), samplesText(imported)), QString());
    }

    // Once in the document, a survey saves the same again.
    QByteArray first[2];
    QByteArray second[2];
    ASSERT_TRUE(opened.SaveToEntries(first[0], first[1]));
    TGrundoraSettingData again;
    ASSERT_TRUE(again.LoadFromEntries(first[0], first[1], path));
    ASSERT_TRUE(again.SaveToEntries(second[0], second[1]));
    EXPECT_EQ(grundora::test::firstEntryDifference(second[0], first[0]), QString());
}
