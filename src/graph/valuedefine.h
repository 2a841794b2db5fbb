/*
 * Defines sheet rows that are edited as text, and the functions that add them. TValueDefine
 * forwards showing, storing and range changes to a shared adapter and puts the row's caption on
 * the number fields it reports. The three concrete rows differ in their adapter type and row kind.
 * Storing goes through the adapter's SetText, while TextRefusal reads the same text against the
 * adapter's fields to word a refusal.
 */
#pragma once

#include "graph/basicitemdefine.h"
#include "graph/depthio.h"
#include "graph/fixfloatfncio.h"
#include "graph/intfncio.h"

#include <memory>

namespace zandrel::graph {

// A row whose value is typed as text and read by its adapter. Without an adapter it shows the empty text and
// refuses every text.
template <typename Io>
class TValueDefine : public TBasicItemDefine
{
public:
    // Io must offer GetText, SetText, StatedField, StoredField and SetNumberRange, with SetText
    // taking a QString it may change and giving a result usable as a bool.
    TValueDefine(TBasicSettingSheet *manager, int kind, const QString &caption, const QString &indentedCaption,
                 const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<Io> adapter)
        : TBasicItemDefine(manager, kind, caption, indentedCaption, hint, captionColor, readOnly)
        , mAdapter(std::move(adapter))
    {
    }

    QString GetText() const override { return mAdapter ? mAdapter->GetText() : QString(); }
    void SetText(const QString &text) override
    {
        // The adapter needs a text it can change, so it works on a copy. Its answer is dropped
        // here; SetTextChecked is the way to learn of a refusal.
        QString copy = text;
        if (mAdapter)
            mAdapter->SetText(copy);
    }
    // The adapter's SetText on the caller's text, which it may rewrite.
    bool SetTextChecked(QString &text) override { return mAdapter && mAdapter->SetText(text); }
    std::optional<platform::NumberField> numberField() const override
    {
        if (!mAdapter)
            return std::nullopt;
        // TextRefusal also consults StoredField, so a number within this field can still be
        // refused there.
        platform::NumberField field = mAdapter->StatedField();
        field.caption = fieldName();
        return field;
    }
    void SetNumberRange(const TSettingRange &range) override
    {
        // Without an adapter the range is dropped, not kept for later.
        if (mAdapter)
            mAdapter->SetNumberRange(range);
    }

    // Refers to the row's own pointer, which may be null; copy it to keep the adapter beyond the
    // life of the row.
    const std::shared_ptr<Io> &adapter() const { return mAdapter; }

protected:
    QString TextRefusal(const QString &text) const override
    {
        if (!mAdapter)
            return {};
        platform::NumberField stated = mAdapter->StatedField();
        platform::NumberField stored = mAdapter->StoredField();
        // Both fields need the caption, because the refusal can come from either one.
        stated.caption = stored.caption = fieldName();
        // With a stated minimum of 0 and a stored maximum of 100, -5 is refused by the first field
        // and 500 by the second.
        return ReadSettingNumber(stated, stored, text).refusal;
    }

private:
    // Set once by the constructor and possibly null, which is why each use above tests it first.
    std::shared_ptr<Io> mAdapter;
};

class TIntDefine : public TValueDefine<TIntFncIo>
{
public:
    TIntDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
               const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TIntFncIo> adapter);
};

// A type of its own because the sheet casts a row to it to reach the adapter's decimals for the
// cell format.
class TFixFloatDefine : public TValueDefine<TFixFloatFncIo>
{
public:
    TFixFloatDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                    const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TFixFloatFncIo> adapter);
};

class TDepthDefine : public TValueDefine<TDepthIo>
{
public:
    TDepthDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                 const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TDepthIo> adapter);
};

std::shared_ptr<TBasicItemDefine> AddIntDefine(TBasicSettingSheet &manager, const QString &caption,
                                               const QString &indentedCaption, const QString &hint,
                                               TColor captionColor, TIntGetter getter, TIntSetter setter,
                                               int defaultValue, bool readOnly);
std::shared_ptr<TBasicItemDefine> AddFixFloatDefine(TBasicSettingSheet &manager, const QString &caption,
                                                    const QString &indentedCaption, const QString &hint,
                                                    TColor captionColor, TFixFloatGetter getter,
                                                    TFixFloatSetter setter, std::uint16_t decimals,
                                                    std::int32_t defaultScaled, bool readOnly);
// The depth, its default and its range in units of 0.00001 m; the depth must outlive the row.
std::shared_ptr<TBasicItemDefine> AddDepthDefine(TBasicSettingSheet &manager, const QString &caption,
                                                 const QString &indentedCaption, const QString &hint,
                                                 TColor captionColor, TDepth *depth, std::int32_t defaultValue,
                                                 std::int32_t minimum, std::int32_t maximum, bool readOnly);

} // namespace zandrel::graph
