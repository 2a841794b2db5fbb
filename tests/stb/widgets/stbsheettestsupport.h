#pragma once

#include "document/data.h"
#include "stb/widgets/stbsavedialogs.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QLineEdit>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace grundora::test {

// Save dialogs answering from a script: a used-up list answers as a cancelled dialog. Progress dialogs record
// their labels and report a cancel once their value reached cancelAtValue.
struct ScriptedStbDialogs : TStbSaveDialogs
{
    QStringList folders;
    QList<std::optional<int>> versions;
    std::optional<int> cancelAtValue;
    QStringList prompts;
    QStringList progressLabels;
    int progressCount = 0;

    QString selectFolder(QWidget *owner, const QString &prompt) override;
    std::optional<int> selectStbVersion(QWidget *owner) override;
    std::unique_ptr<TProgress> startProgress(QWidget *owner, const TProgressSetup &setup) override;
};

// Sets an edit's text as typing it would leave it: changed by the user.
void typeInto(QLineEdit *edit, const QString &text);

// A survey of borings named by names, with serials 1, 2, ... and one sample each, unless a test says otherwise.
TData surveyOf(const QStringList &names);

// An editor over a survey, not shown modally, so that tests call its handlers as the user's actions would.
struct EditorTest
{
    ScriptedStbDialogs dialogs;
    TData survey;
    std::unique_ptr<TStbSheetDialog> dialog;

    explicit EditorTest(TData data);
    TBoring &boring(int index) { return *survey.borings[std::size_t(index)]; }
    // Types text into a cell of the sample grid through its editor and leaves the cell.
    void enter(int row, int column, const QString &text);
    // Picks a list item in a cell of the sample grid.
    void pick(int row, int column, int item);
    // Selects the cell and opens its in-place editor; null when it has none.
    QWidget *openEditor(int row, int column);
};

} // namespace grundora::test
