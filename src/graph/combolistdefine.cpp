/*
 * Implements settings rows whose value is picked from a list of texts held by a shared adapter.
 * Typed text passes down the class chain: the number list swaps a number for its entry's text, the
 * list row trims and settles the empty text, and the base hands the rest to the adapter, which
 * stores it or refuses it. The add functions at the end build a row, wrapping callbacks in an
 * adapter where those are given, and register it with the sheet. The rows hold no copy of the
 * value, so reading the text asks the adapter afresh.
 */
#include "graph/combolistdefine.h"

#include "graph/basicsettingsheet.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <optional>

namespace zandrel::graph {

TBasicComboListDefine::TBasicComboListDefine(TBasicSettingSheet *manager, const QString &caption,
                                             const QString &indentedCaption, const QString &hint,
                                             TColor captionColor, bool readOnly,
                                             std::shared_ptr<TBasicSelItemIo> adapter, int kind)
    : TBasicItemDefine(manager, kind, caption, indentedCaption, hint, captionColor, readOnly)
    , mAdapter(std::move(adapter))
{
    // Tests the member, as the parameter is empty once moved from. Q_ASSERT vanishes in release
    // builds, which is why the methods below check for null again.
    Q_ASSERT(mAdapter);
}

QString TBasicComboListDefine::GetText() const
{
    return mAdapter ? mAdapter->GetText() : QString();
}

void TBasicComboListDefine::SetText(const QString &text)
{
    if (mAdapter)
        mAdapter->SetText(text);
}

bool TBasicComboListDefine::SetTextChecked(QString &text)
{
    // A row without an adapter answers as an adapter does for a text equal to no entry: emptied
    // and refused.
    if (!mAdapter) {
        text.clear();
        return false;
    }
    return mAdapter->SetTextChecked(text);
}

int TBasicComboListDefine::SelectNext()
{
    return mAdapter ? mAdapter->SelectNext() : -1;
}

TListDefine::TListDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                         const QString &hint, TColor captionColor, bool readOnly,
                         std::shared_ptr<TBasicSelItemIo> adapter, bool allowEmpty, int kind)
    : TBasicComboListDefine(manager, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter),
                            kind)
    , mAllowEmpty(allowEmpty)
{
}

// A refused empty text stores nothing: setting index -1 first would change the value of an edit that is then
// reported as refused.
bool TListDefine::SetTextChecked(QString &text)
{
    // The trimmed text goes back to the caller even when it is then refused: "  " returns as "".
    text = platform::trimmed(text);
    if (!text.isEmpty())
        return TBasicComboListDefine::SetTextChecked(text);
    // The empty text is settled here and never reaches the adapter's text lookup.
    if (!mAllowEmpty || !adapter())
        return false;
    adapter()->SetIndex(-1);
    return true;
}

namespace {

// The whole number an entry opens with ("50回" reads 50); none for an entry that opens with no digit.
std::optional<std::int64_t> leadingNumber(const QString &entry)
{
    // Counts ASCII digits only, so a sign or a full-width digit at the start yields no number. For
    // "50回" the loop stops at 2 and the first two characters are parsed.
    qsizetype end = 0;
    while (end < entry.size() && entry[end] >= u'0' && entry[end] <= u'9')
        ++end;
    return end == 0 ? std::nullopt : platform::parseInt64(entry.left(end));
}

} // namespace

// Passes false for allowEmpty, so an empty text cannot clear the choice through the list row.
TNumberListDefine::TNumberListDefine(TBasicSettingSheet *manager, const QString &caption,
                                     const QString &indentedCaption, const QString &hint, TColor captionColor,
                                     bool readOnly, std::shared_ptr<TBasicSelItemIo> adapter)
    : TListDefine(manager, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter), false,
                  ItemKindNumberList)
{
}

