/*
 * Drives the export editor without a user. The editor is built with a scripted set of dialogs,
 * which take folder and version answers from queues and record prompts, progress labels and starts
 * for the test to check. The other helpers build a survey, type into edits and work the sample
 * grid through its in-place editors.
 */
#include "stbsheettestsupport.h"

#include "boringdata/soilpropertydata.h"
#include "platform/widgets/datagrid.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace grundora::test {

namespace {

class ScriptedProgress : public TProgress
{
public:
    ScriptedProgress(ScriptedStbDialogs &dialogs)
        : mDialogs(dialogs)
    {
    }
    void setLabelText(const QString &text) override { mDialogs.progressLabels << text; }
    void setMaximum(int) override {}
    void setValue(int value) override { mValue = value; }
    // Without cancelAtValue there is no cancel. With 1, the starting value 0 goes on and 1 or more
    // stops.
    bool wasCanceled() const override { return mDialogs.cancelAtValue && mValue >= *mDialogs.cancelAtValue; }

private:
    ScriptedStbDialogs &mDialogs;
    int mValue = 0;
};

} // namespace

QString ScriptedStbDialogs::selectFolder(QWidget *, const QString &prompt)
{
    prompts << prompt;
    return folders.isEmpty() ? QString() : folders.takeFirst();
}

std::optional<int> ScriptedStbDialogs::selectStbVersion(QWidget *)
{
    return versions.isEmpty() ? std::nullopt : versions.takeFirst();
}

std::unique_ptr<TProgress> ScriptedStbDialogs::startProgress(QWidget *, const TProgressSetup &setup)
{
    EXPECT_TRUE(setup.cancellable);
    ++progressCount;
    return std::make_unique<ScriptedProgress>(*this);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    // QLineEdit::setText clears the modified flag, so it has to be set afterwards.
    edit->setModified(true);
}

TData surveyOf(const QStringList &names)
{
    TData survey;
    int serial = 0;
    for (const QString &name : names) {
        auto boring = std::make_shared<TBoring>();
        boring->log.info.boringName = name;
        boring->index.value = ++serial;
        TSoilPropertyData sample;
        sample.sample_name = name + QStringLiteral("-S1");
        boring->samples.push_back(sample);
        survey.borings.push_back(boring);
    }
    return survey;
}

// The dialogs member is declared before dialog, so it exists when the editor takes it and outlives
// the editor.
EditorTest::EditorTest(TData data)
    : survey(std::move(data))
    , dialog(std::make_unique<TStbSheetDialog>(nullptr, dialogs))
{
    dialog->SetData(survey);
}

QWidget *EditorTest::openEditor(int row, int column)
{
    platform::DataGrid *grid = dialog->TestSheet;
    grid->setCurrentCell(row, column);
    grid->edit(grid->model()->index(row, column));
    return grid->inplaceEditor();
}

void EditorTest::enter(int row, int column, const QString &text)
{
    auto *line = qobject_cast<QLineEdit *>(openEditor(row, column));
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_NE(line, nullptr) << "no text editor on row " << row;
    line->setText(text);
    dialog->TestSheet->hideInplaceEdit();
}

void EditorTest::pick(int row, int column, int item)
{
    auto *combo = qobject_cast<QComboBox *>(openEditor(row, column));
    ASSERT_NE(combo, nullptr) << "no list on row " << row;
    combo->setCurrentIndex(item);
    dialog->TestSheet->hideInplaceEdit();
}

} // namespace grundora::test
