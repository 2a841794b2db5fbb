/*
 * Placeholder bodies for the import and export commands: the click handlers do nothing, both file
 * imports return false without reading their arguments, and CopyBoring leaves its destination
 * unchanged.
 */
#include "app/widgets/grundoramainform.h"

// The exchange commands. Empty until the commands are built.

void TGrundoraMainForm::mfImportClick()
{
}

void TGrundoraMainForm::mfExportClick()
{
}

void TGrundoraMainForm::mfStbImpotClick()
{
}

void TGrundoraMainForm::mfStbExportClick()
{
}

void TGrundoraMainForm::mfCsvExportClick()
{
}

bool TGrundoraMainForm::ImportBoringFile(const QString &, const QString &, const QString &, bool)
{
    return false;
}

bool TGrundoraMainForm::ImportStbFile(const QString &, bool)
{
    return false;
}

void TGrundoraMainForm::CopyBoring(grundora::TBoring &, const grundora::TBoring &)
{
}
