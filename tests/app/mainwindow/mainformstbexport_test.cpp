// The soil test result export command: the editor opens over the survey with the shown boring stored first and
// shown again afterwards, and a real boring saved from it in both versions reads back as it was written.

#include "commandtest.h"
#include "modalscript.h"

#include "boringdata/soilpropertydata.h"
#include "foundation/values/novalue.h"
#include "platform/question.h"
#include "platform/widgets/datagrid.h"
#include "stb/stbio.h"
#include "stb/widgets/stbsheetdialog.h"
#include "stbtestsupport.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using grundora::test::kShigaFile;
using grundora::test::onNextModal;

using StbExportCommand = grundora::test::CommandTest;

TEST_F(StbExportCommand, TheShownBoringIsStoredBeforeAndShownAfterTheEditor)
{
    loadBorings({"A", "B"});
    form->SelectBoringTab(1);
    form->ElevationEdit->setText(QStringLiteral("12.5"));
    QString heightInEditor;
    QStringList tabsInEditor;
    onNextModal<TStbSheetDialog>([&](TStbSheetDialog &dialog) {
        const grundora::TBoring &shown = *form->settingData.data.borings[1];
        heightInEditor = shown.log.info.height.ToString(2);
        for (int i = 0; i < dialog.BoringTabs->count(); ++i)
            tabsInEditor << dialog.BoringTabs->tabText(i);
        // What the editor (or anything during it) changes in the boring is what the window shows afterwards.
        form->settingData.data.borings[1]->log.info.height.SetText(QStringLiteral("3.25"));
        dialog.mfCloseClick();
    });
    form->mfStbExportClick();
    EXPECT_EQ(heightInEditor, "12.50") << "the edit typed into was stored before the editor opened";
    EXPECT_EQ(tabsInEditor, QStringList({"A", "B"}));
    EXPECT_EQ(form->ElevationEdit->text(), "3.25") << "the boring was shown again after the editor closed";
    EXPECT_EQ(form->BoringTabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The editor changes the survey in place: the document is marked changed when, and only when, it did.
TEST_F(StbExportCommand, TheDocumentIsMarkedChangedOnlyByWhatTheEditorChanged)
{
    loadBorings({"A", "B"});
    const auto passThrough = [](TStbSheetDialog &dialog) {
        // Through the fields and tabs without typing.
        dialog.AgencyEditExit();
        dialog.BoringTabs->setCurrentIndex(1);
        dialog.mfCloseClick();
    };
    // A first visit gives each boring shown its (empty) coordinate entry; visits after it change nothing.
    onNextModal<TStbSheetDialog>(passThrough);
    form->mfStbExportClick();
    form->SetModified(false);
    onNextModal<TStbSheetDialog>(passThrough);
    form->mfStbExportClick();
    EXPECT_FALSE(form->IsModified());

    onNextModal<TStbSheetDialog>([](TStbSheetDialog &dialog) {
        dialog.FolderNameEdit->setText(QStringLiteral("BRG0001"));
        dialog.FolderNameEdit->setModified(true); // as typing leaves it
        dialog.mfCloseClick();
    });
    form->mfStbExportClick();
    EXPECT_TRUE(form->IsModified());
    EXPECT_EQ(form->settingData.data.borings[0]->folder.value, QStringLiteral("BRG0001"));
}

// A boring without samples (a new survey's, one added by 孔の追加) shows a column standing for the sample to come:
// what is typed into it is a sample of the survey once the editor closes, and the survey is changed.
TEST_F(StbExportCommand, WhatIsTypedForABoringWithoutSamplesIsASampleOfTheSurvey)
{
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added ? "a boring added" : "a new survey");
        form->ResetDocument();
        if (added) {
            answerQuestions({platform::Answer::Yes});
            form->meAddBoringClick();
        }
        form->SetModified(false);
        const int index = added ? 1 : 0;
        onNextModal<TStbSheetDialog>([index](TStbSheetDialog &dialog) {
            dialog.BoringTabs->setCurrentIndex(index);
            platform::DataGrid &grid = *dialog.TestSheet;
            ASSERT_EQ(grid.columnCount(), 2);
            // 全応力 せん断強さ, typed and left by Return.
            grid.setCurrentCell(11, 1);
            grid.edit(grid.model()->index(11, 1));
            auto *line = qobject_cast<QLineEdit *>(grid.inplaceEditor());
            ASSERT_NE(line, nullptr);
            line->setText(QStringLiteral("12.3"));
            grid.hideInplaceEdit();
            dialog.mfCloseClick();
        });
        form->mfStbExportClick();
        const grundora::TBoring &boring = *form->settingData.data.borings.at(std::size_t(index));
        ASSERT_EQ(boring.samples.size(), 1u);
        EXPECT_EQ(boring.samples.front().shear_total_strength, 12.3);
        EXPECT_TRUE(form->IsModified()) << "the close asks whether to save it";
        EXPECT_TRUE(form->windowTitle().contains(u'*'));
    }
}

