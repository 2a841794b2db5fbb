// Every header field of the main window worked by sequences of typing, edit commands and undo, each command given
// by key, by the Edit menu and by the field's own popup: every way leaves the same text and the same value, and what
// the field shows when it is left is what the boring holds and what the saved survey gives back.

#include "sheetfixture.h"

#include "platform/text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace grundora::test {
namespace {

enum class HeaderWay { Key, EditMenu, Popup };
enum class HeaderStep { Type, Home, SelectAll, Copy, Delete, Paste, Cut, Undo, LeaveAndComeBack };

struct HeaderField
{
    const char *name;
    QLineEdit *TGrundoraMainForm::*edit;
    const char *typed;
};

const HeaderField headerFields[] = {
    {"survey name", &TGrundoraMainForm::SurveyEdit, "AB12"},
    {"height datum", &TGrundoraMainForm::ElevationTextEdit, "AB12"},
    {"boring name", &TGrundoraMainForm::BoringEdit, "AB12"},
    {"height", &TGrundoraMainForm::ElevationEdit, "12.5"},
    {"survey start", &TGrundoraMainForm::StDateEdit, "2019/6/1"},
    {"survey end", &TGrundoraMainForm::EdDateEdit, "2019/6/2"},
};

enum class Expect { Typed, Empty, TypedButFirst, Loaded };

struct HeaderSequence
{
    const char *name;
    std::vector<HeaderStep> steps;
    Expect shown; // the field's text once the steps are done
};

const HeaderSequence headerSequences[] = {
    // The report's sequence: the undo takes back the paste, the last change (the cut found nothing to take).
    {"type, select all, copy, delete, paste, cut, undo",
     {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::SelectAll, HeaderStep::Copy, HeaderStep::Delete, HeaderStep::Paste, HeaderStep::Cut, HeaderStep::Undo},
     Expect::Empty},
    {"type, select all, cut, undo", {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::SelectAll, HeaderStep::Cut, HeaderStep::Undo}, Expect::Typed},
    {"type, select all, delete, undo", {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::SelectAll, HeaderStep::Delete, HeaderStep::Undo}, Expect::Typed},
    {"type, copy, delete, paste, undo, undo",
     {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::SelectAll, HeaderStep::Copy, HeaderStep::Delete, HeaderStep::Paste, HeaderStep::Undo, HeaderStep::Undo},
     Expect::Typed},
    // Delete with nothing selected takes the character after the cursor.
    {"type, home, delete", {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::Home, HeaderStep::Delete}, Expect::TypedButFirst},
    // What the boring was shown with comes back whole (a height of three decimals, a date the field cannot show).
    {"loaded, select all, cut, undo", {HeaderStep::SelectAll, HeaderStep::Cut, HeaderStep::Undo}, Expect::Loaded},
    {"loaded, select all, delete, undo", {HeaderStep::SelectAll, HeaderStep::Delete, HeaderStep::Undo}, Expect::Loaded},
    // Left (a date is written in its form then) and come back to: the undo still takes back the typing.
    {"type, leave, come back, undo",
     {HeaderStep::SelectAll, HeaderStep::Type, HeaderStep::LeaveAndComeBack, HeaderStep::Undo},
     Expect::Loaded},
};

QKeyCombination keyOfStep(HeaderStep step)
{
    switch (step) {
    case HeaderStep::Home: return QKeyCombination(Qt::Key_Home);
    case HeaderStep::SelectAll: return QKeyCombination(Qt::ControlModifier, Qt::Key_A);
    case HeaderStep::Copy: return QKeyCombination(Qt::ControlModifier, Qt::Key_C);
    case HeaderStep::Delete: return QKeyCombination(Qt::Key_Delete);
    case HeaderStep::Paste: return QKeyCombination(Qt::ControlModifier, Qt::Key_V);
    case HeaderStep::Cut: return QKeyCombination(Qt::ControlModifier, Qt::Key_X);
    case HeaderStep::Type:
    case HeaderStep::LeaveAndComeBack:
    case HeaderStep::Undo: break;
    }
    return QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

// The field's own popup item of a step, by the text the toolkit gives it.
const char *popupItemText(HeaderStep step)
{
    switch (step) {
    case HeaderStep::SelectAll: return "Select All";
    case HeaderStep::Copy: return "&Copy";
    case HeaderStep::Delete: return "Delete";
    case HeaderStep::Paste: return "&Paste";
    case HeaderStep::Cut: return "Cu&t";
    case HeaderStep::Undo: return "&Undo";
    case HeaderStep::Type:
    case HeaderStep::Home:
    case HeaderStep::LeaveAndComeBack: break;
    }
    return nullptr;
}

QAction *headerFieldPopupItem(const QMenu &menu, HeaderStep step)
{
    const QString wanted = QCoreApplication::translate("QLineEdit", popupItemText(step));
    for (QAction *item : menu.actions()) {
        if (item->text().section(QLatin1Char('\t'), 0, 0) == wanted)
            return item;
    }
    return nullptr;
}

class HeaderFieldSequences : public SheetTest
{
protected:
    // The boring as a survey file gives it: values the fields show rounded or not at all.
    void loadHeader()
    {
        loadBorings({QStringLiteral("B1")});
        TBoringLogInfo &info = boring().log.info;
        info.surveyName = QStringLiteral("survey");
        info.heightDatum = QStringLiteral("T.P.");
        info.height.SetText(QStringLiteral("3.456"));
        info.surveyStart = QStringLiteral("2019-05-01");
        info.surveyEnd = QStringLiteral("2001-03");
        form->RefreshDocumentView();
        messages.clear();
    }

    // Gives the step to the focused field; false where the way has no such command there.
    bool give(QLineEdit *field, HeaderStep step, HeaderWay way, const QString &typed) const
    {
        if (step == HeaderStep::Type) {
            QTest::keyClicks(field, typed);
            return true;
        }
        if (step == HeaderStep::LeaveAndComeBack) {
            QTest::keyClick(field, Qt::Key_Tab);
            field->setFocus();
            return QApplication::focusWidget() == field;
        }
        QAction *menuItem = nullptr;
        switch (step) {
        case HeaderStep::Delete: menuItem = form->aDelete1; break;
        case HeaderStep::Paste: menuItem = form->aPaste1; break;
        case HeaderStep::Cut: menuItem = form->aCut1; break;
        case HeaderStep::Copy: menuItem = form->aCopy1; break;
        case HeaderStep::Undo: menuItem = form->aUndo1; break;
        default: break;
        }
        if (way == HeaderWay::EditMenu && menuItem) {
            menuItem->trigger();
            return true;
        }
        if (way == HeaderWay::Popup && popupItemText(step)) {
            // The popup the window shows for the field, as the menu key opens it.
            QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(field, &open);
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup) {
                ADD_FAILURE() << "the field shows no popup";
                return false;
            }
            QAction *item = headerFieldPopupItem(*popup, step);
            // As a click on the item: the menu closes, then the item acts.
            popup->close();
            // An item the popup shows disabled is one the user cannot give.
            const bool given = item && item->isEnabled();
            if (given)
                item->trigger();
            // The focus back in the field, as the window system gives it back once the popup is gone.
            if (!QTest::qWaitForWindowActive(form.get()) || QApplication::focusWidget() != field)
                ADD_FAILURE() << "the focus did not come back to the field after its popup";
            return given;
        }
        const QKeyCombination key = keyOfStep(step);
        QTest::keyClick(field, key.key(), key.keyboardModifiers());
        return true;
    }

    // What the boring holds for the field, whole, and as the field would show it.
    QString heldValue(const TBoring &held, const HeaderField &field) const
    {
        const TBoringLogInfo &info = held.log.info;
        if (field.edit == &TGrundoraMainForm::SurveyEdit)
            return info.surveyName;
        if (field.edit == &TGrundoraMainForm::ElevationTextEdit)
            return info.heightDatum;
        if (field.edit == &TGrundoraMainForm::BoringEdit)
            return info.boringName;
        if (field.edit == &TGrundoraMainForm::ElevationEdit)
            return info.height.ToString();
        return field.edit == &TGrundoraMainForm::StDateEdit ? info.surveyStart : info.surveyEnd;
    }
    QString heldAsShown(const TBoring &held, const HeaderField &field) const
    {
        const QString value = heldValue(held, field);
        if (field.edit == &TGrundoraMainForm::ElevationEdit)
            return held.log.info.height.ToString(2);
        if (field.edit == &TGrundoraMainForm::StDateEdit || field.edit == &TGrundoraMainForm::EdDateEdit)
            return form->StoredDateToText(value);
        return value;
    }
    // The field's text as the boring would hold it.
    QString shownAsHeld(const QLineEdit *edit, const HeaderField &field) const
    {
        if (field.edit == &TGrundoraMainForm::ElevationEdit) {
            zandrel::TMeter height;
            height.SetText(platform::trimmed(edit->text()));
            return height.ToString(2);
        }
        if (field.edit == &TGrundoraMainForm::BoringEdit)
            return platform::trimmed(edit->text());
        return edit->text();
    }
};

TEST_F(HeaderFieldSequences, EveryWayLeavesWhatTheFieldShowsInTheBoringAndTheSavedSurvey)
{
    for (const HeaderField &field : headerFields) {
        for (const HeaderSequence &sequence : headerSequences) {
            QString keyShown;
            QString keyHeld;
            for (HeaderWay way : {HeaderWay::Key, HeaderWay::EditMenu, HeaderWay::Popup}) {
                static const char *const ways[] = {"key", "Edit menu", "popup"};
                SCOPED_TRACE(std::string(field.name) + ": " + sequence.name + " by " + ways[int(way)]);
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
                loadHeader();
                QLineEdit *edit = form.get()->*field.edit;
                const QString loaded = edit->text();
                edit->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), edit);
                edit->end(false);
                QApplication::clipboard()->setText(QStringLiteral("clip"));
                const QString typed = QString::fromUtf8(field.typed);
                bool given = true;
                for (HeaderStep step : sequence.steps)
                    given = give(edit, step, way, typed) && given;
                if (!given)
                    continue;
                const QString expected[] = {typed, QString(), typed.mid(1), loaded};
                EXPECT_EQ(edit->text(), expected[int(sequence.shown)]);
                // Left by Tab, as the user leaves it.
                QTest::keyClick(edit, Qt::Key_Tab);
                QCoreApplication::processEvents();
                EXPECT_TRUE(messages.messages().isEmpty());
                ASSERT_NE(QApplication::focusWidget(), edit);
                EXPECT_EQ(heldAsShown(boring(), field), shownAsHeld(edit, field)) << "the boring";
                // Saved as a save does, and opened again.
                ASSERT_TRUE(form->StoreBoring());
                TGrundoraSettingData reopened;
                QByteArray xml;
                QByteArray json;
                ASSERT_TRUE(form->settingData.SaveToEntries(xml, json));
                ASSERT_TRUE(reopened.LoadFromEntries(xml, json, QStringLiteral("header.gdx")));
                ASSERT_FALSE(reopened.data.borings.empty());
                // The file keeps the height to the hundredth the field shows.
                EXPECT_EQ(heldAsShown(*reopened.data.borings.front(), field), heldAsShown(boring(), field))
                    << "the saved survey";
                if (way == HeaderWay::Key) {
                    keyShown = edit->text();
                    keyHeld = heldValue(boring(), field);
                } else {
                    EXPECT_EQ(edit->text(), keyShown) << "as by key";
                    EXPECT_EQ(heldValue(boring(), field), keyHeld) << "as by key";
                }
            }
        }
    }
}

} // namespace
} // namespace grundora::test
