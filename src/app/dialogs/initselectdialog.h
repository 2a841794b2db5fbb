#pragma once

#include "app/dialogs/choicedialog.h"

// Asked by New: an empty document or one made from imported boring logs.
class TInitSelectDialog : public TChoiceDialog
{
    Q_OBJECT

public:
    explicit TInitSelectDialog(QWidget *owner);
};

// 0 new empty document, 1 new document from imported boring logs, -1 cancelled.
int ShowInitSelectDialog(QWidget *owner);
