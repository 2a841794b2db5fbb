#pragma once

#include "foundation/values/depth.h"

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
    // The depth's text; the empty text when empty.
    virtual QString GetText() const;
    // Reads the text as metres (the empty text is the empty depth) and stores it rounded to the two decimals its
    // text shows; false, the text unchanged, when it is no number that fits or lies outside the range.
    virtual bool SetText(QString &text);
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
