// The model run's step in the boring's header fields: a click into a field, a text typed over its own, edit
// commands each after Ctrl+A (by key, the Edit menu, the menu opened by its keys or the field's popup) and at most
// one undo, the field left by Tab. What it holds to: what the field shows when the user leaves it is what the boring
// holds, and the commands do to its text what they do in any text field (an undo gives back what the last one took).
// A text the field refuses stops a command that stores the boring, told, kept and focused, the boring unchanged; a
// menu closed by Escape gives the next key back to where the caret was.
#include "sheetmodelrun.h"

#include "app/mainwindow/grundoramainform.h"
#include "platform/messages.h"
#include "sheetmodeldate.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace grundora::test {

namespace {

std::string headerQuoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// A height as the boring holds it: two decimals, the empty text for none.
QString modelHeightText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QString();
    return QString::number(text.trimmed().toDouble(), 'f', 2);
}

const QString kRefusedHeightMessage = QStringLiteral("標高に入力できる数値ではありません");

// The message a field gives for a text it refuses.
QString refusalMessage(ModelHeaderField field)
{
    switch (field) {
    case ModelHeaderField::Elevation:
        return kRefusedHeightMessage;
    case ModelHeaderField::StartDate:
        return QStringLiteral("調査開始日に入力できる日付ではありません");
    case ModelHeaderField::EndDate:
        return QStringLiteral("調査終了日に入力できる日付ではありません");
    case ModelHeaderField::BoringName:
        break;
    }
    return QString();
}

struct HeldHeader
{
    QString height;
    QString start;
    QString end;
    int boring = 0;
    std::size_t borings = 0;
    bool operator==(const HeldHeader &) const = default;
};

HeldHeader heldHeader(const TGrundoraMainForm &form)
{
    const TBoringLogInfo &info = form.currentBoring->log.info;
    return {info.height.ToString(2), info.surveyStart, info.surveyEnd, form.currentBoringIndex,
            form.settingData.data.borings.size()};
}

} // namespace

// A menu, closing, gives the focus back to the window: without it an input method's text would reach nothing
// while keys, which go to the window, still arrive.
bool SheetModelRun::focusCameBack(const ModelStep &step)
{
    if (QGuiApplication::focusWindow())
        return true;
    mApplyFault = ModelFault{"menu", "no window has the focus after the menu: " + describeStep(step)};
    return false;
}

// The refused text pasted over the field's own, then 孔の追加 from the Edit menu: the program tells the field's
// message, keeps the text and the focus, and stores nothing (nor adds a boring).
bool SheetModelRun::refuseHeaderText(const ModelStep &step, QLineEdit &field)
{
    // Pasted, as the field takes no key of a character a height or a date has no use for.
    QApplication::clipboard()->setText(step.refusedText);
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    keyAtWindow(mForm, Qt::Key_V, Qt::ControlModifier);
    if (field.text() != step.refusedText) {
        mApplyFault = ModelFault{"keys", "the field took " + headerQuoted(field.text()) + " of the paste "
                                             + headerQuoted(step.refusedText)};
        return false;
    }
    const HeldHeader held = heldHeader(mForm);
    QStringList told;
    {
        platform::MessageRecorder messages;
        if (step.way == ModelWay::MenuKeys) {
            giveEditByMenuKeys(step, *mForm.meAddBoring);
        } else if (!openMenuBarMenu(mForm, *mForm.mEdit)) {
            mApplyFault = ModelFault{"click", "a click on 編集 opened no menu"};
        } else {
            chooseMenuItem(*mForm.mEdit, mForm.meAddBoring);
        }
        QApplication::processEvents();
        told = messages.messages();
    }
    if (mApplyFault || !focusCameBack(step))
        return false;
    std::string fault;
    if (told != QStringList{refusalMessage(step.headerField)})
        fault = "the program told " + headerQuoted(told.join(QStringLiteral(" / ")));
    else if (field.text() != step.refusedText)
        fault = "the field shows " + headerQuoted(field.text());
    else if (QApplication::focusWidget() != &field)
        fault = "the field lost the focus";
    else if (!(heldHeader(mForm) == held))
        fault = "the boring stored the refused text or another boring was added";
    if (fault.empty())
        return true;
    mApplyFault = ModelFault{"refusal", fault + " after 孔の追加 with " + headerQuoted(step.refusedText)
                                            + " refused: " + describeStep(step)};
    return false;
}

