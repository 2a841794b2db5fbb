#include "mainformfixture.h"

#include "app/preview/previewform.h"
#include "foundation/widgets/advstringgridundoset.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabBar>

#include <functional>
#include <utility>
#include <QTest>

namespace grundora::test {
namespace {

std::vector<QString> surveyNames(const TGrundoraMainForm &form)
{
    std::vector<QString> names;
    for (const auto &boring : form.settingData.data.borings)
        names.push_back(boring->log.info.surveyName);
    return names;
}

// Leaving an edit as the user does, by moving the focus elsewhere.
void leave(QLineEdit *edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

TEST_F(MainFormTest, SurveyNameAndDatumGoIntoEveryBoring)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
    QTest::keyClicks(form->SurveyEdit, QStringLiteral("River"));
    EXPECT_EQ(surveyNames(*form), std::vector<QString>(3, QStringLiteral("River")));
    form->ElevationTextEdit->setText(QStringLiteral(" D.L. "));
    for (const auto &boring : form->settingData.data.borings)
        EXPECT_EQ(boring->log.info.heightDatum, QStringLiteral(" D.L. "));
}

TEST_F(MainFormTest, LoadedSurveyTakesTheFirstBoringsSurveyName)
{
    showForm();
    form->SurveyEdit->setText(QStringLiteral("shown before"));
    auto &borings = form->settingData.data.borings;
    const QStringList own = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    const auto makeSurvey = [&] {
        borings.clear();
        for (const QString &name : own) {
            borings.push_back(std::make_shared<grundora::TBoring>());
            borings.back()->log.info.surveyName = name;
        }
    };
    makeSurvey();
    form->RefreshDocumentView();
    EXPECT_EQ(surveyNames(*form), std::vector<QString>(3, QStringLiteral("first")));
    EXPECT_EQ(form->SurveyEdit->text(), QStringLiteral("first"));
    // The edit already shows that name: nothing changes, the others keep theirs.
    makeSurvey();
    form->RefreshDocumentView();
    EXPECT_EQ(surveyNames(*form), (std::vector<QString>{own[0], own[1], own[2]}));
}

TEST_F(MainFormTest, BoringNameIsTrimmedOntoItsTab)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->SelectBoringTab(1);
    const struct
    {
        QString typed;
        QString stored;
        QString caption;
    } cases[] = {
        {QStringLiteral(" A-1 "), QStringLiteral("A-1"), QStringLiteral("A-1")},
        {QString(), QString(), QStringLiteral("(名称未設定)")},
        {QStringLiteral("\tNo.1\u3000"), QStringLiteral("No.1\u3000"), QStringLiteral("No.1\u3000")},
    };
    for (const auto &c : cases) {
        form->BoringEdit->setText(c.typed);
        EXPECT_EQ(form->settingData.data.borings[1]->log.info.boringName, c.stored);
        EXPECT_EQ(form->BoringTabs->tabText(1), c.caption);
    }
    EXPECT_EQ(form->BoringTabs->tabText(0), QStringLiteral("B1"));
}

TEST_F(MainFormTest, StoredNameWithBlanksIsTrimmedWhenShown)
{
    showForm();
    loadBorings({QStringLiteral("  B1 ")});
    EXPECT_EQ(form->settingData.data.borings[0]->log.info.boringName, QStringLiteral("B1"));
    EXPECT_EQ(form->BoringTabs->tabText(0), QStringLiteral("B1"));
}

// Every key reaches the edit, also those no height is written with: a key kept out as it was typed changed the
// height without a word ("1a2b.5" became 12.5). Leaving refuses what the edit cannot hold, with its message.
TEST_F(MainFormTest, ElevationEditKeepsEveryKeyAndRefusesWhatIsNoHeight)
{
    showForm();
    const zandrel::TMeter &height = form->currentBoring->log.info.height;
    const QString noNumber = QStringLiteral("標高に入力できる数値ではありません");
    struct Case
    {
        QString typed;
        QString message; // empty: taken
    };
    const Case cases[] = {
        {QStringLiteral("-12.5"), {}},
        {QStringLiteral("12-3"), noNumber},
        {QStringLiteral("1a2b.5"), noNumber},
        {QStringLiteral("--7"), noNumber},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        form->ElevationEdit->setText(QStringLiteral("3.25"));
        leave(form->ElevationEdit);
        form->ElevationEdit->clear();
        QTest::keyClicks(form->ElevationEdit, c.typed);
        EXPECT_EQ(form->ElevationEdit->text(), c.typed);
        messages.clear();
        leave(form->ElevationEdit);
        EXPECT_EQ(messages.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(form->ElevationEdit->text(), c.typed);
        EXPECT_EQ(height.ToString(2), c.message.isEmpty() ? c.typed + QLatin1Char('0') : QStringLiteral("3.25"));
    }

    form->ElevationEdit->setText(QStringLiteral("3.25"));
    leave(form->ElevationEdit);
    // Pasted text is no typing; what is no number leaves the height as it was and stays shown for correcting.
    form->ElevationEdit->selectAll();
    form->ElevationEdit->insert(QStringLiteral("abc"));
    messages.clear();
    leave(form->ElevationEdit);
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("標高に入力できる数値ではありません")});
    EXPECT_EQ(form->ElevationEdit->text(), QStringLiteral("abc"));
    EXPECT_EQ(height.ToString(2), QStringLiteral("3.25"));
    form->ElevationEdit->clear();
    leave(form->ElevationEdit);
    EXPECT_TRUE(height.IsEmpty());
}

