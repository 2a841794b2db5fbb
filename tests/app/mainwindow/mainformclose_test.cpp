// Ending the program, by every way there is, with or without the preview open, unsaved changes or a cell's text the
// sheet refuses: the window either stays as it was with the cursor on the refused cell, or closes all the way with
// the preview; never a program left running without its main window.

#include "commandtest.h"
#include "sheetfixture.h"

#include "app/preview/previewform.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/messagebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace grundora::test {
namespace {

using platform::Answer;

const QString SaveAtCloseQuestion = QStringLiteral("変更を保存しますか?");
// 99999999 is deeper than any reading: its field tells the greatest one it holds.
const QString RefusedLevelMessage = QStringLiteral("水位には21474.83647以下の数値を入力してください");
constexpr int ClosingLevelRow = 1;
constexpr int ClosingLevelColumn = 2;

// The close box and Alt+F4 are both the window system asking the window to close (the offscreen platform has no
// window manager to turn Alt+F4 into that request); 終了 is the menu item, its key, and the menu opened by its keys
// (Alt+F, then X).
enum class CloseWay { CloseBox, MenuItem, MenuKey, MenuAccessKeys };

struct CloseCase
{
    CloseWay way;
    bool preview;
    bool refusedText;              // 99999999 still being typed into a water level
    std::optional<Answer> unsaved; // an unsaved edit, and how the save question is answered
};

std::string caseName(const CloseCase &c)
{
    const char *ways[] = {"CloseBox", "MenuItem", "MenuKey", "MenuAccessKeys"};
    std::string name = ways[int(c.way)];
    name += c.preview ? "_Preview" : "_NoPreview";
    name += c.refusedText ? "_RefusedText" : "";
    if (!c.unsaved)
        return name + "_Saved";
    switch (*c.unsaved) {
    case Answer::Save: return name + "_UnsavedSave";
    case Answer::Discard: return name + "_UnsavedDiscard";
    default: return name + "_UnsavedCancel";
    }
}

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << caseName(c);
}

std::vector<CloseCase> closeCases()
{
    std::vector<CloseCase> cases;
    for (const CloseWay way : {CloseWay::CloseBox, CloseWay::MenuItem, CloseWay::MenuKey, CloseWay::MenuAccessKeys})
        for (const bool preview : {false, true})
            for (const bool refused : {false, true})
                for (const std::optional<Answer> unsaved :
                     {std::optional<Answer>(), std::optional(Answer::Save), std::optional(Answer::Discard),
                      std::optional(Answer::Cancel)})
                    cases.push_back({way, preview, refused, unsaved});
    return cases;
}

// A message box as it was while up.
struct MessageSeen
{
    QString text;
    QWidget *owner = nullptr;
    bool activeModal = false;
    bool mainWindowShown = false;
};

// The program's own message boxes for the test's life, each answered by OK once it is up and noted.
class MessagesAtClose
{
public:
    explicit MessagesAtClose(const QWidget &mainWindow)
        : mMainWindow(&mainWindow), mMessages(platform::setMessageHandler({}))
    {
        platform::installMessageBoxHandler();
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { answer(); });
        mTimer.start();
    }
    ~MessagesAtClose() { platform::setMessageHandler(std::move(mMessages)); }
    MessagesAtClose(const MessagesAtClose &) = delete;
    MessagesAtClose &operator=(const MessagesAtClose &) = delete;

    QList<MessageSeen> seen;

private:
    void answer()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            seen.append({box->text(), box->parentWidget(), QApplication::activeModalWidget() == box,
                         mMainWindow && mMainWindow->isVisible()});
            box->button(QMessageBox::Ok)->click();
            return;
        }
    }

    QPointer<const QWidget> mMainWindow;
    platform::MessageHandler mMessages;
    QTimer mTimer;
};

class CloseTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        editCell(form->WaterLevelSheet, ClosingLevelRow, ClosingLevelColumn, QStringLiteral("3.5"));
        path = folder.filePath(QStringLiteral("survey.gdx"));
        dialogs->saveAnswers << path;
        form->mfSaveAsClick();
        ASSERT_FALSE(form->IsModified());
        savedBytes = bytesOnDisk();
        ASSERT_FALSE(savedBytes.isEmpty());
    }

    QByteArray bytesOnDisk() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Leaves the water level's editor open with text typed into it, the window active.
    void typeLevelWithoutCommitting(const QString &text) const
    {
        platform::DataGrid *sheet = form->WaterLevelSheet;
        sheet->setFocus();
        sheet->setCurrentCell(ClosingLevelRow, ClosingLevelColumn);
        sheet->edit(sheet->model()->index(ClosingLevelRow, ClosingLevelColumn));
        auto *editor = qobject_cast<QLineEdit *>(sheet->inplaceEditor());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        ASSERT_EQ(QApplication::focusWidget(), editor);
    }

    // Ends the program the way asked; the events a close leaves on their way are handled, as the loop would.
    void closeBy(CloseWay way) const
    {
        switch (way) {
        case CloseWay::CloseBox: {
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
            break;
        }
        case CloseWay::MenuItem: form->mfClose->trigger(); break;
        case CloseWay::MenuKey: {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form.get(), Qt::Key_Q, Qt::ControlModifier);
            break;
        }
        case CloseWay::MenuAccessKeys: {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form.get(), Qt::Key_F, Qt::AltModifier);
            ASSERT_EQ(QApplication::activePopupWidget(), static_cast<QWidget *>(form->mFile));
            QTest::keyClick(form->mFile, Qt::Key_X);
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    // The windows of the program still shown.
    static QStringList shownWindows()
    {
        QStringList shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shown << window->metaObject()->className();
        }
        return shown;
    }

    // After a close without a refused text: closed all the way, or left as it was when the question was cancelled.
    void expectAnsweredClose(const CloseCase &c)
    {
        const bool stays = c.unsaved == Answer::Cancel;
        EXPECT_EQ(questionsAsked(), c.unsaved ? QStringList{SaveAtCloseQuestion} : QStringList());
        EXPECT_EQ(form->isVisible(), stays);
        EXPECT_EQ(PreviewForm() != nullptr, c.preview && stays);
        if (stays) {
            EXPECT_TRUE(form->IsModified());
        } else {
            // Nothing keeps the program running once the main window is gone.
            EXPECT_EQ(shownWindows(), QStringList());
        }
        if (c.unsaved == Answer::Save) {
            TGrundoraSettingData saved;
            ASSERT_TRUE(saved.LoadFromFile(path));
            ASSERT_FALSE(saved.data.borings.front()->log.data.rockSoils.empty());
            EXPECT_EQ(saved.data.borings.front()->log.data.rockSoils.front().name, QStringLiteral("礫"));
        } else {
            EXPECT_EQ(bytesOnDisk(), savedBytes);
        }
    }

    QString path;
    QByteArray savedBytes;
};

class ClosingTheWindow : public CloseTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(ClosingTheWindow, ClosesAllTheWayOrStaysWithTheCursorOnTheRefusedCell)
{
    const CloseCase c = GetParam();
    if (c.preview) {
        openRecordedPreview();
        // Owned by the main window: a window of its own, which never keeps the program running by itself.
        ASSERT_EQ(PreviewForm()->parentWidget(), form.get());
    }
    if (c.unsaved)
        editCell(form->SoilSheet, 1, 2, QStringLiteral("礫"));
    ASSERT_EQ(form->IsModified(), c.unsaved.has_value());
    answerQuestions({c.unsaved.value_or(Answer::Cancel)});
    MessagesAtClose boxes(*form);

