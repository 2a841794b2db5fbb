#pragma once

// Makes platform::showMessage() show a modal message box: no owner, caption "Grundora", an OK button, no icon.
// Makes platform::askQuestion() ask in a modal confirmation box with caption "Grundora" and the two buttons; the
// close box and Escape choose the refusing button.
namespace platform {
void installMessageBoxHandler();
void installQuestionBoxHandler();
}
