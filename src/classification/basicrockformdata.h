#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

struct TRockFormList;

namespace zandrel {

class TRockFormData;

// What a rock-form node and the database root have in common: a display text and the children, owned in the
// order they were added.
class TBasicRockFormData
{
public:
    TBasicRockFormData();
    virtual ~TBasicRockFormData();
    TBasicRockFormData(const TBasicRockFormData &) = default;
    TBasicRockFormData &operator=(const TBasicRockFormData &) = default;

    // Called for a child as it is added; does nothing here, so the database root is nobody's parent.
    virtual void LinkChild(TRockFormData &child);
    // Appends the nodes whose names contain text to list; does nothing here.
    virtual void CollectMatches(const QString &text, TRockFormList &list) const;

    // A new node with text and code, added through AddChildNode; returns it.
    TRockFormData *AddChild(const QString &text, qint32 code);
    // Links node (LinkChild), takes it and appends it to the children; returns it.
    TRockFormData *AddChildNode(std::shared_ptr<TRockFormData> node);
    // Empties the text and releases the children.
    void Clear();

    QString text;
    std::vector<std::shared_ptr<TRockFormData>> children;
};

} // namespace zandrel
