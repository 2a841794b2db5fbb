/*
 * Runs a group's member list through JSON or XML, reading or writing, in list order; an empty list
 * succeeds.
 */
#include "graph/paramgroup.h"

#include <algorithm>

namespace zandrel::graph {

bool readJsonMembers(const TJsonObject &object, std::span<param::TBasicParam *const> members)
{
    // If the second of three members fails, the first already has its new value and the third is
    // not asked, so a false result can leave a mixed group.
    return std::all_of(members.begin(), members.end(),
                       [&](param::TBasicParam *member) { return member->ReadJson(object, false); });
}

bool writeJsonMembers(TJsonObject &object, std::span<const param::TBasicParam *const> members)
{
    // The list order is also the order in which members are added to the object.
    return std::all_of(members.begin(), members.end(),
                       [&](const param::TBasicParam *member) { return member->WriteJson(object); });
}

bool readXmlMembers(TXmlNode &element, std::span<param::TBasicParam *const> members)
{
    return std::all_of(members.begin(), members.end(),
                       [&](param::TBasicParam *member) { return member->ReadXml(element, false); });
}

bool writeXmlMembers(TXmlNode &element, std::span<const param::TBasicParam *const> members)
{
    return std::all_of(members.begin(), members.end(),
                       [&](const param::TBasicParam *member) { return member->WriteXml(element); });
}

} // namespace zandrel::graph