TEST_F(MainFormTest, EnterInTheElevationEditMovesOn)
{
    showForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ElevationEdit->setFocus();
    QTest::keyClicks(form->ElevationEdit, QStringLiteral("3"));
    QTest::keyClick(form->ElevationEdit, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form->ElevationEdit);
    EXPECT_EQ(form->currentBoring->log.info.height.ToString(2), QStringLiteral("3.00"));
}

TEST_F(MainFormTest, SurveyDatesAreStoredAndShownInTheChartsForm)
{
    showForm();
    struct Case
    {
        QString typed;
        bool gengo;
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("令和2年4月1日"), true, QStringLiteral("2020-04-01"), QStringLiteral("令和2年4月1日")},
        {QStringLiteral("2020/4/1"), true, QStringLiteral("2020-04-01"), QStringLiteral("令和2年4月1日")},
        {QStringLiteral("令和2年4月1日"), false, QStringLiteral("2020-04-01"), QStringLiteral("2020年4月1日")},
        {QStringLiteral(" 2019/5/1 "), true, QStringLiteral("2019-05-01"), QStringLiteral("令和元年5月1日")},
        {QStringLiteral("2019/4/30"), true, QStringLiteral("2019-04-30"), QStringLiteral("平成31年4月30日")},
        {QString(), true, QString(), QString()},
    };
    TBoringLogInfo &info = form->currentBoring->log.info;
    for (const Case &c : cases) {
        form->settingData.chart.gengo.value = c.gengo;
        for (QLineEdit *edit : {form->StDateEdit, form->EdDateEdit}) {
            edit->setText(c.typed);
            leave(edit);
            EXPECT_EQ(edit == form->StDateEdit ? info.surveyStart : info.surveyEnd, c.stored)
                << c.typed.toStdString();
            EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
        }
    }
}

// Types text as the user does: ASCII by keys, the rest as an input method commits it.
void typeText(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(edit, &commit);
        }
    }
}

