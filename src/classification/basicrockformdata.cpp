/*
 * Keeps a tree of shared nodes growing through one path: AddChild builds a node and hands it to
 * AddChildNode, where a derived class can hook in through LinkChild.
 */
#include "classification/basicrockformdata.h"

#include "classification/rockformdata.h"

namespace zandrel {

TBasicRockFormData::TBasicRockFormData() = default;

TBasicRockFormData::~TBasicRockFormData() = default;

void TBasicRockFormData::LinkChild(TRockFormData &)
{
}

void TBasicRockFormData::CollectMatches(const QString &, TRockFormList &) const
{
}

TRockFormData *TBasicRockFormData::AddChild(const QString &text, qint32 code)
{
    auto node = std::make_shared<TRockFormData>();
    node->text = text;
    node->code = code;
    return AddChildNode(std::move(node));
}

TRockFormData *TBasicRockFormData::AddChildNode(std::shared_ptr<TRockFormData> node)
{
    // Must come before the move below, which leaves node null.
    LinkChild(*node);
    children.push_back(std::move(node));
    return children.back().get();
}

void TBasicRockFormData::Clear()
{
    text.clear();
    children.clear();
}

} // namespace zandrel
