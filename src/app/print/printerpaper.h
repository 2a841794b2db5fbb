#pragma once

#include <QList>
#include <QPageSize>

class QPrinter;

// Putting the printer's paper in line with the chart's: A4 (21000 wide) or A3 (29700 wide), portrait. Extents are
// in 0.01 mm, from the paper's size in whole 0.1 mm as a printer keeps it.

// The chart's paper width.
int ChartPaperWidth(bool chartA3);
// The paper's extent across the page as it lies (its length when landscape).
int HorizontalExtent(const QPrinter &printer);

// Before printing: a narrower page becomes the chart's paper in portrait; a wider one changes only for an A4 chart
// on a page 29700 wide (A3 portrait or A4 landscape), which becomes A4 portrait. Always true.
bool MatchPrinterPaper(QPrinter &printer, bool chartA3);

// When the print dialog opens: unless the page is as wide as the chart's paper and its size, when the printer lists
// it, carries the listed name and width, the paper becomes the chart's in portrait, taking the listed size (with
// the printer's name for it) when there is one. listed is the printer's papers, empty for a PDF file. True when
// the paper was changed.
bool FitPrinterPaper(QPrinter &printer, bool chartA3, const QList<QPageSize> &listed);
