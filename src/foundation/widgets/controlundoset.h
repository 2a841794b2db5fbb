#pragma once

#include "foundation/undo/basicundoset.h"
#include "foundation/widgets/controlundoredo.h"

namespace zandrel::undo {

// The undo set of a window's edit boxes and combo boxes, held by its edit commands (TControlByUndo).
class TControlUndoSet : public TBasicUndoSet
{
public:
    explicit TControlUndoSet(bool colorRequired) : mUndoRedo(colorRequired) {}

    TControlUndoRedo *GetUndoRedo() override { return &mUndoRedo; }

private:
    TControlUndoRedo mUndoRedo;
};

} // namespace zandrel::undo
