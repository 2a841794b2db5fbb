#pragma once

#include "app/dialogs/filedialogsetup.h"
#include "stb/widgets/stbsavedialogs.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TGrundoraSettingData;
struct TCommandReport;

// Every dialog the main window's commands run, behind one interface so that tests script the answers. The
// program uses TQtMainFormDialogs. The soil test result export editor takes its share (folder, version and
// progress) as TStbSaveDialogs.
class TMainFormDialogs : public TStbSaveDialogs
{
public:
    // The chosen paths in selection order (one at most unless the setup allows several); empty when cancelled.
    virtual QStringList openFileNames(QWidget *owner, const TFileDialogSetup &setup) = 0;
    // The chosen path; empty when cancelled.
    virtual QString saveFileName(QWidget *owner, const TFileDialogSetup &setup) = 0;
    // ShowInitSelectDialog, ShowImportSelectDialog and ShowSetupDialog.
    virtual int initSelect(QWidget *owner) = 0;
    virtual int importSelect(QWidget *owner) = 0;
    virtual bool setup(QWidget *owner, TGrundoraSettingData &holder) = 0;
    // ShowCommandReportDialog: what an import or export could not read or carry.
    virtual void showReport(QWidget *owner, const TCommandReport &report) = 0;
};
