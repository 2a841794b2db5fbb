#pragma once

#include "platform/widgets/gridtypes.h"

class QWidget;

namespace platform {

// Puts the input-method wish on a widget (and on the widget its focus is passed to). Disable switches the input
// method off for it; Close keeps it available and hints Latin input, which input methods that read hints start
// with; Open and DontCare clear both, leaving the state to the user, since no Linux input method can be switched
// on by the program.
void applyImeMode(QWidget *widget, ImeMode mode);

} // namespace platform
