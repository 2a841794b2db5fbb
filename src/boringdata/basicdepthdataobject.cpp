#include "boringdata/basicdepthdataobject.h"

namespace zandrel {

// The fixed-point ordering already puts an empty value before every set one and keeps two empty values
// equivalent, which makes this a strict weak ordering for the sorts of the record lists.
bool TBasicDepthDataObject::operator<(const TBasicDepthDataObject &other) const
{
    return depth < other.depth;
}

} // namespace zandrel