    if (c.refusedText) {
        typeLevelWithoutCommitting(QStringLiteral("99999999"));
        closeBy(c.way);
        // The close gives up before anything is asked; the message about the cell stands over the main window.
        EXPECT_TRUE(questionsAsked().isEmpty());
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen[0].text, RefusedLevelMessage);
        EXPECT_EQ(boxes.seen[0].owner, form.get());
        EXPECT_TRUE(boxes.seen[0].activeModal);
        EXPECT_TRUE(boxes.seen[0].mainWindowShown);
        ASSERT_TRUE(form->isVisible());
        EXPECT_EQ(PreviewForm() != nullptr, c.preview);
        // The cursor on the refused cell, which keeps what its reading holds.
        platform::DataGrid *sheet = form->WaterLevelSheet;
        EXPECT_FALSE(sheet->isEditing());
        EXPECT_EQ(platform::DataGrid::owningGrid(form->focusWidget()), sheet);
        EXPECT_EQ(sheet->currentRow(), ClosingLevelRow);
        EXPECT_EQ(sheet->currentColumn(), ClosingLevelColumn);
        EXPECT_EQ(sheet->cellText(ClosingLevelRow, ClosingLevelColumn), QStringLiteral("3.50"));
        EXPECT_EQ(form->IsModified(), c.unsaved.has_value());
        EXPECT_EQ(bytesOnDisk(), savedBytes);
        // Asked again, the window closes as it would have without the text. The box gone, the window is active
        // again, as a window manager makes it (the offscreen platform leaves the activation where it was).
        boxes.seen.clear();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    closeBy(c.way);
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.value(0).text.toStdString();
    expectAnsweredClose(c);
}

// New and open ask the same question after the same commit: a refused text stops them alike, before their dialogs.
TEST_F(CloseTest, NewAndOpenGiveUpOnARefusedTextToo)
{
    for (const auto &[name, command] : {std::pair{"new", &TGrundoraMainForm::mfNewClick},
                                        std::pair{"open", &TGrundoraMainForm::mfOpenClick}}) {
        SCOPED_TRACE(name);
        messages.clear();
        dialogs->initAnswers << 0;
        dialogs->openAnswers << QStringList{path};
        const auto fileDialogs = dialogs->fileDialogs.size();
        typeLevelWithoutCommitting(QStringLiteral("99999999"));
        (form.get()->*command)();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.messages(), QStringList{RefusedLevelMessage});
        EXPECT_TRUE(questionsAsked().isEmpty());
        EXPECT_EQ(dialogs->initAnswers.size(), 1);
        EXPECT_EQ(dialogs->fileDialogs.size(), fileDialogs);
        EXPECT_EQ(platform::DataGrid::owningGrid(form->focusWidget()), form->WaterLevelSheet);
        EXPECT_EQ(form->WaterLevelSheet->cellText(ClosingLevelRow, ClosingLevelColumn), QStringLiteral("3.50"));
        dialogs->initAnswers.clear();
        dialogs->openAnswers.clear();
    }
}

// Every way out of the survey: the closing ways, and new, open and a recent file.
enum class LeaveWay { CloseBox, MenuItem, MenuKey, MenuAccessKeys, New, Open, Recent };

struct HeaderLeaveCase
{
    LeaveWay way;
    bool height; // a height that does not read, else a survey start date
    Answer answer;
};

std::string caseName(const HeaderLeaveCase &c)
{
    const char *ways[] = {"CloseBox", "MenuItem", "MenuKey", "MenuAccessKeys", "New", "Open", "Recent"};
    const char *answers[] = {"Save", "Discard", "Cancel"};
    const int answer = c.answer == Answer::Save ? 0 : c.answer == Answer::Discard ? 1 : 2;
    return std::string(ways[int(c.way)]) + (c.height ? "_Height_" : "_StartDate_") + answers[answer];
}

void PrintTo(const HeaderLeaveCase &c, std::ostream *out)
{
    *out << caseName(c);
}

std::vector<HeaderLeaveCase> headerLeaveCases()
{
    std::vector<HeaderLeaveCase> cases;
    for (const LeaveWay way : {LeaveWay::CloseBox, LeaveWay::MenuItem, LeaveWay::MenuKey, LeaveWay::MenuAccessKeys,
                               LeaveWay::New, LeaveWay::Open, LeaveWay::Recent})
        for (const bool height : {true, false})
            for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel})
                cases.push_back({way, height, answer});
    return cases;
}

