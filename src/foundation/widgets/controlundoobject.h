#pragma once

#include "foundation/undo/basicundoredoobject.h"

#include <QString>

namespace zandrel::undo {

// The snapshot of one edit box's or combo box's text.
class TControlUndoObject : public TBasicUndoRedoObject
{
public:
    TControlUndoObject(QObject *control, QString text) : TBasicUndoRedoObject(control), text(std::move(text)) {}

    QString text;
};

} // namespace zandrel::undo
