#include "app/preview/previewform.h"
#include "app/print/printcommand.h"
#include "app/widgets/gone.h"
