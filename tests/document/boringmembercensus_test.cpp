// Every member of a boring's header and every editor value of a boring is shown by a field of the boring's
// description, or named below as no field with the reason: a merge that changes a member no field shows would
// change the user's data without a word in its report.

#include "document/boring.h"
#include "document/boringfields.h"
#include "boringfieldcensus.h"

#include "boringdata/boringloginfo.h"
#include "boringdata/soilpropertydata.h"
#include "foundation/params/basicobjectparam.h"
#include "foundation/params/param.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {


// Every member of the header in declaration order. A member added to TBoringLogInfo or taken from it stops this
// compiling, and that is the point: the new member gets a field (and a value in the census) or a row in
// kHeaderNoFields before the build goes on.
template <typename Header>
auto headerMembers(Header &header)
{
    auto &[publicFlag, publicFlagNote, surveyName, projectName, boringName, boringSerial, boringCount, surveyPurpose,
           surveyTarget, coordinates, localCoordinates, address, meshCode1, meshCode2, meshCode3, ordererName,
           tecrisCode, surveyStart, surveyEnd, companyName, companyTel, chiefEngineer, siteAgent, coreExaminer,
           boringManager, deliveryManager, chiefEngineerNo, siteAgentNo, coreExaminerNo, boringManagerNo,
           deliveryManagerNo, groundElevation, height, tpCorrection, heightDatum, totalLength, autoTotalLength,
           logStyle, angle, direction, groundSlope, rigName, rigCapacity, rigMethod, engineName, engineCapacity,
           engineUnit, hammerDropCode, hammerDropName, nRecorderCode, nRecorderName, pumpName, pumpCapacity,
           pumpUnit, towerCode, constructionBureau, prefecture, portName, investigator, towerName, referenceNumber,
           kept] = header;
    return std::tie(publicFlag, publicFlagNote, surveyName, projectName, boringName, boringSerial, boringCount,
                    surveyPurpose, surveyTarget, coordinates, localCoordinates, address, meshCode1, meshCode2,
                    meshCode3, ordererName, tecrisCode, surveyStart, surveyEnd, companyName, companyTel, chiefEngineer,
                    siteAgent, coreExaminer, boringManager, deliveryManager, chiefEngineerNo, siteAgentNo,
                    coreExaminerNo, boringManagerNo, deliveryManagerNo, groundElevation, height, tpCorrection,
                    heightDatum, totalLength, autoTotalLength, logStyle, angle, direction, groundSlope, rigName,
                    rigCapacity, rigMethod, engineName, engineCapacity, engineUnit, hammerDropCode, hammerDropName,
                    nRecorderCode, nRecorderName, pumpName, pumpCapacity, pumpUnit, towerCode, constructionBureau,
                    prefecture, portName, investigator, towerName, referenceNumber, kept);
}

constexpr std::size_t kHeaderMemberCount =
    std::tuple_size_v<decltype(headerMembers(std::declval<TBoringLogInfo &>()))>;

// The header's members that are deliberately no field, each with the reason.
struct NoField
{
    const char *member;
    const void *(*address)(const TBoringLogInfo &);
    const char *reason;
};
const NoField kHeaderNoFields[] = {
    {"kept", [](const TBoringLogInfo &i) -> const void * { return &i.kept; },
     "texts of the file read, kept only to be written back as the file wrote them; the values they stand for are "
     "fields"},
    {"autoTotalLength", [](const TBoringLogInfo &i) -> const void * { return &i.autoTotalLength; },
     "a flag only our own form carries, which nothing shows or acts on; every standard file, unable to state it, "
     "would be named as clearing it"},
};

// A member added to the boring changes its size and stops this compiling: give the new member a field and a row in
// the editor members below, or a reason why it is none.
struct BoringMembers : zandrel::param::TBasicObjectParam
{
    TBoringLog log;
    std::vector<TSoilPropertyData> samples;
    zandrel::param::TParam<QString> organizeDate;
    zandrel::param::TParam<QString> personName;
    zandrel::param::TParam<QString> folder;
    zandrel::param::TParam<qint32> index;
};
static_assert(sizeof(BoringMembers) == sizeof(grundora::TBoring), "a member was added to TBoring or taken from it");

using CopyMember = std::function<void(grundora::TBoring &to, const grundora::TBoring &from)>;

// The editor values of the boring beside its log; its log's records and its samples are no fields.
template <typename Value>
CopyMember copyEditorMember(zandrel::param::TParam<Value> grundora::TBoring::*member)
{
    return [member](grundora::TBoring &to, const grundora::TBoring &from) { to.*member = from.*member; };
}

const struct
{
    const char *member;
    CopyMember copy;
} kEditorMembers[] = {
    {"organizeDate", copyEditorMember(&grundora::TBoring::organizeDate)},
    {"personName", copyEditorMember(&grundora::TBoring::personName)},
    {"folder", copyEditorMember(&grundora::TBoring::folder)},
    {"index", copyEditorMember(&grundora::TBoring::index)},
};

template <std::size_t I>
CopyMember copyHeaderMember()
{
    return [](grundora::TBoring &to, const grundora::TBoring &from) {
        std::get<I>(headerMembers(to.log.info)) = std::get<I>(headerMembers(from.log.info));
    };
}

// The row that names the header member of the index as no field; none for a member that is to be one.
const NoField *noField(std::size_t index)
{
    static const TBoringLogInfo header;
    const void *address = [&]<std::size_t... I>(std::index_sequence<I...>) {
        const void *addresses[] = {&std::get<I>(headerMembers(header))...};
        return addresses[index];
    }(std::make_index_sequence<kHeaderMemberCount>{});
    const auto found =
        std::ranges::find(kHeaderNoFields, address, [](const NoField &row) { return row.address(header); });
    return found == std::end(kHeaderNoFields) ? nullptr : found;
}

class BoringMemberCensus : public testing::Test
{
protected:
    // A boring for each value the field census gives: every value a user gives some field.
    BoringMemberCensus()
    {
        for (const auto &[caption, fill] : grundora::test::BoringFieldFills())
            fill(mFilled.emplace_back());
    }

    // True when a new boring given the member's value from one of the filled borings, and nothing else, differs from
    // a new boring in some field.
    bool shownAlone(const CopyMember &copy) const
    {
        return std::ranges::any_of(mFilled, [&](const grundora::TBoring &source) {
            grundora::TBoring probe;
            copy(probe, source);
            return std::ranges::any_of(grundora::BoringFields(), [&](const grundora::TBoringField &field) {
                return field.shown(probe) != grundora::NewBoringText(field);
            });
        });
    }

    std::vector<grundora::TBoring> mFilled;
};

TEST_F(BoringMemberCensus, EveryHeaderMemberIsShownByAFieldOrNamedAsNone)
{
    const std::vector<CopyMember> copies = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::vector<CopyMember>{copyHeaderMember<I>()...};
    }(std::make_index_sequence<kHeaderMemberCount>{});
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (const NoField *none = noField(i))
            EXPECT_FALSE(shownAlone(copies[i])) << none->member << " is named as no field, but a field shows it";
        else
            EXPECT_TRUE(shownAlone(copies[i]))
                << "member " << i << " of TBoringLogInfo (counted from 0 in declaration order) is shown by no field: "
                << "a merge that changes it would go unnamed";
    }
}

TEST_F(BoringMemberCensus, EveryEditorValueIsShownByAField)
{
    for (const auto &member : kEditorMembers) {
        SCOPED_TRACE(member.member);
        EXPECT_TRUE(shownAlone(member.copy));
    }
}

} // namespace
