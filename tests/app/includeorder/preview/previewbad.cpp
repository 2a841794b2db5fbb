#include "app/preview/previewbad.h"

#include "app/dialogs/dialogtop.h" // [a room below; brackets and ; kept apart from the lines]
#include "app/mainwindow/grundoramainform.h"
