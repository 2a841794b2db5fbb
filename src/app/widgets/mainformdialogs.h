#pragma once

#include "app/widgets/filedialogsetup.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TGrundoraSettingData;

// A progress dialog while a command works through files or borings. Each step lets the event loop turn.
class TProgress
{
public:
    virtual ~TProgress() = default;
    virtual void setLabelText(const QString &text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    // True once the user pressed the cancel button.
    virtual bool wasCanceled() const = 0;
};

struct TProgressSetup
{
    QString label;
    int maximum = 0;
    // With the button "キャンセル" (imports); without it the work cannot be stopped halfway (open and save).
    bool cancellable = false;
};

// Every dialog the main window's commands run, behind one interface so that tests script the answers. The
// program uses TQtMainFormDialogs.
class TMainFormDialogs
{
public:
    virtual ~TMainFormDialogs() = default;

    // The chosen paths in selection order (one at most unless the setup allows several); empty when cancelled.
    virtual QStringList openFileNames(QWidget *owner, const TFileDialogSetup &setup) = 0;
    // The chosen path; empty when cancelled.
    virtual QString saveFileName(QWidget *owner, const TFileDialogSetup &setup) = 0;
    // ShowInitSelectDialog, ShowImportSelectDialog and ShowSetupDialog.
    virtual int initSelect(QWidget *owner) = 0;
    virtual int importSelect(QWidget *owner) = 0;
    virtual bool setup(QWidget *owner, TGrundoraSettingData &holder) = 0;
    // A progress dialog that lives as long as the object returned.
    virtual std::unique_ptr<TProgress> startProgress(QWidget *owner, const TProgressSetup &setup) = 0;
};
