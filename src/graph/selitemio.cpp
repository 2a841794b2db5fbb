/*
 * Maps a setting to a position in a list of texts and back. Text goes in through IndexOf, which
 * trims it and looks it up, and on to the virtual SetIndex; it comes out as the entry at the
 * virtual GetIndex. The subclasses supply those two over a bool pointer or a pair of callbacks.
 */
#include "graph/selitemio.h"

#include "foundation/params/param.h"
#include "platform/text.h"

namespace zandrel::graph {

// A null list is replaced by an empty one, so the other methods can use mList without a check.
TBasicSelItemIo::TBasicSelItemIo(std::shared_ptr<QStringList> list)
    : mList(list ? std::move(list) : std::make_shared<QStringList>())
{
}

QString TBasicSelItemIo::GetText() const
{
    return mList->value(GetIndex());
}

void TBasicSelItemIo::SetText(QString text)
{
    // The result is passed on even when it is -1: a bool adapter then stores false, and
    // TFuncIntSelItemIo hands -1 to its setter.
    SetIndex(IndexOf(text));
}

bool TBasicSelItemIo::SetTextChecked(QString &text)
{
    const int index = IndexOf(text);
    if (index < 0) {
        text.clear();
        return false;
    }
    SetIndex(index);
    return true;
}

int TBasicSelItemIo::SelectNext()
{
    const int index = GetIndex();
    // This also covers an empty list, where the size is 0 and no index can be inside.
    if (index < 0 || index >= mList->size())
        return -1;
    // With three entries, index 1 moves on to 2, and index 2 wraps to 0.
    const int next = index + 1 < mList->size() ? index + 1 : 0;
    SetIndex(next);
    return next;
}

int TBasicSelItemIo::IndexOf(QString &text) const
{
    text = platform::trimmed(text);
    return int(mList->indexOf(text));
}

TTrueFalseSelItemIo::TTrueFalseSelItemIo(bool *value, std::shared_ptr<QStringList> list)
    : TBasicSelItemIo(std::move(list))
    , mValue(value)
{
}

int TTrueFalseSelItemIo::GetIndex() const
{
    if (!mValue)
        return -1;
    return *mValue ? 0 : 1;
}

bool TTrueFalseSelItemIo::SetIndex(int index)
{
    if (!mValue)
        return false;
    *mValue = index == 0;
    return true;
}

TFuncFalseTrueSelItemIo::TFuncFalseTrueSelItemIo(TBoolGetter getter, TBoolSetter setter,
                                                 std::shared_ptr<QStringList> list)
    : TBasicFuncBoolSelItemIo(std::move(list))
    , mGetter(std::move(getter))
    , mSetter(std::move(setter))
{
}

int TFuncFalseTrueSelItemIo::GetIndex() const
{
    if (!mGetter)
        return -1;
    return mGetter() ? 1 : 0;
}

bool TFuncFalseTrueSelItemIo::SetIndex(int index)
{
    if (!mSetter)
        return false;
    // Index 1 alone means true; 0, 2 and the -1 of an unknown text pass false.
    mSetter(index == 1);
    return true;
}

TFuncIntSelItemIo::TFuncIntSelItemIo(TIntGetter getter, TIntSetter setter,
                                     std::shared_ptr<QStringList> list)
    : TBasicSelItemIo(std::move(list))
    , mGetter(std::move(getter))
    , mSetter(std::move(setter))
{
}

int TFuncIntSelItemIo::GetIndex() const
{
    return mGetter ? mGetter() : -1;
}

bool TFuncIntSelItemIo::SetIndex(int index)
{
    if (!mSetter)
        return false;
    mSetter(index);
    return true;
}

std::shared_ptr<TTrueFalseSelItemIo> MakeTrueFalseSelItemIo(param::TParam<bool> &setting,
                                                             std::shared_ptr<QStringList> list)
{
    // The adapter keeps a pointer to setting.value, so the parameter must outlive it.
    return std::make_shared<TTrueFalseSelItemIo>(&setting.value, std::move(list));
}

std::shared_ptr<TFuncFalseTrueSelItemIo> MakeFuncFalseTrueSelItemIo(TBoolGetter getter, TBoolSetter setter)
{
    // Until entries are added through GetList, GetText gives the empty text and SelectNext gives
    // -1.
    return std::make_shared<TFuncFalseTrueSelItemIo>(std::move(getter), std::move(setter),
                                                     std::make_shared<QStringList>());
}

std::shared_ptr<TFuncIntSelItemIo> MakeFuncIntSelItemIo(TIntGetter getter, TIntSetter setter)
{
    return std::make_shared<TFuncIntSelItemIo>(std::move(getter), std::move(setter), std::make_shared<QStringList>());
}

} // namespace zandrel::graph
