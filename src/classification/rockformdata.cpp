/*
 * Links, names and searches the nodes of the rock-form tree, the search going depth first with a
 * parent before its children.
 */
#include "classification/rockformdata.h"

#include "classification/rockformlist.h"

namespace zandrel {

void TRockFormData::LinkChild(TRockFormData &child)
{
    child.parent = this;
}

void TRockFormData::CollectMatches(const QString &text, TRockFormList &list) const
{
    if (code != 0 && !text.isEmpty()) {
        for (const QString &name : names) {
            if (name.contains(text)) {
                list.nodes.push_back(this);
                break;
            }
        }
    }
    // Runs without a match as well, since a group node has no code but its children may.
    for (const auto &child : children)
        child->CollectMatches(text, list);
}

void TRockFormData::AddName(const QString &name)
{
    names.append(name);
}

QString TRockFormData::GetName(int index) const
{
    Q_ASSERT(index >= 0 && index < names.size());
    return names.at(index);
}

} // namespace zandrel
