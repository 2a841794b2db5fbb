// The public boring exchange files through the four record sheets: a boring shown and stored without an edit keeps
// every record exactly as the plain import gave it.

#include "commandtest.h"

#include "bedtestsupport.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "foundation/errors/errorlist.h"

#include <QFile>

namespace grundora::test {
namespace {

// The four lists the sheets rewrite, as a dump of every field.
// The first line where the two dumps part, with both versions; empty when they are equal.
QString firstDifference(const QString &left, const QString &right)
{
    const QStringList a = left.split(u'\n');
    const QStringList b = right.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString l = a.value(i, QStringLiteral("(end)"));
        const QString r = b.value(i, QStringLiteral("(end)"));
        if (l != r)
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i + 1).arg(l, r);
    }
    return QString();
}

QString sheetLists(const TBoringLog &log)
{
    TBoringLog lists;
    lists.data.rockSoils = log.data.rockSoils;
    lists.data.poreWaterLevels = log.data.poreWaterLevels;
    lists.data.permeabilities = log.data.permeabilities;
    lists.data.spts = log.data.spts;
    return dumpBoringLog(lists);
}

void importAlone(const QString &path, TBoring &boring)
{
    zandrel::ClearErrors();
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString())) << path.toStdString();
}

QByteArray exported(const QString &path, const TBoringLog &log)
{
    EXPECT_TRUE(ExportBoringToBed(path, log)) << path.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The same file imported alone into a survey of its own, saved and opened again: what the document does to any
// boring on purpose (owners, the edition of its coordinate entries) is done to it too.
std::unique_ptr<TGrundoraSettingData> importedAloneThroughDocument(const QString &path, const QString &saved)
{
    TGrundoraSettingData survey;
    zandrel::ClearErrors();
    EXPECT_TRUE(ImportBedFileIntoBoring(path, *survey.AddBoring(), QString(), QString())) << path.toStdString();
    EXPECT_TRUE(survey.SaveToFile(saved));
    auto opened = std::make_unique<TGrundoraSettingData>();
    EXPECT_TRUE(opened->LoadFromFile(saved));
    return opened;
}

class SheetRealFiles : public CommandTest
{
protected:
    // Imports name as the first boring and another file as a second, shows the second and the first again: the
    // first boring's lists are the plain import's. Then saves the document and opens it: the first boring equals
    // the plain import put through a document, in its lists and in its export byte for byte. The first boring
    // as it then stands.
    const TBoring &roundTrip(const QString &name)
    {
        dialogs->openAnswers << QStringList{exchangeFile(name)} << QStringList{exchangeFile(kKikNetFiles[0])};
        dialogs->importAnswers << 1 << 1;
        answerQuestions({platform::Answer::Ok});
        form->mfImportClick();
        form->mfImportClick();
        EXPECT_EQ(form->settingData.data.borings.size(), 2u);
        form->SelectBoringTab(0);
        form->SelectBoringTab(1);
        form->SelectBoringTab(0);
        TBoring alone;
        importAlone(exchangeFile(name), alone);
        EXPECT_EQ(firstDifference(sheetLists(form->currentBoring->log), sheetLists(alone.log)), QString());

        const QString path = folder.filePath(QStringLiteral("sheets.gdx"));
        EXPECT_TRUE(form->SaveDocument(path));
        EXPECT_TRUE(form->OpenDocument(path));
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
        const TBoring &reopened = *form->settingData.data.borings.front();

        mAlone = importedAloneThroughDocument(exchangeFile(name), folder.filePath(QStringLiteral("alone.gdx")));
        const TBoringLog &plain = mAlone->data.borings.front()->log;
        EXPECT_EQ(firstDifference(sheetLists(reopened.log), sheetLists(plain)), QString());
        // Byte for byte; the first differing line is shown in Latin-1.
        const QByteArray window = exported(folder.filePath(QStringLiteral("window.xml")), reopened.log);
        const QByteArray exportedAlone = exported(folder.filePath(QStringLiteral("alone.xml")), plain);
        EXPECT_FALSE(exportedAlone.isEmpty());
        EXPECT_EQ(firstDifference(QString::fromLatin1(window), QString::fromLatin1(exportedAlone)), QString());
        return reopened;
    }

private:
    std::unique_ptr<TGrundoraSettingData> mAlone;
};

TEST_F(SheetRealFiles, ShigaBoringSurvivesShowingSwitchingSavingAndOpening)
{
    const TBoring &reopened = roundTrip(kShigaFile);
    const auto &levels = reopened.log.data.poreWaterLevels;
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [](const TPoreWaterLevel &record) { return record.date == "2018-01-13"; });
    ASSERT_NE(level, levels.end());
    EXPECT_EQ(level->levelKindCode.value, 13);
}

TEST_F(SheetRealFiles, TestsWithoutTotalPenetrationKeepTheirData)
{
    const TBoring &reopened = roundTrip(QStringLiteral("CBRDB_BEDCB53362714028.xml"));
    int withoutPenetration = 0;
    for (const zandrel::TSPT &test : reopened.log.data.spts) {
        if (test.totalPenetration.IsEmpty()) {
            ++withoutPenetration;
            EXPECT_FALSE(test.totalBlows.IsEmpty());
            EXPECT_FALSE(test.depth.IsEmpty());
        }
    }
    EXPECT_EQ(withoutPenetration, 3);
}

// Every public file (or those of GRUNDORA_TEST_XML_DIR): imported, shown and stored, its lists are the import's.
TEST_F(SheetRealFiles, EveryFileShownAndStoredKeepsItsRecords)
{
    const QStringList files = exchangeXmlFiles();
    if (usingPublicExchangeFiles()) {
        EXPECT_EQ(files.size(), kPublicExchangeFileCount);
    }
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        TBoring alone;
        importAlone(path, alone);
        form->CopyBoring(*form->settingData.data.borings.front(), alone);
        form->ShowBoring(0);
        ASSERT_TRUE(form->StoreBoring());
        // Stored a second time from the sheets as they were loaded again.
        form->SelectBoringTab(1);
        form->SelectBoringTab(0);
        EXPECT_EQ(firstDifference(sheetLists(form->currentBoring->log), sheetLists(alone.log)), QString());
    }
}

} // namespace
} // namespace grundora::test
