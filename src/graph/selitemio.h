#pragma once

#include "graph/intfncio.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zandrel::param {
template <typename T>
class TParam;
}

namespace zandrel::graph {

using TBoolGetter = std::function<bool()>;
using TBoolSetter = std::function<bool(bool)>;

// A setting chosen from a list of texts: the value maps to an index into the list (0 first); see intfncio.h.
class TBasicSelItemIo
{
public:
    explicit TBasicSelItemIo(std::shared_ptr<QStringList> list);
    virtual ~TBasicSelItemIo() = default;

    // The index of the value; -1 when there is none to read.
    virtual int GetIndex() const = 0;
    // False when nothing could be stored.
    virtual bool SetIndex(int index) = 0;
    // The list entry at GetIndex; the empty text for an index outside the list.
    virtual QString GetText() const;
    // SetIndex of the entry equal to the trimmed text, -1 when none is.
    virtual void SetText(QString text);
    // Trims text in place; the entry equal to it is stored and true results. Text equal to no entry is emptied
    // and gives false, storing nothing.
    virtual bool SetTextChecked(QString &text);

    // The choice texts (shared with whoever passed them).
    std::shared_ptr<QStringList> GetList() const { return mList; }
    // Moves on to the next entry, after the last to the first, and returns its index; -1, storing nothing, when
    // the current index lies outside the list.
    int SelectNext();
    // Trims text in place and returns the index of the first entry equal to it (case-sensitive), or -1.
    int IndexOf(QString &text) const;

private:
    std::shared_ptr<QStringList> mList;
};

// Edits a bool it does not own: index 0 is true, 1 false.
class TTrueFalseSelItemIo : public TBasicSelItemIo
{
public:
    TTrueFalseSelItemIo(bool *value, std::shared_ptr<QStringList> list);

    int GetIndex() const override;
    // The bool becomes (index == 0), so any other index stores false; always true.
    bool SetIndex(int index) override;

private:
    bool *mValue;
};

// A bool behind a getter and a setter: index 0 is false, 1 true.
class TBasicFuncBoolSelItemIo : public TBasicSelItemIo
{
public:
    using TBasicSelItemIo::TBasicSelItemIo;
};

class TFuncFalseTrueSelItemIo : public TBasicFuncBoolSelItemIo
{
public:
    TFuncFalseTrueSelItemIo(TBoolGetter getter, TBoolSetter setter, std::shared_ptr<QStringList> list);

    // -1 without a getter.
    int GetIndex() const override;
    // Calls the setter with (index == 1) and gives true whatever it answers; false without a setter.
    bool SetIndex(int index) override;

private:
    TBoolGetter mGetter;
    TBoolSetter mSetter;
};

// An index behind a getter and a setter.
class TFuncIntSelItemIo : public TBasicSelItemIo
{
public:
    TFuncIntSelItemIo(TIntGetter getter, TIntSetter setter, std::shared_ptr<QStringList> list);

    // -1 without a getter.
    int GetIndex() const override;
    // Calls the setter and gives true whatever it answers; false without a setter.
    bool SetIndex(int index) override;

private:
    TIntGetter mGetter;
    TIntSetter mSetter;
};

// Over the parameter's value, with the list shared.
std::shared_ptr<TTrueFalseSelItemIo> MakeTrueFalseSelItemIo(param::TParam<bool> &setting,
                                                             std::shared_ptr<QStringList> list);
// With a new, empty list of their own, which the caller fills.
std::shared_ptr<TFuncFalseTrueSelItemIo> MakeFuncFalseTrueSelItemIo(TBoolGetter getter, TBoolSetter setter);
std::shared_ptr<TFuncIntSelItemIo> MakeFuncIntSelItemIo(TIntGetter getter, TIntSetter setter);

} // namespace zandrel::graph
