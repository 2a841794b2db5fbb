#pragma once

#include "chart/grundoragraphenums.h"
#include "draw/penset.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace graph_ {
class TGrundoraGraph;
}

// What every graph header of the column header row is built from: a legend block of marked-up lines with their
// symbols, a unit line and gauge labels along the cell's bottom. Positions are 0.01 mm from the column's left
// edge and the top of the header row (the chart's device origin while the row is drawn); the per-paper sizes are
// HeaderRowLayouts'. Everything draws through the chart's public drawing calls.
namespace graph_::grundora_graph {

class TColumn;
class TColumnParam;
class TSymbolParam;

// The thin black pen of the header row: width index 1, solid.
zandrel::TPenSet HeaderRowPen();

// One legend line: its marked-up text and the chart's symbol setting that it shows.
struct THeaderLegendLine
{
    QString text;
    const TSymbolParam *symbol;
};
// A legend line to be: its text, the setting whose show lists it and, when another one, the setting whose
// symbol it shows.
struct TLegendEntry
{
    const QString &text;
    const TSymbolParam &governing;
    const TSymbolParam *symbol = nullptr;
};
// The lines of the entries whose governing setting shows, in order.
std::vector<THeaderLegendLine> LegendLines(std::initializer_list<TLegendEntry> entries);

// Where a legend block stands across its cell: the texts' left end and the width they are squeezed into, and the
// symbols' centre.
struct TLegendPlace
{
    int textX;
    int textWidth;
    int symbolX;
};
// The symbol, gap and text centred between margins of 100, the text as wide as measure (in the current font)
// but no wider than the room.
TLegendPlace HorizontalLegendPlace(TGrundoraGraph &chart, int width, const QString &measure);

// How the lines stand down the cell: centred above the unit line (with reserve kept free below them), or one of
// the two placements of the limit and pressure headers.
enum class TLegendForm { Standard, LiquidPlastic, Pressure };
// What stands beside each text: its symbol; a bar with an arrow head for a limit of a range drawing; a short line
// for an effective overburden pressure.
enum class TLegendMarks { Symbols, LimitRanges, OverburdenLines };

// The texts and marks of the lines; no pen is set afterwards.
void DrawLegendLines(TGrundoraGraph &chart, TLegendForm form, const TLegendPlace &place, int top, int height,
                     int reserve, const std::vector<THeaderLegendLine> &lines, TLegendMarks marks);

// The unit centred on the cell, its bottom U above the cell's bottom. The marked-up form is placed by the width
// of measure, the same unit without markup.
void DrawUnitLine(TGrundoraGraph &chart, int top, int width, int height, const QString &unit);
void DrawMarkedUnitLine(TGrundoraGraph &chart, int top, int width, int height, const QString &measure,
                        const QString &unit);

// A gauge label: where it stands across the cell, how it stands there (left, centre or right, on its bottom)
// and its text.
struct TGaugeLabel
{
    double x;
    int anchor;
    QString text;
};
// Which of the labels to draw, measured in the current font: where they would come nearer each other than half
// a digit's width, labels are left out as ShownGaugeLabels chooses rather than printed over each other.
std::vector<bool> ShownGaugeLabelsOf(TGrundoraGraph &chart, const std::vector<TGaugeLabel> &labels);

// Labels standing 50 above the cell's bottom at divisions of the width: label(0) left-aligned at 50, label(i)
// centred over a tick 50 long at each inner division, label(divisions) right-aligned at 50 in from the width;
// every tick is drawn, the labels that ShownGaugeLabelsOf keeps.
void DrawGaugeLabelRow(TGrundoraGraph &chart, int top, int width, int height, std::int64_t divisions,
                       const std::function<QString(std::int64_t)> &label);

// One graph header as most drawers make it: the cell of the type, the legend lines placed by measure in the
// form, the unit line (marked up when unitMeasure is not empty), and the gauge labels two points smaller than
// the legend with divisor (1 plain, else thousands), none for divisor 0. The cell comes back for drawers that
// add their own labels.
struct TGraphHeader
{
    ecColumnType type;
    const QString &measure;
    TLegendForm form;
    TLegendMarks marks;
    std::vector<THeaderLegendLine> lines;
    QString unit;
    const QString &unitMeasure;
    int divisor;
};
struct THeaderCell
{
    const TColumnParam *graph;
    int top;
    int width;
    int height;
};
THeaderCell DrawGraphHeader(TGrundoraGraph &chart, const TColumn &column, int fontSize, int rowHeight,
                            const TGraphHeader &header);

} // namespace graph_::grundora_graph
