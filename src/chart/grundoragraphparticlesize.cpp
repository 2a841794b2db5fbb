#include "chart/grundoragraph.h"

#include "boringdata/soilpropertydata.h"
#include "chart/chartliterals.h"
#include "chart/graphheaderparts.h"
#include "draw/drawif.h"
#include "foundation/values/novalue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace graph_ {

using namespace grundora_graph;

namespace {

// What a pattern repeats: dashes, one line across the whole rectangle, filled dots or open circles.
enum class TPatternElement { Dashes, FullLines, Dots, Circles };

// Rows from firstRow below the rectangle's top, every rowPitch; in a row, elements every pitch from the row's
// offset (the two offsets take turns, the first row the first one).
struct TFractionPattern
{
    TPatternElement element;
    std::int64_t firstRow;
    std::int64_t rowPitch;
    std::int64_t pitch;
    std::array<std::int64_t, 2> offsets;
    int radius;
};

constexpr std::int64_t DashLength = 100;

// By TParticleFraction. Sand and medium sand, and gravel and medium gravel, differ only in their colours.
constexpr std::array<TFractionPattern, ParticleFractionCount> FractionPatterns = {{
    {TPatternElement::Dashes, 50, 100, 150, {75, 0}, 0},      // fine soil
    {TPatternElement::FullLines, 50, 100, 0, {0, 0}, 0},      // clay
    {TPatternElement::Dashes, 50, 100, 150, {0, 0}, 0},       // silt: the dashes of each row line up
    {TPatternElement::Dots, 50, 100, 100, {21, 71}, 14},      // sand
    {TPatternElement::Circles, 60, 120, 120, {52, 112}, 35},  // gravel
    {TPatternElement::Dots, 40, 80, 80, {12, 52}, 8},         // fine sand
    {TPatternElement::Dots, 50, 100, 100, {21, 71}, 14},      // medium sand
    {TPatternElement::Dots, 60, 120, 120, {30, 90}, 20},      // coarse sand
    {TPatternElement::Circles, 50, 100, 100, {37, 87}, 25},   // fine gravel
    {TPatternElement::Circles, 60, 120, 120, {52, 112}, 35},  // medium gravel
    {TPatternElement::Circles, 75, 150, 150, {67, 142}, 45},  // coarse gravel
}};

struct TFractionValue
{
    TParticleFraction kind;
    double percent;
};

bool isEmpty(double value)
{
    return zandrel::IsNoValueDouble(value);
}

bool isNamedType(ecParticleSizeType type)
{
    return type >= ParticleSizeBasic && type <= ParticleSizeType2;
}

// A sample's fractions in the bar's order, fine to coarse, as the type divides them: a finer division where the
// sample has one of its values, else the whole fraction. None for a type without a name.
std::vector<TFractionValue> fractionsOf(const TSoilPropertyData &sample, ecParticleSizeType type)
{
    std::vector<TFractionValue> fractions;
    switch (type) {
    case ParticleSizeSimple:
        fractions.push_back({FractionFineSoil, sample.fine_soil});
        break;
    case ParticleSizeBasic:
    case ParticleSizeType1:
    case ParticleSizeType2:
        if (isEmpty(sample.clay) && isEmpty(sample.silt))
            fractions.push_back({FractionFineSoil, sample.fine_soil});
        else
            fractions.insert(fractions.end(), {{FractionClay, sample.clay}, {FractionSilt, sample.silt}});
        break;
    default:
        return {};
    }
    const bool subdividedSand = type == ParticleSizeType1 || type == ParticleSizeType2;
    if (subdividedSand && !(isEmpty(sample.fine_sand) && isEmpty(sample.medium_sand) && isEmpty(sample.coarse_sand)))
        fractions.insert(fractions.end(), {{FractionFineSand, sample.fine_sand},
                                           {FractionMediumSand, sample.medium_sand},
                                           {FractionCoarseSand, sample.coarse_sand}});
    else
        fractions.push_back({FractionSand, sample.sand});
    if (type == ParticleSizeType2
        && !(isEmpty(sample.fine_gravel) && isEmpty(sample.medium_gravel) && isEmpty(sample.coarse_gravel)))
        fractions.insert(fractions.end(), {{FractionFineGravel, sample.fine_gravel},
                                           {FractionMediumGravel, sample.medium_gravel},
                                           {FractionCoarseGravel, sample.coarse_gravel}});
    else
        fractions.push_back({FractionGravel, sample.gravel});
    return fractions;
}

} // namespace

