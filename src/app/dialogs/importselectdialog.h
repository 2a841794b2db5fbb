#pragma once

#include "app/dialogs/choicedialog.h"

// Asked when one boring exchange file is imported: into the boring being edited or as a new boring.
class TImportSelectDialog : public TChoiceDialog
{
    Q_OBJECT

public:
    explicit TImportSelectDialog(QWidget *owner);
};

// 0 merge into the boring being edited, 1 import as a new boring, -1 cancelled.
int ShowImportSelectDialog(QWidget *owner);
