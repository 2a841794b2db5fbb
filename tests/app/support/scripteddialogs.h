#pragma once

#include "app/dialogs/commandreport.h"
#include "app/dialogs/mainformdialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace grundora::test {

// Dialogs that answer from a script and record what the commands asked. An answer list used up answers as a
// cancelled dialog would (no file, -1, no change).
class ScriptedDialogs : public TMainFormDialogs
{
public:
    // What one progress dialog was told.
    struct Progress
    {
        TProgressSetup setup;
        QStringList labels;
        QList<int> values;
        int maximum = 0;
        bool visibleAtLastStep = false;
    };

    QList<QStringList> openAnswers;
    QStringList saveAnswers;
    QList<int> initAnswers;
    QList<int> importAnswers;
    // Each answer is the radio indexes the setup dialog is confirmed with (particle size, density, pressure,
    // permeability); none cancels it.
    QList<std::optional<QList<int>>> setupAnswers;
    // Folders chosen for the soil test result files (an empty one cancels) and their versions (none cancels).
    QStringList folderAnswers;
    QList<std::optional<int>> versionAnswers;
    // A progress dialog reports a cancel once its value reached this (or when its real dialog was cancelled).
    std::optional<int> cancelAtValue;
    // When set, each progress dialog is also the program's real one, appearing after this delay.
    std::optional<std::chrono::milliseconds> realProgressDelay;

    QList<TFileDialogSetup> fileDialogs;
    QStringList folderPrompts;
    QList<std::shared_ptr<Progress>> progresses;
    QList<TCommandReport> reports;

    QStringList openFileNames(QWidget *owner, const TFileDialogSetup &setup) override;
    QString saveFileName(QWidget *owner, const TFileDialogSetup &setup) override;
    int initSelect(QWidget *owner) override;
    int importSelect(QWidget *owner) override;
    bool setup(QWidget *owner, TGrundoraSettingData &holder) override;
    void showReport(QWidget *owner, const TCommandReport &report) override;
    std::unique_ptr<TProgress> startProgress(QWidget *owner, const TProgressSetup &setup) override;
    QString selectFolder(QWidget *owner, const QString &prompt) override;
    std::optional<int> selectStbVersion(QWidget *owner) override;
};

} // namespace grundora::test
