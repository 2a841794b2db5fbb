#include "app/widgets/grundoramainform.h"

#include "app/widgets/previewform.h"

#include <QTabBar>

void TGrundoraMainForm::mpGrundoraClick()
{
    // The preview draws from the data: what was typed into the header but not yet left belongs in it.
    StoreBoring();
    ShowPreviewForm(this, &settingData, BoringTabs->currentIndex());
}