class LeavingWithARefusedHeaderText : public CloseTest, public ::testing::WithParamInterface<HeaderLeaveCase>
{
protected:
    void leaveBy(LeaveWay way) const
    {
        switch (way) {
        case LeaveWay::CloseBox: closeBy(CloseWay::CloseBox); return;
        case LeaveWay::MenuItem: closeBy(CloseWay::MenuItem); return;
        case LeaveWay::MenuKey: closeBy(CloseWay::MenuKey); return;
        case LeaveWay::MenuAccessKeys: closeBy(CloseWay::MenuAccessKeys); return;
        case LeaveWay::New: form->mfNew->trigger(); break;
        case LeaveWay::Open: form->mfOpen->trigger(); break;
        case LeaveWay::Recent: form->mfHists->actions().value(0)->trigger(); break;
        }
        QCoreApplication::processEvents();
    }
};

// The first way out tells the refused text as a save would and stays; the next asks whether to save: 保存 stops at
// the text again, キャンセル stays, 保存しない leaves without it (the file as saved, nothing of the text kept).
TEST_P(LeavingWithARefusedHeaderText, StopsOnceThenLeavesWithoutIt)
{
    const HeaderLeaveCase c = GetParam();
    const bool closing = c.way < LeaveWay::New;
    ASSERT_FALSE(form->mfHists->actions().isEmpty());
    QLineEdit *edit = c.height ? form->ElevationEdit : form->StDateEdit;
    const QString refused = c.height ? QStringLiteral("12,5") : QStringLiteral("2019/02/30");
    const QString message = c.height ? QStringLiteral("標高に入力できる数値ではありません")
                                     : QStringLiteral("調査開始日に入力できる日付ではありません");
    edit->setFocus();
    QApplication::clipboard()->setText(refused);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->text(), refused);
    ASSERT_TRUE(form->IsModified());
    answerQuestions({c.answer});
    dialogs->initAnswers << 0;
    dialogs->openAnswers << QStringList{path};
    // Told in the program's own boxes, each of which takes the activation while it is up, as for the user.
    MessagesAtClose boxes(*form);
    const auto told = [&] {
        QStringList texts;
        for (const MessageSeen &seen : std::exchange(boxes.seen, {}))
            texts << seen.text;
        return texts;
    };

    leaveBy(c.way);
    EXPECT_EQ(told(), QStringList{message});
    EXPECT_TRUE(questionsAsked().isEmpty());
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs->initAnswers.size(), 1);
    EXPECT_EQ(dialogs->openAnswers.size(), 1);
    EXPECT_EQ(edit->text(), refused);
    EXPECT_EQ(form->focusWidget(), edit);
    // The box gone, the window is active again, as a window manager makes it (the offscreen platform leaves the
    // activation where it was).
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), edit);

    leaveBy(c.way);
    EXPECT_EQ(questionsAsked(), QStringList{SaveAtCloseQuestion});
    EXPECT_EQ(bytesOnDisk(), savedBytes);
    if (c.answer != Answer::Discard) {
        EXPECT_EQ(told(), c.answer == Answer::Save ? QStringList{message} : QStringList());
        ASSERT_TRUE(form->isVisible());
        EXPECT_TRUE(form->IsModified());
        EXPECT_EQ(edit->text(), refused);
        EXPECT_EQ(form->focusWidget(), edit);
        return;
    }
    // Left without a word more.
    EXPECT_EQ(told(), QStringList());
    if (closing) {
        EXPECT_EQ(shownWindows(), QStringList());
        return;
    }
    ASSERT_TRUE(form->isVisible());
    EXPECT_FALSE(form->IsModified());
    EXPECT_EQ(edit->text(), QString());
    if (c.way == LeaveWay::New) {
        EXPECT_TRUE(dialogs->initAnswers.isEmpty());
        EXPECT_TRUE(form->settingData.fileName.isEmpty());
    } else {
        EXPECT_EQ(form->settingData.fileName, path);
        EXPECT_EQ(form->WaterLevelSheet->cellText(ClosingLevelRow, ClosingLevelColumn), QStringLiteral("3.50"));
    }
}

