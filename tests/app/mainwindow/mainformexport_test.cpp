#include "commandtest.h"

#include "app/dialogs/commandreport.h"
#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "exchange/bedfile.h"
#include "testenvironment.h"

#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using grundora::test::CommandTest;
using grundora::test::publicDataDir;

using ExportCommand = CommandTest;

// The public exchange files the project carries, in every folder of borings read as they are.
QStringList publicExchangeFiles()
{
    QStringList files;
    for (const char *folder : {"boring-xml", "boring-xml-fidelity", "boring-xml-silent", "boring-xml-exports",
                               "boring-xml-edits", "boring-xml-charts", "boring-xml-header", "boring-xml-samples"}) {
        const QDir dir(publicDataDir(QString::fromUtf8(folder)));
        for (const QString &name : dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                                                 QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

QStringList reasonsOf(const TCommandReport &report)
{
    QStringList reasons;
    for (const TFileReport &file : report.files) {
        for (const TReportRow &row : file.rows)
            reasons << row.element + u'|' + row.depth + u'|' + row.reason;
    }
    return reasons;
}

// What the direct 4.00 export of the file says (the write the survey's export makes of a boring of its own).
QStringList directExportReasons(const QString &file, const QString &out, int &version)
{
    TBoringLog log;
    if (!LoadBedFile(file, log))
        return {QStringLiteral("(unread)")};
    version = log.version.version;
    zandrel::TBoringVersion as400(400);
    as400.agency = 2;
    TCommandReport report{TCommandReport::Export, {}, {}};
    RunReported(report, out, [&] { SaveBedFile(out, log, as400); });
    return reasonsOf(report);
}

int holding(const QStringList &reasons, const QString &text)
{
    int count = 0;
    for (const QString &reason : reasons)
        count += reason.contains(text) ? 1 : 0;
    return count;
}

// A survey made from the public files, saved and opened again, exports each boring (as 4.00, the version of every
// boring of a survey) saying what the direct export of its file says: the public flag and the standards it supplies
// where the file stated none, the standards it rewrites, the layer codes 4.00 says less precisely; of a 4.00 file,
// nothing it could not write.
TEST_F(ExportCommand, AnImportedBoringsExportSaysWhatTheDirectExportSays)
{
    const QStringList files = publicExchangeFiles();
    ASSERT_GT(files.size(), 100);
    dialogs->openAnswers << files;
    form->mfImportClick();
    ASSERT_EQ(form->settingData.data.borings.size(), std::size_t(files.size()));
    const QString survey = folder.filePath(QStringLiteral("imported.gdx"));
    dialogs->saveAnswers << survey;
    form->mfSaveAsClick();
    dialogs->initAnswers << 0;
    form->mfNewClick();
    dialogs->openAnswers << QStringList{survey};
    form->mfOpenClick();
    ASSERT_EQ(form->settingData.data.borings.size(), std::size_t(files.size()));

    int flagsSupplied = 0;
    int standardsSupplied = 0;
    int standardsRewritten = 0;
    int codesNarrowed = 0;
    int before400 = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        int version = 0;
        const QString direct400 = folder.filePath(QStringLiteral("direct.xml"));
        const QStringList direct = directExportReasons(files[i], direct400, version);
        before400 += version < 400 ? 1 : 0;
        form->BoringTabs->setCurrentIndex(int(i));
        dialogs->reports.clear();
        dialogs->saveAnswers << folder.filePath(QStringLiteral("exported.xml"));
        form->mfExportClick();
        const QStringList exported = dialogs->reports.isEmpty() ? QStringList() : reasonsOf(dialogs->reports.last());
        EXPECT_EQ(exported, direct);
        // A 4.00 file exported as 4.00 loses nothing, so its export names nothing as not written.
        if (version >= 400) {
            EXPECT_EQ(holding(exported, QStringLiteral("書き出せませんでした")), 0) << exported.join(u'\n').toStdString();
        }
        flagsSupplied += holding(exported, QStringLiteral("公開フラグ_コードを「1」と書き出しました"));
        standardsSupplied += holding(exported, QStringLiteral("読み込んだファイルに適用規格がないため補いました"));
        standardsRewritten += holding(exported, QStringLiteral("書き出すバージョンの規格に書き換えました"));
        codesNarrowed += holding(exported, QStringLiteral("同じだけ言い表す岩石土コードがないため"));
    }
    // Each file before 4.00 gets the flag and the standards of 4.00, said once; a 4.00 file gets what it stated.
    EXPECT_EQ(flagsSupplied, before400);
    EXPECT_GT(standardsSupplied, 0);
    EXPECT_GT(standardsRewritten, 0);
    EXPECT_EQ(standardsSupplied + standardsRewritten, before400);
    EXPECT_GT(codesNarrowed, 0);
    RecordProperty("files", int(files.size()));
    RecordProperty("before400", before400);
    RecordProperty("flagsSupplied", flagsSupplied);
    RecordProperty("standardsSupplied", standardsSupplied);
    RecordProperty("standardsRewritten", standardsRewritten);
    RecordProperty("codesNarrowed", codesNarrowed);
}

} // namespace
