#include "app/widgets/grundoramainform.h"

// The data sheets not built yet: empty grids. A store of an empty sheet changes nothing.

void TGrundoraMainForm::SetupWaterLevelSheet()
{
}

void TGrundoraMainForm::SetupSitePermeabilitySheet()
{
}

void TGrundoraMainForm::SetupSptSheet()
{
}

void TGrundoraMainForm::InitWaterLevelSheet()
{
}

void TGrundoraMainForm::InitSitePermeabilitySheet()
{
}

void TGrundoraMainForm::InitSptSheet()
{
}

void TGrundoraMainForm::LoadWaterLevelSheet()
{
}

void TGrundoraMainForm::LoadSitePermeabilitySheet()
{
}

void TGrundoraMainForm::LoadSptSheet()
{
}

bool TGrundoraMainForm::StoreWaterLevelSheet()
{
    return currentBoring != nullptr;
}

bool TGrundoraMainForm::StoreSitePermeabilitySheet()
{
    return currentBoring != nullptr;
}

bool TGrundoraMainForm::StoreSptSheet()
{
    return currentBoring != nullptr;
}
