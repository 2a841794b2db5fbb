#pragma once

// Makes platform::showMessage() show a modal message box: no owner, caption "Grundora", an OK button, no icon.
namespace platform {
void installMessageBoxHandler();
}
