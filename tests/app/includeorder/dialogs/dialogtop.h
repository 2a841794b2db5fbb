/*
 * A macro continued over two lines stands between two includes.
 */
#pragma once

#include "app/dialogs/choicedialog.h"
#define DIALOG_TOP_LINE_GOES_ON \
    1
#  include <app/grundoraapplication.h>
