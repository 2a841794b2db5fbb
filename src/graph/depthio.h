#pragma once

#include "foundation/values/depth.h"
#include "graph/settingnumber.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace zandrel::graph {

// A depth setting in metres; see intfncio.h.
class TBasicDepthIo
{
public:
    virtual ~TBasicDepthIo() = default;

    virtual TDepth GetValue() const = 0;
    virtual bool SetValue(const TDepth &value) = 0;
    // The depth's text with every decimal it holds, two at least ("4.00", "3.999"); the empty text when empty.
    virtual QString GetText() const;
    // Reads the text as metres by the number rule, two decimals (the empty text is the empty depth), against the
    // stated range, then GetMin to GetMax, and stores it as typed; false, the text unchanged, when the rule
    // refuses it (a third decimal included: nothing is rounded) or the setter does.
    virtual bool SetText(QString &text);
    // Two decimals and the range the setting states (none by default), caption empty.
    platform::NumberField StatedField() const;
    // The same held to GetMin and GetMax.
    platform::NumberField StoredField() const;
    void SetNumberRange(const TSettingRange &range) { mRange = range; }
    virtual TDepth GetDefault() const { return mDefault; }
    virtual void SetDefault(const TDepth &value) { mDefault = value; }
    // -2147483639 and 2147483640 in units of 0.00001 m; no range of its own.
    virtual TDepth GetMin() const;
    virtual TDepth GetMax() const;
    virtual void SetRange(const TDepth &minimum, const TDepth &maximum);
    // The same from stored integers (units of 0.00001 m).
    virtual void SetRange(std::int32_t minimum, std::int32_t maximum);

private:
    TDepth mDefault;
    TSettingRange mRange;
};

// A depth setting with a range of its own.
class TBaseDepthIo : public TBasicDepthIo
{
public:
    TDepth GetMin() const override { return mMinimum; }
    TDepth GetMax() const override { return mMaximum; }
    void SetRange(const TDepth &minimum, const TDepth &maximum) override;
    void SetRange(std::int32_t minimum, std::int32_t maximum) override;

private:
    TDepth mMinimum;
    TDepth mMaximum;
};

// Edits a depth it does not own (which must outlive the adapter) within its range, both ends included.
class TDepthIo : public TBaseDepthIo
{
public:
    explicit TDepthIo(TDepth *depth);

    // A copy of the edited depth.
    TDepth GetValue() const override;
    // False, storing nothing, for an empty value and one outside the range.
    bool SetValue(const TDepth &value) override;

private:
    TDepth *mDepth;
};

// An adapter over depth with the range and default given as stored integers (units of 0.00001 m).
std::shared_ptr<TDepthIo> MakeDepthIo(TDepth *depth, std::int32_t minimum, std::int32_t maximum,
                                      std::int32_t defaultValue);

} // namespace zandrel::graph
