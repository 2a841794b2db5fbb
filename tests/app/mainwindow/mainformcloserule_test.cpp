// The main window's leaving follows the one close rule: every header text refused is told in one message at the
// first close, and the next close goes on to the save question without a word more, never one field after another.

#include "mainformfixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace grundora::test {
namespace {

class MainFormCloseRule : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        showForm();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({QStringLiteral("B1")});
    }
    void typeOver(QLineEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void closeBox()
    {
        QCloseEvent request;
        QCoreApplication::sendEvent(form->windowHandle(), &request);
        QCoreApplication::processEvents();
    }
};

TEST_F(MainFormCloseRule, EveryRefusedHeaderTextIsToldAtOnceThenTheQuestionComes)
{
    // The date set without leaving its edit, which would tell it at once.
    form->StDateEdit->setText(QStringLiteral("2019/02/30"));
    typeOver(form->ElevationEdit, QStringLiteral("12,5"));
    ASSERT_TRUE(form->IsModified());
    messages.clear();
    closeBox();
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("標高に入力できる数値ではありません\n"
                                                              "調査開始日に入力できる日付ではありません")});
    EXPECT_TRUE(questions.questions().isEmpty());
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->focusWidget(), form->ElevationEdit) << "the user stays in the refused field they were in";
    messages.clear();
    for (int close = 0; close < 2; ++close) {
        closeBox();
        EXPECT_EQ(messages.messages(), QStringList());
        EXPECT_EQ(questions.questions().size(), close + 1) << "the question comes, answered キャンセル";
    }
    EXPECT_EQ(form->ElevationEdit->text(), "12,5");
    EXPECT_EQ(form->StDateEdit->text(), "2019/02/30");
}

} // namespace
} // namespace grundora::test