// The file's folder for a version: $GRUNDORA_TEST_OUT_DIR/<version> when set, so that the files stay for a look.
QString versionFolder(const QTemporaryDir &temporary, int version)
{
    const QByteArray root = qgetenv("GRUNDORA_TEST_OUT_DIR");
    const QString folder = (root.isEmpty() ? temporary.path() : QFile::decodeName(root)) + u'/' + QString::number(version);
    QDir().mkpath(folder);
    return folder;
}

// Every value a soil test result file carries, from the fixture's first sample, in each sample of the boring;
// the samples keep their names and depths and differ in their serial and strengths.
void fillEverySampleField(grundora::TBoring &boring)
{
    grundora::TBoring full;
    ASSERT_TRUE(ReadStbFile(grundora::test::stbFixture(QStringLiteral("full_400.xml")), full, StbImport::AsNew));
    ASSERT_FALSE(full.samples.empty());
    int serial = 0;
    for (TSoilPropertyData &sample : boring.samples) {
        TSoilPropertyData filled = full.samples.front();
        filled.sample_name = sample.sample_name;
        filled.st_depth = sample.st_depth;
        filled.ed_depth = sample.ed_depth;
        filled.sample_number = ++serial;
        filled.shear_total_strength = 10.5 + serial;
        ASSERT_FALSE(filled.uniaxial_compressions.empty());
        filled.uniaxial_compressions.front() = 20.5 + serial;
        sample = filled;
    }
}

TEST_F(StbExportCommand, ARealBoringSavedByTheEditorReadsBackInBothVersions)
{
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile)};
    dialogs->importAnswers << 1;
    form->mfImportClick();
    ASSERT_EQ(form->settingData.data.borings.size(), 1u);
    grundora::TBoring &boring = *form->settingData.data.borings[0];
    ASSERT_EQ(boring.samples.size(), 8u);
    fillEverySampleField(boring);
    boring.log.info.publicFlag = 0;
    boring.log.info.coordinates.front().precision = 1;
    boring.log.info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("-120.5")}};
    boring.index.value = 9;
    boring.folder.value = QStringLiteral("BRG0009");
    boring.organizeDate.value = QStringLiteral("2024-05-01");
    boring.personName.value = QStringLiteral("整理者");
    boring.log.info.ordererName = QStringLiteral("滋賀県");
    boring.log.info.companyName = QStringLiteral("調査会社");
    // The files carry the hole-mouth elevation and the height, not the correction to T.P.
    boring.log.info.tpCorrection.Clear();

    QTemporaryDir temporary;
    for (const int version : {StbVersion300, StbVersion400}) {
        SCOPED_TRACE(version);
        const QString folder = versionFolder(temporary, version);
        QFile::remove(folder + QStringLiteral("/STB0009.XML"));
        dialogs->folderAnswers << folder;
        dialogs->versionAnswers << version;
        onNextModal<TStbSheetDialog>([](TStbSheetDialog &dialog) {
            dialog.mfSaveAllClick();
            dialog.mfCloseClick();
        });
        form->mfStbExportClick();
        const QString path = folder + QStringLiteral("/STB0009.XML");
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(messages.messages(), QStringList{QDir::toNativeSeparators(folder) + "に次のファイルを保存しました\nSTB0009.XML（"
                                                   + grundora::test::kShigaBoring + "）"});
        messages.clear();
        if (grundora::test::haveXmllint()) {
            EXPECT_TRUE(grundora::test::validatesAgainstDtd(grundora::test::readFile(path), version));
        }

        // The document's boring as the editor left it is what was written.
        const grundora::TBoring &saved = *form->settingData.data.borings[0];
        QString expected = grundora::test::dumpStbBoring(saved);
        if (version == StbVersion300)
            expected.replace(QStringLiteral("public 0 "), QStringLiteral("public 1 ")); // 3.00 carries no public flag
        const std::size_t before = form->settingData.data.borings.size();
        ASSERT_TRUE(form->ImportStbFile(path, true));
        ASSERT_EQ(form->settingData.data.borings.size(), before + 1);
        const grundora::TBoring &imported = *form->settingData.data.borings.back();
        EXPECT_EQ(grundora::test::dumpStbBoring(imported), expected);
        EXPECT_EQ(imported.log.info.coordinates.front().precision, 1);
        // The file names the serial, its content does not: the next round saves the real boring alone.
        EXPECT_EQ(imported.index.value, zandrel::NoValueInt);
        form->settingData.data.DeleteBoring(int(before));

        grundora::TBoring plain;
        ASSERT_TRUE(ReadStbFile(path, plain));
        EXPECT_EQ(plain.log.info.coordinates.front().precision, 1)
            << "a plain read into a fresh boring takes the coordinates with their precision";
        EXPECT_EQ(plain.log.info.publicFlag, 1) << "and keeps the boring's public flag";
    }
}

} // namespace
