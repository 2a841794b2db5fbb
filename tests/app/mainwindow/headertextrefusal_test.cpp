// A header text its field refuses (a height or a survey date that does not read) stops every command that would
// store the boring with the field's message, the text and the focus kept; a click that leaves the field tells it
// once; the preview stays with the boring the window shows. The one-line fields store what they show, and the
// fields' own popup stores at once what its commands change, as the Edit menu does.

#include "commandtest.h"
#include "sheetfixture.h"

#include "app/preview/previewform.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/messagebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace grundora::test {
namespace {

const QString RefusedHeightMessage = QStringLiteral("標高に入力できる数値ではありません");

struct RefusedHeaderText
{
    const char *name;
    QLineEdit *TGrundoraMainForm::*edit;
    const char *text;
    QString message;
};

const RefusedHeaderText refusedHeaderTexts[] = {
    {"height with a decimal comma", &TGrundoraMainForm::ElevationEdit, "12,5", RefusedHeightMessage},
    {"height in full-width figures beyond its hundredths", &TGrundoraMainForm::ElevationEdit, "１２．５６７",
     "標高には小数第2位までの数値を入力してください"},
    {"height in letters", &TGrundoraMainForm::ElevationEdit, "abc", RefusedHeightMessage},
    {"height of two points", &TGrundoraMainForm::ElevationEdit, "1.2.3", RefusedHeightMessage},
    {"start date", &TGrundoraMainForm::StDateEdit, "2019/02/30", QStringLiteral("調査開始日に入力できる日付ではありません")},
    {"end date", &TGrundoraMainForm::EdDateEdit, "2019/13/01", QStringLiteral("調査終了日に入力できる日付ではありません")},
};

// Pastes text into the edit by its key, as text copied elsewhere comes in.
void pasteInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The main window active on two borings, the first holding a height and survey dates.
class HeaderTextTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
        form->settingData.chart.gengo.value = false;
        showHeader();
        held = form->currentBoring->log.info;
        messages.clear();
    }

    // The first boring shown with its height and survey dates.
    void showHeader() const
    {
        TBoringLogInfo &info = form->settingData.data.borings[0]->log.info;
        info.height.SetText(QStringLiteral("3.25"));
        info.surveyStart = QStringLiteral("2019-05-01");
        info.surveyEnd = QStringLiteral("2019-05-02");
        form->ShowBoring(0);
    }

    // The header values the boring shown holds are those of the set-up.
    void expectHeaderHeld() const
    {
        const TBoringLogInfo &info = form->settingData.data.borings[0]->log.info;
        EXPECT_EQ(info.height.ToString(), held.height.ToString());
        EXPECT_EQ(info.surveyStart, held.surveyStart);
        EXPECT_EQ(info.surveyEnd, held.surveyEnd);
    }

    TBoringLogInfo held;
};

// Given without leaving the field: by its key, or from the menu, whose command gives the focus back first.
TEST_F(HeaderTextTest, EveryCommandThatStoresStopsAtTheRefusedText)
{
    const std::pair<const char *, std::function<void(QLineEdit *)>> commands[] = {
        {"Ctrl+S", [](QLineEdit *edit) { QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier); }},
        {"save as", [this](QLineEdit *) { form->mfSaveAs->trigger(); }},
        {"preview", [this](QLineEdit *) { form->mpGrundora->trigger(); }},
        {"add boring", [this](QLineEdit *) { form->meAddBoring->trigger(); }},
        {"settings", [this](QLineEdit *) { form->msSetup->trigger(); }},
        {"import", [this](QLineEdit *) { form->mfImport->trigger(); }},
        {"boring chosen in the preview", [this](QLineEdit *) { form->SelectBoringTab(1); }},
    };
    for (const RefusedHeaderText &refused : refusedHeaderTexts) {
        for (const auto &[name, give] : commands) {
            SCOPED_TRACE(std::string(refused.name) + " by " + name);
            QLineEdit *edit = form.get()->*refused.edit;
            pasteInto(edit, QString::fromUtf8(refused.text));
            ASSERT_EQ(edit->text(), QString::fromUtf8(refused.text));
            messages.clear();
            const auto fileDialogs = dialogs->fileDialogs.size();
            give(edit);
            QCoreApplication::processEvents();
            EXPECT_EQ(messages.messages(), QStringList{refused.message});
            EXPECT_TRUE(questionsAsked().isEmpty());
            EXPECT_EQ(dialogs->fileDialogs.size(), fileDialogs);
            EXPECT_EQ(PreviewForm(), nullptr);
            EXPECT_EQ(form->settingData.data.borings.size(), 2u);
            EXPECT_EQ(form->currentBoringIndex, 0);
            EXPECT_EQ(edit->text(), QString::fromUtf8(refused.text));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            expectHeaderHeld();
            form->ShowBoring(0);
        }
    }
}

