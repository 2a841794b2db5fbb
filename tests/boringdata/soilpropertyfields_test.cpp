#include "boringdata/soilpropertyfields.h"

#include "foundation/values/novalue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Where a described member lies in the sample: its first byte, its size and its alignment.
struct Extent
{
    std::size_t offset;
    std::size_t size;
    std::size_t alignment;
    QString caption;
};

std::vector<Extent> describedExtents()
{
    const TSoilPropertyData sample;
    const auto *base = reinterpret_cast<const char *>(&sample);
    std::vector<Extent> extents;
    for (const TSoilPropertyField &field : SoilPropertyFields()) {
        std::visit(
            [&](auto member) {
                const auto &held = sample.*member;
                extents.push_back({static_cast<std::size_t>(reinterpret_cast<const char *>(&held) - base),
                                   sizeof(held), alignof(std::remove_cvref_t<decltype(held)>),
                                   QString::fromUtf16(field.caption)});
            },
            field.member);
    }
    std::sort(extents.begin(), extents.end(), [](const Extent &a, const Extent &b) { return a.offset < b.offset; });
    return extents;
}

std::size_t alignedUp(std::size_t offset, std::size_t alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

// Each described member follows the one before with no room between them but alignment padding, and the last
// ends the sample: a member added to the sample without a description leaves a gap here.
TEST(SoilPropertyFields, EveryMemberOfTheSampleIsDescribedOnce)
{
    const std::vector<Extent> extents = describedExtents();
    std::size_t end = 0;
    for (const Extent &extent : extents) {
        SCOPED_TRACE(extent.caption.toStdString());
        EXPECT_EQ(extent.offset, alignedUp(end, extent.alignment)) << "a member before this one is not described";
        end = extent.offset + extent.size;
    }
    EXPECT_EQ(alignedUp(end, alignof(TSoilPropertyData)), sizeof(TSoilPropertyData))
        << "a member after the last described one is not described";

    std::set<QString> captions;
    for (const Extent &extent : extents)
        EXPECT_TRUE(captions.insert(extent.caption).second) << extent.caption.toStdString();
}

TEST(SoilPropertyFields, NoValueMarksAreHeldAsEmpty)
{
    TSoilPropertyData sample;
    EXPECT_EQ(HeldSampleText(sample, &TSoilPropertyData::sample_number), QString());
    EXPECT_EQ(HeldSampleText(sample, &TSoilPropertyData::consolidation_test_code), QString());
    // A consolidation code a sheet never touched holds the empty integer's text.
    sample.consolidation_test_code = QString::number(zandrel::NoValueInt);
    EXPECT_EQ(HeldSampleText(sample, &TSoilPropertyData::consolidation_test_code), QString());

    sample.sample_number = 0;
    sample.consolidation_test_code = QStringLiteral("0");
    EXPECT_EQ(HeldSampleText(sample, &TSoilPropertyData::sample_number), QStringLiteral("0"));
    EXPECT_EQ(HeldSampleText(sample, &TSoilPropertyData::consolidation_test_code), QStringLiteral("0"));
}

} // namespace
