#include "app/widgets/grundoramainform.h"

// The five data sheets: empty grids until their contents are built. A store of an empty sheet changes nothing.

void TGrundoraMainForm::InitSoilSheet()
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

void TGrundoraMainForm::LoadSoilSheet()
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

bool TGrundoraMainForm::StoreSoilSheet()
{
    return currentBoring != nullptr;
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

void TGrundoraMainForm::aInsertRowExecute()
{
}

void TGrundoraMainForm::aDeleteRowExecute()
{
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
