// The model run's step in the boring's header fields: a click into a field, a text typed over its own, edit
// commands each after Ctrl+A (by key, the Edit menu, the menu opened by its keys or the field's popup) and at most
// one undo, the field left by Tab. What it holds to: what the field shows when the user leaves it is what the boring
// holds, and the commands do to its text what they do in any text field (an undo gives back what the last one took).
#include "sheetmodelrun.h"

#include "app/mainwindow/grundoramainform.h"
#include "sheetmodeldate.h"
#include "sheetmodelgestures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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

} // namespace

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
    keyAtWindow(mForm, Qt::Key_A, Qt::ControlModifier);
    if (step.text.isEmpty())
        keyAtWindow(mForm, Qt::Key_Backspace);
    else
        typeAtWindow(mForm, step.text);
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
