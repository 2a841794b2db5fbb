/*
 * Lays out a chart with a single column, draws its header row on the recording back-end and turns
 * the recorded calls into lists that tests can compare. onlyColumn discards the calls made during
 * layout, and headerRow discards earlier ones before it draws, so a result holds one row only.
 */
#include "headertestsupport.h"

#include "boringdata/soilpropertyheader.h"
#include "hatchtestsupport.h"

#include <QRegularExpression>

namespace grundora::test {

using namespace graph_::grundora_graph;

HeaderDrawingTest::HeaderDrawingTest()
{
    onlyColumn(ColumnUnknown);
}

TColumn &HeaderDrawingTest::onlyColumn(ecColumnType upper, ecColumnType lower, qint32 width, bool a3)
{
    chart.SetPaperSizeA3(a3);
    chart.columns.clear();
    qint32 left = 0;
    chart.AddColumn(left, width, true, upper, lower, true);
    chart.Layout(zandrel::TDepth(100000), 29700);
    chart.graph_org.x = 0;
    chart.graph_org.y = 0;
    chart.UpdateTransform();
    calls();
    return *chart.columns.front();
}

QStringList HeaderDrawingTest::headerRow(const QString &note)
{
    calls();
    chart.DrawColumnHeaders(note);
    // Flushes the pending path first, so that its lines are among the calls read next.
    draw->FlushPath(false, false, true);
    return segments(calls());
}

QStringList drawnTexts(const QStringList &calls)
{
    // TextOutFit's additional number before the alignment is matched but not captured, so both
    // kinds of call give the same form.
    static const QRegularExpression text(
        QStringLiteral(R"re(^TextOut(?:Fit)?\((-?\d+), (-?\d+), (?:-?\d+, )?(\d+), "(.*)"\)$)re"));
    QStringList result;
    for (const QString &call : calls) {
        const QRegularExpressionMatch match = text.match(call);
        if (match.hasMatch())
            result << QStringLiteral("%1,%2,%3:%4").arg(match.captured(1), match.captured(2), match.captured(3),
                                                       match.captured(4));
    }
    return result;
}

QStringList callsStartingWith(const QStringList &calls, const QString &prefix)
{
    QStringList result;
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            result << call;
    }
    return result;
}

} // namespace grundora::test
