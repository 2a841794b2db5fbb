/*
 * Reads typed members out of one JSON object and words kinds and values for reports. String, Int
 * and Bool pass through valueMember, which hands back a usable value, or null for the default, and
 * records the first container met where a value was wanted. The getters go on working after that,
 * so a caller can read its members first and then ask failed and faultText.
 */
#include "classification/jsonmemberreader.h"

#include "foundation/json/jsonnode.h"
#include "foundation/json/jsonvalue.h"

namespace zandrel {

std::vector<const TJsonObject *> ObjectItems(const TJsonArray *array)
{
    std::vector<const TJsonObject *> objects;
    if (!array)
        return objects;
    for (const TJsonNodePtr &item : array->children) {
        // The pointers stay owned by the array, which has to outlive the returned list; a null
        // element fails the cast and is passed over too.
        if (const auto *object = dynamic_cast<const TJsonObject *>(item.get()))
            objects.push_back(object);
    }
    return objects;
}

QString JsonKindWord(qint32 kind)
{
    switch (kind) {
    case JsonStringKind:
        return QStringLiteral("文字列");
    case JsonIntegerKind:
        return QStringLiteral("整数");
    case JsonFloatKind:
        return QStringLiteral("小数");
    case JsonBooleanKind:
        return QStringLiteral("真偽値");
    case JsonNullKind:
        return QStringLiteral("null");
    case JsonArrayKind:
        return QStringLiteral("配列");
    case JsonObjectKind:
        return QStringLiteral("オブジェクト");
    default:
        return {};
    }
}

QString JsonValueDescription(const TBasicJsonObject &value)
{
    if (!value.isValue() || value.kind == JsonNullKind)
        return JsonKindWord(value.kind);
    // A decimal kept as the file wrote it is named so: 1e10 is not shown as 10000000000.
    QString text = value.AsString();
    if (value.kind == JsonFloatKind && !static_cast<const TJsonFloat &>(value).statedText.isEmpty())
        text = static_cast<const TJsonFloat &>(value).statedText;
    return JsonKindWord(value.kind) + QStringLiteral("「") + text + QStringLiteral("」");
}

// Only a reference is kept: the object must live as long as the reader.
TJsonMemberReader::TJsonMemberReader(const TJsonObject &object)
    : mObject(object)
{
}

const TBasicJsonObject *TJsonMemberReader::valueMember(const QString &key, qint32 wanted)
{
    const TBasicJsonObject *member = mObject.Find(key);
    if (member && !member->isValue()) {
        // Later containers do not replace the key and kinds already recorded, so faultText names
        // the first one.
        if (!mFailed) {
            mFailedKey = key;
            mWantedKind = wanted;
            mFoundKind = member->kind;
        }
        mFailed = true;
        return nullptr;
    }
    return member && member->kind != JsonNullKind ? member : nullptr;
}

QString TJsonMemberReader::faultText() const
{
    if (!mFailed)
        return {};
    // Int on a member color that is an array gives "colorが整数ではなく配列です".
    return mFailedKey + QStringLiteral("が") + JsonKindWord(mWantedKind) + QStringLiteral("ではなく")
           + JsonKindWord(mFoundKind) + QStringLiteral("です");
}

QString TJsonMemberReader::String(const QString &key, const QString &defaultValue)
{
    const TBasicJsonObject *member = valueMember(key, JsonStringKind);
    return member ? member->AsString() : defaultValue;
}

qint32 TJsonMemberReader::Int(const QString &key, qint32 defaultValue)
{
    // The wanted kind serves the report alone; a text or a decimal still goes through AsInt.
    const TBasicJsonObject *member = valueMember(key, JsonIntegerKind);
    return member ? member->AsInt() : defaultValue;
}

bool TJsonMemberReader::Bool(const QString &key, bool defaultValue)
{
    const TBasicJsonObject *member = valueMember(key, JsonBooleanKind);
    return member ? member->AsBool() : defaultValue;
}

} // namespace zandrel
