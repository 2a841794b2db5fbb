#pragma once

#include "classification/basicrockformdata.h"

#include <QStringList>

namespace zandrel {

// One rock form: the rock-class code of one component and the names under which it is recognised. A group node
// (a child of the database root) holds only its component. Copying shares the children.
class TRockFormData : public TBasicRockFormData
{
public:
    // Sets child's parent to this node.
    void LinkChild(TRockFormData &child) override;
    // Appends this node once when it has a code and one of its names contains text (an empty text is in no
    // name), then asks each child in order; the list's primary is left alone.
    void CollectMatches(const QString &text, TRockFormList &list) const override;

    void AddName(const QString &name);
    // names[index]; index must be below names.size().
    QString GetName(int index) const;

    TRockFormData *parent = nullptr; // not owned; null for a group node
    QStringList names;               // in file order, duplicates kept
    qint32 code = 0;                 // 0 for group nodes and when the file gives none
    qint32 component = -1;           // 1 rock, 2 form, 3 mrock, 4 mform; -1 until set
};

} // namespace zandrel
