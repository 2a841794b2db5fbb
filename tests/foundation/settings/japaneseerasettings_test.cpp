/*
 * These tests check how a list of Japanese eras is loaded from a settings file and what takes its
 * place when the file gives nothing usable. A fixture writes the file below a temporary root, and
 * the test passes that root to the loader. The loader answers in two ways, by replacing the
 * caller's list and by a flag that turns false when entries were dropped, so the tests look at
 * both.
 */
#include "foundation/dates/datetext.h"
#include "foundation/dates/datevalue.h"
#include "foundation/settings/japaneseerasettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

class EraSettingsTest : public ::testing::Test
{
protected:
    // Returns the root and not the file's path, so a call can stand directly as the loader's
    // second argument. WriteOnly truncates, so a second call replaces the earlier contents.
    QString writeSettings(const QByteArray &contents)
    {
        const QString folder = root.filePath(QStringLiteral("ZandrelSoftware"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Grundora.conf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return root.path();
    }

    QTemporaryDir root;
};

TEST_F(EraSettingsTest, WithoutAnErasGroupTheBuiltInErasApply)
{
    // Starts with one blank era, so a size of 5 shows that loading replaces the list; appending
    // would give 6.
    std::vector<zandrel::TJapaneseEra> list{zandrel::TJapaneseEra{}};
    EXPECT_TRUE(zandrel::LoadJapaneseEras(list, root.path()));
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front().name, QStringLiteral("明治"));
    EXPECT_EQ(list.back().letter, QStringLiteral("R"));
    EXPECT_EQ(zandrel::DateToIsoText(list.back().startDate), QStringLiteral("2019-05-01"));

    writeSettings("[General]\nSettingDataFolder=/tmp\n");
    zandrel::LoadJapaneseEras(list, root.path());
    EXPECT_EQ(list.size(), 5u);
}

TEST_F(EraSettingsTest, ErasGroupIsReadSortedAndMalformedEntriesAreSkipped)
{
    // Two of the seven entries survive. The others have three name parts instead of four, a
    // two-part date, 30 February, a year that is no number, or no value. 2019 stands before 1989
    // so that file order cannot pass for sorting.
    const QString configRoot = writeSettings("[eras]\n"
                                             "2019 05 01=令和_令_Reiwa_R\n"
                                             "1989 01 08=平成_平_Heisei_H\n"
                                             "2001 02 03=too_few_parts\n"
                                             "2001 02=甲_甲_Kou_K\n"
                                             "2001 02 30=乙_乙_Otsu_O\n"
                                             "x 02 03=丙_丙_Hei_P\n"
                                             "2002 01 01=\n");
    std::vector<zandrel::TJapaneseEra> list;
    EXPECT_FALSE(zandrel::LoadJapaneseEras(list, configRoot)) << "skipped entries are reported";
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, QStringLiteral("平成"));
    EXPECT_EQ(list[0].shortName, QStringLiteral("平"));
    EXPECT_EQ(list[0].englishName, QStringLiteral("Heisei"));
    EXPECT_EQ(zandrel::DateToIsoText(list[0].startDate), QStringLiteral("1989-01-08"));
    EXPECT_EQ(list[1].letter, QStringLiteral("R"));
}

// An empty list would leave every date without its era name: the built-in eras apply, and the damage is told.
TEST_F(EraSettingsTest, GroupWithoutUsableEntriesGivesTheBuiltInErasAndIsReported)
{
    std::vector<zandrel::TJapaneseEra> list;
    EXPECT_FALSE(zandrel::LoadJapaneseEras(list, writeSettings("[eras]\nbroken=x\n")));
    EXPECT_EQ(list.size(), 5u);
    // One good entry is enough to displace the built-in eras: the list shrinks from five to one
    // and is not topped up.
    EXPECT_TRUE(zandrel::LoadJapaneseEras(list, writeSettings("[eras]\n1989 01 08=平成_平_Heisei_H\n")));
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