// What ends the telling of a refused header text at a leaving: the field mended and stored, the survey saved, another
// survey made or opened. The same text refused later in the same field is told again at the next leaving, never
// passed over for the question.
enum class Mending { Stored, Saved, NewSurvey, Opened };

const char *const kMendingNames[] = {"Stored", "Saved", "NewSurvey", "Opened"};

void PrintTo(Mending mending, std::ostream *out)
{
    *out << kMendingNames[int(mending)];
}

class ARefusedHeaderTextToldAgain : public CloseTest, public ::testing::WithParamInterface<std::tuple<bool, Mending>>
{
protected:
    void paste(QLineEdit *edit, const QString &text) const
    {
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(edit->text(), text);
    }

    void activateAgain() const
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_P(ARefusedHeaderTextToldAgain, AfterItWasMended)
{
    const auto [height, mending] = GetParam();
    QLineEdit *edit = height ? form->ElevationEdit : form->StDateEdit;
    const QString refused = height ? QStringLiteral("12,5") : QStringLiteral("2019/02/30");
    const QString mended = height ? QStringLiteral("12.5") : QStringLiteral("2019/02/03");
    const QString message = height ? QStringLiteral("標高に入力できる数値ではありません")
                                   : QStringLiteral("調査開始日に入力できる日付ではありません");
    MessagesAtClose boxes(*form);
    const auto told = [&] {
        QStringList texts;
        for (const MessageSeen &seen : std::exchange(boxes.seen, {}))
            texts << seen.text;
        return texts;
    };
    ASSERT_NO_FATAL_FAILURE(paste(edit, refused));
    closeBy(CloseWay::CloseBox);
    ASSERT_EQ(told(), QStringList{message});
    ASSERT_NO_FATAL_FAILURE(activateAgain());

    switch (mending) {
    case Mending::Stored:
        ASSERT_NO_FATAL_FAILURE(paste(edit, mended));
        QTest::keyClick(edit, Qt::Key_Tab);
        break;
    case Mending::Saved:
        ASSERT_NO_FATAL_FAILURE(paste(edit, mended));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        break;
    case Mending::NewSurvey:
        answerQuestions({Answer::Discard});
        dialogs->initAnswers << 0;
        form->mfNew->trigger();
        break;
    case Mending::Opened:
        answerQuestions({Answer::Discard});
        dialogs->openAnswers << QStringList{path};
        form->mfOpen->trigger();
        break;
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(told(), QStringList());
    ASSERT_TRUE(form->isVisible());
    ASSERT_NE(edit->text(), refused);
    const auto questions = questionsAsked().size();
    ASSERT_NO_FATAL_FAILURE(activateAgain());

    ASSERT_NO_FATAL_FAILURE(paste(edit, refused));
    closeBy(CloseWay::CloseBox);
    EXPECT_EQ(told(), QStringList{message});
    EXPECT_EQ(questionsAsked().size(), questions) << "asked without the field named";
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(edit->text(), refused);
    EXPECT_EQ(form->focusWidget(), edit);
}

std::string mendingName(const ::testing::TestParamInfo<std::tuple<bool, Mending>> &info)
{
    return std::string(std::get<0>(info.param) ? "Height_" : "StartDate_") + kMendingNames[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryMending, ARefusedHeaderTextToldAgain,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Mending::Stored, Mending::Saved,
                                                                                 Mending::NewSurvey, Mending::Opened)),
                         mendingName);

INSTANTIATE_TEST_SUITE_P(EveryWay, LeavingWithARefusedHeaderText, ::testing::ValuesIn(headerLeaveCases()),
                         [](const ::testing::TestParamInfo<HeaderLeaveCase> &info) { return caseName(info.param); });

INSTANTIATE_TEST_SUITE_P(EveryWay, ClosingTheWindow, ::testing::ValuesIn(closeCases()),
                         [](const ::testing::TestParamInfo<CloseCase> &info) { return caseName(info.param); });

} // namespace
} // namespace grundora::test
