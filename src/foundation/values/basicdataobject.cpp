/*
 * Gives value classes an empty text unless they override it.
 */
#include "foundation/values/basicdataobject.h"

namespace zandrel {

QString TBasicDataObject::ToString() const
{
    return {};
}

} // namespace zandrel
