// The public boring exchange files through the survey document: each imported as a new boring of one survey, the
// survey saved and opened again. Every boring must come back as the plain import gave it.

#include "document/bedimport.h"
#include "document/grundorasettingdata.h"

#include "bedtestsupport.h"
#include "boringdata/densityconsistency.h"
#include "classification/analyzesoilname.h"
#include "boringdata/drillingprocess.h"
#include "boringdata/insitutests.h"
#include "document/boring.h"
#include "comparableboring.h"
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

// Without this count, an empty or incomplete folder would let the test pass with little or nothing
// imported.
constexpr int kPublicFileCount = 64;

} // namespace

TEST(DocumentRealFiles, EveryImportedBoringReopensAsImported)
{
    const QDir folder(grundora::test::publicDataDir(QStringLiteral("boring-xml"), "GRUNDORA_TEST_XML_DIR"));
    const QStringList names = grundora::test::xmlFilesIn(folder);
    // A folder named by the environment variable may hold a different number of files, so only the
    // default one is counted.
    if (qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR")) {
        EXPECT_EQ(names.size(), kPublicFileCount);
    }

    // Both recorders have to exist before the first import, so that a question or message raised
    // by any of the files is caught.
    platform::MessageRecorder messages;
    platform::QuestionRecorder questions;
    TGrundoraSettingData survey;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // The error list outlives a single import; clearing it lets each file start without the
        // errors of the one before.
        zandrel::ClearErrors();
        // A failure ends the test, because the comparison below pairs names[i] with borings[i] and
        // needs one boring for each name.
        ASSERT_TRUE(ImportBedFileIntoBoring(folder.filePath(name), *survey.AddBoring(), QString(), QString()));
    }
    EXPECT_TRUE(questions.questions().isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();

    // The folder object must live to the end of the test, since the saved file lies in it.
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
        // The helper returns a null string for equal texts, so a failure prints just the first
        // line that differs, the reopened boring's first, and not two whole logs.
        EXPECT_EQ(grundora::test::firstLineDifference(grundora::test::comparableLog(reopened.log),
                                                     grundora::test::comparableLog(imported.log)),
                  QString());
        EXPECT_EQ(grundora::test::firstLineDifference(grundora::test::samplesText(reopened),
                                                     grundora::test::samplesText(imported)), QString());
    }

    // Once in the document, a survey saves the same again.
    QByteArray first[2];
    // Index 0 holds the XML entry and index 1 the JSON. Both are needed to load the survey again,
    // but only the XML is compared.
    QByteArray second[2];
    ASSERT_TRUE(opened.SaveToEntries(first[0], first[1]));
    TGrundoraSettingData again;
    ASSERT_TRUE(again.LoadFromEntries(first[0], first[1], path));
    ASSERT_TRUE(again.SaveToEntries(second[0], second[1]));
    EXPECT_EQ(grundora::test::firstEntryDifference(second[0], first[0]), QString());
}
