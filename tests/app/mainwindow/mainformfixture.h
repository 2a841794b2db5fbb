#pragma once

#include "app/mainwindow/grundoramainform.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace grundora::test {

// Puts the named shipped files into the application-data folder where the program looks for them, or takes
// them away.
void provideShippedFiles(const QStringList &names);
void removeShippedFiles(const QStringList &names);

// The captions of the boring tabs, and the texts of the recent-file items.
QStringList tabTexts(const TGrundoraMainForm &form);
QStringList recentItemTexts(const TGrundoraMainForm &form);

// Each test starts as a first start: the default hatch files in place, no last state, no stored placement. The
// rock-form database is not provided: it is loaded once per process, and only its own test loads it.
class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes and shows the window.
    void showForm();
    // Makes the survey hold these borings (by name) and shows the first, as a loaded document would.
    void loadBorings(const QStringList &names);

    platform::MessageRecorder messages;
    platform::QuestionRecorder questions;
    std::unique_ptr<TGrundoraMainForm> form;
};

} // namespace grundora::test
