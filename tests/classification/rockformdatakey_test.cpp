/*
 * Checks which key RockFormDataKey picks for a config root: a stored, non-empty setting wins,
 * otherwise DefaultRockFormDataKey applies.
 */
#include "classification/rockformdatakey.h"

#include "foundation/settings/programcache.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace {

void writeKeySetting(const QString &configRoot, const QString &key)
{
    std::shared_ptr<zandrel::TProgramCache> cache;
    ASSERT_TRUE(zandrel::CreateProgramCache(cache, configRoot));
    ASSERT_TRUE(cache->OpenWrite(QStringLiteral("Software\\ZandrelSoftware\\Grundora")));
    ASSERT_TRUE(cache->WriteString(QStringLiteral("RockFormDataKey"), key));
    // RockFormDataKey gets only the root path, not this cache, so writing is finished before it
    // reads.
    cache->Close();
}

TEST(RockFormDataKey, WithoutASettingTheShippedKeyApplies)
{
    QTemporaryDir root;
    EXPECT_EQ(zandrel::RockFormDataKey(root.path()), zandrel::DefaultRockFormDataKey());
}

TEST(RockFormDataKey, TheSettingReplacesTheShippedKeyAndAnEmptyOneDoesNot)
{
    QTemporaryDir root;
    writeKeySetting(root.path(), QStringLiteral("site key"));
    EXPECT_EQ(zandrel::RockFormDataKey(root.path()), QStringLiteral("site key"));
    // Overwrites "site key" in the same root, so the default must return although a setting is
    // present.
    writeKeySetting(root.path(), QString());
    EXPECT_EQ(zandrel::RockFormDataKey(root.path()), zandrel::DefaultRockFormDataKey());
}

} // namespace
