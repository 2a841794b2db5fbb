#include "app/widgets/grundoramainform.h"

// The document commands. Empty until the commands are built.

void TGrundoraMainForm::mfNewClick()
{
}

void TGrundoraMainForm::mfOpenClick()
{
}

void TGrundoraMainForm::mfSaveClick()
{
}

void TGrundoraMainForm::mfSaveAsClick()
{
}

// The sender is a recent-file item; its data holds its index in the recent list.
void TGrundoraMainForm::mfHistsClick()
{
}

bool TGrundoraMainForm::OpenDocument(const QString &)
{
    return false;
}

bool TGrundoraMainForm::SaveDocument(const QString &)
{
    return false;
}

void TGrundoraMainForm::mfLoadHachClick()
{
}

void TGrundoraMainForm::msSetupClick()
{
}

void TGrundoraMainForm::msDefaultHachClick()
{
}

void TGrundoraMainForm::mhManualClick()
{
}

// Adding appends through AppendBoringTab; both commands are built with the other data commands.
void TGrundoraMainForm::meAddBoringClick()
{
}

void TGrundoraMainForm::meDeleteBoringClick()
{
}
