/*
 * Draws the liquid and plastic limits of the soil samples, with their water content, into one
 * graph column. Depending on liquid_plastic_type, each sample gets a range figure from its plastic
 * to its liquid limit, or each limit is plotted with its own symbol. Both ways then share the text
 * for non-plastic samples and the water content points, which are drawn last and so lie on top.
 * DrawLimitRange draws one range figure and relies on the value scale set by
 * DrawLiquidPlasticColumn.
 */
#include "chart/grundoragraph.h"

#include "boringdata/soilpropertydata.h"
#include "chart/chartliterals.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"
#include "foundation/values/novalue.h"

#include <cmath>
#include <optional>

namespace graph_ {

using namespace grundora_graph;

namespace {

// A limit of -1.0 marks a non-plastic sample: it has no value to plot.
constexpr double NonPlastic = -1.0;

// A value that is no number has no place on the scale, like an empty one.
bool isEmptyValue(double value)
{
    // NaN compares false with every bound, so without this test DrawLimitRange would take it for a
    // limit off the scale and run the range to the column's edge.
    return zandrel::IsNoValueDouble(value) || std::isnan(value);
}

} // namespace

void TGrundoraGraph::DrawLiquidPlasticColumn(const TColumn &column, const std::vector<TSoilPropertyData> &samples)
{
    if (!mDrawIF)
        return;
    SetValueScale(column.width.value, column.GraphOf(ColumnLiquidPlastic));
    // These are read after SetValueScale, so they are the bounds of this column's scale.
    const double min = mValueMin;
    const double max = mValueMax;
    const qint32 drawingScale = DrawingScale();

    if (liquid_plastic_type.value == LiquidPlasticRange) {
        // The range figures take the pen the column started with.
        for (const TSoilPropertyData &sample : samples) {
            const zandrel::TDepth middle = sample.MiddleDepth();
            if (middle.IsEmpty())
                continue;
            double liquid = sample.liquid_limit;
            double plastic = sample.plastic_limit;
            // Only a liquid limit below the scale is dropped. One above it is kept, because the
            // range still crosses the column: on a scale of 0 to 100, limits of 40 and 120 give a
            // mark at 40 and a line to the right edge.
            if (!isEmptyValue(liquid) && (liquid < min || !liquid_limit.show.value))
                liquid = zandrel::NoValueDouble;
            // The mirror case: a plastic limit above the scale is dropped, one below it is kept.
            if (!isEmptyValue(plastic) && (plastic > max || !plastic_limit.show.value))
                plastic = zandrel::NoValueDouble;
            if (isEmptyValue(liquid) && isEmptyValue(plastic))
                continue;
            double y = 0;
            // The division is in whole numbers: 5.5 m, held as 550000, gives 5500 at a scale of
            // 100.
            ValueToY(double(middle.value / drawingScale), y);
            DrawLimitRange(plastic, liquid, y, column.width.value, min, max);
        }
    } else {
        const std::pair<const TSymbolParam *, double TSoilPropertyData::*> limits[] = {
            {&plastic_limit, &TSoilPropertyData::plastic_limit},
            {&liquid_limit, &TSoilPropertyData::liquid_limit},
        };
        for (const auto &[symbol, field] : limits) {
            if (!symbol->show.value)
                continue;
            mDrawIF->SetPen(symbol->pen, 100);
            preparePlotStyle(*symbol);
            for (const TSoilPropertyData &sample : samples) {
                const zandrel::TDepth middle = sample.MiddleDepth();
                // The exact comparison is sound because -1.0 is a stored marker with an exact
                // binary form, not a computed result.
                if (!middle.IsEmpty() && sample.*field != NonPlastic)
                    plotValue(sample.*field, middle, *symbol);
            }
        }
    }

    mDrawIF->SetFontPoint(NonPlasticPoints);
    for (const TSoilPropertyData &sample : samples) {
        const zandrel::TDepth middle = sample.MiddleDepth();
        // The text is centred by value, not by paper position: on a scale of 20 to 120 it stands
        // at 70. One marked limit is enough, and the show switches of the limits play no part.
        if (!middle.IsEmpty() && (sample.liquid_limit == NonPlastic || sample.plastic_limit == NonPlastic))
            DrawText((min + max) * 0.5, double(middle.value / drawingScale), AnchorCentreMiddle, NonPlasticText);
    }

    if (water_content_ratio.show.value)
        plotQuantity(samples, water_content_ratio, &TSoilPropertyData::water_content_ratio);
}

// The plastic end mark opens to the right, the liquid one to the left: a bar as high as the mark with a barb
// pointing along the range.
void TGrundoraGraph::DrawLimitRange(double plastic, double liquid, double y, int width, double min, double max)
{
    if (!mDrawIF)
        return;
    const TLimitRangeMetrics &sizes = LimitRangeMetrics[std::size_t(mPaperIndex)];
    const int height = sizes.markHeight;
    const int barb = sizes.barb;
    const int drawY = toInt(y);
    // An opening of 1 puts the barb's ends right of the bar, -1 left of it; the tip touches the
    // bar at the sample's depth.
    const auto endMark = [&](int x, int opening) {
        // The bar starts one barb above the depth line, so it is centred only while markHeight is
        // twice the barb.
        mDrawIF->VLine(x, drawY - barb, height);
        mDrawIF->MoveTo(x + opening * barb, drawY - barb);
        mDrawIF->LineTo(x, drawY);
        mDrawIF->LineTo(x + opening * barb, drawY + barb);
        mDrawIF->FlushPath(false, false, true);
    };
    const auto xOf = [&](double value) {
        double x = 0;
        ValueToX(value, x);
        return toInt(x);
    };

    // An unset position means that the limit is missing. A limit off the scale still gets one, at
    // the column's edge but without an end mark, which shows that the range goes on.
    std::optional<int> plasticX;
    std::optional<int> liquidX;
    if (!isEmptyValue(plastic)) {
        if (plastic >= min) {
            plasticX = xOf(plastic);
            endMark(*plasticX, 1);
        } else {
            plasticX = toInt(mOriginX);
        }
    }
    if (!isEmptyValue(liquid)) {
        if (liquid <= max) {
            liquidX = xOf(liquid);
            endMark(*liquidX, -1);
        } else {
            liquidX = toInt(mOriginX + width);
        }
    }
    // With a single limit, a short line as long as the mark is high runs from it to the side where
    // the other limit would lie: right of the plastic one, left of the liquid one.
    if (plasticX && liquidX)
        mDrawIF->HLine(*plasticX, drawY, *liquidX - *plasticX);
    else if (plasticX)
        mDrawIF->HLine(*plasticX, drawY, height);
    else if (liquidX)
        mDrawIF->HLine(*liquidX - height, drawY, height);
}

} // namespace graph_
