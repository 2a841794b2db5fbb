#include "document/grundorasettingdata.h"

#include "exchange/bdffile.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DocumentHolder, SavedDocumentHasTwoEntriesAndReopensWithPathFirstInRecentList)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.gdx"));
    TGrundoraSettingData saved;
    saved.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    saved.AddBoring()->samples.emplace_back();
    ASSERT_TRUE(saved.SaveToFile(path));
    EXPECT_EQ(saved.fileName, path);
    zandrel::TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    EXPECT_EQ(container.Entries.size(), 2);

    TGrundoraSettingData opened;
    ASSERT_TRUE(opened.LoadFromFile(path));
    EXPECT_EQ(opened.fileName, path);
    EXPECT_EQ(opened.recentFiles, QStringList({path}));
    EXPECT_EQ(opened.chart.pressure_unit.value, zandrel::PressureKiloNewton);
    ASSERT_EQ(opened.data.borings.size(), 1u);
    EXPECT_EQ(opened.data.borings[0]->samples.size(), 1u);
}

TEST(DocumentHolder, BadFilesFailAndLeaveTheHolderUntouched)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.gdx"));
    TGrundoraSettingData saved;
    saved.AddBoring();
    ASSERT_TRUE(saved.SaveToFile(good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    const QString cut = folder.filePath(QStringLiteral("cut.gdx"));
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(bytes.left(bytes.size() / 2));
    half.close();

    platform::MessageRecorder messages;
    for (const QString &path : {folder.filePath(QStringLiteral("missing.gdx")), cut}) {
        TGrundoraSettingData holder;
        holder.AddRecentFile(QStringLiteral("/a.gdx"));
        holder.chart.pressure_unit.value = zandrel::PressureKiloNewton;
        holder.AddBoring();
        EXPECT_FALSE(holder.LoadFromFile(path));
        EXPECT_EQ(holder.fileName, "/a.gdx");
        EXPECT_EQ(holder.recentFiles, QStringList({"/a.gdx"}));
        EXPECT_EQ(holder.chart.pressure_unit.value, zandrel::PressureKiloNewton);
        EXPECT_EQ(holder.data.borings.size(), 1u);
    }
}

TEST(DocumentHolder, RecentFilesMoveToTheTopAndKeepTwenty)
{
    TGrundoraSettingData holder;
    for (int i = 0; i < 21; ++i)
        holder.AddRecentFile(QStringLiteral("/f%1.gdx").arg(i));
    ASSERT_EQ(holder.recentFiles.size(), 20);
    EXPECT_EQ(holder.recentFiles.first(), "/f20.gdx");
    EXPECT_EQ(holder.recentFiles.last(), "/f1.gdx");
    holder.AddRecentFile(QStringLiteral("/f5.gdx"));
    EXPECT_EQ(holder.recentFiles.first(), "/f5.gdx");
    EXPECT_EQ(holder.recentFiles.size(), 20);
    holder.AddRecentFile(QStringLiteral("/F5.gdx"));
    EXPECT_EQ(holder.recentFiles.mid(0, 2), QStringList({"/F5.gdx", "/f5.gdx"}));
}

TEST(DocumentHolder, AddBoringCopiesSurveyValuesFromTheFirstBoring)
{
    TGrundoraSettingData holder;
    auto first = holder.AddBoring();
    EXPECT_TRUE(first->log.info.surveyName.isEmpty());
    first->log.info.surveyName = QStringLiteral("調査");
    first->log.info.heightDatum = QStringLiteral("T.P.");
    first->log.info.tpCorrection.SetDouble(1.5);
    holder.AddBoring()->log.info.surveyName = QStringLiteral("other");
    auto third = holder.AddBoring();
    EXPECT_EQ(third->log.info.surveyName, "調査");
    EXPECT_EQ(third->log.info.heightDatum, "T.P.");
    EXPECT_EQ(third->log.info.tpCorrection, first->log.info.tpCorrection);
}

TEST(DocumentHolder, PressureTextInBothUnits)
{
    TGrundoraSettingData holder;
    holder.chart.pressure_unit.value = zandrel::PressureMegaNewton;
    EXPECT_EQ(holder.PressureToText(2500), "2.500");
    EXPECT_EQ(holder.PressureToText(12.6), "0.013");
    EXPECT_EQ(holder.PressureToText(0), "0");
    EXPECT_EQ(holder.TextToPressure("1.5"), 1500);
    EXPECT_EQ(holder.TextToPressure(""), zandrel::NoValueDouble);
    holder.chart.pressure_unit.value = zandrel::PressureKiloNewton;
    EXPECT_EQ(holder.PressureToText(2500), "2500");
    EXPECT_EQ(holder.PressureToText(12.6), "13");
    EXPECT_EQ(holder.PressureToText(0), "0");
    EXPECT_EQ(holder.PressureToText(zandrel::NoValueDouble), "");
    EXPECT_EQ(holder.TextToPressure("1.5"), 1.5);
}

TEST(DocumentHolder, LastSettingKeepsRecentListInOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sub/last_setting.dat"));
    TGrundoraSettingData saved;
    for (int i = 0; i < 20; ++i)
        saved.recentFiles.append(QStringLiteral("/f%1.gdx").arg(i));
    ASSERT_TRUE(saved.SaveLastSetting(path, true));
    TGrundoraSettingData read;
    ASSERT_TRUE(read.LoadLastSetting(path, true));
    EXPECT_EQ(read.recentFiles, saved.recentFiles);

    ASSERT_TRUE(saved.SaveLastSetting(path, false));
    TGrundoraSettingData kept;
    kept.recentFiles = {QStringLiteral("/keep.gdx")};
    ASSERT_TRUE(kept.LoadLastSetting(path, true));
    EXPECT_EQ(kept.recentFiles, QStringList({"/keep.gdx"}));

    TGrundoraSettingData missing;
    EXPECT_FALSE(missing.LoadLastSetting(folder.filePath(QStringLiteral("none.dat")), true));
}