// A text that is no date, typed or pasted, then left by Tab: the edit says so as the water sheet's date cell does,
// keeps the text for correction and the focus, and the stored date stays; a save or a close stops there. A text is
// read whole: one that goes on after its date is no date either.
TEST_F(MainFormTest, SurveyDatesThatAreNoDateAreRefused)
{
    showForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->settingData.chart.gengo.value = false;
    const char *const refused[] = {
        "2019/02/30",     "2019/13/01",       "平成31年4月31日", "2019/06/01 12:00", "10000/1/1",
        "いつか",         "2019/06/01/5",     "2019/06/01/",     "2019/6/1/2020",    "2019年6月12日3",
        "2019年6月1日です", "令和元2年6月1日", "令和元99年6月1日", "6月1日2019",
    };
    TBoringLogInfo &info = form->currentBoring->log.info;
    for (const bool pasted : {false, true}) {
        for (const char *text : refused) {
            for (QLineEdit *edit : {form->StDateEdit, form->EdDateEdit}) {
                SCOPED_TRACE(std::string(text) + " in " + edit->objectName().toStdString()
                             + (pasted ? " pasted" : " typed"));
                QString &stored = edit == form->StDateEdit ? info.surveyStart : info.surveyEnd;
                edit->setFocus();
                edit->setText(QStringLiteral("2020/4/1"));
                QTest::keyClick(edit, Qt::Key_Tab);
                ASSERT_EQ(stored, QStringLiteral("2020-04-01"));
                edit->setFocus();
                edit->selectAll();
                if (pasted) {
                    QApplication::clipboard()->setText(QString::fromUtf8(text));
                    form->aPaste1->trigger();
                } else {
                    typeText(edit, QString::fromUtf8(text));
                }
                messages.clear();
                QTest::keyClick(edit, Qt::Key_Tab);
                QCoreApplication::processEvents();
                const QString message = (edit == form->StDateEdit ? QStringLiteral("調査開始日")
                                                                  : QStringLiteral("調査終了日"))
                                        + QStringLiteral("に入力できる日付ではありません");
                EXPECT_EQ(messages.messages(), QStringList{message});
                EXPECT_EQ(edit->text(), QString::fromUtf8(text));
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(stored, QStringLiteral("2020-04-01"));
                // Saved or closed, what it shows would not be what the survey holds.
                messages.clear();
                form->SetModified();
                EXPECT_FALSE(form->QuerySaveChanges());
                EXPECT_EQ(messages.messages(), QStringList{message});
                EXPECT_TRUE(questions.questions().isEmpty());
                EXPECT_TRUE(form->StoreBoring());
                EXPECT_EQ(stored, QStringLiteral("2020-04-01"));
                edit->setText(QStringLiteral("2020/4/1"));
            }
        }
    }
    // A day of three digits still reads.
    form->StDateEdit->setFocus();
    form->StDateEdit->setText(QStringLiteral("2019/06/012"));
    QTest::keyClick(form->StDateEdit, Qt::Key_Tab);
    EXPECT_EQ(info.surveyStart, QStringLiteral("2019-06-12"));
}

// A click on another boring's tab leaves a date edit holding a text that is no date: told once, the boring stays
// shown with the text and the focus back in the edit.
TEST_F(MainFormTest, ASurveyDateThatIsNoDateKeepsItsBoringShown)
{
    showForm();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    form->StDateEdit->setFocus();
    typeText(form->StDateEdit, QStringLiteral("2019/02/30"));
    messages.clear();
    QTest::mouseClick(form->BoringTabs, Qt::LeftButton, {}, form->BoringTabs->tabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("調査開始日に入力できる日付ではありません")});
    EXPECT_EQ(form->BoringTabs->currentIndex(), 0);
    EXPECT_EQ(form->currentBoringIndex, 0);
    EXPECT_EQ(form->StDateEdit->text(), QStringLiteral("2019/02/30"));
    EXPECT_EQ(QApplication::focusWidget(), form->StDateEdit);
    EXPECT_EQ(form->settingData.data.borings[0]->log.info.surveyStart, QString());

    // So do the commands that store the boring shown, given from the menu (which runs no exit handler).
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"preview", [&] { form->mpGrundoraClick(); }},
        {"add boring", [&] { form->meAddBoringClick(); }},
        {"boring chosen in the preview", [&] { form->SelectBoringTab(1); }},
    };
    for (const auto &[name, run] : commands) {
        SCOPED_TRACE(name);
        messages.clear();
        run();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("調査開始日に入力できる日付ではありません")});
        EXPECT_TRUE(questions.questions().isEmpty());
        EXPECT_EQ(PreviewForm(), nullptr);
        EXPECT_EQ(form->settingData.data.borings.size(), 2u);
        EXPECT_EQ(form->currentBoringIndex, 0);
        EXPECT_EQ(form->StDateEdit->text(), QStringLiteral("2019/02/30"));
    }

    // Corrected, it is stored and the next click goes over.
    form->StDateEdit->selectAll();
    typeText(form->StDateEdit, QStringLiteral("2019/02/28"));
    QTest::mouseClick(form->BoringTabs, Qt::LeftButton, {}, form->BoringTabs->tabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->currentBoringIndex, 1);
    EXPECT_EQ(form->settingData.data.borings[0]->log.info.surveyStart, QStringLiteral("2019-02-28"));
}

