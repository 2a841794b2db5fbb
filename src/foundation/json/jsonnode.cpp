/*
 * Builds and searches a JSON tree whose containers own their children in insertion order. The
 * typed adders create a value node and send it through the virtual Add, where objects and arrays
 * differ over keys, and from there to append, which links child and parent. AddObject goes
 * straight to append. Lookups scan the children by key, and the typed getters then call the found
 * node's own virtual reading, so a container found there throws instead of yielding the default.
 */
#include "foundation/json/jsonnode.h"

#include "foundation/json/jsonvalue.h"
#include "platform/designedexception.h"
#include "platform/messages.h"

#include <utility>

namespace zandrel {

TBasicJsonObject::TBasicJsonObject(quint8 leaf, const QString &key, qint32 kind)
    : leaf(leaf)
    , key(key)
    , kind(kind)
{
}

TBasicJsonObject::~TBasicJsonObject() = default;

// A container has no value reading. Caught by the parameter value routines; anywhere else by the application's
// event dispatch (GrundoraApplication::notify).
QString TBasicJsonObject::AsString() const
{
    platform::throwDesignedFalse();
}

qint32 TBasicJsonObject::AsInt() const
{
    platform::throwDesignedFalse(); // caught as in AsString
}

double TBasicJsonObject::AsFloat() const
{
    platform::throwDesignedFalse(); // caught as in AsString
}

bool TBasicJsonObject::AsBool() const
{
    platform::throwDesignedFalse(); // caught as in AsString
}

TBasicJsonArray::TBasicJsonArray(const QString &key, qint32 kind)
    : TBasicJsonObject(0, key, kind)
{
}

bool TBasicJsonArray::append(TJsonNodePtr node)
{
    if (!node)
        return false;
    // Set before the move below, which leaves node null. The link is a plain pointer, so it holds
    // only while this container lives.
    node->parent = this;
    children.push_back(std::move(node));
    return true;
}

qint32 TBasicJsonArray::Count() const
{
    return qint32(children.size());
}

TBasicJsonObject *TBasicJsonArray::GetItem(qint32 index) const
{
    // With three children, indexes 0 to 2 pass and 3 gives null.
    if (index < 0 || size_t(index) >= children.size())
        return nullptr;
    return children[size_t(index)].get();
}

TJsonObject *TBasicJsonArray::GetObject(qint32 index) const
{
    // The cast of a null pointer is null, so a bad index and a child of another kind look the same
    // to the caller.
    return dynamic_cast<TJsonObject *>(GetItem(index));
}

TBasicJsonObject *TBasicJsonArray::Find(const QString &key) const
{
    for (const TJsonNodePtr &child : children) {
        // Keyless children match an empty key, so Find("") on an array returns its first keyless
        // element.
        if (child->key == key)
            return child.get();
    }
    return nullptr;
}

TJsonObject *TBasicJsonArray::FindObject(const QString &key) const
{
    return dynamic_cast<TJsonObject *>(Find(key));
}

TJsonArray *TBasicJsonArray::FindArray(const QString &key) const
{
    return dynamic_cast<TJsonArray *>(Find(key));
}

TJsonObject *TBasicJsonArray::AddObject(const QString &key)
{
    auto object = std::make_shared<TJsonObject>(key);
    // Taken before the move empties object; the tree keeps ownership, so the caller must not
    // delete it.
    TJsonObject *added = object.get();
    append(std::move(object));
    return added;
}

TJsonObject *TBasicJsonArray::AddObjectItem()
{
    return AddObject(QString());
}

bool TBasicJsonArray::AddString(const QString &key, const QString &text)
{
    // On an array, a non-empty key here triggers the message in TJsonArray::Add and the text is
    // stored without it.
    return Add(std::make_shared<TJsonString>(key, text));
}

bool TBasicJsonArray::AddInteger(const QString &key, qint32 value)
{
    return Add(std::make_shared<TJsonInteger>(key, value));
}

bool TBasicJsonArray::AddFloat(const QString &key, double value)
{
    return Add(std::make_shared<TJsonFloat>(key, value));
}

bool TBasicJsonArray::AddBoolean(const QString &key, bool value)
{
    return Add(std::make_shared<TJsonBoolean>(key, value));
}

TJsonObject::TJsonObject(const QString &key)
    : TBasicJsonArray(key, JsonObjectKind)
{
}

bool TJsonObject::Add(TJsonNodePtr node)
{
    return append(std::move(node));
}

QString TJsonObject::GetString(const QString &key, const QString &defaultValue) const
{
    const TBasicJsonObject *member = Find(key);
    return member ? member->AsString() : defaultValue;
}

qint32 TJsonObject::GetInt(const QString &key, qint32 defaultValue) const
{
    const TBasicJsonObject *member = Find(key);
    return member ? member->AsInt() : defaultValue;
}

double TJsonObject::GetFloat(const QString &key, double defaultValue) const
{
    const TBasicJsonObject *member = Find(key);
    return member ? member->AsFloat() : defaultValue;
}

bool TJsonObject::GetBool(const QString &key, bool defaultValue) const
{
    const TBasicJsonObject *member = Find(key);
    return member ? member->AsBool() : defaultValue;
}

TJsonArray::TJsonArray(const QString &key)
    : TBasicJsonArray(key, JsonArrayKind)
{
}

bool TJsonArray::Add(TJsonNodePtr node)
{
    // A null node skips this block and is turned down by append, which returns false.
    if (node && !node->key.isEmpty()) {
        platform::showMessage(QStringLiteral("JsonArrayの子オブジェクトはKeyを設定できません"));
        // The node is shared, so anyone else holding it sees the key emptied too.
        node->key.clear();
    }
    return append(std::move(node));
}

} // namespace zandrel