// Percentages that add up to more than 100 run on past the right edge, as they were measured.
void TGrundoraGraph::DrawParticleSizeColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    mOriginX = double(graph_org.x) + column.left.value;
    useIdentityScale();
    mDrawIF->SetPen(HeaderRowPen(), 100);
    const ecParticleSizeType type = particle_size_type.value;
    if (!isNamedType(type))
        return;
    const qint32 width = column.width.value;
    const double perPercent = width / 100.0;
    const qint32 drawingScale = DrawingScale();
    for (const TSoilPropertyData &sample : samples) {
        if (sample.MiddleDepth().IsEmpty())
            continue;
        const qint32 top = sample.st_depth.value / drawingScale;
        const qint32 bottom = sample.ed_depth.value / drawingScale;
        const double height = double(bottom) - top;
        double total = 0;
        int x = 0;
        for (const TFractionValue &fraction : fractionsOf(sample, type)) {
            // A percentage that is no number counts as none, like an empty one or 0.
            if (isEmpty(fraction.percent) || std::isnan(fraction.percent) || fraction.percent == 0)
                continue;
            const double before = total;
            total += fraction.percent;
            const int next = toInt(total * perPercent);
            DrawParticleSizeBar(fraction.kind, x, top, next, bottom);
            if (before > 0)
                VLineValue(x, top, height);
            x = next;
        }
        if (!(total > 0))
            continue;
        if (total < 100)
            VLineValue(x, top, height);
        HLineValue(0, top, width);
        HLineValue(0, bottom, width);
    }
}

// A dot or circle is drawn only where it fits whole before x2; nothing is kept inside x1 on the left, where every
// offset leaves room for its radius.
void TGrundoraGraph::DrawParticleSizeBar(int kind, int x1, int y1, int x2, int y2)
{
    if (!mDrawIF || kind < 0 || kind >= ParticleFractionCount)
        return;
    if (particle_size_coloring.value) {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        if (ValueToX(x1, left) && ValueToY(y1, top) && ValueToX(x2, right) && ValueToY(y2, bottom)) {
            const auto slot = std::size_t(kind);
            mDrawIF->SetFillColor(slot < mParticleSizeColors.size() ? mParticleSizeColors[slot]
                                                                     : DefaultParticleSizeColor(kind));
            mDrawIF->FillRect(TRect{toInt(left), toInt(top), toInt(right), toInt(bottom)});
        }
    }
    mDrawIF->SetFillColor(0);

    const TFractionPattern &pattern = FractionPatterns[std::size_t(kind)];
    const std::int64_t right = x2;
    std::int64_t work = ParticleBarBudget;
    bool secondRow = false;
    for (std::int64_t y = std::int64_t(y1) + pattern.firstRow; y < y2 && work > 0;
         y += pattern.rowPitch, secondRow = !secondRow) {
        --work;
        if (pattern.element == TPatternElement::FullLines) {
            HLineValue(x1, double(y), double(right - x1));
            continue;
        }
        for (std::int64_t x = x1 + pattern.offsets[secondRow ? 1 : 0]; x < right && work > 0; x += pattern.pitch) {
            --work;
            if (pattern.element == TPatternElement::Dashes) {
                HLineValue(double(x), double(y), double(std::min(DashLength, right - x)));
                continue;
            }
            double centreX = 0;
            double centreY = 0;
            if (x + pattern.radius <= right && ValueToX(double(x), centreX) && ValueToY(double(y), centreY))
                mDrawIF->Circle(toInt(centreX), toInt(centreY), pattern.radius,
                                pattern.element == TPatternElement::Dots);
        }
    }
}

} // namespace graph_
