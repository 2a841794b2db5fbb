#include "stb/widgets/stbsheetdialog.h"

#include "platform/messages.h"
#include "platform/numberfield.h"
#include "platform/text.h"
#include "platform/widgets/closerule.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/refusedfocuschange.h"

#include <QLineEdit>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// Committing what is typed in the editor: the number edits' checks, the refused texts told, a paste's refusals.

namespace {

// Said after what a close refused.
const QString kNextCloseLeaves = QStringLiteral("もう一度閉じると、これらの欄は元の値のまま閉じます");

// A number edit of the editor and what it holds; its caption names it in the messages.
struct NumberEdit
{
    QLineEdit *TStbSheetDialog::*edit;
    platform::NumberField field;
};

// The angles' ranges are those an angle is made of (degrees up to 180 either way, minutes and seconds within 60).
const std::array<NumberEdit, 7> &numberEdits()
{
    using platform::NumberField;
    static const std::array<NumberEdit, 7> edits = {{
        {&TStbSheetDialog::IndexEdit, NumberField::whole(QStringLiteral("連番"), 0, 2147483647.0).storageLimits()},
        {&TStbSheetDialog::LongitudeDegEdit, NumberField::whole(QStringLiteral("経度 度"), -180, 180)},
        {&TStbSheetDialog::LongitudeMinEdit, NumberField::whole(QStringLiteral("経度 分"), 0, 59)},
        {&TStbSheetDialog::LongitudeSecEdit, NumberField::withDecimals(QStringLiteral("経度 秒"), 4, 0, 59.9999)},
        {&TStbSheetDialog::LatitudeDegEdit, NumberField::whole(QStringLiteral("緯度 度"), -180, 180)},
        {&TStbSheetDialog::LatitudeMinEdit, NumberField::whole(QStringLiteral("緯度 分"), 0, 59)},
        {&TStbSheetDialog::LatitudeSecEdit, NumberField::withDecimals(QStringLiteral("緯度 秒"), 4, 0, 59.9999)},
    }};
    return edits;
}

const platform::NumberField *fieldOf(const TStbSheetDialog &dialog, const QLineEdit *edit)
{
    for (const NumberEdit &entry : numberEdits()) {
        if (dialog.*entry.edit == edit)
            return &entry.field;
    }
    return nullptr;
}

// The text in the form the stores read (the plain number, trimmed; empty for none), or none when the field
// refuses it. A minus before a zero degree stays: it marks an angle west or south.
std::optional<QString> takenNumber(const platform::NumberField &field, const QString &text)
{
    const platform::NumberReading reading = platform::readNumberField(field, text);
    if (reading.isRefused())
        return std::nullopt;
    const QString trimmed = platform::trimmed(text);
    if (reading.isNumber() && reading.value == 0 && (trimmed.startsWith(u'-') || trimmed.startsWith(u'－')))
        return u'-' + reading.plain;
    return reading.plain;
}

} // namespace

void TStbSheetDialog::stateNumberFields()
{
    for (const NumberEdit &entry : numberEdits()) {
        QLineEdit *edit = this->*entry.edit;
        platform::setNumberField(edit, entry.field);
        // A text told at a close and mended since is told again at the next.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (editRefusal(edit).isEmpty() && (edit == IndexEdit || !platform::trimmed(edit->text()).isEmpty()))
                mLeavingTold.mended(edit);
        });
    }
}

QString TStbSheetDialog::editRefusal(const QLineEdit *edit) const
{
    const platform::NumberField *field = fieldOf(*this, edit);
    // A text shown and not typed into is the value held, whatever it looks like.
    if (!field || !edit->isModified())
        return QString();
    return platform::readNumberField(*field, edit->text()).refusal;
}

// The refused text stays for correction and the user is put back into the edit, told once the focus change under
// way is over; the click that took the focus does nothing more.
void TStbSheetDialog::refuseEdit(QLineEdit *edit, const QString &message)
{
    new platform::RefusedFocusChange(*edit);
    QMetaObject::invokeMethod(this, [message] { platform::showMessage(message); }, Qt::QueuedConnection);
}

void TStbSheetDialog::numberEditExit(QLineEdit *edit)
{
    const platform::NumberField *field = edit ? fieldOf(*this, edit) : nullptr;
    if (!field || !edit->isModified())
        return;
    if (!takenNumber(*field, edit->text())) {
        refuseEdit(edit, editRefusal(edit));
        return;
    }
    writeTakenForm(edit);
}

// A number written otherwise than the stores read it ("135.0", "1.2e1", full-width digits) is written in its
// plain form, which the angle and the serial read.
void TStbSheetDialog::writeTakenForm(QLineEdit *edit)
{
    const platform::NumberField *field = fieldOf(*this, edit);
    if (!field || !edit->isModified())
        return;
    const std::optional<QString> number = takenNumber(*field, edit->text());
    if (number && *number != edit->text()) {
        edit->setText(*number);
        edit->setModified(true);
    }
}

