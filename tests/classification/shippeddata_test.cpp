// The data files the program ships, read as the program reads them after start-up has copied them.

#include "rockformtestfiles.h"

#include "hachtestsupport.h"

#include "classification/decryptedfile.h"
#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatakey.h"
#include "classification/rockformdatas.h"
#include "classification/simplecrypt.h"

#include "foundation/settings/systemsetting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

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
    ASSERT_TRUE(cipher.SetKey(zandrel::DefaultRockFormDataKey()));
    QByteArray text;
    ASSERT_TRUE(zandrel::LoadDecryptedFile(appDataFile(QStringLiteral("RockFormData2.dat")), cipher, text));
    const QByteArray source = grundora::test::readFile(kDataDir + QStringLiteral("/source/RockFormData2.json"));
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

// Both default sets hold the same entries; only the names differ, Japanese in one and English in the other.
TEST_F(ShippedDataTest, TheDefaultSetsDifferOnlyInTheirNames)
{
    ASSERT_TRUE(setting.UpdateUserFile(QStringLiteral("default.tvhach"), false));
    THachSet japanese;
    ASSERT_TRUE(japanese.LoadFromFile(QDir(setting.GetUserProductFolder()).filePath(QStringLiteral("default.tvhach"))));
    THachSet english;
    ASSERT_TRUE(english.LoadFromFile(appDataFile(QStringLiteral("default_e.tvhach"))));
    for (qint32 codeType = 1; codeType <= 4; ++codeType) {
        const THachList &names = *japanese.GetList(codeType);
        THachList &renamed = *english.GetList(codeType);
        ASSERT_EQ(renamed.Count(), names.Count()) << codeType;
        for (qsizetype i = 0; i < qsizetype(names.entries.size()); ++i) {
            EXPECT_NE(renamed.entries[size_t(i)].name, names.entries[size_t(i)].name);
            for (const QChar c : std::as_const(renamed.entries[size_t(i)].name))
                EXPECT_LT(c.unicode(), 0x80) << renamed.entries[size_t(i)].name.toStdString();
            renamed.entries[size_t(i)].name = names.entries[size_t(i)].name;
        }
    }
    EXPECT_EQ(grundora::test::savedSet(english), grundora::test::savedSet(japanese));
}

TEST_F(ShippedDataTest, TheDefaultSetHatchesSoilAndRock)
{
    THachSet set;
    ASSERT_TRUE(set.LoadFromFile(appDataFile(QStringLiteral("default.tvhach"))));
    TRockFormDatas database;
    ASSERT_TRUE(database.LoadRockFormData(appDataFile(QStringLiteral("RockFormData2.dat"))));
    THachCorrection correction(&database);
    correction.Init(set, {3, 4, 1, 2});

    // Codes that the soil-name rules give, and rock codes of the database.
    const struct
    {
        qint32 component;
        quint32 code;
        const char *name;
    } cases[] = {
        {1, 531211000, "砂"},        {1, 531111000, "礫"},          {1, 531120000, "砂礫"},
        {1, 532110000, "シルト"},    {1, 532120000, "粘土"},        {1, 540120000, "火山灰"},
        {1, 532200000, "有機質土"},  {1, 532120050, "粘土"},        {1, 533100000, "高有機質土"},
        {1, 532110020, "シルト"},    {1, 531212000, "砂"},          {1, 531231030, "砂"},
        {1, 521111000, "礫"},        {1, 531211300, "細砂"},        {1, 532302000, "火山灰質粘性土"},
        {1, 532112000, "シルト"},    {1, 510000120, "石"},          {1, 534000000, "人工材料"},
        {1, 111200002, "砂岩"},      {1, 219122200, "花崗岩"},      {1, 221141000, "安山岩"},
        {2, 599200001, "盛土・埋土"}, {2, 599200003, "表土"},        {2, 221020300, "凝灰岩"},
        {3, 312030000, "ホルンフェルス"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        bool approximate = false;
        const THachEntry *entry = correction.FindEntry(c.component, c.code, approximate);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, QString::fromUtf8(c.name));
    }

    // Special entries carry no patterns; every other entry has some, and references stay within their list
    // without chains.
    int special = 0;
    for (qint32 codeType = 1; codeType <= 4; ++codeType) {
        const THachList &list = *set.GetList(codeType);
        for (const THachEntry &entry : list.entries) {
            SCOPED_TRACE(entry.name.toStdString());
            if (entry.GetSpecialPattern() != 0) {
                ++special;
                EXPECT_EQ(entry.PatternCount(), 0);
                continue;
            }
            EXPECT_GT(entry.PatternCount(), 0);
            for (const THachPattern &pattern : entry.patterns) {
                if (!pattern.referFlag)
                    continue;
                const auto target = std::find_if(list.entries.begin(), list.entries.end(),
                                                 [&](const THachEntry &e) { return e.code == pattern.refer; });
                ASSERT_NE(target, list.entries.end());
                for (const THachPattern &targetPattern : target->patterns)
                    EXPECT_FALSE(targetPattern.referFlag);
            }
        }
    }
    EXPECT_EQ(special, 4);

    // Sand is dotted, clay lined, gravel drawn with open circles.
    const auto firstPattern = [&](quint32 code) {
        bool approximate = false;
        const THachEntry *entry = correction.FindEntry(1, code, approximate);
        return entry ? grundora::test::describePatterns(*entry).section(QLatin1Char('\n'), 0, 0) : QString();
    };
    EXPECT_EQ(firstPattern(531211000), QStringLiteral("tile 20 20 80 60 40: circle 0 0 7 1 0"));
    EXPECT_EQ(firstPattern(532120000), QStringLiteral("tile 0 30 0 50 0: hline 0 0 0 0 0"));
    EXPECT_EQ(firstPattern(531111000), QStringLiteral("tile 30 30 120 100 60: circle 0 0 22 0 0"));
}

} // namespace
