#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"

namespace zandrel {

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
