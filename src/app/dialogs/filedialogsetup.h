#pragma once

#include <QString>
#include <QStringList>

// One file dialog of the main window as the commands ask for it; the dialog service turns it into a real dialog.
struct TFileDialogSetup
{
    enum ecKind { OpenOne, OpenMany, Save };

    ecKind kind = OpenOne;
    // Without the dot.
    QString defaultSuffix;
    // Pairs of a description and its patterns, all separated by "|"; patterns within a pair by ";".
    QString filter;
    // Only existing files can be chosen (open dialogs).
    bool mustExist = true;
    // The folder shown first and the file name proposed; either may be empty.
    QString folder;
    QString fileName;
};

// The main window's dialogs.
TFileDialogSetup OpenDataDialog();
TFileDialogSetup SaveDataDialog();
TFileDialogSetup OpenBedDialog();
TFileDialogSetup SaveBedDialog();
TFileDialogSetup OpenHachDialog();
TFileDialogSetup OpenStbDialog();
TFileDialogSetup SaveTextDialog();
// The preview's.
TFileDialogSetup SaveGraphDialog();
TFileDialogSetup SavePdfDialog();

// The folder 開く shows first: the open survey's (surveyFile), else that of the survey last opened or saved (the
// first of recentFiles whose folder is still there), else the home folder.
QString OpenStartFolder(const QString &surveyFile, const QStringList &recentFiles);

// The file name a save dialog proposes for something named name: name with its blanks and control characters at
// both ends taken off, the characters no file name may hold on the common desktops made "_", then "." and suffix;
// empty for a name that leaves nothing.
QString ProposedFileName(const QString &name, const QString &suffix);

// filter as name filters of a Qt file dialog, "description (patterns)" each; a pair without patterns is left out.
// The dialog matches them in any letter case ("*.gdx" lists "a.GDX").
QStringList NameFiltersOf(const QString &filter);
