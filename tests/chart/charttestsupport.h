#pragma once

#include "boringdata/boringlogdata.h"
#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyheader.h"
#include "chart/grundoragraph.h"
#include "chart/sptgraphpoint.h"
#include "chart/stresspoint.h"
#include "chartinputs.h"
#include "classification/hachset.h"
#include "draw/drawif.h"
#include "drawrecorder.h"
#include "foundation/xml/xmldata.h"

#include <gtest/gtest.h>

#include <memory>

#include <QString>
#include <QTemporaryDir>
#include <QStringList>

// Soil property charts in tests: their element as a tree to edit and read back, the inputs of a drawing as the
// survey document makes them from a boring, and charts drawn on the recording back-end.
namespace grundora::test {

// The inputs of a boring with those samples, as the survey document fills them for a drawing.
ChartInputs chartInputsOf(const TBoringLogData &boring, const std::vector<TSoilPropertyData> &samples = {});

// A layer from depth, of one rock-class set of the kind and classes (rock and form codes; 0 for none).
zandrel::TRockSoil layerTo(const char *depth, const QString &name, int kind,
                           std::initializer_list<std::pair<qint32, qint32>> classes);
// The test boring: a topsoil over sand to 1.20 m, clay to 5.50 m, fine sand alternating with silt to 12.30 m,
// six penetration tests; water levels at 1.50 m (clear water) and 3.20 m (muddy water).
TBoringLogData testBoring();
// The test boring's laboratory samples: four with every laboratory value, the clay at 4.00-4.80 m with a void
// ratio and a wet density beyond the default graph ranges, the fine sand at 7.00-7.50 m non-plastic.
std::vector<TSoilPropertyData> testSamples();

// The shipped default hatch set (a test fails when it does not load).
THachSet shippedHatchSet();

// One stroked straight segment of a recorded drawing.
struct Segment
{
    int x1, y1, x2, y2;
};
// The stroked segments of a log, in order; every other call is left out.
std::vector<Segment> strokesOf(const QStringList &calls);
// The x of each vertical segment, or the y of each horizontal one, in order; points are neither.
std::vector<int> linesAlong(const std::vector<Segment> &strokes, bool vertical);

// Where a test keeps the files it writes: testOutputDir(kind) when GRUNDORA_TEST_OUT_DIR asks for them (made
// when missing), else the temporary folder's path.
QString keptOrTemporary(const QTemporaryDir &temporary, const QString &kind);

// The chart's Draw with all the inputs.
void drawChart(graph_::TGrundoraGraph &chart, ChartInputs &inputs);

// A chart attached to a facade of the metafile target (unit mode 0, scale 1, origin 0) over a recording back-end
// whose texts measure 100 units per character.
class ChartDrawingTest : public ::testing::Test
{
protected:
    ChartDrawingTest();

    // The calls since the last look.
    QStringList calls() { return backends.takeCalls(); }

    RecordingBackends backends;
    std::unique_ptr<zandrel::TDrawIF> draw;
    graph_::TGrundoraGraph chart;
};

// A chart laid out at a fixed scale, its plot corner graph_org moved to (0, 0): drawers called on their own draw
// in the chart's coordinates, x from the chart's left edge and y from the body's top (the pass would first move
// the device origin to the column).
class BodyDrawingTest : public ChartDrawingTest
{
protected:
    // Layout for the depth at 1:scale on the paper, the series buffer emptied; the calls so far are dropped.
    void layOut(qint32 scale, const char *depth, bool a3 = false);
    // The calls since the last look, the pending path stroked first.
    QStringList flushedCalls();
    // flushedCalls() with each stroked path as its segments "(x1,y1)-(x2,y2)".
    QStringList strokes();
};

// A column of the width with one graph of the type over min-max (scaled integers of the decimals), no lower graph.
graph_::grundora_graph::TColumn oneGraphColumn(graph_::grundora_graph::ecColumnType type, qint32 width, qint32 min,
                                               qint32 max, qint32 decimals = 0);

// A sample of the depth range with nothing measured.
TSoilPropertyData sampleAt(const char *top, const char *bottom);

// A chart written as its "grundora_graph" element under <r>.
class WrittenChart
{
public:
    explicit WrittenChart(const graph_::TGrundoraGraph &chart = graph_::TGrundoraGraph());

    zandrel::TXmlNode &element() { return *mElement; }
    // The first child of that name; a test fails when there is none.
    zandrel::TXmlNode &child(const QString &name);
    QStringList childNames() const;
    // Removes every child of that name.
    void remove(const QString &name);
    // Replaces a child's content by a text, or adds it last.
    void set(const QString &name, const QString &text);
    // Replaces a list element ("priorities", "particle_size_colors") by one holding an item per text.
    void setList(const QString &name, const QString &itemName, const QStringList &texts);
    // The element read into chart (required).
    bool readInto(graph_::TGrundoraGraph &chart);
    // The element as one line of text.
    QString text() const;

private:
    zandrel::TXmlData mXml;
    zandrel::TXmlNode *mElement = nullptr;
};

// The chart's element as one line of text ("" when the write failed).
QString chartText(const graph_::TGrundoraGraph &chart);

} // namespace grundora::test
