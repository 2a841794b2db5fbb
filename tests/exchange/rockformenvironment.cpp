// The program loads the shipped rock-form database at start-up; the layer readers analyse names with it. Loaded
// once for the whole test program.
#include "classification/rockformdatas.h"

#include <gtest/gtest.h>

namespace {

class RockFormDatabase : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(zandrel::TRockFormDatas::Instance().LoadRockFormData(
            QStringLiteral(GRUNDORA_DATA_DIR "/org/Grundora/RockFormData2.dat")));
    }
};
[[maybe_unused]] testing::Environment *const kRockFormDatabase =
    testing::AddGlobalTestEnvironment(new RockFormDatabase);

} // namespace
