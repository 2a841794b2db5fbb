#include "graph/combolistdefine.h"

#include "graph/basicsettingsheet.h"
#include "platform/text.h"

namespace zandrel::graph {

TBasicComboListDefine::TBasicComboListDefine(TBasicSettingSheet *manager, const QString &caption,
                                             const QString &indentedCaption, const QString &hint,
                                             TColor captionColor, bool readOnly,
                                             std::shared_ptr<TBasicSelItemIo> adapter)
    : TBasicItemDefine(manager, ItemKindComboList, caption, indentedCaption, hint, captionColor, readOnly)
    , mAdapter(std::move(adapter))
{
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
                         std::shared_ptr<TBasicSelItemIo> adapter, bool allowEmpty)
    : TBasicComboListDefine(manager, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter))
    , mAllowEmpty(allowEmpty)
{
}

// A refused empty text stores nothing: setting index -1 first would change the value of an edit that is then
// reported as refused.
bool TListDefine::SetTextChecked(QString &text)
{
    text = platform::trimmed(text);
    if (!text.isEmpty())
        return TBasicComboListDefine::SetTextChecked(text);
    if (!mAllowEmpty || !adapter())
        return false;
    adapter()->SetIndex(-1);
    return true;
}

namespace {

template <typename Adapter>
std::shared_ptr<Adapter> withTexts(std::shared_ptr<Adapter> adapter, const QStringList *texts)
{
    if (texts)
        *adapter->GetList() = *texts;
    return adapter;
}

} // namespace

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
    return AddListDefine(manager, caption, indentedCaption, hint, captionColor,
                         withTexts(MakeFuncIntSelItemIo(std::move(getter), std::move(setter)), texts), allowEmpty,
                         readOnly);
}

} // namespace zandrel::graph
