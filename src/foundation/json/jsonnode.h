#pragma once

#include <QString>

#include <memory>
#include <vector>

// The program's JSON tree: containers (objects and arrays) own their children through shared pointers in
// insertion order; keys are kept as given, duplicates included, and every lookup sees the first. Every value node
// can be read as text, integer, double or boolean (foundation/jsonvalue.h); reading a container as a value throws
// the designed false.
namespace zandrel {

class TBasicJsonArray;
class TJsonObject;
class TJsonArray;

// Node kinds; a kind with the bit JsonValueKindBit set is a value node.
enum TJsonKind : qint32 {
    JsonArrayKind = 1,
    JsonObjectKind = 2,
    JsonStringKind = 8,
    JsonIntegerKind = 9,
    JsonFloatKind = 10,
    JsonBooleanKind = 11,
    JsonNullKind = 12, // only in a tree read with TJsonNulls::Kept
};
inline constexpr qint32 JsonValueKindBit = 8;

class TBasicJsonObject
{
public:
    virtual ~TBasicJsonObject();
    TBasicJsonObject(const TBasicJsonObject &) = delete;
    TBasicJsonObject &operator=(const TBasicJsonObject &) = delete;

    // The readings of a value node. On a container each throws the designed false (platform/designedexception.h);
    // the parameter value routines catch it, and for every other caller it reaches the application's event
    // dispatch.
    virtual QString AsString() const;
    virtual qint32 AsInt() const;
    virtual double AsFloat() const;
    virtual bool AsBool() const;

    bool isValue() const { return (kind & JsonValueKindBit) != 0; }

    quint8 leaf;                       // 1 for value nodes, 0 for containers
    QString key;                       // member name; empty for array elements and the root
    TBasicJsonArray *parent = nullptr; // the container it was added to; not owned
    qint32 kind;                       // a TJsonKind

protected:
    TBasicJsonObject(quint8 leaf, const QString &key, qint32 kind);
};

using TJsonNodePtr = std::shared_ptr<TBasicJsonObject>;

class TBasicJsonArray : public TBasicJsonObject
{
public:
    // Sets the node's parent and appends it; false for a null node. An array refuses a key (see TJsonArray).
    virtual bool Add(TJsonNodePtr node) = 0;

    qint32 Count() const;
    // The child at index; null for an index out of range.
    TBasicJsonObject *GetItem(qint32 index) const;
    // The child at index when it is an object, else null.
    TJsonObject *GetObject(qint32 index) const;
    // The first child whose key equals key exactly, or null.
    TBasicJsonObject *Find(const QString &key) const;
    // The first child with the key when it is an object (an array), else null; later children with the same key
    // are not looked at.
    TJsonObject *FindObject(const QString &key) const;
    TJsonArray *FindArray(const QString &key) const;

    // Appends a new object with the key directly (an array keeps the key here) and returns it.
    TJsonObject *AddObject(const QString &key);
    // AddObject with the empty key.
    TJsonObject *AddObjectItem();
    // Each creates a value node with the key and passes it to Add; the result is Add's.
    bool AddString(const QString &key, const QString &text);
    bool AddInteger(const QString &key, qint32 value);
    bool AddFloat(const QString &key, double value);
    bool AddBoolean(const QString &key, bool value);

    std::vector<TJsonNodePtr> children;

protected:
    TBasicJsonArray(const QString &key, qint32 kind);
    bool append(TJsonNodePtr node);
};

class TJsonObject : public TBasicJsonArray
{
public:
    explicit TJsonObject(const QString &key = {});

    // Appends the node after any member with the same key.
    bool Add(TJsonNodePtr node) override;

    // The reading of the first member with the key, or the default when there is none; a member that is an object
    // or an array throws the designed false.
    QString GetString(const QString &key, const QString &defaultValue) const;
    qint32 GetInt(const QString &key, qint32 defaultValue) const;
    double GetFloat(const QString &key, double defaultValue) const;
    bool GetBool(const QString &key, bool defaultValue) const;
};

class TJsonArray : public TBasicJsonArray
{
public:
    explicit TJsonArray(const QString &key = {});

    // A node that carries a key is refused it: the message "JsonArrayの子オブジェクトはKeyを設定できません" is shown,
    // the key emptied and the node appended.
    bool Add(TJsonNodePtr node) override;
};

} // namespace zandrel
