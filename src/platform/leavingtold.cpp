#include "platform/leavingtold.h"

namespace platform {

bool LeavingTold::tellsAtLeaving(QObject *where, const QString &text)
{
    if (told(where) && text == mText)
        return false;
    mWhere = where;
    mText = text;
    return true;
}

void LeavingTold::mended(const QObject *where)
{
    if (told(where))
        forget();
}

void LeavingTold::forget()
{
    mWhere = nullptr;
    mText.clear();
}

bool LeavingTold::told(const QObject *where) const
{
    return where && mWhere == where;
}

} // namespace platform