// The text typed at the window; a step with a menu opens it before the last character and closes it by Escape,
// which gives the keys back to where the caret was.
void SheetModelRun::typeEscapingMenu(const ModelStep &step, const QString &text)
{
    if (!step.escapedMenu || text.isEmpty()) {
        typeAtWindow(mForm, text, step.typedBy);
        return;
    }
    typeAtWindow(mForm, text.chopped(1), step.typedBy);
    QWidget *const where = QApplication::focusWidget();
    switch (*step.escapedMenu) {
    case ModelMenuOpening::AltE:
        keyAtWindow(mForm, Qt::Key_E, Qt::AltModifier);
        break;
    case ModelMenuOpening::F10:
        keyAtWindow(mForm, Qt::Key_F10);
        break;
    case ModelMenuOpening::Click:
        if (!openMenuBarMenu(mForm, *mForm.mEdit)) {
            mApplyFault = ModelFault{"click", "a click on 編集 opened no menu"};
            return;
        }
        break;
    }
    QApplication::processEvents();
    if (!QApplication::activePopupWidget() && !mForm.menuBar()->activeAction()) {
        mApplyFault = ModelFault{"keys", "no menu opened: " + describeStep(step)};
        return;
    }
    keyAtWindow(mForm, Qt::Key_Escape);
    QApplication::processEvents();
    if (!focusCameBack(step))
        return;
    if (QApplication::activePopupWidget() || mForm.menuBar()->activeAction()
        || QApplication::focusWidget() != where) {
        mApplyFault = ModelFault{"menu", "Escape left the menu bar with the keys, or the focus elsewhere: "
                                             + describeStep(step)};
        return;
    }
    typeAtWindow(mForm, text.right(1), step.typedBy);
}

void SheetModelRun::applyHeaderCommand(const ModelStep &step)
{
    QLineEdit *const fields[] = {mForm.BoringEdit, mForm.ElevationEdit, mForm.StDateEdit, mForm.EdDateEdit};
    QLineEdit &field = *fields[int(step.headerField)];
    // The header stands above the pages; the sheets' pages stay as they are.
    const QPoint at = field.mapTo(&mForm, field.rect().center());
    QTest::mouseMove(mForm.windowHandle(), at);
    QTest::mouseClick(mForm.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    if (QApplication::focusWidget() != &field) {
        mApplyFault = ModelFault{"click", "the click into the header field gave it no focus: " + describeStep(step)};
        return;
    }
    if (!step.refusedText.isEmpty() && !refuseHeaderText(step, field))
        return;
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    if (step.text.isEmpty())
        keyAtWindow(mForm, Qt::Key_Backspace);
    else
        typeEscapingMenu(step, step.text);
    if (mApplyFault)
        return;
    if (field.text() != step.text) {
        mApplyFault = ModelFault{"keys", "the field took " + headerQuoted(field.text()) + " of the keys "
                                             + headerQuoted(step.text)};
        return;
    }
    QApplication::clipboard()->setText(step.clickText);
    mModel->forgetCopiedRows();
    for (const ModelFieldCommand &command : step.fieldCommands) {
        ModelStep given = step;
        given.edit = command.edit;
        given.way = command.way;
        keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
        if (command.way == ModelWay::Popup)
            giveEditByFieldPopup(given, field);
        else
            giveEdit(given);
        if (mApplyFault)
            return;
        if (QApplication::focusWidget() != &field) {
            mApplyFault = ModelFault{"focus", "the field lost the focus to the command: " + describeStep(given)};
            return;
        }
    }
    const ModelFieldState expected = modelFieldState(step);
    if (field.text() != expected.text || QApplication::clipboard()->text() != expected.clipboard) {
        mApplyFault = ModelFault{"header", "the field shows " + headerQuoted(field.text()) + " and the clipboard holds "
                                               + headerQuoted(QApplication::clipboard()->text()) + " instead of "
                                               + headerQuoted(expected.text) + " and "
                                               + headerQuoted(expected.clipboard) + ": " + describeStep(step)};
        return;
    }
    keyAtWindow(mForm, Qt::Key_Tab);
    QApplication::processEvents();
    if (QApplication::focusWidget() == &field) {
        mApplyFault = ModelFault{"header", "Tab left the focus in the field: " + describeStep(step)};
        return;
    }
    // The field shows what the boring holds.
    const TBoringLogInfo &info = mForm.currentBoring->log.info;
    const QString shown = field.text();
    std::string fault;
    switch (step.headerField) {
    case ModelHeaderField::BoringName:
        if (shown != expected.text || info.boringName != expected.text.trimmed())
            fault = "the field shows " + headerQuoted(shown) + ", the boring holds " + headerQuoted(info.boringName);
        break;
    case ModelHeaderField::Elevation:
        if (modelHeightText(shown) != modelHeightText(expected.text)
            || info.height.ToString(2) != modelHeightText(expected.text))
            fault = "the field shows " + headerQuoted(shown) + ", the boring holds " + headerQuoted(info.height.ToString(2));
        break;
    case ModelHeaderField::StartDate:
    case ModelHeaderField::EndDate: {
        const QString &stored = step.headerField == ModelHeaderField::StartDate ? info.surveyStart : info.surveyEnd;
        if (modelDate(shown) != modelDate(expected.text) || std::optional<QString>(stored) != modelDate(expected.text))
            fault = "the field shows " + headerQuoted(shown) + ", the boring holds " + headerQuoted(stored);
        break;
    }
    }
    if (!fault.empty())
        mApplyFault = ModelFault{"header", fault + " after " + headerQuoted(expected.text) + " was left: "
                                               + describeStep(step)};
    // Edits that give back the text the field had change nothing, and still mark the survey.
    mEditsMayCancel = true;
}

} // namespace grundora::test
