#pragma once

class QWidget;
class TGrundoraSettingData;

// The one preview window of the program, kept in step with the main window's boring. Shows (or brings up) the
// preview of boring index of document; false when there is no such boring.
bool ShowPreviewForm(QWidget *owner, TGrundoraSettingData *document, int index);
// Shows boring index in the open preview; false when none is open or there is no such boring.
bool UpdatePreviewForm(int index);
// Closes the open preview, if any.
void ClosePreviewForm();
