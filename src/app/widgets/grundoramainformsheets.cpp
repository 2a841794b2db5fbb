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

void TGrundoraMainForm::SetupTestSheet()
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

void TGrundoraMainForm::InitTestSheet()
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

void TGrundoraMainForm::LoadTestSheet()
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

bool TGrundoraMainForm::StoreTestSheet()
{
    return currentBoring != nullptr;
}

void TGrundoraMainForm::aInsertTestColumnExecute()
{
}

void TGrundoraMainForm::aDeleteTestColumnExecute()
{
}

void TGrundoraMainForm::aCalcExecute()
{
}

void TGrundoraMainForm::AddSampleButtonClick()
{
}

void TGrundoraMainForm::meAddUniaxialCompressionRowClick()
{
}
