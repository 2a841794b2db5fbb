// Messages and questions of a command stand in front of what the user sees: over the progress dialog of an import
// and over the main window, modal, never a window of their own that can hide behind them.

#include "commandtest.h"
#include "testenvironment.h"

#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QDialog>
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
    // The owner's kind and its own owner, taken while the box was up (the owner may be gone since).
    bool ownerIsProgress = false;
    QWidget *ownersOwner = nullptr;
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
    // Any box that is up is answered, the active modal widget or not: a box hidden behind another modal window
    // is a fault to see in the notes, never a test that waits for ever.
    void answer()
    {
        QMessageBox *box = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QMessageBox *>(window); shown && shown->isVisible())
                box = shown;
        }
        if (!box) {
            // Any other dialog waiting for the user is closed and noted, so that the test fails instead of waiting.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<QProgressDialog *>(dialog)) {
                seen.append({QStringLiteral("unexpected dialog: ") + dialog->windowTitle()});
                dialog->reject();
            }
            return;
        }
        SeenBox look;
        look.text = box->text();
        look.activeModal = QApplication::activeModalWidget() == box;
        look.owner = box->parentWidget();
        if (look.owner) {
            look.ownerIsProgress = qobject_cast<QProgressDialog *>(look.owner) != nullptr;
            look.ownersOwner = look.owner->parentWidget();
        }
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
    // One box, naming the file and why it did not come in: the parser shows no box of its own.
    EXPECT_EQ(boxes.seen.size(), 1) << boxes.seen.first().text.toStdString();
    EXPECT_EQ(error.text, broken + QStringLiteral("の読み込みに失敗しました\nファイルが途中で終わっています(ボーリング情報)"));
    EXPECT_TRUE(error.activeModal);
    EXPECT_TRUE(error.progressShown);
    // Owned by the progress dialog, which the main window owns: the box comes up over both.
    ASSERT_NE(error.owner, nullptr);
    EXPECT_TRUE(error.ownerIsProgress);
    EXPECT_EQ(error.ownersOwner, form.get());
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
