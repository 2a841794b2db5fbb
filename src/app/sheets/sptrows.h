#pragma once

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
// The test a row that stands for no kept test makes: its bottom depth is the top depth plus the penetration when
// both are set (and the sum fits), else empty.
zandrel::TSPT SptRowRecord(const TSptRow &row);
// Takes the cells that no longer show the test into the test the row stands for: the top depth, the totals
// (with the bottom depth from them, as a new test gets it) and the trimmed remark. The interval blow counts and
// penetrations and every other field stay, also when the totals no longer add up to them.
void SptRowUpdate(zandrel::TSPT &test, const TSptRow &row);
