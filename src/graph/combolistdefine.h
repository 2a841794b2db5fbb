#pragma once

#include "graph/basicitemdefine.h"
#include "graph/selitemio.h"

#include <memory>

namespace zandrel::graph {

// A row whose value is chosen from its adapter's list of texts.
class TBasicComboListDefine : public TBasicItemDefine
{
public:
    TBasicComboListDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                          const QString &hint, TColor captionColor, bool readOnly,
                          std::shared_ptr<TBasicSelItemIo> adapter, int kind = ItemKindComboList);

    QString GetText() const override;
    void SetText(const QString &text) override;
    // The adapter's: a text equal to no entry is emptied and refused.
    bool SetTextChecked(QString &text) override;
    // The adapter's next entry; -1 when the current index lies outside the list.
    int SelectNext();

    const std::shared_ptr<TBasicSelItemIo> &adapter() const { return mAdapter; }

private:
    std::shared_ptr<TBasicSelItemIo> mAdapter;
};

// A yes/no row.
class TBoolDefine : public TBasicComboListDefine
{
public:
    using TBasicComboListDefine::TBasicComboListDefine;
};

// A row choosing one of a list, or none when it allows the empty text.
class TListDefine : public TBasicComboListDefine
{
public:
    TListDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TBasicSelItemIo> adapter,
                bool allowEmpty, int kind = ItemKindComboList);

    // Trims the text in place. An empty text stores index -1 and gives true when the row allows it; otherwise it
    // is refused and nothing is stored.
    bool SetTextChecked(QString &text) override;
    bool allowEmpty() const { return mAllowEmpty; }

private:
    bool mAllowEmpty;
};

// A list of whole numbers, each written with its unit ("50回"), that is typed into as well as chosen from: an
// entry's text or its number however written (60, 60.0) chooses the entry; any other text, a number no entry reads
// included, is refused and stores nothing.
class TNumberListDefine : public TListDefine
{
public:
    TNumberListDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                      const QString &hint, TColor captionColor, bool readOnly,
                      std::shared_ptr<TBasicSelItemIo> adapter);

    bool SetTextChecked(QString &text) override;
    // Whole numbers; an entry's number chooses it, any other number is refused by the row.
    std::optional<platform::NumberField> numberField() const override;

protected:
    QString TextRefusal(const QString &text) const override;
};

std::shared_ptr<TBasicItemDefine> AddBoolDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, std::shared_ptr<TBasicSelItemIo> adapter,
                                                bool readOnly);
// A bool behind callbacks; the texts (index 0 false, 1 true) are copied.
std::shared_ptr<TBasicItemDefine> AddFuncBoolDefine(TBasicSettingSheet &manager, const QString &caption,
                                                    const QString &indentedCaption, const QString &hint,
                                                    TColor captionColor, TBoolGetter getter, TBoolSetter setter,
                                                    const QStringList *texts, bool readOnly);
std::shared_ptr<TBasicItemDefine> AddListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, std::shared_ptr<TBasicSelItemIo> adapter,
                                                bool allowEmpty, bool readOnly);
// An index behind callbacks; the texts are copied.
std::shared_ptr<TBasicItemDefine> AddListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, TIntGetter getter, TIntSetter setter,
                                                const QStringList *texts, bool allowEmpty, bool readOnly);
// A list of numbers behind callbacks; the texts are copied.
std::shared_ptr<TBasicItemDefine> AddNumberListDefine(TBasicSettingSheet &manager, const QString &caption,
                                                      const QString &indentedCaption, const QString &hint,
                                                      TColor captionColor, TIntGetter getter, TIntSetter setter,
                                                      const QStringList *texts, bool readOnly);

} // namespace zandrel::graph
