#include "app/widgets/grundoramainform.h"

// The data sheets not built yet: empty grids. A store of an empty sheet changes nothing.

void TGrundoraMainForm::SetupTestSheet()
{
}

void TGrundoraMainForm::InitTestSheet()
{
}

void TGrundoraMainForm::LoadTestSheet()
{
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
