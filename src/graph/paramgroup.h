#pragma once

#include "foundation/params/basicobjectparam.h"

#include <array>
#include <span>
#include <type_traits>

// The bodies of the chart's setting groups as ordered lists of their members: each member reads itself with
// "required" off (a missing member keeps its value) and writes itself under its key. A list stops at the first
// member that fails and gives false; what was read or written before stays.
namespace zandrel::graph {

bool readJsonMembers(const TJsonObject &object, std::span<param::TBasicParam *const> members);
bool writeJsonMembers(TJsonObject &object, std::span<const param::TBasicParam *const> members);
bool readXmlMembers(TXmlNode &element, std::span<param::TBasicParam *const> members);
bool writeXmlMembers(TXmlNode &element, std::span<const param::TBasicParam *const> members);

// The members of a group in their stored order, const when the group is.
template <typename Group, typename... Member>
auto memberList(Member &...member)
{
    using Pointer = std::conditional_t<std::is_const_v<Group>, const param::TBasicParam *, param::TBasicParam *>;
    return std::array<Pointer, sizeof...(Member)>{&member...};
}

// A group whose four bodies are its member list. Group provides, to this base as a friend:
//   template <typename Self> static auto members(Self &self);  // memberList<Self>(self.a, self.b, ...)
// and may provide `bool membersRead()`, run after a read in which every member succeeded (its result is the
// read's).
template <typename Group>
class TSettingGroup : public param::TBasicObjectParam
{
public:
    using TBasicObjectParam::TBasicObjectParam;

    bool ReadJsonBody(const TJsonObject &object) override
    {
        return readJsonMembers(object, Group::members(group())) && group().membersRead();
    }
    bool WriteJsonBody(TJsonObject &object) const override
    {
        return writeJsonMembers(object, Group::members(group()));
    }
    bool ReadXmlBody(TXmlNode &element) override
    {
        return readXmlMembers(element, Group::members(group())) && group().membersRead();
    }
    bool WriteXmlBody(TXmlNode &element) const override
    {
        return writeXmlMembers(element, Group::members(group()));
    }

protected:
    bool membersRead() { return true; }

private:
    Group &group() { return static_cast<Group &>(*this); }
    const Group &group() const { return static_cast<const Group &>(*this); }
};

} // namespace zandrel::graph
