#include "chart/drawhachif.h"

#include "chart/drawhachif_p.h"

#include "classification/hachset.h"
#include "draw/drawif.h"
#include "graph/drawingint.h"

namespace zandrel::draw {

using hatch::clampToInt;

void TDrawHachIF::Attach(TDrawIF *drawIF, const THachSet *hachSet)
{
    mDrawIF = drawIF;
    mHachSet = hachSet;
}

void TDrawHachIF::SetScale(double scale)
{
    mScale = scale;
}

// Every drawing call starts afresh: its rectangle is also the clip rectangle, the current point is the origin
// with no pen standing on it, and the work budget is full.
bool TDrawHachIF::begin(const TRect &rect)
{
    if (!mDrawIF)
        return false;
    mMultiplier = graph::drawingMultiplier(mDrawIF);
    mRect = rect;
    mClip = {rect.left, rect.top, rect.right, rect.bottom};
    mCurrentX = 0;
    mCurrentY = 0;
    mPenAtCurrent = false;
    mWorkLeft = WorkBudget;
    return true;
}

bool TDrawHachIF::spend()
{
    if (mWorkLeft <= 0)
        return false;
    --mWorkLeft;
    return true;
}

int TDrawHachIF::truncate(double value) const
{
    return graph::drawingInt(value, mMultiplier);
}

int TDrawHachIF::scaled(qint32 value) const
{
    return truncate(mScale * double(value));
}

void TDrawHachIF::DrawPattern(const THachEntry &entry, const TRect &rect, bool fill, TColor color)
{
    if (!begin(rect))
        return;
    mCurrentList = mHachSet ? mHachSet->GetList(entry.codeType) : nullptr;
    if (fill) {
        TColor background = color;
        if (background == ColorBlack)
            background = entry.colorFlag ? entry.color : ColorBlack;
        if (background != ColorBlack && background != ColorWhite) {
            mDrawIF->SetFillColor(background);
            mDrawIF->FillRect(rect);
        }
    }
    // Filled circles and shapes of a pattern are black.
    mDrawIF->SetFillColor(ColorBlack);
    mChain[0] = entry.code;
    DrawHatch(entry, 0);
}

// depth counts the references followed to reach entry; mChain[0..depth] holds their codes.
void TDrawHachIF::DrawHatch(const THachEntry &entry, int depth)
{
    if (!spend())
        return;
    if (const int kind = entry.GetSpecialPattern()) {
        drawDiagonals(kind);
        return;
    }
    for (const THachPattern &tile : entry.patterns) {
        // A number the file gave as no value (a text, a number beyond 32 bits) leaves no figure to draw: the empty
        // integer as a reference would draw the entries without a code, as an offset or a size a shape never
        // stated.
        if (tile.HoldsNoValue())
            continue;
        if (tile.referFlag)
            drawReference(tile.refer, depth);
        else
            DrawTile(tile);
    }
}

// Every entry of the current list with the code, in list order. Hatch files are the user's: a code already being
// expanded draws nothing (a cycle), and references nest at most MaxReferenceDepth deep.
void TDrawHachIF::drawReference(qint32 code, int depth)
{
    if (!mCurrentList || depth >= MaxReferenceDepth)
        return;
    for (int i = 0; i <= depth; ++i) {
        if (mChain[size_t(i)] == code)
            return;
    }
    mChain[size_t(depth + 1)] = code;
    for (const THachEntry &entry : mCurrentList->entries) {
        if (!spend())
            return;
        if (entry.code == code)
            DrawHatch(entry, depth + 1);
    }
}

// 1: two diagonals from the top right, g apart; 2: one diagonal; 3: those two crossed by their mirror images.
// Drawn straight to the facade, uncut.
void TDrawHachIF::drawDiagonals(int kind)
{
    const std::int64_t g = scaled(50);
    const auto [left, top, right, bottom] = mClip;
    auto stroke = [this](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        mDrawIF->MoveTo(clampToInt(x1), clampToInt(y1));
        mDrawIF->LineTo(clampToInt(x2), clampToInt(y2));
    };
    mPenAtCurrent = false;
    if (kind == 2) {
        stroke(right, top, left, bottom);
        return;
    }
    stroke(right - g, top, left, bottom);
    stroke(right, top, left + g, bottom);
    if (kind == 3) {
        stroke(left, top, right - g, bottom);
        stroke(left + g, top, right, bottom);
    }
}

void TDrawHachIF::DrawDoubleDiagonal(const TRect &rect)
{
    if (begin(rect))
        drawDiagonals(1);
}

void TDrawHachIF::DrawDiagonal(const TRect &rect)
{
    if (begin(rect))
        drawDiagonals(2);
}

void TDrawHachIF::DrawDividerLine(const TRect &rect)
{
    if (mDrawIF)
        mDrawIF->VLine(rect.left, rect.top, clampToInt(std::int64_t(rect.bottom) - rect.top));
}

} // namespace zandrel::draw
