// The data files the program ships, read as the program reads them after start-up has copied them.

#include "rockformtestfiles.h"

#include "classification/decryptedfile.h"
#include "classification/rockformdatakey.h"
#include "classification/rockformdatas.h"
#include "classification/simplecrypt.h"

#include "foundation/settings/systemsetting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zandrel::TRockFormDatas;

const QString kDataDir = QStringLiteral(GRUNDORA_DATA_DIR);

class ShippedDataTest : public ::testing::Test
{
protected:
    // The program's folders in a fresh temporary home, with the repository's data folder as the program folder:
    // constructing the setting copies the shipped files into the application-data product folder.
    ShippedDataTest()
        : setting(zandrel::TSystemFolderRoots{home.filePath(QStringLiteral("data")),
                                             home.filePath(QStringLiteral("Documents")), kDataDir,
                                             home.filePath(QStringLiteral("config"))})
    {
    }

    QString appDataFile(const QString &name) const { return QDir(setting.GetAppDataProductFolder()).filePath(name); }

    QTemporaryDir home;
    zandrel::TSystemSetting setting;
};

// The enciphered file is made from its source by a tool; this keeps the two from drifting apart.
TEST_F(ShippedDataTest, TheDatabaseDeciphersToItsSource)
{
    zandrel::TSimpleCrypt cipher;
    ASSERT_TRUE(cipher.SetKey(zandrel::RockFormDataKey()));
    QByteArray text;
    ASSERT_TRUE(zandrel::LoadDecryptedFile(appDataFile(QStringLiteral("RockFormData2.dat")), cipher, text));
    const QByteArray source = grundora::test::readBytes(kDataDir + QStringLiteral("/source/RockFormData2.json"));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_TRUE(text == source) << "run the target rockformdata after changing data/source/RockFormData2.json";
}

TEST_F(ShippedDataTest, CommonRockNamesResolve)
{
    TRockFormDatas database;
    ASSERT_TRUE(database.LoadRockFormData(appDataFile(QStringLiteral("RockFormData2.dat"))));
    ASSERT_EQ(database.children.size(), 3u);
    const struct
    {
        const char *name;
        int component;
        int code;
    } cases[] = {
        {"砂岩", 1, 111200002}, {"泥岩", 1, 111300002}, {"花崗岩", 1, 219122200}, {"安山岩", 1, 221141000},
        {"かんらん岩", 1, 219111000}, {"崖錐堆積物", 2, 111000000}, {"ホルンフェルス", 3, 312030000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TRockFormList list;
        ASSERT_TRUE(database.FindRockForms(QString::fromUtf8(c.name), &list));
        const zandrel::TRockFormData *node = list.primary ? list.primary : list.Get(0);
        EXPECT_EQ(node->component, c.component);
        EXPECT_EQ(node->code, c.code);
        zandrel::TRockFormData byCode;
        EXPECT_TRUE(database.FindByCode(c.component, c.code, &byCode));
    }
    // Rows that stand for no code are left out: 混在岩 is a rule of the name analysis, not a rock form.
    for (const char *name : {"混在岩", "輝緑凝灰岩", "溶岩餅", "自破砕溶岩", "その他"})
        EXPECT_FALSE(database.FindRockForms(QString::fromUtf8(name), nullptr)) << name;
}

} // namespace
