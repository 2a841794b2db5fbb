#pragma once

#include "platform/color.h"
#include "platform/rect.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

class THachCommand;
class THachEntry;
class THachList;
class THachPattern;
class THachSet;

namespace zandrel {
class TDrawIF;
}

namespace zandrel::draw {

struct TAdmixtureMarks;
struct TMarkPattern;

// Turns hatch data into strokes on a drawing facade: the pattern of one hatch entry repeated over a rectangle,
// the fill and topsoil diagonals, the admixture and quality marks of a layer and the divider between two
// half-width hatches. Rectangles are in the facade's model units with y growing downwards. Tile and mark sizes
// are multiplied by the scale. One DrawPattern or DrawAdmixtureMarks call does at most WorkBudget units of work
// (stamps, tiles, references, lines), so that no hatch file can make a drawing endless; the rest stays empty.
class TDrawHachIF
{
public:
    static constexpr std::int64_t WorkBudget = 1000000;
    // How deep references to other entries may nest.
    static constexpr int MaxReferenceDepth = 8;

    // Not attached: every drawing call draws nothing until Attach.
    TDrawHachIF() = default;

    // Keeps both (neither is owned); the set resolves reference tiles.
    void Attach(TDrawIF *drawIF, const THachSet *hachSet);
    void SetScale(double scale);

    // The background (when fill is set: color, or the entry's own colour when color is 0; never black or
    // white), then the entry's pattern in black.
    void DrawPattern(const THachEntry &entry, const TRect &rect, bool fill, TColor color);
    // The fill sign: two parallel diagonals from the top right.
    void DrawDoubleDiagonal(const TRect &rect);
    // The topsoil sign: one diagonal from the top right to the bottom left.
    void DrawDiagonal(const TRect &rect);
    // Bands of marks down the rectangle, one per set flag: admixture kinds 0 to 9, then qualities 1 to 6 and 10.
    void DrawAdmixtureMarks(const TAdmixtureMarks &quality, const TAdmixtureMarks &admixture, const TRect &rect);
    // A vertical line down the rectangle's left edge.
    void DrawDividerLine(const TRect &rect);

private:
    // Rectangle edges wide enough for insets and sums of scaled values.
    struct Edges
    {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = 0;
        std::int64_t bottom = 0;
    };

    bool begin(const TRect &rect);
    bool spend();
    // value truncated toward zero, held where the facade's conversions cannot overflow.
    int truncate(double value) const;
    // trunc(scale x value).
    int scaled(qint32 value) const;

    void DrawHatch(const THachEntry &entry, int depth);
    void drawReference(qint32 code, int depth);
    void drawDiagonals(int kind);
    void DrawTile(const THachPattern &tile);
    void drawStraightLines(const THachPattern &tile, const THachCommand &command, bool down);
    void drawLattice(const THachPattern &tile);
    // Where a tile's stamps reach to the right of their x, for passing over stamps left of the rectangle.
    struct StampReach
    {
        bool usable = false;
        std::int64_t bound = 0;                    // no command of a stamp at x reaches x + bound
        const THachCommand *lastPoint = nullptr; // the last move or line: where a stamp leaves the current point
    };
    StampReach stampReach(const THachPattern &tile) const;
    std::int64_t skipHiddenStamps(const StampReach &reach, std::int64_t x, std::int64_t px, std::int64_t y);
    void DrawSlantLines(const THachPattern &tile);

    void StampCommands(std::int64_t x, std::int64_t y, const THachPattern &tile);
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void ClippedLineTo(std::int64_t x, std::int64_t y);
    void drawCircleCommand(std::int64_t x, std::int64_t y, const THachCommand &command);
    void DrawTriangleCommand(std::int64_t x, std::int64_t y, const THachCommand &command);
    void DrawRectangleCommand(std::int64_t x, std::int64_t y, const THachCommand &command);

    std::int64_t stampMark(const TMarkPattern &mark, std::int64_t x0, std::int64_t y, std::int64_t pitch,
                           bool quality);
    void drawMarkLines(std::int64_t x0, std::int64_t y0, std::int64_t pitch, double gap, bool three);
    void walkMarkDiagonals(const TMarkPattern &mark, std::int64_t x0, std::int64_t y0, std::int64_t pitch,
                           bool grouped);
    void stampGroup(const TMarkPattern &mark, std::int64_t x, std::int64_t y, bool grouped);

    const THachSet *mHachSet = nullptr;
    const THachList *mCurrentList = nullptr;
    TDrawIF *mDrawIF = nullptr;
    double mScale = 1.0;
    int mMultiplier = 1; // the facade's, read at the start of each call
    TRect mRect;
    Edges mClip;
    std::int64_t mCurrentX = 0;
    std::int64_t mCurrentY = 0;
    bool mPenAtCurrent = false;
    std::int64_t mWorkLeft = 0;
    // The codes of the entries being expanded, outermost first, so that a reference back to one draws nothing.
    std::array<qint32, MaxReferenceDepth + 1> mChain{};
};

} // namespace zandrel::draw
