#include "stb/widgets/stbsheetdialog.h"

#include "foundation/values/cellvalidation.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/refusedfocuschange.h"

#include <QLineEdit>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

// Committing what is typed in the editor: the number edits' checks, the refused texts told, a paste's refusals.

namespace {

// A number edit of the editor: its name in the messages, the decimals it holds, whether it takes a minus and the
// range of the value it stands for.
struct NumberRule
{
    QLineEdit *TStbSheetDialog::*edit;
    const char16_t *name;
    int decimals;
    bool negative;
    double least;
    double most;
};

// The angles' ranges are those an angle is made of (degrees up to 180, minutes and seconds within 60).
constexpr NumberRule kNumberRules[] = {
    {&TStbSheetDialog::IndexEdit, u"連番", 0, false, 0, 2147483647.0},
    {&TStbSheetDialog::LongitudeDegEdit, u"経度 度", 0, true, -180, 180},
    {&TStbSheetDialog::LongitudeMinEdit, u"経度 分", 0, false, 0, 59},
    {&TStbSheetDialog::LongitudeSecEdit, u"経度 秒", 4, false, 0, 59.9999},
    {&TStbSheetDialog::LatitudeDegEdit, u"緯度 度", 0, true, -180, 180},
    {&TStbSheetDialog::LatitudeMinEdit, u"緯度 分", 0, false, 0, 59},
    {&TStbSheetDialog::LatitudeSecEdit, u"緯度 秒", 4, false, 0, 59.9999},
};

const NumberRule *ruleOf(const TStbSheetDialog &dialog, const QLineEdit *edit)
{
    for (const NumberRule &rule : kNumberRules) {
        if (dialog.*rule.edit == edit)
            return &rule;
    }
    return nullptr;
}

// The text as the field takes it (trimmed; a number in the field's form), or none.
std::optional<QString> takenNumber(const NumberRule &rule, const QString &text)
{
    QString number = platform::trimmed(text);
    if (number.isEmpty())
        return number;
    if (!zandrel::HoldsDecimals(number, rule.decimals)
        || !zandrel::NormalizeDecimalText(number, QString(), std::uint16_t(rule.decimals), rule.negative))
        return std::nullopt;
    const double value = zandrel::TextToFloatDef(number, zandrel::NoValueDouble);
    if (value < rule.least || value > rule.most)
        return std::nullopt;
    if (rule.decimals == 0 && zandrel::TextToIntDef(number, zandrel::NoValueInt, 0) == zandrel::NoValueInt)
        return std::nullopt;
    return number;
}

} // namespace

QString TStbSheetDialog::editRefusal(const QLineEdit *edit) const
{
    const NumberRule *rule = ruleOf(*this, edit);
    // A text shown and not typed into is the value held, whatever it looks like.
    if (!rule || !edit->isModified() || takenNumber(*rule, edit->text()))
        return QString();
    return zandrel::NumberRefusalMessage(QString::fromUtf16(rule->name), edit->text(), rule->decimals);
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
    const NumberRule *rule = edit ? ruleOf(*this, edit) : nullptr;
    if (!rule || !edit->isModified())
        return;
    const std::optional<QString> number = takenNumber(*rule, edit->text());
    if (!number) {
        refuseEdit(edit, editRefusal(edit));
        return;
    }
    // A whole number written with decimals ("135.0") is written as the angle and the serial read it; "-0" stays,
    // it marks an angle west or south.
    const QString text = platform::trimmed(edit->text());
    if (rule->decimals == 0 && !text.isEmpty() && !zandrel::IsIntegerText(text)) {
        edit->setText(*number);
        edit->setModified(true);
    }
}

bool TStbSheetDialog::commitEdits(bool leaving)
{
    // The grid tells of a text it refuses itself; the editor is closed either way, so that the next try goes on
    // without it.
    if (TestSheet->isEditing() && !TestSheet->hideInplaceEdit())
        return false;
    for (const NumberRule &rule : kNumberRules) {
        QLineEdit *edit = this->*rule.edit;
        const QString message = editRefusal(edit);
        if (message.isEmpty())
            continue;
        if (leaving) {
            if (edit == mLeavingToldEdit && edit->text() == mLeavingToldText)
                continue;
            mLeavingToldEdit = edit;
            mLeavingToldText = edit->text();
        }
        refuseEdit(edit, message);
        return false;
    }
    // An angle is its three texts together: one typed into with a text left empty makes no angle, which a store
    // would drop unseen.
    const struct
    {
        const char16_t *name;
        std::array<QLineEdit *, 3> edits;
    } angles[] = {{u"経度", {LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit}},
                  {u"緯度", {LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit}}};
    for (const auto &angle : angles) {
        const auto &edits = angle.edits;
        const auto empty = [](const QLineEdit *edit) { return platform::trimmed(edit->text()).isEmpty(); };
        if (std::none_of(edits.begin(), edits.end(), [](const QLineEdit *edit) { return edit->isModified(); })
            || std::all_of(edits.begin(), edits.end(), empty))
            continue;
        QLineEdit *const *lacking = std::find_if(edits.begin(), edits.end(), empty);
        if (lacking == edits.end())
            continue;
        if (leaving) {
            if (*lacking == mLeavingToldEdit && (*lacking)->text() == mLeavingToldText)
                continue;
            mLeavingToldEdit = *lacking;
            mLeavingToldText = (*lacking)->text();
        }
        refuseEdit(*lacking, QString::fromUtf16(angle.name) + QStringLiteral("は度、分、秒をすべて入力してください"));
        return false;
    }
    return true;
}

// Not from inside the cell's validation: a box taking the focus there would commit the editor once more.
void TStbSheetDialog::refuseCell(const QString &message)
{
    if (TestSheet->isPasting()) {
        mPasteRefusals << message;
        return;
    }
    QMetaObject::invokeMethod(this, [message] { platform::showMessage(message); }, Qt::QueuedConnection);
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
    if (TestSheet->lastPasteLeftOutLines() > 0)
        parts << QStringLiteral("最終行を超えた%1行は貼り付けられませんでした").arg(TestSheet->lastPasteLeftOutLines());
    if (!parts.isEmpty())
        platform::showMessage(parts.join(u'\n'));
}
