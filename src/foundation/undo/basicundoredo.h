#pragma once

#include "foundation/undo/basicundoredoobject.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QObject;

namespace zandrel::undo {

using UndoSnapshot = std::shared_ptr<TBasicUndoRedoObject>;

// One history step: one target's state before and after it.
struct UndoStatePair
{
    UndoSnapshot before;
    UndoSnapshot after;
};

// A snapshot undo and redo history of at most maxDepth() steps over any number of targets. It records states,
// not operations: a derived engine says how a snapshot of its kind of target is copied, brought up to date and
// put back, and this class keeps the base state of every target, the steps and the position among them.
class TBasicUndoRedo
{
public:
    TBasicUndoRedo() = default;
    virtual ~TBasicUndoRedo();
    TBasicUndoRedo(const TBasicUndoRedo &) = delete;
    TBasicUndoRedo &operator=(const TBasicUndoRedo &) = delete;

    // Makes snapshot its target's base state (replacing an earlier one); the history is kept. False only for a
    // null snapshot.
    bool SetCurrent(UndoSnapshot snapshot);
    // Records the target's present state as a step; false when it is not registered or did not change.
    bool Record(QObject *target);
    // False when there is nothing to undo or redo.
    bool Undo();
    bool Redo();

    // Forgets every step and every registered target, as when the targets are about to show other data.
    void clear();

    int position() const { return mPosition; }
    std::uint32_t maxDepth() const { return mMaxDepth; }
    const std::deque<UndoStatePair> &history() const { return mHistory; }
    const std::vector<UndoSnapshot> &baseStates() const { return mBaseStates; }

protected:
    // A new snapshot of previous's target holding a copy of previous's content.
    virtual UndoSnapshot MakeSnapshot(const UndoSnapshot &previous) = 0;
    // Brings newSnapshot up to date with the target; true when the step is to be recorded.
    virtual bool Compare(QObject *target, const UndoSnapshot &newSnapshot, UndoStatePair &step) = 0;
    // Puts the snapshot's content into the target (null when the target no longer exists).
    virtual void Restore(QObject *target, const UndoSnapshot &snapshot) = 0;

    // The target's latest state still in effect; null when the target is not registered.
    UndoSnapshot FindSnapshot(QObject *target) const;
    UndoSnapshot TakeSnapshot(const UndoSnapshot &previous) { return MakeSnapshot(previous); }
    // Appends the step, dropping redo steps and the oldest steps beyond the depth; always true.
    bool Push(UndoStatePair step);

private:
    std::vector<UndoSnapshot> mBaseStates;
    std::deque<UndoStatePair> mHistory;
    int mPosition = -1;
    std::uint32_t mMaxDepth = 10;
};

} // namespace zandrel::undo
