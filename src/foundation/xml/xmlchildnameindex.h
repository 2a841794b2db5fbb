#pragma once

#include "foundation/xml/xmlnode.h"

#include <QStringView>

#include <cstddef>
#include <vector>

namespace zandrel {

// Where the children of each name stand among an element's children, so that a reader that looks up many names
// in an element of many children (an exchange file's core element: hundreds of records, dozens of families) does
// not walk them all for every name. The children are held as runs of one name (the records of a family follow
// each other), so a search passes the runs instead of the children. It describes the children as they were when
// it was made; the names it holds are views of the children's own.
class TXmlChildNameIndex
{
public:
    // Describes no element that has children.
    TXmlChildNameIndex() = default;
    explicit TXmlChildNameIndex(const TXmlNode &element);

    // True while element's children have the count and the list memory they had when it was made: false for
    // another element's children and after a child was added or removed; a child replaced or renamed in place, or
    // one removed and another added without the list moving, is not seen. Asked before every search of an element
    // of many children, by a reader that does not edit them meanwhile: inline.
    bool describes(const TXmlNode &element) const
    {
        return element.children.size() == mCount && static_cast<const void *>(element.children.data()) == mChildren;
    }
    // The index of the first child named name at from or after it; -1 when there is none.
    qsizetype firstFrom(QStringView name, qsizetype from) const;

private:
    struct Run
    {
        QStringView name;
        qsizetype end; // one past its last child; it starts where the run before it ends
    };

    std::vector<Run> mRuns;
    std::size_t mCount = 0;
    const void *mChildren = nullptr;
};

} // namespace zandrel
