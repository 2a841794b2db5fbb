/*
 * Puts typed-value rows for integers, fixed-decimal numbers and depths into a settings sheet. Each
 * Add function wraps its callbacks, or its depth, in an adapter, gives that to a new row and hands
 * the row to the manager's AddItem, whose result it returns. Text handling stays in TValueDefine
 * and the adapter; the constructors here just fix the row kind.
 */
#include "graph/valuedefine.h"

#include "graph/basicsettingsheet.h"

namespace zandrel::graph {

TIntDefine::TIntDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                       const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TIntFncIo> adapter)
    : TValueDefine(manager, ItemKindInt, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter))
{
}

// The sheet formats such a cell from the adapter's decimals, using at most 8: 2 decimals give the
// format 0.00.
TFixFloatDefine::TFixFloatDefine(TBasicSettingSheet *manager, const QString &caption,
                                 const QString &indentedCaption, const QString &hint, TColor captionColor,
                                 bool readOnly, std::shared_ptr<TFixFloatFncIo> adapter)
    : TValueDefine(manager, ItemKindFloat, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter))
{
}

// Shares ItemKindFloat with TFixFloatDefine but is not derived from it, so the sheet's cast to
// that type fails and the cell gets no float format.
TDepthDefine::TDepthDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                           const QString &hint, TColor captionColor, bool readOnly, std::shared_ptr<TDepthIo> adapter)
    : TValueDefine(manager, ItemKindFloat, caption, indentedCaption, hint, captionColor, readOnly, std::move(adapter))
{
}

std::shared_ptr<TBasicItemDefine> AddIntDefine(TBasicSettingSheet &manager, const QString &caption,
                                               const QString &indentedCaption, const QString &hint,
                                               TColor captionColor, TIntGetter getter, TIntSetter setter,
                                               int defaultValue, bool readOnly)
{
    // The callbacks are moved on into the adapter, so whatever they refer to must stay alive as
    // long as the row can call them.
    return manager.AddItem(std::make_shared<TIntDefine>(
        &manager, caption, indentedCaption, hint, captionColor, readOnly,
        MakeIntFncIo(std::move(getter), std::move(setter), defaultValue)));
}

std::shared_ptr<TBasicItemDefine> AddFixFloatDefine(TBasicSettingSheet &manager, const QString &caption,
                                                    const QString &indentedCaption, const QString &hint,
                                                    TColor captionColor, TFixFloatGetter getter,
                                                    TFixFloatSetter setter, std::uint16_t decimals,
                                                    std::int32_t defaultScaled, bool readOnly)
{
    return manager.AddItem(std::make_shared<TFixFloatDefine>(
        &manager, caption, indentedCaption, hint, captionColor, readOnly,
        MakeFixFloatFncIo(std::move(getter), std::move(setter), decimals, defaultScaled)));
}

std::shared_ptr<TBasicItemDefine> AddDepthDefine(TBasicSettingSheet &manager, const QString &caption,
                                                 const QString &indentedCaption, const QString &hint,
                                                 TColor captionColor, TDepth *depth, std::int32_t defaultValue,
                                                 std::int32_t minimum, std::int32_t maximum, bool readOnly)
{
    // MakeDepthIo takes the default last, after the range, while this function takes it first. All
    // three are std::int32_t, so swapped arguments would still compile.
    return manager.AddItem(std::make_shared<TDepthDefine>(&manager, caption, indentedCaption, hint, captionColor,
                                                          readOnly, MakeDepthIo(depth, minimum, maximum, defaultValue)));
}

} // namespace zandrel::graph
