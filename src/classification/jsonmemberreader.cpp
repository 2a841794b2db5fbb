#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"

namespace zandrel {

std::vector<const TJsonObject *> ObjectItems(const TJsonArray *array)
{
    std::vector<const TJsonObject *> objects;
    if (!array)
        return objects;
    for (const TJsonNodePtr &item : array->children) {
        if (const auto *object = dynamic_cast<const TJsonObject *>(item.get()))
            objects.push_back(object);
    }
    return objects;
}

TJsonMemberReader::TJsonMemberReader(const TJsonObject &object)
    : mObject(object)
{
}

const TBasicJsonObject *TJsonMemberReader::valueMember(const QString &key)
{
    const TBasicJsonObject *member = mObject.Find(key);
    if (member && !member->isValue()) {
        mFailed = true;
        return nullptr;
    }
    return member;
}

QString TJsonMemberReader::String(const QString &key, const QString &defaultValue)
{
    const TBasicJsonObject *member = valueMember(key);
    return member ? member->AsString() : defaultValue;
}

qint32 TJsonMemberReader::Int(const QString &key, qint32 defaultValue)
{
    const TBasicJsonObject *member = valueMember(key);
    return member ? member->AsInt() : defaultValue;
}

bool TJsonMemberReader::Bool(const QString &key, bool defaultValue)
{
    const TBasicJsonObject *member = valueMember(key);
    return member ? member->AsBool() : defaultValue;
}

} // namespace zandrel
