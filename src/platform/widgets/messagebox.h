#pragma once

class QWidget;

// Makes platform::showMessage() show a modal message box: caption "Grundora", an OK button, no icon.
// Makes platform::askQuestion() ask in a modal confirmation box with caption "Grundora" and its buttons; the
// close box and Escape choose the refusing button (No, or Cancel).
// Both boxes stand in front of the window the user works in (messageBoxOwner) and are modal over the program.
namespace platform {
void installMessageBoxHandler();
void installQuestionBoxHandler();
// The window a box opens over: the active modal dialog, else the active window, else the visible main window;
// null when there is none.
QWidget *messageBoxOwner();
}
