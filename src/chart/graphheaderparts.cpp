#include "chart/graphheaderparts.h"

#include "chart/chartliterals.h"
#include "chart/gaugedivisions.h"
#include "chart/grundoragraph.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"

#include <algorithm>
#include <cmath>

namespace graph_::grundora_graph {

using zandrel::draw::saturatedInt;

namespace {

constexpr std::int64_t LegendMargin = 100;
// Clear space between the glyph cells of two legend lines.
constexpr std::int64_t LegendLineGap = 60;
constexpr std::int64_t HeaderPartGaugeLabelLift = 50;
constexpr std::int64_t HeaderPartGaugeTickLength = 50;
constexpr std::int64_t HeaderPartGaugeLeftLabelX = 50;
// The right label stands as far in from the column's right edge as the left one from its left edge, so that the
// labels at the two sides of a rule never read as one number.
constexpr std::int64_t HeaderPartGaugeRightLabelInset = 50;

const THeaderRowLayout &layoutOf(const TGrundoraGraph &chart)
{
    return HeaderRowLayouts[std::size_t(chart.PaperIndex())];
}

// Where line i stands is first + (i + 1) x L, for its text's bottom and its symbol's centre alike.
struct TLegendRows
{
    std::int64_t firstText;
    std::int64_t firstSymbol;
};

// Every division by 2 here is an integer division of the term before it, as the placements were laid out.
TLegendRows legendRows(const THeaderRowLayout &layout, TLegendForm form, std::int64_t top, std::int64_t height,
                       std::int64_t reserve, std::int64_t count)
{
    const std::int64_t line = layout.legendLine;
    const std::int64_t block = count * line / 2;
    if (form == TLegendForm::Standard) {
        const std::int64_t y0 = top + (height - 100 - reserve - layout.unitLift) / 2 + 100 - line / 2 - block;
        return {y0 + line / 2, y0};
    }
    const std::int64_t base = form == TLegendForm::LiquidPlastic
                                  ? top + (height - 400 - line) / 2 - block
                                  : top + 50 + (height - 50 - layout.unitLift - line) / 2 - block;
    return {base, base - line / 2};
}

void drawSymbol(TGrundoraGraph &chart, const TSymbolParam &symbol, int x, std::int64_t centre, int size)
{
    chart.SetPlotStyle(symbol.symbol.value, symbol.pen.color, symbol.pen.color, symbol.fill.value);
    chart.PlotSymbol(x, double(centre), size);
}

// A limit's bar S long across the symbol's place with an arrow head at the end the limit bounds: the left end
// for a plastic limit, the right one for a liquid limit.
void drawLimitBar(TGrundoraGraph &chart, int symbolX, double centre, int size, bool plastic)
{
    const double half = size / 2;
    const double left = symbolX - half;
    const double end = plastic ? left : symbolX + half;
    chart.VLineValue(end, centre - half, size);
    chart.HLineValue(left, centre, size);
    chart.MoveToValue(symbolX, centre - half);
    chart.LineToValue(end, centre);
    chart.LineToValue(symbolX, centre + half);
}

void drawLineMark(TGrundoraGraph &chart, const THeaderLegendLine &line, int symbolX, std::int64_t centre,
                  TLegendMarks marks)
{
    const int size = layoutOf(chart).symbolSize;
    const QChar lead = line.text.isEmpty() ? QChar() : line.text.front();
    if (marks == TLegendMarks::LimitRanges
        && (lead == PlasticLimitLegend.front() || lead == LiquidLimitLegend.front())) {
        drawLimitBar(chart, symbolX, double(centre), size, lead == PlasticLimitLegend.front());
        return;
    }
    if (marks == TLegendMarks::OverburdenLines && lead == OverburdenSurveyLegend.front()) {
        chart.GetDrawIF()->SetPenColor(line.symbol->pen.color);
        chart.HLineValue(symbolX - size / 2, double(centre), size);
        return;
    }
    drawSymbol(chart, *line.symbol, symbolX, centre, size);
}

} // namespace

zandrel::TPenSet HeaderRowPen()
{
    zandrel::TPenSet pen;
    pen.widthIndex = 1;
    return pen;
}

std::vector<THeaderLegendLine> LegendLines(std::initializer_list<TLegendEntry> entries)
{
    std::vector<THeaderLegendLine> lines;
    for (const TLegendEntry &entry : entries) {
        if (entry.governing.show.value)
            lines.push_back({entry.text, entry.symbol ? entry.symbol : &entry.governing});
    }
    return lines;
}

TLegendPlace HorizontalLegendPlace(TGrundoraGraph &chart, int width, const QString &measure)
{
    const THeaderRowLayout &layout = layoutOf(chart);
    const std::int64_t symbol = layout.symbolSize;
    const std::int64_t room = std::int64_t(width) - 2 * LegendMargin - symbol - layout.symbolGap;
    const std::int64_t textWidth = std::min<std::int64_t>(room, chart.GetDrawIF()->TextWidth(measure));
    const std::int64_t margin = (room - textWidth) / 2;
    const std::int64_t textX = LegendMargin + margin + symbol + layout.symbolGap;
    const std::int64_t symbolX = LegendMargin + margin + symbol - symbol / 2;
    return {saturatedInt(textX), saturatedInt(width - textX), saturatedInt(symbolX)};
}

void DrawLegendLines(TGrundoraGraph &chart, TLegendForm form, const TLegendPlace &place, int top, int height,
                     int reserve, const std::vector<THeaderLegendLine> &lines, TLegendMarks marks)
{
    const THeaderRowLayout &layout = layoutOf(chart);
    const TLegendRows rows = legendRows(layout, form, top, height, reserve, std::int64_t(lines.size()));
    // The lines stand a legend line apart: a font whose glyphs are taller than that is lowered until they fit,
    // so that neither a line nor its scripts reach the next one, the unit or the cell's rules.
    zandrel::TDrawIF &draw = *chart.GetDrawIF();
    const int fontHeight = draw.GetFontHeight();
    int lineHeight = 0;
    for (const THeaderLegendLine &line : lines) {
        int width = 0;
        int cell = 0;
        draw.TextExtent(line.text, width, cell);
        lineHeight = std::max(lineHeight, cell);
    }
    const std::int64_t room = layout.legendLine - LegendLineGap;
    const bool lowered = lineHeight > room && room > 0;
    if (lowered)
        draw.SetFontHeight(saturatedInt(std::int64_t(fontHeight) * room / lineHeight));
    // A subscript hangs a fifth of the height below its line: under the last line it would reach the unit or
    // the gauge labels, so the texts then stand that much higher.
    const bool lastHasSubscript = !lines.empty() && lines.back().text.contains(u'_');
    const std::int64_t lift = lastHasSubscript ? (std::int64_t(draw.GetFontHeight()) + 4) / 5 : 0;
    std::int64_t step = layout.legendLine - lift;
    for (const THeaderLegendLine &line : lines) {
        if (marks == TLegendMarks::LimitRanges)
            draw.SetPen(line.symbol->pen, 100);
        chart.DrawMarkupTextFit(place.textX, saturatedInt(rows.firstText + step), place.textWidth, line.text);
        drawLineMark(chart, line, place.symbolX, rows.firstSymbol + step, marks);
        step += layout.legendLine;
    }
    if (lowered)
        draw.SetFontHeight(fontHeight);
}

void DrawUnitLine(TGrundoraGraph &chart, int top, int width, int height, const QString &unit)
{
    const std::int64_t y = std::int64_t(top) + height - layoutOf(chart).unitLift;
    chart.DrawText(width / 2, double(y), AnchorCentreBottom, unit);
}

void DrawMarkedUnitLine(TGrundoraGraph &chart, int top, int width, int height, const QString &measure,
                        const QString &unit)
{
    const std::int64_t x = (std::int64_t(width) - chart.GetDrawIF()->TextWidth(measure)) / 2;
    const std::int64_t y = std::int64_t(top) + height - layoutOf(chart).unitLift;
    chart.DrawMarkupTextAt(saturatedInt(x), saturatedInt(y), unit);
}

std::vector<bool> ShownGaugeLabelsOf(TGrundoraGraph &chart, const std::vector<TGaugeLabel> &labels)
{
    zandrel::TDrawIF &draw = *chart.GetDrawIF();
    std::vector<TGaugeLabelSpan> spans;
    spans.reserve(labels.size());
    for (const TGaugeLabel &label : labels) {
        const std::int64_t width = draw.TextWidth(label.text);
        const auto x = std::int64_t(label.x);
        // The anchor's horizontal bits: 1 left, 2 centre, 4 right of the point.
        const int horizontal = label.anchor & 0x07;
        const std::int64_t left = horizontal == 4 ? x - width : horizontal == 2 ? x - width / 2 : x;
        spans.push_back({left, left + width});
    }
    const std::int64_t gap = draw.TextWidth(QStringLiteral("0")) / 2;
    std::vector<bool> shown(labels.size(), false);
    for (const std::size_t i : ShownGaugeLabels(spans, gap))
        shown[i] = true;
    return shown;
}

void DrawGaugeLabelRow(TGrundoraGraph &chart, int top, int width, int height, std::int64_t divisions,
                       const std::function<QString(std::int64_t)> &label)
{
    const double pitch = std::trunc(double(width) / double(divisions));
    const double bottom = double(std::int64_t(top) + height - HeaderPartGaugeLabelLift);
    std::vector<TGaugeLabel> labels;
    labels.reserve(std::size_t(divisions) + 1);
    labels.push_back({double(HeaderPartGaugeLeftLabelX), AnchorLeftBottom, label(0)});
    for (std::int64_t i = 1; i < divisions; ++i)
        labels.push_back({double(i) * pitch, AnchorCentreBottom, label(i)});
    labels.push_back(
        {double(std::int64_t(width) - HeaderPartGaugeRightLabelInset), AnchorRightBottom, label(divisions)});
    const std::vector<bool> shown = ShownGaugeLabelsOf(chart, labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TGaugeLabel &gauge = labels[i];
        if (i > 0 && i + 1 < labels.size())
            chart.VLineValue(gauge.x, bottom, HeaderPartGaugeTickLength);
        if (shown[i])
            chart.DrawText(gauge.x, bottom, gauge.anchor, gauge.text);
    }
}

THeaderCell DrawGraphHeader(TGrundoraGraph &chart, const TColumn &column, int fontSize, int rowHeight,
                            const TGraphHeader &header)
{
    THeaderCell cell{};
    cell.graph = &chart.GetHeaderCell(column, header.type, fontSize, rowHeight, cell.top, cell.width, cell.height);
    const TLegendPlace place = HorizontalLegendPlace(chart, cell.width, header.measure);
    const bool hasUnit = !header.unit.isEmpty();
    switch (header.form) {
    case TLegendForm::Standard: {
        const int reserve = hasUnit ? layoutOf(chart).legendLine + 100 : 0;
        chart.DrawHeaderLegend(cell.top, cell.height, place.textX, place.textWidth, place.symbolX, reserve,
                               header.lines);
        break;
    }
    case TLegendForm::LiquidPlastic:
        DrawLegendLines(chart, header.form, place, cell.top, cell.height, 0, header.lines, header.marks);
        chart.GetDrawIF()->SetPen(HeaderRowPen(), 100);
        break;
    case TLegendForm::Pressure:
        DrawLegendLines(chart, header.form, place, cell.top, cell.height, 0, header.lines, header.marks);
        break;
    }
    if (hasUnit && header.unitMeasure.isEmpty())
        DrawUnitLine(chart, cell.top, cell.width, cell.height, header.unit);
    else if (hasUnit)
        DrawMarkedUnitLine(chart, cell.top, cell.width, cell.height, header.unitMeasure, header.unit);
    if (header.divisor != 0)
        chart.DrawGaugeLabels(*cell.graph, fontSize - 2, cell.top, cell.width, cell.height, header.divisor);
    return cell;
}

} // namespace graph_::grundora_graph
