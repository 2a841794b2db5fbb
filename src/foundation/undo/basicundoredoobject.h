#pragma once

#include <QObject>
#include <QPointer>

namespace zandrel::undo {

// One snapshot of a target's state. Derived snapshot classes add the content; the undo history holds snapshots
// through shared pointers and never copies them.
class TBasicUndoRedoObject
{
public:
    explicit TBasicUndoRedoObject(QObject *target) : target(target) {}
    virtual ~TBasicUndoRedoObject() = default;
    TBasicUndoRedoObject(const TBasicUndoRedoObject &) = delete;
    TBasicUndoRedoObject &operator=(const TBasicUndoRedoObject &) = delete;

    // The control or grid whose state this is (not owned). A guarded pointer: it reads null once the target is
    // destroyed, so a snapshot never restores into a dead object, nor matches another object that later gets the
    // same address.
    QPointer<QObject> target;
};

} // namespace zandrel::undo
