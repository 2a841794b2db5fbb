// Messages and questions of a command stand in front of what the user sees: over the progress dialog of an import
// and over the main window, modal, never a window of their own that can hide behind them.

#include "commandtest.h"
#include "testenvironment.h"

#include "app/dialogs/qtmainformdialogs.h"
#include "app/preview/previewform.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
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

// Installs the program's boxes and answers each one as a user at the keyboard does: once it has been up a while
// (longer than the progress dialog's delay), Enter goes to the widget with the keyboard focus. As a window manager
// does, the window shown last is the active one (the offscreen platform alone leaves the activation where it
// was). A box still up a while after the key is closed by its refusing button and noted, so that a fault fails
// the test instead of hanging.
class EnterAtBoxes : public QObject
{
public:
    static constexpr std::chrono::milliseconds kWait{900};

    EnterAtBoxes()
        : mMessages(platform::setMessageHandler({})), mQuestions(platform::setQuestionHandler({}))
    {
        platform::installMessageBoxHandler();
        platform::installQuestionBoxHandler();
        qApp->installEventFilter(this);
        mTimer.setInterval(10);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { look(); });
        mTimer.start();
    }
    ~EnterAtBoxes() override
    {
        qApp->removeEventFilter(this);
        platform::setMessageHandler(std::move(mMessages));
        platform::setQuestionHandler(std::move(mQuestions));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->isWindow())
                mShownLast = widget;
        }
        return false;
    }
    EnterAtBoxes(const EnterAtBoxes &) = delete;
    EnterAtBoxes &operator=(const EnterAtBoxes &) = delete;

    QStringList boxes;       // the text of each box answered with Enter
    QStringList keysTakenBy; // "box" when Enter went to the box, else the class of the window it went to
    QStringList leftWaiting; // boxes that Enter did not close

private:
    void look()
    {
        QMessageBox *box = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QMessageBox *>(window); shown && shown->isVisible())
                box = shown;
        }
        if (box != mBox) {
            mBox = box;
            mSince.start();
            mPressed = false;
        }
        if (!box)
            return;
        if (!mPressed && mSince.hasExpired(kWait.count())) {
            mPressed = true;
            boxes << box->text();
            if (mShownLast) {
                mShownLast->activateWindow();
                QCoreApplication::processEvents();
            }
            QWidget *target = QApplication::focusWidget();
            if (!target)
                target = QApplication::activeWindow();
            if (!target)
                target = box;
            keysTakenBy << (target->window() == box ? QStringLiteral("box")
                                                    : QString::fromLatin1(target->window()->metaObject()->className()));
            QTest::keyClick(target, Qt::Key_Return);
            mSince.start();
        } else if (mPressed && mSince.hasExpired(1000)) {
            leftWaiting << box->text();
            box->buttons().constLast()->click();
        }
    }

    platform::MessageHandler mMessages;
    platform::QuestionHandler mQuestions;
    QTimer mTimer;
    QMessageBox *mBox = nullptr;
    QPointer<QWidget> mShownLast;
    QElapsedTimer mSince;
    bool mPressed = false;
};

// A question that an import asks in the middle of its files owns the keyboard: the progress dialog waiting for
// its delay does not come up over it, and Enter takes the question's own default button, never the progress
// dialog's cancel. Every file comes in.
TEST_F(CommandTest, TheEnterKeyAtAnImportsQuestionAnswersTheQuestion)
{
    loadBorings({"A"});
    form->SurveyEdit->setText(kShigaSurvey);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The delay outlasts the first file's import, so that the question comes while the dialog still waits.
    dialogs->realProgressDelay = 700ms;
    // The second file is of another survey: its import asks whether to go on.
    dialogs->openAnswers << QStringList{exchangeFile(kShigaFile), exchangeFile(kKikNetFiles[0]),
                                        exchangeFile(kShigaFile)};
    EnterAtBoxes keyboard;
    form->mfImportClick();
    EXPECT_EQ(keyboard.boxes, QStringList({QStringLiteral("複数選択されたため、全て新規の孔としてインポートします"),
                                           kKikNetFiles[0] + QStringLiteral("は調査名が異なりますがインポートを続行しますか?")}));
    EXPECT_EQ(keyboard.keysTakenBy, QStringList({"box", "box"}));
    EXPECT_TRUE(keyboard.leftWaiting.isEmpty()) << keyboard.leftWaiting.join(u'|').toStdString();
    EXPECT_EQ(tabTexts(*form), QStringList({"A", kShigaBoring, "GIFH25", kShigaBoring, "(孔の追加+)"}));
    EXPECT_TRUE(dialogs->reports.isEmpty());
}

// The progress dialog's cancel button is no default button and takes no focus: only a click (or Escape on the
// dialog) cancels.
TEST(QtProgressDialog, TheCancelButtonTakesNoKey)
{
    QWidget window;
    window.show();
    const auto progress = TQtMainFormDialogs(0ms).startProgress(&window, {QStringLiteral("x"), 3, true});
    progress->setValue(1);
    auto *dialog = window.findChild<QProgressDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    auto *cancel = dialog->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_FALSE(cancel->autoDefault());
    EXPECT_EQ(cancel->focusPolicy(), Qt::NoFocus);
    // Keys go where the keyboard is: the dialog, or a widget of it holding the focus (none of them does).
    EXPECT_EQ(dialog->focusWidget(), nullptr);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(dialog, key);
    EXPECT_FALSE(progress->wasCanceled());
    cancel->click();
    EXPECT_TRUE(progress->wasCanceled());
}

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

// A text the cell refuses is told when the focus leaves for the preview, from the cell's editor or from a menu opened
// by its keys over it, as a click elsewhere in the window tells it: not at the main window's next command.
TEST_F(CommandTest, ARefusedCellIsToldWhenThePreviewIsActivated)
{
    for (const bool menuBarOpened : {false, true}) {
        SCOPED_TRACE(menuBarOpened ? "menu opened by Alt+E" : "from the editor");
        openRecordedPreview();
        platform::DataGrid *sheet = form->WaterLevelSheet;
        sheet->setFocus();
        sheet->setCurrentCell(1, 2);
        QTest::keyClick(sheet, Qt::Key_F2);
        ASSERT_TRUE(sheet->isEditing());
        QTest::keyClicks(sheet->inplaceEditor(), QStringLiteral("99999999"));
        if (menuBarOpened) {
            QTest::keyClick(sheet->inplaceEditor(), Qt::Key_E, Qt::AltModifier);
            ASSERT_EQ(QApplication::activePopupWidget(), static_cast<QWidget *>(form->mEdit));
            EXPECT_TRUE(sheet->isEditing()) << "the menu is no leaving";
        }
        messages.clear();
        PreviewForm()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(PreviewForm()));
        QTRY_COMPARE(messages.messages(), QStringList{QStringLiteral("水位に入力できる数値ではありません")});
        EXPECT_FALSE(sheet->isEditing());
        EXPECT_EQ(sheet->cellText(1, 2), QString());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->aCopy1->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.messages().size(), 1) << "told once";
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recording.reset();
    }
}

} // namespace
} // namespace grundora::test
