#pragma once

#include "platform/color.h"
#include "platform/rect.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class TRockClass;
class THachCorrection;

namespace zandrel {
class TDepth;
class TDrawIF;
class TRockSoil;
}

namespace zandrel::draw {

class TDrawHachIF;
struct TAdmixtureMarks;

// Hatches the log column layer by layer: the hatch of a layer's rock class over its depth interval, full width
// for a single layer, two half-width hatches for alternating and mixed layers (a divider between mixed ones),
// the fill and topsoil split, and admixture marks where the hatch stands for a coarser code than the layer's.
class TBorHachIF
{
public:
    TBorHachIF();
    ~TBorHachIF();
    TBorHachIF(const TBorHachIF &) = delete;
    TBorHachIF &operator=(const TBorHachIF &) = delete;

    // Keeps the correction (not owned) and hands the facade and the correction's hatch set to the renderer.
    void Attach(TDrawIF *drawIF, const THachCorrection *correction);
    // Multiplies pattern and mark sizes.
    void SetScale(double scale);
    // Kept only: lookups follow the correction's own order.
    void SetComponentPriority(const std::vector<qint32> &priority);
    // The full width and its halves (split at width / 2, truncated).
    void SetColumnWidth(qint32 width);
    // A depth's scaled integer (0.00001 m) divided by it is its y.
    void SetDepthDivisor(qint32 divisor);
    void SetFillBackground(bool fill);

    // Hatches layer from top to bottom; color 0 takes each hatch entry's own background. False, with nothing
    // drawn, for a layer without rock-class set, a set kind other than 1 to 3, a depth divisor of 0 or before
    // Attach; false for a fill or topsoil layer without rock code whose form code has no hatch. True otherwise,
    // also when no hatch was found.
    bool DrawLayer(const TRockSoil &layer, const TDepth &top, const TDepth &bottom, TColor color);

    // The marks of the rock class's component-1 code: its last two digits name a quality and an admixture kind,
    // some code ranges add one more, and codes 52111xxxx to 52999xxxx add cobbles and are read 10000000 higher.
    static void AnalyzeAdmixtures(const TRockClass &rockClass, TAdmixtureMarks &quality,
                                  TAdmixtureMarks &admixture);

    qint32 ColumnWidth() const { return mColumnWidth; }
    // The rectangles of the last layer drawn.
    const TRect &FullRect() const { return mFullRect; }
    const TRect &LeftRect() const { return mLeftRect; }
    const TRect &RightRect() const { return mRightRect; }
    const std::vector<qint32> &ComponentPriority() const { return mComponentPriority; }

private:
    bool DrawRockClass(const TRockClass &rockClass, const TRect &rect, TColor color);
    void drawFillSplit(const TRockClass &rockClass, qint32 formCode, TColor color);
    void drawMarks(const TRockClass &rockClass, const TRect &rect);

    std::unique_ptr<TDrawHachIF> mRenderer;
    qint32 mColumnWidth = 600;
    TRect mFullRect;
    TRect mRightRect;
    TRect mLeftRect;
    qint32 mDepthDivisor = 100;
    bool mFillBackground = false;
    std::vector<qint32> mComponentPriority{1, 3, 2, 4};
    const THachCorrection *mCorrection = nullptr;
};

} // namespace zandrel::draw
