#include "document/settingchoicelists.h"

#include <gtest/gtest.h>

using namespace graph_;

// The lists the pages use appear in their row tests; these are the forms with and without a first entry.
TEST(SettingChoiceLists, OptionalFirstEntries)
{
    EXPECT_EQ(LineTypeList(false), (QStringList{"実線", "破線", "点線", "一点鎖線"}));
    EXPECT_EQ(LineTypeList(true), (QStringList{"線なし", "実線", "破線", "点線", "一点鎖線"}));
    EXPECT_EQ(SymbolList(false), (QStringList{"○", "□", "◇", "△", "▽", "×", "＋", "＊"}));
    EXPECT_EQ(SymbolList(true), QStringList{QString()} + SymbolList(false));
}