// The preview's tab of another boring, clicked while a refused text stands: the window keeps its boring and the
// preview comes back to it.
TEST_F(HeaderTextTest, ThePreviewStaysWithTheBoringShown)
{
    openRecordedPreview();
    auto *previewTabs = PreviewForm()->findChild<QTabBar *>(QStringLiteral("BoringTabs"));
    ASSERT_NE(previewTabs, nullptr);
    for (const RefusedHeaderText &refused : refusedHeaderTexts) {
        SCOPED_TRACE(refused.name);
        QLineEdit *edit = form.get()->*refused.edit;
        pasteInto(edit, QString::fromUtf8(refused.text));
        messages.clear();
        QTest::mouseClick(previewTabs, Qt::LeftButton, {}, previewTabs->tabRect(1).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.messages(), QStringList{refused.message});
        EXPECT_EQ(form->currentBoringIndex, 0);
        EXPECT_EQ(previewTabs->currentIndex(), 0);
        EXPECT_EQ(edit->text(), QString::fromUtf8(refused.text));
        expectHeaderHeld();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        form->ShowBoring(0);
    }
}

// The program's message boxes, each answered by OK once it is up: a box holds its own event loop, as for the user.
class AnsweredMessageBoxes
{
public:
    AnsweredMessageBoxes() : mMessages(platform::setMessageHandler({}))
    {
        platform::installMessageBoxHandler();
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                    texts << box->text();
                    box->button(QMessageBox::Ok)->click();
                    return;
                }
            }
        });
        mTimer.start();
    }
    ~AnsweredMessageBoxes() { platform::setMessageHandler(std::move(mMessages)); }
    AnsweredMessageBoxes(const AnsweredMessageBoxes &) = delete;
    AnsweredMessageBoxes &operator=(const AnsweredMessageBoxes &) = delete;

    QStringList texts;

private:
    platform::MessageHandler mMessages;
    QTimer mTimer;
};

// Left by a click elsewhere in the window (a sheet cell, another boring's tab), the refused text is told once: the
// click is not taken by what it went to, and the focus is back in the field.
TEST_F(HeaderTextTest, AClickElsewhereTellsTheRefusedTextOnce)
{
    platform::DataGrid *sheet = form->SoilSheet;
    const std::pair<const char *, std::function<void()>> clicks[] = {
        {"sheet cell",
         [&] {
             QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {},
                               sheet->visualRect(sheet->model()->index(2, 2)).center());
         }},
        {"boring tab",
         [&] { QTest::mouseClick(form->BoringTabs, Qt::LeftButton, {}, form->BoringTabs->tabRect(1).center()); }},
    };
    for (const RefusedHeaderText &refused : refusedHeaderTexts) {
        for (const auto &[name, click] : clicks) {
            SCOPED_TRACE(std::string(refused.name) + " left by a click on a " + name);
            QLineEdit *edit = form.get()->*refused.edit;
            pasteInto(edit, QString::fromUtf8(refused.text));
            sheet->setCurrentCell(1, 1);
            {
                AnsweredMessageBoxes boxes;
                click();
                QTest::qWait(50);
                QCoreApplication::processEvents();
                EXPECT_EQ(boxes.texts, QStringList{refused.message});
            }
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text(), QString::fromUtf8(refused.text));
            EXPECT_FALSE(sheet->isEditing());
            EXPECT_EQ(sheet->currentRow(), 1);
            EXPECT_EQ(form->currentBoringIndex, 0);
            expectHeaderHeld();
            form->ShowBoring(0);
        }
    }
}

