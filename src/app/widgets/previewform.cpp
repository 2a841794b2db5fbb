#include "app/widgets/previewform.h"

// No preview yet: nothing is ever open.

bool ShowPreviewForm(QWidget *, TGrundoraSettingData *, int)
{
    return false;
}

bool UpdatePreviewForm(int)
{
    return false;
}

void ClosePreviewForm()
{
}
