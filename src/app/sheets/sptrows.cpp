/*
 * Turns an SPT test into the three cells of a sheet row and back. Loading writes the cell texts;
 * storing either builds a new test from them or updates the one behind the row. An update compares
 * each cell with the text loading would write, so unedited cells leave the stored values alone.
 */
#include "app/sheets/sptrows.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/nvaluetext.h"
#include "foundation/values/novalue.h"
#include "platform/text.h"

namespace {

bool sameValue(const zandrel::TInt &a, const zandrel::TInt &b)
{
    return a.value == b.value;
}

} // namespace

TSptRow SptLoadRow(const zandrel::TSPT &test)
{
    return {DepthCellText(test.topDepth), NValueToText(test.totalBlows, test.totalPenetration), test.remark};
}

bool SptShowsNothing(const zandrel::TSPT &test)
{
    const TSptRow row = SptLoadRow(test);
    return row.topDepth.isEmpty() && row.nValue.isEmpty() && row.remark.isEmpty();
}

zandrel::TSPT SptRowRecord(const TSptRow &row)
{
    zandrel::TSPT test;
    test.topDepth = DepthOfCell(row.topDepth);
    const TSPTTotal total = TextToNValue(row.nValue);
    test.totalBlows = total.blows;
    test.totalPenetration = total.penetration;
    test.remark = platform::trimmed(row.remark);
    // Comes last, as the bottom depth is worked out from the top depth and penetration set above.
    test.CompleteEnd();
    return test;
}

void SptRowUpdate(zandrel::TSPT &test, const TSptRow &row)
{
    // Set only when a stored depth or total really changes: a cell retyped with an equal value
    // does not run CompleteEnd on the test.
    bool moved = false;
    if (row.topDepth != DepthCellText(test.topDepth)) {
        const zandrel::TDepth depth = DepthOfCell(row.topDepth);
        moved = depth.value != test.topDepth.value;
        if (moved)
            test.topDepth = depth;
    }
    // The interval counts stay with a changed total: they are what was measured, and the file states the total
    // apart from them.
    if (row.nValue != NValueToText(test.totalBlows, test.totalPenetration)) {
        const TSPTTotal total = TextToNValue(row.nValue);
        if (!sameValue(total.blows, test.totalBlows) || !sameValue(total.penetration, test.totalPenetration)) {
            test.totalBlows = total.blows;
            test.totalPenetration = total.penetration;
            moved = true;
        }
    }
    if (row.remark != test.remark)
        test.remark = platform::trimmed(row.remark);
    if (moved)
        test.CompleteEnd();
}