// A survey date an exchange file gave in a form the edits cannot show ("2001-03") shows empty; a store or a
// visit of the edit that changes nothing keeps it.
TEST_F(MainFormTest, SurveyDatesNotShownSurviveUntilTyped)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    TBoringLogInfo &info = form->settingData.data.borings[0]->log.info;
    info.surveyStart = QStringLiteral("2001-03");
    info.surveyEnd = QStringLiteral("2001-3-9");
    form->ShowBoring(0);
    EXPECT_EQ(form->StDateEdit->text(), QString());
    EXPECT_TRUE(form->StoreBoring());
    leave(form->StDateEdit);
    leave(form->EdDateEdit);
    EXPECT_EQ(info.surveyStart, QStringLiteral("2001-03"));
    EXPECT_EQ(info.surveyEnd, QStringLiteral("2001-3-9"));

    form->StDateEdit->setText(QStringLiteral("2001/3/1"));
    form->EdDateEdit->setText(QString());
    EXPECT_TRUE(form->StoreBoring());
    EXPECT_EQ(info.surveyStart, QStringLiteral("2001-03-01"));
    EXPECT_EQ(info.surveyEnd, QString());
}

TEST_F(MainFormTest, StoreBoringWritesTheHeaderAndTheHoleMouthElevation)
{
    showForm();
    TBoringLogInfo &info = form->currentBoring->log.info;
    info.tpCorrection.SetText(QStringLiteral("0.3"));
    info.groundElevation.SetText(QStringLiteral("7"));
    // Nothing typed was left: the store takes the texts as they stand.
    form->ElevationEdit->setText(QString());
    EXPECT_TRUE(form->StoreBoring());
    EXPECT_EQ(info.groundElevation.ToString(2), QStringLiteral("7.00"));

    form->BoringEdit->setText(QStringLiteral("B-9"));
    form->ElevationEdit->setText(QStringLiteral("12.5"));
    form->StDateEdit->setText(QStringLiteral("R2.4.1"));
    form->EdDateEdit->setText(QStringLiteral("2020年4月3日"));
    EXPECT_TRUE(form->StoreBoring());
    EXPECT_EQ(info.boringName, QStringLiteral("B-9"));
    EXPECT_EQ(info.height.ToString(2), QStringLiteral("12.50"));
    EXPECT_EQ(info.groundElevation.ToString(2), QStringLiteral("12.20"));
    EXPECT_EQ(info.surveyEnd, QStringLiteral("2020-04-03"));

    form->currentBoring = nullptr;
    EXPECT_FALSE(form->StoreBoring());
}

TEST_F(MainFormTest, ShowBoringFillsTheHeaderWithTwoDecimals)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    TBoringLogInfo &second = form->settingData.data.borings[1]->log.info;
    second.height.SetText(QStringLiteral("3.456"));
    second.surveyStart = QStringLiteral("2003-04-01");
    form->settingData.chart.gengo.value = false;
    form->ShowBoring(1);
    EXPECT_EQ(form->currentBoring, form->settingData.data.borings[1].get());
    EXPECT_EQ(form->currentBoringIndex, 1);
    EXPECT_EQ(form->ElevationEdit->text(), QStringLiteral("3.46"));
    EXPECT_EQ(form->StDateEdit->text(), QStringLiteral("2003年4月1日"));
    EXPECT_EQ(form->EdDateEdit->text(), QString());
    for (int index : {-1, 2}) {
        form->ShowBoring(index);
        EXPECT_EQ(form->currentBoringIndex, 1);
    }
}

// The edit shows two decimals; a height with more (from an exchange file) survives a store and a visit of the edit
// that changes nothing, and what is typed is taken.
TEST_F(MainFormTest, AHeightWithMoreDecimalsSurvivesUntilTyped)
{
    showForm();
    loadBorings({QStringLiteral("B1"), QStringLiteral("B2")});
    zandrel::TMeter &height = form->settingData.data.borings[0]->log.info.height;
    height.SetText(QStringLiteral("3.456"));
    form->ShowBoring(0);
    ASSERT_EQ(form->ElevationEdit->text(), QStringLiteral("3.46"));
    EXPECT_TRUE(form->StoreBoring());
    leave(form->ElevationEdit);
    EXPECT_EQ(height.ToString(3), QStringLiteral("3.456"));

    form->ElevationEdit->setText(QStringLiteral("3.5"));
    leave(form->ElevationEdit);
    EXPECT_EQ(height.ToString(3), QStringLiteral("3.500"));
    form->ElevationEdit->setText(QStringLiteral("3.25"));
    EXPECT_TRUE(form->StoreBoring());
    EXPECT_EQ(height.ToString(3), QStringLiteral("3.250"));
}

