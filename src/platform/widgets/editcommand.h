#pragma once

class QWidget;

namespace platform {

enum class EditCommand { Cut, Copy, Paste, Delete, SelectAll, Undo };

// Carries out an edit command in a text field through the field's own interface: a line edit (a combo box's or a
// spin box's field too), a plain or rich text edit. Delete takes the selection, else the character after the
// cursor, as the key does; a read-only field is only copied from and selected. No key event is made, so a command
// cannot come back through the window's shortcuts to whoever gave it. False where the widget holds no text field
// (a list without one, a tab bar, a button, no widget): there is nothing for the command to do.
bool runEditCommand(QWidget *widget, EditCommand command);

} // namespace platform
