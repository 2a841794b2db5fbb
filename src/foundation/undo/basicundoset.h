#pragma once

namespace zandrel::undo {

class TBasicUndoRedo;

// The owner of one undo engine; the user interface's commands hold sets, derived sets embed their engine.
class TBasicUndoSet
{
public:
    TBasicUndoSet() = default;
    virtual ~TBasicUndoSet() = default;
    TBasicUndoSet(const TBasicUndoSet &) = delete;
    TBasicUndoSet &operator=(const TBasicUndoSet &) = delete;

    // The set's own engine; never null.
    virtual TBasicUndoRedo *GetUndoRedo() = 0;
};

} // namespace zandrel::undo
