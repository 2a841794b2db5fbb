#pragma once

class QWidget;

namespace platform {

enum class EditCommand { Cut, Copy, Paste, Delete };

// Hands an edit command to a widget as the key press the user would make for it (the platform's standard
// shortcut; Delete for Delete), so any text control carries it out in its own way. False for no widget.
bool sendEditCommand(QWidget *widget, EditCommand command);

} // namespace platform
