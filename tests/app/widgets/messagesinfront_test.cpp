// Messages and questions of a command stand in front of what the user sees: over the progress dialog of an import
// and over the main window, modal, never a window of their own that can hide behind them.

#include "commandtest.h"
#include "testenvironment.h"

#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace grundora::test {
namespace {

using namespace std::chrono_literals;

// What a box looked like while it was up.
struct SeenBox
{
    QString text;
    bool activeModal = false;
    QWidget *owner = nullptr;
    bool progressShown = false;
};

// Installs the program's message and question boxes for the test's life, and answers each box that comes up by
// its first button (or OK), noting what was seen.
class RealBoxes
{
public:
    RealBoxes()
        : mMessages(platform::setMessageHandler({})), mQuestions(platform::setQuestionHandler({}))
    {
        platform::installMessageBoxHandler();
        platform::installQuestionBoxHandler();
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { answer(); });
        mTimer.start();
    }
    ~RealBoxes()
    {
        platform::setMessageHandler(std::move(mMessages));
        platform::setQuestionHandler(std::move(mQuestions));
    }
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;

    QList<SeenBox> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox look;
        look.text = box->text();
        look.activeModal = QApplication::activeModalWidget() == box;
        look.owner = box->parentWidget();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QProgressDialog *>(window) && window->isVisible())
                look.progressShown = true;
        }
        seen.append(look);
        QAbstractButton *button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->buttons().value(0);
        button->click();
    }

    platform::MessageHandler mMessages;
    platform::QuestionHandler mQuestions;
    QTimer mTimer;
};

TEST_F(CommandTest, AnImportErrorStandsInFrontOfItsProgressDialog)
{
    const QString broken = folder.filePath(QStringLiteral("broken.xml"));
    ASSERT_TRUE(grundora::test::writeFile(broken, "<?xml version=\"1.0\"?><ボーリング情報>"));
    dialogs->realProgressDelay = 0ms;
    dialogs->openAnswers << QStringList{broken};
    dialogs->importAnswers << 1;
    RealBoxes boxes;
    form->mfImportClick();
    ASSERT_FALSE(boxes.seen.isEmpty());
    const SeenBox &error = boxes.seen.last();
    EXPECT_EQ(error.text, broken + QStringLiteral("の読み込みに失敗しました"));
    EXPECT_TRUE(error.activeModal);
    EXPECT_TRUE(error.progressShown);
    // Owned by the progress dialog, which the main window owns: the box comes up over both.
    ASSERT_NE(error.owner, nullptr);
    EXPECT_TRUE(qobject_cast<QProgressDialog *>(error.owner));
    EXPECT_EQ(error.owner->parentWidget(), form.get());
}

TEST_F(CommandTest, AQuestionWithoutADialogOpenStandsOverTheMainWindow)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    RealBoxes boxes;
    form->meAddBoringClick(); // "孔を追加します", answered Yes
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_EQ(boxes.seen[0].text, QStringLiteral("孔を追加します"));
    EXPECT_TRUE(boxes.seen[0].activeModal);
    EXPECT_EQ(boxes.seen[0].owner, form.get());
}

} // namespace
} // namespace grundora::test
