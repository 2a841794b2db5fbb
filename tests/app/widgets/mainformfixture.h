#pragma once

#include "app/widgets/grundoramainform.h"
#include "platform/messages.h"
#include "platform/question.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace grundora::test {

// Puts the named shipped files into the application-data folder where the program looks for them, or takes
// them away (remove).
void provideShippedFiles(const QStringList &names);
void removeShippedFiles(const QStringList &names);

// A main window shown for the first time, with the default hatch files in place (the rock-form database is not:
// it is loaded once per process and only its own test loads it).
class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes and shows the window; messages shown on the way go to messages.
    void showForm();

    platform::MessageRecorder messages;
    std::unique_ptr<TGrundoraMainForm> form;
};

} // namespace grundora::test