// The edit shows, and a survey file keeps, hundredths: a height typed or pasted with a digit beyond them is refused
// and told, never rounded into another height ("3.456" was taken as 3.46 without a word); trailing zeros are no
// digit of their own.
TEST_F(MainFormTest, AHeightWithMoreDecimalsThanTheEditHoldsIsRefused)
{
    showForm();
    const zandrel::TMeter &height = form->currentBoring->log.info.height;
    const QString tooFine = QStringLiteral("標高には小数第2位までの数値を入力してください");
    struct Case
    {
        const char *typed;
        bool byStore; // stored with the edit still focused instead of leaving it
        const char *held; // nullptr: refused, the height left as it was
    };
    const Case cases[] = {
        {"3.456", false, nullptr}, {"-1.005", true, nullptr}, {" 12.3449 ", false, nullptr},
        {"7.25", true, "7.25"},    {"3.5", false, "3.5"},     {"12.3400", false, "12.34"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        form->ElevationEdit->setText(QStringLiteral("1.00"));
        leave(form->ElevationEdit);
        messages.clear();
        form->ElevationEdit->setText(QString::fromUtf8(c.typed));
        if (c.byStore)
            EXPECT_TRUE(form->StoreBoring()); // the commands that store say what it left alone
        else
            leave(form->ElevationEdit);
        zandrel::TMeter expected;
        expected.SetText(QString::fromUtf8(c.held ? c.held : "1.00"));
        EXPECT_EQ(height.value, expected.value);
        EXPECT_EQ(messages.messages(), c.held || c.byStore ? QStringList() : QStringList{tooFine});
        if (!c.held) {
            EXPECT_EQ(form->ElevationEdit->text(), QString::fromUtf8(c.typed)) << "kept for correction";
            continue;
        }
        QByteArray xml;
        QByteArray json;
        ASSERT_TRUE(form->settingData.SaveToEntries(xml, json));
        TGrundoraSettingData reopened;
        ASSERT_TRUE(reopened.LoadFromEntries(xml, json, QStringLiteral("height.gdx")));
        ASSERT_FALSE(reopened.data.borings.empty());
        EXPECT_EQ(reopened.data.borings.front()->log.info.height.value, expected.value);
    }
}

TEST_F(MainFormTest, NewOrOpenLeavesNoUndoOfThePreviousDocument)
{
    showForm();
    // The previous document showed "first"; "X" was typed after it and left.
    const auto typeAndLeave = [&] {
        form->SurveyEdit->setText(QStringLiteral("first"));
        form->RegisterUndoControls();
        form->SurveyEdit->end(false);
        QTest::keyClicks(form->SurveyEdit, QStringLiteral("X"));
        leave(form->SurveyEdit);
        ASSERT_EQ(form->controlUndoSet.GetUndoRedo()->history().size(), 1u);
    };
    const auto expectNoUndo = [&](const QString &shown) {
        QTest::keyClick(form->SurveyEdit, Qt::Key_Z, Qt::ControlModifier);
        form->controlByUndo.Undo(form->SurveyEdit);
        EXPECT_EQ(form->SurveyEdit->text(), shown);
        const auto sheets = form->Sheets();
        for (int i = 0; i < TGrundoraMainForm::SheetCount; ++i) {
            EXPECT_EQ(zandrel::advstringgrid::undo::undoSetOf(sheets[i]), &form->sheetUndoSets[i]);
            EXPECT_TRUE(form->sheetUndoSets[i].GetUndoRedo()->history().empty());
        }
    };
    typeAndLeave();
    form->ResetDocument();
    expectNoUndo(QString());

    typeAndLeave();
    loadBorings({QStringLiteral("opened")});
    expectNoUndo(QString());
}

TEST_F(MainFormTest, EditCommandsActOnTheFocusedHeaderEdit)
{
    showForm();
    loadBorings({QStringLiteral("B1")});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->BoringEdit->setFocus();
    form->BoringEdit->end(false);
    QTest::keyClicks(form->BoringEdit, QStringLiteral("X"));
    form->aUndo1->trigger();
    EXPECT_EQ(form->BoringEdit->text(), QStringLiteral("B1"));
    form->BoringEdit->selectAll();
    form->aDelete1->trigger();
    EXPECT_EQ(form->BoringEdit->text(), QString());
    EXPECT_EQ(form->BoringTabs->tabText(0), QStringLiteral("(名称未設定)"));
}

} // namespace
} // namespace grundora::test