// The number is read by the rule of a whole-number row: 45.0 and 6e1 are 45 and 60, 45.5 is no whole number.
bool TNumberListDefine::SetTextChecked(QString &text)
{
    text = platform::trimmed(text);
    // An exact entry is taken before the number rule sees it, since its unit is no part of a
    // number. A missing adapter leaves here too, which keeps the list access below from
    // dereferencing null.
    if (!adapter() || adapter()->GetList()->contains(text))
        return TListDefine::SetTextChecked(text);
    const platform::NumberReading reading = platform::readNumberField(platform::NumberField::whole(fieldName()), text);
    const QStringList &entries = *adapter()->GetList();
    // With entries "50回" and "60回", a typed 60.0 reads as 60, passes over index 0 and matches
    // index 1. The first match in list order wins, and a reading that is no number skips the loop.
    for (qsizetype index = 0; reading.isNumber() && index < entries.size(); ++index) {
        const std::optional<std::int64_t> number = leadingNumber(entries[index]);
        if (number && double(*number) == reading.value) {
            // The adapter matches whole texts, so the typed number is replaced by its entry
            // ("60.0" becomes "60回") before being passed on.
            text = entries[index];
            return TListDefine::SetTextChecked(text);
        }
    }
    text.clear();
    return false;
}

// Must describe the same field that SetTextChecked and TextRefusal read with, or the row would
// announce one rule and apply another.
std::optional<platform::NumberField> TNumberListDefine::numberField() const
{
    return platform::NumberField::whole(fieldName());
}

// Gives the number rule's message for a text that is no entry, and none for an entry. It doesn't
// check whether a number belongs to an entry; SetTextChecked decides that.
QString TNumberListDefine::TextRefusal(const QString &text) const
{
    if (adapter() && adapter()->GetList()->contains(platform::trimmed(text)))
        return {};
    return platform::readNumberField(platform::NumberField::whole(fieldName()), text).refusal;
}

namespace {

// Null texts leave the adapter's list as it was built. Otherwise the list is filled before the row
// exists, so the row starts with its final entries.
template <typename Adapter>
std::shared_ptr<Adapter> withTexts(std::shared_ptr<Adapter> adapter, const QStringList *texts)
{
    if (texts)
        *adapter->GetList() = *texts;
    return adapter;
}

} // namespace

// No kind is passed, so a yes/no row carries the default ItemKindComboList, as a plain list row
// does.
std::shared_ptr<TBasicItemDefine> AddBoolDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, std::shared_ptr<TBasicSelItemIo> adapter,
                                                bool readOnly)
{
    return manager.AddItem(std::make_shared<TBoolDefine>(&manager, caption, indentedCaption, hint, captionColor,
                                                         readOnly, std::move(adapter)));
}

std::shared_ptr<TBasicItemDefine> AddFuncBoolDefine(TBasicSettingSheet &manager, const QString &caption,
                                                    const QString &indentedCaption, const QString &hint,
                                                    TColor captionColor, TBoolGetter getter, TBoolSetter setter,
                                                    const QStringList *texts, bool readOnly)
{
    return AddBoolDefine(manager, caption, indentedCaption, hint, captionColor,
                         withTexts(MakeFuncFalseTrueSelItemIo(std::move(getter), std::move(setter)), texts), readOnly);
}

// Takes allowEmpty before readOnly, while the constructor wants readOnly first; swapping the two
// bools would still compile.
std::shared_ptr<TBasicItemDefine> AddListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, std::shared_ptr<TBasicSelItemIo> adapter,
                                                bool allowEmpty, bool readOnly)
{
    return manager.AddItem(std::make_shared<TListDefine>(&manager, caption, indentedCaption, hint, captionColor,
                                                         readOnly, std::move(adapter), allowEmpty));
}

std::shared_ptr<TBasicItemDefine> AddListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, TIntGetter getter, TIntSetter setter,
                                                const QStringList *texts, bool allowEmpty, bool readOnly)
{
    // Eight arguments select the adapter overload above; this one takes ten, so the call does not
    // recurse.
    return AddListDefine(manager, caption, indentedCaption, hint, captionColor,
                         withTexts(MakeFuncIntSelItemIo(std::move(getter), std::move(setter)), texts), allowEmpty,
                         readOnly);
}

// The callbacks exchange the entry's index, not its number: choosing "60回" from "50回", "60回" hands
// the setter 1.
std::shared_ptr<TBasicItemDefine> AddNumberListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                      const QString &indentedCaption, const QString &hint,
                                                      TColor captionColor, TIntGetter getter, TIntSetter setter,
                                                      const QStringList *texts, bool readOnly)
{
    return manager.AddItem(std::make_shared<TNumberListDefine>(
        &manager, caption, indentedCaption, hint, captionColor, readOnly,
        withTexts(MakeFuncIntSelItemIo(std::move(getter), std::move(setter)), texts)));
}

} // namespace zandrel::graph
