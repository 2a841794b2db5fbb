#pragma once

#include "app/dialogs/mainformdialogs.h"

#include <chrono>

// The program's dialogs: Qt's own file dialogs (not the desktop's, so every platform shows the same filters and
// prompts), the small choice dialogs and a window-modal QProgressDialog that appears at the first step after
// showDelay (never in the middle of a step, where a question may be up), with a cancel button that takes no key.
class TQtMainFormDialogs : public TMainFormDialogs
{
public:
    explicit TQtMainFormDialogs(std::chrono::milliseconds showDelay = std::chrono::milliseconds(500));

    QStringList openFileNames(QWidget *owner, const TFileDialogSetup &setup) override;
    QString saveFileName(QWidget *owner, const TFileDialogSetup &setup) override;
    int initSelect(QWidget *owner) override;
    int importSelect(QWidget *owner) override;
    bool setup(QWidget *owner, TGrundoraSettingData &holder) override;
    void showReport(QWidget *owner, const TCommandReport &report) override;
    std::unique_ptr<TProgress> startProgress(QWidget *owner, const TProgressSetup &setup) override;
    QString selectFolder(QWidget *owner, const QString &prompt) override;
    std::optional<int> selectStbVersion(QWidget *owner) override;

private:
    std::chrono::milliseconds mShowDelay;
};
