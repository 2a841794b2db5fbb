/*
 * Turns one soil layer at a time into renderer calls for hatches, divider lines and admixture
 * marks. DrawLayer converts the two depths to y, writes them into the member rectangles and hands
 * each rock class to DrawRockClass, which asks the correction for a hatch entry and passes it to
 * the renderer. Made ground and topsoil that fill the whole column branch off to drawFillSplit.
 * The rectangles are shared state: SetColumnWidth sets their x edges and drawing sets their y
 * edges, so the width has to be set before the first layer and Attach must have supplied a
 * correction.
 */
#include "chart/borhachif.h"

#include "chart/admixturemarks.h"
#include "chart/drawhachif.h"

#include "boringdata/rocksoil.h"
#include "classification/hachcorrection.h"
#include "classification/hachentry.h"
#include "foundation/values/novalue.h"

#include <algorithm>
#include <climits>

namespace zandrel::draw {

namespace {

// Form codes of made ground (599200001, 599200002) and topsoil (599200003).
constexpr qint32 FirstFillCode = 599200001;
constexpr qint32 TopsoilCode = 599200003;

// A depth's y: its scaled integer over the divisor, truncated toward zero.
qint32 depthY(const TDepth &depth, qint32 divisor)
{
    // Widening to 64 bits before dividing keeps INT_MIN / -1 from overflowing, and the clamp
    // saturates what 32 bits cannot hold. With divisor 100 a value of 12345 gives 123 and -199
    // gives -1. The divisor must not be 0; DrawLayer checks that first.
    return qint32(std::clamp<std::int64_t>(std::int64_t(depth.value) / divisor, INT_MIN, INT_MAX));
}

} // namespace

TBorHachIF::TBorHachIF()
    : mRenderer(std::make_unique<TDrawHachIF>())
{
}

// Defaulted here because the header only forward-declares TDrawHachIF, and unique_ptr needs the
// complete type to delete it.
TBorHachIF::~TBorHachIF() = default;

void TBorHachIF::Attach(TDrawIF *drawIF, const THachCorrection *correction)
{
    mCorrection = correction;
    mRenderer->Attach(drawIF, correction ? correction->GetHachSet() : nullptr);
}

void TBorHachIF::SetScale(double scale)
{
    mRenderer->SetScale(scale);
}

void TBorHachIF::SetComponentPriority(const std::vector<qint32> &priority)
{
    mComponentPriority = priority;
}

void TBorHachIF::SetColumnWidth(qint32 width)
{
    mColumnWidth = width;
    // The halves share the edge at half, and the right one takes the odd unit: width 601 gives 0
    // to 300 and 300 to 601.
    const qint32 half = width / 2;
    mFullRect.left = 0;
    mFullRect.right = width;
    mLeftRect.left = 0;
    mLeftRect.right = half;
    mRightRect.left = half;
    mRightRect.right = width;
}

void TBorHachIF::SetDepthDivisor(qint32 divisor)
{
    mDepthDivisor = divisor;
}

void TBorHachIF::SetFillBackground(bool fill)
{
    mFillBackground = fill;
}

// A depth divisor of 0 (a scale of 1:0 in a damaged document) would divide by zero: such a layer stays empty.
bool TBorHachIF::DrawLayer(const TRockSoil &layer, const TDepth &top, const TDepth &bottom, TColor color)
{
    // DrawRockClass and drawFillSplit dereference mCorrection unchecked and rely on this test.
    if (layer.rockClassSets.empty() || !mCorrection || mDepthDivisor == 0)
        return false;
    const TRockClassSet &set = layer.rockClassSets.front();
    mFullRect.top = depthY(top, mDepthDivisor);
    mFullRect.bottom = depthY(bottom, mDepthDivisor);
    switch (set.kind) {
    case TRockClassSet::Alternating:
    case TRockClassSet::Mixed:
        mLeftRect.top = mRightRect.top = mFullRect.top;
        mLeftRect.bottom = mRightRect.bottom = mFullRect.bottom;
        // Count is tested before At(0) is read. For a half rectangle DrawRockClass returns true
        // even without a hatch, so a missing left hatch does not stop the right one.
        if (set.Count() == 0 || !DrawRockClass(set.At(0), mLeftRect, color))
            return false;
        if (set.Count() >= 2 && !DrawRockClass(set.At(1), mRightRect, color))
            return false;
        if (set.kind == TRockClassSet::Mixed)
            mRenderer->DrawDividerLine(mRightRect);
        return true;
    case TRockClassSet::Single:
        return set.Count() > 0 && DrawRockClass(set.At(0), mFullRect, color);
    default:
        return false;
    }
}

bool TBorHachIF::DrawRockClass(const TRockClass &rockClass, const TRect &rect, TColor color)
{
    const qint32 rock = rockClass.GetCode(1);
    const qint32 form = rockClass.GetCode(2);
    // Compares addresses, not coordinates: the fill branch is meant for mFullRect itself. Passing
    // a copy of it would send made ground down the ordinary path, and a half is never split again.
    if (&rect == &mFullRect && form >= FirstFillCode && form <= TopsoilCode) {
        if (rock == 0 || IsNoValue(rock)) {
            bool approximate = false;
            const THachEntry *entry = mCorrection->FindEntry(2, quint32(form), approximate);
            if (!entry)
                return false;
            mRenderer->DrawPattern(*entry, mFullRect, mFillBackground, color);
            return true;
        }
        drawFillSplit(rockClass, form, color);
        return true;
    }
    bool approximate = false;
    qint32 component = 0;
    const THachEntry *entry = mCorrection->FindForRockClass(rockClass, component, approximate);
    // Fills in component and approximate, which decide below whether marks are drawn.
    if (!entry)
        return true;
    mRenderer->DrawPattern(*entry, rect, mFillBackground, color);
    // AnalyzeAdmixtures reads the component-1 code, so marks fit only a hatch found through that
    // component.
    if (component == 1 && approximate)
        drawMarks(rockClass, rect);
    return true;
}

// Made ground or topsoil over a rock code: the form's hatch (or its diagonals) on the left, the rock's hatch and
// marks on the right, a divider between; without a rock hatch the form's fills the width.
void TBorHachIF::drawFillSplit(const TRockClass &rockClass, qint32 formCode, TColor color)
{
    mLeftRect.top = mRightRect.top = mFullRect.top;
    mLeftRect.bottom = mRightRect.bottom = mFullRect.bottom;
    bool approximate = false;
    const THachEntry *formEntry = mCorrection->FindEntry(2, quint32(formCode), approximate);
    const THachEntry *rockEntry = mCorrection->FindEntry(1, quint32(rockClass.GetCode(1)), approximate);
    // Without a rock hatch there is nothing for the right half, so the form takes the full width.
    const TRect &target = rockEntry ? mLeftRect : mFullRect;
    if (formEntry)
        mRenderer->DrawPattern(*formEntry, target, mFillBackground, color);
    else if (formCode == TopsoilCode)
        mRenderer->DrawDiagonal(target);
    else
        mRenderer->DrawDoubleDiagonal(target);
    if (rockEntry) {
        mRenderer->DrawPattern(*rockEntry, mRightRect, mFillBackground, color);
        if (approximate)
            drawMarks(rockClass, mRightRect);
        mRenderer->DrawDividerLine(mRightRect);
    }
}

void TBorHachIF::drawMarks(const TRockClass &rockClass, const TRect &rect)
{
    TAdmixtureMarks quality;
    TAdmixtureMarks admixture;
    AnalyzeAdmixtures(rockClass, quality, admixture);
    mRenderer->DrawAdmixtureMarks(quality, admixture, rect);
}

void TBorHachIF::AnalyzeAdmixtures(const TRockClass &rockClass, TAdmixtureMarks &quality,
                                   TAdmixtureMarks &admixture)
{
    quality.Clear();
    admixture.Clear();
    std::int64_t code = rockClass.GetCode(1);
    // Covers 521110000 up to but not including 530000000. Adding 10000000 leaves the last two
    // digits alone and matters just for the range table. For example 521121013 becomes 531121013:
    // admixture 0 from here, quality 1 and admixture 3 from the digits 13, quality 2 from the
    // range at 5311210.
    if (code >= 521110000 && code - 521110000 < 8890000) {
        admixture[0] = true;
        code += 10000000;
    }
    // The endings 01 and 02 of these two codes would otherwise set admixture 1 or 2.
    if (code != 599100001 && code != 599100002) {
        const std::int64_t digits = code % 100;
        const std::int64_t kind = digits / 10;
        const std::int64_t mixed = digits % 10;
        if (kind >= 1 && kind <= 6)
            quality[int(kind)] = true;
        if (mixed >= 1 && mixed <= 8)
            admixture[int(mixed)] = true;
    }
    struct Range
    {
        std::int64_t first;
        std::int64_t count;
        bool qualityFlag;
        int flag;
    };
    // Each row is first, count, target and flag, in units of 100 codes: {5311120, 10} covers
    // 531112000 to 531112999. The ranges do not overlap, so stopping at the first match loses
    // nothing; a new row that overlapped an earlier one would be hidden by it.
    static constexpr Range Ranges[] = {
        {5311120, 10, false, 2}, {5311140, 10, false, 2}, {5311210, 20, true, 2},  {5311320, 10, false, 2},
        {5311330, 10, true, 2},  {5312120, 10, false, 1}, {5312140, 10, false, 1}, {5312200, 100, true, 1},
        {5312320, 10, false, 1}, {5312330, 10, true, 1},
    };
    const std::int64_t hundreds = code / 100;
    for (const Range &range : Ranges) {
        if (hundreds >= range.first && hundreds - range.first < range.count) {
            (range.qualityFlag ? quality : admixture)[range.flag] = true;
            return;
        }
    }
}

} // namespace zandrel::draw
