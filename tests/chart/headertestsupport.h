#pragma once

#include "charttestsupport.h"

#include <QString>
#include <QStringList>

// The column header row on the recording back-end: a chart of one or two columns whose header row starts at the
// page's (0, 0), texts measuring 100 units a character.
namespace grundora::test {

class HeaderDrawingTest : public ChartDrawingTest
{
protected:
    HeaderDrawingTest();

    // The chart's columns replaced by one at left 0 with these graphs (AddColumn's separator and line count), its
    // range steps made again, laid out on the paper.
    graph_::grundora_graph::TColumn &onlyColumn(graph_::grundora_graph::ecColumnType upper,
                                                graph_::grundora_graph::ecColumnType lower =
                                                    graph_::grundora_graph::ColumnUnknown,
                                                qint32 width = 2200, bool a3 = false);
    // The header row drawn with the note: the calls as segments.
    QStringList headerRow(const QString &note = QString());
};

// A chart whose horizontal scale a test can leave as a graph column of the body would.
class ScaledChart : public graph_::TGrundoraGraph
{
public:
    void setHorizontalScale(double min, double factor)
    {
        mHorzMin = min;
        mHorzFactor = factor;
    }
};

// The drawn texts of the calls, each as "x,y,align:text" (TextOut and TextOutFit).
QStringList drawnTexts(const QStringList &calls);
// The calls that begin with prefix.
QStringList callsStartingWith(const QStringList &calls, const QString &prefix);

} // namespace grundora::test
