#include "foundation/undo/basicundoredo.h"

#include "platform/designedexception.h"
#include "platform/messages.h"

#include <algorithm>
#include <utility>

namespace zandrel::undo {

namespace {

bool belongsTo(const UndoSnapshot &snapshot, const QObject *target)
{
    return snapshot && target && snapshot->target.data() == target;
}

// A step is built by Record or by a derived engine; one with a missing snapshot is a programming fault that
// must not pass as an undo that did nothing.
[[noreturn]] void failOnMissingSnapshot()
{
    platform::showMessage(QStringLiteral("UNDO REDO SYSTEM ERROR: NULL OBJECT"));
    // Caught by the application's event dispatch (GrundoraApplication::notify), which drops the command.
    platform::throwDesignedFalse();
}

} // namespace

TBasicUndoRedo::~TBasicUndoRedo() = default;

bool TBasicUndoRedo::SetCurrent(UndoSnapshot snapshot)
{
    if (!snapshot)
        return false;
    const QObject *target = snapshot->target.data();
    auto existing = std::find_if(mBaseStates.begin(), mBaseStates.end(),
                                 [target](const UndoSnapshot &base) { return belongsTo(base, target); });
    if (target && existing != mBaseStates.end())
        *existing = std::move(snapshot);
    else
        mBaseStates.push_back(std::move(snapshot));
    return true;
}

// Undone steps (after the position) are never looked at: after an Undo the target's state is the `after` of its
// latest step still in effect, the very object that Undo put back.
UndoSnapshot TBasicUndoRedo::FindSnapshot(QObject *target) const
{
    if (!target)
        return {};
    if (mPosition >= 0 && mPosition < int(mHistory.size())) {
        for (int i = mPosition; i >= 0; --i) {
            if (belongsTo(mHistory[i].after, target))
                return mHistory[i].after;
        }
    }
    for (const UndoSnapshot &base : mBaseStates) {
        if (belongsTo(base, target))
            return base;
    }
    return {};
}

bool TBasicUndoRedo::Record(QObject *target)
{
    UndoSnapshot current = FindSnapshot(target);
    if (!current)
        return false;
    UndoStatePair step{current, MakeSnapshot(current)};
    if (!Compare(target, step.after, step))
        return false;
    return Push(std::move(step));
}

bool TBasicUndoRedo::Push(UndoStatePair step)
{
    if (mPosition < 0)
        mHistory.clear(); // everything was undone: the targets are in their base states
    else
        mHistory.resize(std::min<std::size_t>(mHistory.size(), std::size_t(mPosition) + 1));
    mHistory.push_back(std::move(step));

    while (mHistory.size() > mMaxDepth) {
        UndoStatePair &oldest = mHistory.front();
        // The target's base moves forward past the dropped step, but only when the base is still the state that
        // step started from; a target registered again since keeps its newer base.
        auto base = std::find(mBaseStates.begin(), mBaseStates.end(), oldest.before);
        if (oldest.before && base != mBaseStates.end())
            *base = oldest.after;
        mHistory.pop_front();
    }
    mPosition = int(mHistory.size()) - 1;
    return true;
}

bool TBasicUndoRedo::Undo()
{
    if (mPosition < 0 || mPosition >= int(mHistory.size()))
        return false;
    const UndoSnapshot before = mHistory[mPosition].before;
    if (!before)
        failOnMissingSnapshot();
    Restore(before->target.data(), before);
    --mPosition;
    return true;
}

bool TBasicUndoRedo::Redo()
{
    if (mPosition < -1 || mPosition >= int(mHistory.size()) - 1)
        return false;
    const UndoSnapshot after = mHistory[mPosition + 1].after;
    if (!after)
        failOnMissingSnapshot();
    Restore(after->target.data(), after);
    ++mPosition;
    return true;
}

void TBasicUndoRedo::clear()
{
    mHistory.clear();
    mBaseStates.clear();
    mPosition = -1;
}

} // namespace zandrel::undo