// A text pasted with line breaks or tabs (cells copied from a column or a row) is shown on one line: the boring takes
// it so, and the field shows what the boring holds once it is left, the boring name without blanks around it.
TEST_F(HeaderTextTest, OneLineFieldsStoreWhatTheyShow)
{
    const struct
    {
        QLineEdit *TGrundoraMainForm::*edit;
        QString pasted;
        QString held;
    } cases[] = {
        {&TGrundoraMainForm::BoringEdit, QStringLiteral("B-1\nB-2"), QStringLiteral("B-1 B-2")},
        {&TGrundoraMainForm::BoringEdit, QStringLiteral("B-1\r\nB-2\r\n"), QStringLiteral("B-1 B-2")},
        {&TGrundoraMainForm::BoringEdit, QStringLiteral("B-1\tB-2"), QStringLiteral("B-1 B-2")},
        {&TGrundoraMainForm::BoringEdit, QStringLiteral(" AB12 "), QStringLiteral("AB12")},
        {&TGrundoraMainForm::BoringEdit, QStringLiteral("\nAB12\n"), QStringLiteral("AB12")},
        {&TGrundoraMainForm::SurveyEdit, QStringLiteral("調査\r\n2019\r\n"), QStringLiteral("調査 2019")},
        {&TGrundoraMainForm::SurveyEdit, QStringLiteral("調査\u2028二期"), QStringLiteral("調査 二期")},
        {&TGrundoraMainForm::ElevationTextEdit, QStringLiteral("T.P.\t"), QStringLiteral("T.P. ")},
    };
    const auto heldOf = [](const TBoringLogInfo &info, QLineEdit *TGrundoraMainForm::*edit) {
        if (edit == &TGrundoraMainForm::BoringEdit)
            return info.boringName;
        return edit == &TGrundoraMainForm::SurveyEdit ? info.surveyName : info.heightDatum;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        QLineEdit *edit = form.get()->*c.edit;
        pasteInto(edit, c.pasted);
        EXPECT_EQ(heldOf(form->currentBoring->log.info, c.edit), c.held) << "while in the field";
        QTest::keyClick(edit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->text(), c.held);
        EXPECT_EQ(heldOf(form->currentBoring->log.info, c.edit), c.held);
        // The saved survey gives it back.
        TGrundoraSettingData reopened;
        QByteArray xml;
        QByteArray json;
        ASSERT_TRUE(form->settingData.SaveToEntries(xml, json));
        ASSERT_TRUE(reopened.LoadFromEntries(xml, json, QStringLiteral("header.gdx")));
        EXPECT_EQ(heldOf(reopened.data.borings.front()->log.info, c.edit), c.held);
        // The undo takes back the paste.
        edit->setFocus();
        form->aUndo1->trigger();
        EXPECT_NE(heldOf(form->currentBoring->log.info, c.edit), c.held);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A name a file gave with a line break is the file's: a visit and a store of the field keep it.
TEST_F(HeaderTextTest, ALoadedNameWithALineBreakStaysAsLoaded)
{
    TBoringLogInfo &info = form->currentBoring->log.info;
    info.boringName = QStringLiteral("B-1\nB-2");
    info.surveyName = QStringLiteral("調査\n二期");
    form->RefreshDocumentView();
    for (QLineEdit *edit : {form->SurveyEdit, form->BoringEdit}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_EQ(form->currentBoring->log.info.boringName, QStringLiteral("B-1\nB-2"));
    EXPECT_EQ(form->currentBoring->log.info.surveyName, QStringLiteral("調査\n二期"));
}

// The field's own popup, as the user opens it: the shown menu.
QMenu *openHeaderPopup(QLineEdit *edit)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A popup item by the text the toolkit gives it.
QAction *headerPopupItem(const QMenu &menu, const char *text)
{
    const QString wanted = QCoreApplication::translate("QLineEdit", text);
    for (QAction *item : menu.actions()) {
        if (item->text().section(QLatin1Char('\t'), 0, 0) == wanted)
            return item;
    }
    return nullptr;
}

// 元に戻す of the field's popup stores what the field then shows at once, as Ctrl+Z and the Edit menu's undo do,
// whether it takes back the field's own change (a paste from the Edit menu, stored at once) or the change recorded
// when the field was last left; so do its cut and delete.
TEST_F(HeaderTextTest, ThePopupsCommandsStoreAtOnce)
{
    const struct
    {
        QLineEdit *TGrundoraMainForm::*edit;
        const char *typed;
        std::function<QString(const TBoringLogInfo &)> held;
        QString heldBefore;
    } cases[] = {
        {&TGrundoraMainForm::ElevationEdit, "7", [](const TBoringLogInfo &i) { return i.height.ToString(2); },
         QStringLiteral("3.25")},
        {&TGrundoraMainForm::StDateEdit, "2020/1/1", [](const TBoringLogInfo &i) { return i.surveyStart; },
         QStringLiteral("2019-05-01")},
        {&TGrundoraMainForm::EdDateEdit, "2020/1/2", [](const TBoringLogInfo &i) { return i.surveyEnd; },
         QStringLiteral("2019-05-02")},
    };
    enum class Before { MenuPaste, TypedAndLeft, SelectAll };
    const std::tuple<const char *, Before, const char *> ways[] = {
        {"undo of a paste from the Edit menu", Before::MenuPaste, "&Undo"},
        {"undo of a change left", Before::TypedAndLeft, "&Undo"},
        {"cut", Before::SelectAll, "Cu&t"},
        {"delete", Before::SelectAll, "Delete"},
    };
    for (const auto &c : cases) {
        for (const auto &[name, before, item] : ways) {
            SCOPED_TRACE(std::string(c.typed) + ": " + name);
            // The window active again once the last popup closed, as the window system makes it.
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            showHeader();
            QLineEdit *edit = form.get()->*c.edit;
            const QString shown = edit->text();
            edit->setFocus();
            edit->selectAll();
            if (before == Before::MenuPaste) {
                QApplication::clipboard()->setText(QString::fromLatin1(c.typed));
                form->aPaste1->trigger();
            } else if (before == Before::TypedAndLeft) {
                QTest::keyClicks(edit, QString::fromLatin1(c.typed));
                QTest::keyClick(edit, Qt::Key_Tab);
                edit->setFocus();
            }
            ASSERT_EQ(c.held(form->currentBoring->log.info) == c.heldBefore, before == Before::SelectAll);
            QMenu *popup = openHeaderPopup(edit);
            ASSERT_NE(popup, nullptr);
            QAction *action = headerPopupItem(*popup, item);
            ASSERT_NE(action, nullptr);
            ASSERT_TRUE(action->isEnabled());
            // As a click on the item: the menu closes, then the item acts.
            popup->close();
            action->trigger();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            const bool undo = before != Before::SelectAll;
            EXPECT_EQ(c.held(form->currentBoring->log.info), undo ? c.heldBefore : QString())
                << "stored before the field is left";
            EXPECT_EQ(edit->text(), undo ? shown : QString());
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
} // namespace grundora::test
