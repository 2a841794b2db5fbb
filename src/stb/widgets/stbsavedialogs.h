#pragma once

#include "platform/progress.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The dialogs the soil test result export editor runs when it saves, behind one interface so that tests script
// the answers; the main window hands its own dialogs on.
class TStbSaveDialogs
{
public:
    virtual ~TStbSaveDialogs() = default;

    // The folder chosen in a folder dialog with the prompt; empty when cancelled.
    virtual QString selectFolder(QWidget *owner, const QString &prompt) = 0;
    // The file version chosen in "保存形式の選択" (300 or 400); none when cancelled.
    virtual std::optional<int> selectStbVersion(QWidget *owner) = 0;
    // A progress dialog that lives as long as the object returned.
    virtual std::unique_ptr<TProgress> startProgress(QWidget *owner, const TProgressSetup &setup) = 0;
};

// The program's folder dialog: existing folders only, without a button for new ones; the prompt is its title.
// Empty when cancelled.
QString RunSaveFolderDialog(QWidget *owner, const QString &prompt);
