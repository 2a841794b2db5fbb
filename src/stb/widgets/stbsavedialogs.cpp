/*
 * Runs Qt's own directory chooser and hands back the first selected path, or an empty string when
 * it is cancelled or nothing is selected.
 */
#include "stb/widgets/stbsavedialogs.h"

#include <QFileDialog>

QString RunSaveFolderDialog(QWidget *owner, const QString &prompt)
{
    QFileDialog dialog(owner, prompt);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Read-only: the dialog offers no new folder.
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
