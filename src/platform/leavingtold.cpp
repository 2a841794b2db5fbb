/*
 * Remembers which refused texts the user has already been told about, as pairs of field and text,
 * and so decides whether leaving is stopped again.
 */
#include "platform/leavingtold.h"

#include <algorithm>

namespace platform {

QStringList LeavingTold::tellsAtLeaving(const std::vector<LeavingRefusal> &refusals)
{
    // A destroyed field's QPointer reads null; its entry goes first, so it cannot match a refusal
    // without a field.
    std::erase_if(mTold, [](const auto &told) { return told.first.isNull(); });
    const bool allTold = std::all_of(refusals.begin(), refusals.end(), [this](const LeavingRefusal &refusal) {
        return std::any_of(mTold.begin(), mTold.end(), [&refusal](const auto &told) {
            return told.first == refusal.field && told.second == refusal.text;
        });
    });
    // all_of is true for an empty list, so no refusals also ends here.
    if (allTold)
        return {};
    QStringList messages;
    for (const LeavingRefusal &refusal : refusals) {
        // Drops the field's older text, leaving only the newest to compare against.
        mended(refusal.field);
        mTold.emplace_back(refusal.field, refusal.text);
        messages << refusal.message;
    }
    return messages;
}

void LeavingTold::mended(const QObject *where)
{
    std::erase_if(mTold, [where](const auto &told) { return told.first == where; });
}

void LeavingTold::forget()
{
    mTold.clear();
}

bool LeavingTold::told(const QObject *where) const
{
    return where && std::any_of(mTold.begin(), mTold.end(), [where](const auto &told) { return told.first == where; });
}

} // namespace platform
