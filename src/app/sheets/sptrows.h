#pragma once

#include "app/sheets/sheetkeyindex.h"
#include "boringdata/spt.h"

#include <QString>

// The SPT sheet's rows and the tests behind them, without the grid.

// The cells of one row as they stand (not trimmed).
struct TSptRow
{
    QString topDepth;
    QString nValue;
    QString remark;
};

// The row a test loads into.
TSptRow SptLoadRow(const zandrel::TSPT &test);
// True when the test loads as a row without text (no top depth, no blow count, no remark).
bool SptShowsNothing(const zandrel::TSPT &test);
// The test a row makes when no kept test matches it: its bottom depth is the top depth plus the penetration when
// both are set (and the sum fits), else empty.
zandrel::TSPT SptRowRecord(const TSptRow &row);
// True when the depth and N-value cells stand for the test's top depth and totals: equal stored values, or cells
// exactly as a load of the test writes them, so a test whose penetration the N value cannot show (305 mm, 295 mm,
// none) keeps matching its unchanged row.
bool SptRowMatches(const zandrel::TSPT &test, const TSptRow &row);
// The key fields SptRowMatches compares, of a test and of a row: a row's keys meet a test's exactly when it matches.
sheetcontract::KeyFields SptTestKeys(const zandrel::TSPT &test);
sheetcontract::KeyFields SptRowKeys(const TSptRow &row);
// Takes the cells that no longer show the test into the test the row stands for: the top depth, the totals
// (with the bottom depth from them, as a new test gets it) and the trimmed remark. The interval blow counts and
// penetrations and every other field stay, also when the totals no longer add up to them.
void SptRowUpdate(zandrel::TSPT &test, const TSptRow &row);