// An angle is its three texts together: one typed into with a text left empty makes no angle, which a store would
// drop unseen.
std::vector<platform::LeavingRefusal> TStbSheetDialog::angleRefusals() const
{
    const struct
    {
        const char16_t *name;
        std::array<QLineEdit *, 3> edits;
    } angles[] = {{u"経度", {LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit}},
                  {u"緯度", {LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit}}};
    std::vector<platform::LeavingRefusal> refusals;
    for (const auto &angle : angles) {
        const auto &edits = angle.edits;
        const auto empty = [](const QLineEdit *edit) { return platform::trimmed(edit->text()).isEmpty(); };
        if (std::none_of(edits.begin(), edits.end(), [](const QLineEdit *edit) { return edit->isModified(); })
            || std::all_of(edits.begin(), edits.end(), empty))
            continue;
        QLineEdit *const *lacking = std::find_if(edits.begin(), edits.end(), empty);
        if (lacking != edits.end())
            refusals.push_back({*lacking, (*lacking)->text(),
                                QString::fromUtf16(angle.name) + QStringLiteral("は度、分、秒をすべて入力してください")});
    }
    return refusals;
}

bool TStbSheetDialog::commitEdits(bool leaving)
{
    if (leaving) {
        // A cell's text told at the last close and left as it was goes with the close, as the edits' texts do.
        if (holdsToldCell()) {
            // Given back the cell's own text first, the editor commits nothing should its closing commit.
            auto *line = qobject_cast<QLineEdit *>(TestSheet->inplaceEditor());
            line->setText(TestSheet->cellText(mToldCell->row, mToldCell->column));
            TestSheet->cancelInplaceEdit();
        }
        mToldCell.reset();
        // Every refusal is told at once; told, the next close leaves without them.
        const bool leavingBefore = std::exchange(mLeaving, true);
        const bool lets = platform::closeRuleLets(*this, mLeavingTold, [this] { return angleRefusals(); },
                                                  kNextCloseLeaves);
        mLeaving = leavingBefore;
        if (!lets)
            return false;
    } else {
        // The grid tells of a text it refuses itself; its editor is closed either way, so that the next try goes on
        // without it.
        if (!platform::commitOpenEditors(*this))
            return false;
        std::vector<platform::LeavingRefusal> refusals = platform::numberEditRefusals(*this);
        for (platform::LeavingRefusal &refusal : angleRefusals())
            refusals.push_back(std::move(refusal));
        if (!refusals.empty()) {
            refuseEdit(static_cast<QLineEdit *>(refusals.front().field), refusals.front().message);
            return false;
        }
    }
    // What is taken goes on in the form the stores read.
    for (const NumberEdit &entry : numberEdits())
        writeTakenForm(this->*entry.edit);
    return true;
}

// Not from inside the cell's validation: a box taking the focus there would commit the editor once more.
void TStbSheetDialog::refuseCell(const RefusedCell &cell, const QString &message)
{
    if (TestSheet->isPasting()) {
        mPasteRefusals << message;
        return;
    }
    QString told = message;
    if (mLeaving) {
        mToldCell = cell;
        told += u'\n' + kNextCloseLeaves;
    }
    QMetaObject::invokeMethod(
        this,
        [this, told, cell] {
            platform::showMessage(told);
            reopenRefusedCell(cell);
        },
        Qt::QueuedConnection);
}

// The text typed stands in the cell's editor again, selected, as a refused edit keeps its text: the cell itself
// still shows the value it holds.
void TStbSheetDialog::reopenRefusedCell(const RefusedCell &cell)
{
    if (!isVisible() || cell.row < TestSheet->fixedRows() || cell.row >= TestSheet->rowCount()
        || cell.column < TestSheet->fixedCols() || cell.column >= TestSheet->columnCount())
        return;
    // The key that committed may have opened the next cell's editor (Tab): it goes, as long as nothing was typed
    // into it; one holding a change is the user's.
    if (TestSheet->isEditing()) {
        if (TestSheet->editorHoldsChange())
            return;
        TestSheet->cancelInplaceEdit();
    }
    TestSheet->setFocus();
    TestSheet->setCurrentCell(cell.row, cell.column);
    TestSheet->edit(TestSheet->model()->index(cell.row, cell.column));
    if (auto *line = qobject_cast<QLineEdit *>(TestSheet->inplaceEditor())) {
        line->setText(cell.text);
        line->selectAll();
    }
}

bool TStbSheetDialog::holdsToldCell() const
{
    if (!mToldCell || !TestSheet->isEditing())
        return false;
    const platform::GridCell editing = TestSheet->editingCell();
    const auto *line = qobject_cast<const QLineEdit *>(TestSheet->inplaceEditor());
    return editing.row == mToldCell->row && editing.column == mToldCell->column && line
           && line->text() == mToldCell->text;
}

// One cell refused says why as a typed text would; more are counted, in the words of the main window's paste.
void TStbSheetDialog::tellPasteRefusals()
{
    const QStringList refusals = std::exchange(mPasteRefusals, {});
    const int refused = TestSheet->lastPasteRefusedCells();
    QStringList parts;
    if (refused == 1 && refusals.size() == 1)
        parts << refusals.front();
    else if (refused > 0)
        parts << QStringLiteral("入力できない値のため、%1個のセルは元の値のままです").arg(refused);
    if (const QString leftOut = TestSheet->lastPasteLeftOutMessage(); !leftOut.isEmpty())
        parts << leftOut;
    if (!parts.isEmpty())
        platform::showMessage(parts.join(u'\n'));
}
