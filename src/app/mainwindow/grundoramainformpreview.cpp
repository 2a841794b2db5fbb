#include "app/mainwindow/grundoramainform.h"

#include "app/preview/previewform.h"

#include <QTabBar>

void TGrundoraMainForm::mpGrundoraClick()
{
    // A cell text or header text refused stops the command at its place before the window comes, as it stops a
    // save; else its message would come over the preview.
    if (!openCellTaken() || !headerTextsRead())
        return;
    // The preview draws from the data: what was typed into the header but not yet left belongs in it.
    StoreBoring();
    CommandDialogs();
    if (!ShowPreviewForm(this, &settingData, BoringTabs->currentIndex(), mDialogs))
        return;
    // The preview knows nothing of this window: what it tells comes back through its signals, bound once however
    // often it is brought up.
    TPreviewForm *preview = PreviewForm();
    connect(preview, &TPreviewForm::boringChosen, this, &TGrundoraMainForm::SelectMainFormBoring, Qt::UniqueConnection);
    connect(preview, &TPreviewForm::documentChanged, this, &TGrundoraMainForm::previewChangedDocument,
            Qt::UniqueConnection);
}

void TGrundoraMainForm::SelectMainFormBoring(int index)
{
    SelectBoringTab(index);
}

void TGrundoraMainForm::previewChangedDocument()
{
    SetModified();
}
