#include "graph/paramgroup.h"

namespace zandrel::graph {

bool readJsonMembers(const TJsonObject &object, std::span<param::TBasicParam *const> members)
{
    for (param::TBasicParam *member : members) {
        if (!member->ReadJson(object, false))
            return false;
    }
    return true;
}

bool writeJsonMembers(TJsonObject &object, std::span<const param::TBasicParam *const> members)
{
    for (const param::TBasicParam *member : members) {
        if (!member->WriteJson(object))
            return false;
    }
    return true;
}

bool readXmlMembers(TXmlNode &element, std::span<param::TBasicParam *const> members)
{
    for (param::TBasicParam *member : members) {
        if (!member->ReadXml(element, false))
            return false;
    }
    return true;
}

bool writeXmlMembers(TXmlNode &element, std::span<const param::TBasicParam *const> members)
{
    for (const param::TBasicParam *member : members) {
        if (!member->WriteXml(element))
            return false;
    }
    return true;
}

} // namespace zandrel::graph
