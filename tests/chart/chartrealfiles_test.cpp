// Public boring files read as the program reads them, with the rock-form database it loads at start-up, and drawn
// whole as the soil property chart on the shipped hatch set: every file at its automatic scale on the recording
// back-end and to DXF, and one file's drawing checked call by call and against its control picture.
//
// The picture (data/chart_cbrdb.png, the whole A4 page of CBRDB_BEDCB53360693004.xml at a tenth, its permeability
// column shown instead of the shear column): the title "土       性       図" over the two title rows with the
// survey's name, "～" alone for a period without a whole date, no boring name, the level "10.86m" and nothing after
// it; the header row of eleven columns, the particle sizes' key over the N-value legend. The body down to 31.0 m at 1:150, the depth numbers 1 to 30. The log
// column hatched layer by layer with the layer names beside it, the long ones on two or three lines at the size of
// the short ones: the topsoil (表土) to 1.60 m as one diagonal across
// the column, the silts' dashes, the sands' dots, gravels as circles, the gravelly layers with dotted slanting
// marks, the two gravels with cobbles (玉石混り礫, 13.00-14.30 and 15.00-19.40 m) as circles with marks; the clayey
// layers the names alone code (砂質粘性土, 砂利・礫混り粘性土) and the rock (岩盤) from 24.90 m stay white, the
// shipped set having no hatch for them. The sample numbers T-1 to T-3. No particle-size bars (the samples have no
// grading). The N values as black circles joined from 11 at 1.30 m
// down; the line runs to the right edge before 12.2 m, where six tests of 50 blows in 100-150 mm stand as arrows
// on that edge, with the 39 at 14.30 m, the 50 at 16.15 m on the edge and the 44 at 18.15 m between them, and the
// line comes back from the edge at 20.4 m. The limits and water contents of T-1 and T-3, "(NP)" with the water
// content of T-2; T-1's wet density; T-1's strength and T-3's yield stress. The permeability column empty. A grey
// water mark at 1.50 m and the water legend ("清水", "泥水") below the body.
//
// This suite runs in a process of its own (tests/chart/CMakeLists.txt): it loads the program's rock-form database,
// which the other chart tests do without.

#include "chart/grundoragraph.h"

#include "boringdata/boringlog.h"
#include "chart/bandtext.h"
#include "chart/chartliterals.h"
#include "chart/chartpaper.h"
#include "charttestsupport.h"
#include "classification/rockformdatas.h"
#include "controlimage.h"
#include "hatchtestsupport.h"
#include "document/boring.h"
#include "draw/backendfactory.h"
#include "draw/displaylist.h"
#include "draw/metafileexport.h"
#include "exchange/bedfile.h"
#include "realfilechart.h"
#include "testenvironment.h"
#include "textboxrecorder.h"
#include "watermarkboxes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

namespace {

constexpr int PublicBoringFiles = 64;

class ChartRealFiles : public RealFileChartTest
{
protected:
    // Whether the files are the project's own, whose figures these tests know; any other folder of public files
    // (GRUNDORA_TEST_XML_DIR) is checked for what holds of every file.
    static bool ownFiles() { return qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR"); }

    static QStringList boringFiles(const QDir &dir)
    {
        return dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    }

    static void expectFileCount(const QStringList &files)
    {
        if (ownFiles()) {
            ASSERT_EQ(files.size(), PublicBoringFiles);
        } else {
            ASSERT_FALSE(files.isEmpty()) << "no boring files in " << folder().toStdString();
        }
    }
};

// Each file is drawn twice over fresh inputs: once recorded, once into a DXF drawing that is saved.
TEST_F(ChartRealFiles, EveryPublicFileDrawsAtItsAutomaticScaleOnTheRecordingBackEndAndToDxf)
{
    const QDir dir(folder());
    const QStringList files = boringFiles(dir);
    ASSERT_NO_FATAL_FAILURE(expectFileCount(files));
    // The drawings are kept where the tests' output is asked for, else thrown away.
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart-real-files"));
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const ChartInputs inputs = inputsOf(dir.filePath(file));
        {
            RecordingBackends backends;
            TGrundoraGraph chart;
            zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
            drawPage(chart, draw, inputs);
            EXPECT_GT(backends.takeCalls().size(), 100);
        }
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
        drawPage(chart, draw, inputs);
        EXPECT_TRUE(draw.SaveToFile(out + u'/' + QFileInfo(file).completeBaseName() + QStringLiteral(".dxf")));
    }
}

// Samples of the file's layers: a silt with its limits, wet density and a strength, a non-plastic sand with a d20,
// a clayey soil with its limits and a yield stress.
std::vector<TSoilPropertyData> builtSamples()
{
    TSoilPropertyData silt = sampleAt("2.00", "2.80");
    silt.sample_name = QStringLiteral("T-1");
    silt.liquid_limit = 62.0;
    silt.plastic_limit = 30.5;
    silt.water_content_ratio = 58.0;
    silt.wet_density = 1.62;
    silt.uniaxial_compressions = {45.0};
    TSoilPropertyData sand = sampleAt("11.50", "11.90");
    sand.sample_name = QStringLiteral("T-2");
    sand.liquid_limit = -1.0;
    sand.plastic_limit = -1.0;
    sand.water_content_ratio = 24.0;
    sand.d20 = 0.12;
    TSoilPropertyData clay = sampleAt("19.50", "20.20");
    clay.sample_name = QStringLiteral("T-3");
    clay.liquid_limit = 48.0;
    clay.plastic_limit = 22.0;
    clay.consolidation_yield_stress = 320.0;
    return {silt, sand, clay};
}

// The default chart with its permeability column shown in place of the shear column, which is as wide.
void showPermeability(TGrundoraGraph &chart)
{
    chart.FindColumn(ColumnShearResistanceAngle, true)->show.value = false;
    chart.FindColumn(ColumnPermeability, true)->show.value = true;
    chart.LayoutColumns();
}

// The first rock code of a layer's first class set.
qint32 rockCode(const zandrel::TRockSoil &layer)
{
    return layer.rockClassSets.empty() || layer.rockClassSets.front().classes.empty()
               ? 0
               : layer.rockClassSets.front().classes.front().rock.value;
}

// 30.00 m deep: at 1:100 the body of 31.0 m does not fit an A4 page, at 1:150 it does (20666 high).
TEST_F(ChartRealFiles, ARealBoringDrawnWithSamples)
{
    const ChartInputs inputs = inputsOf(ownFolder() + QStringLiteral("/CBRDB_BEDCB53360693004.xml"), builtSamples());
    RecordingBackends backends;
    TGrundoraGraph chart;
    showPermeability(chart);
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawPage(chart, draw, inputs);
    const QStringList log = backends.takeCalls();
    ASSERT_EQ(chart.DrawingScale(), 150);
    ASSERT_EQ(chart.BodyHeight(), 20666);
    const int top = chart.graph_org.y + chart.GetTotalHeight() - chart.BodyHeight() - PaperMetrics[0].belowBody;
    const auto yOf = [&](qint32 depth) { return top + depth / 150; };
    // The shown column of that type, from its left to its right edge on the page.
    const auto columnEdges = [&](ecColumnType type) {
        for (const TGrundoraGraph::TColumnPtr &column : chart.columns) {
            if (column->show.value && (column->param1.type.value == type || column->param2.type.value == type)) {
                const int left = chart.graph_org.x + column->left.value;
                return std::pair{left, left + column->width.value};
            }
        }
        ADD_FAILURE() << "no shown column of type " << type;
        return std::pair{0, 0};
    };

    // The title block: the survey's name, a period without dates, no boring name, the collar level and no water.
    QStringList secondRow;
    for (const QString &call : log) {
        if (call.startsWith(u"TextOutFit(") && call.section(u',', 1, 1).trimmed() == u"1800")
            secondRow << call.section(u'"', 1, 1);
    }
    EXPECT_EQ(secondRow, QStringList({"孔\u3000番", "標\u3000高", "10.86m"}));
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("^TextOutFit\\(.*, \"\uFF5E\"\\)$"))).size(), 1);

    // The layers: the four without codes are coded by their names, the cobble gravels keep 521111000, the last
    // layer is rock. The topsoil over the whole width is the diagonal from the column's top right to the bottom
    // left of the layer; the cobble gravels carry marks.
    ASSERT_EQ(inputs.layers.size(), std::size_t(16));
    for (const std::size_t named : {3, 5, 12, 14})
        EXPECT_NE(rockCode(inputs.layers[named]), 0) << inputs.layers[named].name.toStdString();
    EXPECT_EQ(rockCode(inputs.layers[9]), 521111000);
    EXPECT_EQ(rockCode(inputs.layers[11]), 521111000);
    EXPECT_EQ(rockCode(inputs.layers[15]), 999040001);
    const auto [logLeft, logRight] = columnEdges(ColumnLog);
    EXPECT_TRUE(segments(log).contains(
        QStringLiteral("(%1,%2)-(%3,%4)").arg(logRight).arg(top).arg(logLeft).arg(yOf(160000))));
    for (const auto &[from, to] : {std::pair{1300000, 1430000}, std::pair{1500000, 1940000}}) {
        const QStringList marks = log.filter(QRegularExpression(QStringLiteral("^Circle\\(")))
                                      .filter(QRegularExpression(QStringLiteral("^Circle\\((\\d+), (\\d+),")));
        const auto inBand = std::count_if(marks.begin(), marks.end(), [&](const QString &call) {
            const int x = call.section(u'(', 1).section(u',', 0, 0).toInt();
            const int y = call.section(u',', 1, 1).trimmed().toInt();
            return x >= logLeft && x <= logRight && y > yOf(from) && y < yOf(to);
        });
        EXPECT_GT(inBand, 5) << from;
    }

    // Six tests of 50 blows in 100-150 mm: arrows ending on the N-value graph's right edge at their depths.
    const auto [nLeft, nRight] = columnEdges(ColumnNValue);
    int beyond = 0;
    for (const TSPTGraphPoint &point : inputs.points) {
        if (point.N <= 50)
            continue;
        ++beyond;
        EXPECT_TRUE(point.N >= 100 && point.N <= 150) << point.N;
        const qsizetype end = log.indexOf(QStringLiteral("LineTo(%1, %2)").arg(nRight).arg(yOf(point.depth.value)));
        ASSERT_GT(end, 0) << point.depth.ToString().toStdString();
        EXPECT_TRUE(log[end - 1].startsWith(QStringLiteral("MoveTo(%1, ").arg(nRight - 200))) << log[end - 1].toStdString();
    }
    EXPECT_EQ(beyond, 6);

    // The water level without a kind code: muddy water's grey mark at 1.50 m.
    const auto [waterLeft, waterRight] = columnEdges(ColumnWaterLevel);
    const qsizetype grey = log.indexOf(QStringLiteral("SetPenColor(0x808080)"));
    ASSERT_GT(grey, 0);
    EXPECT_EQ(log[grey + 1], QStringLiteral("MoveTo(%1, %2)").arg((waterLeft + waterRight) / 2).arg(yOf(150000)));

    // The permeability test has neither depths nor a coefficient, and no sample a measured coefficient.
    ASSERT_EQ(inputs.permeabilities.size(), std::size_t(1));
    const auto [kLeft, kRight] = columnEdges(ColumnPermeability);
    for (const QString &call : log) {
        if (!call.startsWith(u"Circle(") && !call.startsWith(u"MoveTo("))
            continue;
        const int x = call.section(u'(', 1).section(u',', 0, 0).toInt();
        const int y = call.section(u',', 1, 1).trimmed().toInt();
        EXPECT_FALSE(x > kLeft && x < kRight && y > top && y < top + chart.BodyHeight()) << call.toStdString();
    }
    EXPECT_EQ(log.filter(QStringLiteral("\"(NP)\"")).size(), 1);
}

// The page as the preview shows it, at a tenth.
TEST_F(ChartRealFiles, ARealBoringMatchesItsControlPicture)
{
    const ChartInputs inputs = inputsOf(ownFolder() + QStringLiteral("/CBRDB_BEDCB53360693004.xml"), builtSamples());
    TGrundoraGraph chart;
    showPermeability(chart);
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawPage(chart, draw, inputs);
    ASSERT_TRUE(draw.GetMetafile());
    const QImage page = zandrel::draw::metafileToImage(*draw.GetMetafile(), 254);
    EXPECT_TRUE(matchesControlImage(page, QStringLiteral(GRUNDORA_TEST_DATA_DIR "/chart_cbrdb.png"),
                                    QStringLiteral("chart"), {48, 400}));
}


// Every public file at its automatic scale on A4, measured in the fonts the page is drawn in: the layer names and
// the sample numbers stay inside their column and the body, never on each other, and never below the smallest
// legible height.
TEST_F(ChartRealFiles, LayerNamesAndSampleNumbersNeverPrintOnEachOther)
{
    const QDir dir(folder());
    const QStringList files = boringFiles(dir);
    ASSERT_NO_FATAL_FAILURE(expectFileCount(files));
    int names = 0;
    int numbers = 0;
    int named = 0;
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        TextBoxBackends backends;
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        const ChartInputs inputs = inputsOf(dir.filePath(file), closeSamples());
        named += int(std::count_if(inputs.layers.begin(), inputs.layers.end(), [](const zandrel::TRockSoil &layer) {
            return !layer.name.isEmpty() && !layer.depth.IsEmpty();
        }));
        drawPage(chart, draw, inputs);
        const DrawnPage page = backends.take();
        const int bodyTop = bodyTopOf(chart);
        for (const ecColumnType type : {ColumnLayerName, ColumnSampleId}) {
            const std::vector<DrawnText> texts = textsOfColumn(chart, page, type, bodyTop);
            (type == ColumnLayerName ? names : numbers) += int(texts.size());
            EXPECT_EQ(overlappingTexts(texts), QStringList()) << type;
            const TGrundoraGraph::TColumnPtr column = chart.FindColumn(type, true);
            const int left = chart.graph_org.x + column->left.value;
            for (const DrawnText &text : texts) {
                EXPECT_GE(text.height, MinimumBandTextHeight) << text.text.toStdString();
                EXPECT_GE(text.box.left(), left) << text.text.toStdString() << " " << text.box.left() << "+" << text.box.width() << " h" << text.height;
                EXPECT_LE(text.box.right(), left + column->width.value) << text.text.toStdString() << " " << text.box.left() << "+" << text.box.width() << " h" << text.height;
                EXPECT_GE(text.box.top(), bodyTop) << text.text.toStdString();
                EXPECT_LE(text.box.bottom(), bodyTop + chart.BodyHeight()) << text.text.toStdString();
            }
        }
    }
    // Most names still show (a line of a name broken over lines counts once each): only layers too thin for a
    // legible name lose theirs. A folder of other files may name no layer.
    if (named > 0) {
        EXPECT_GT(names, named * 3 / 4) << named << " named layers";
    }
    if (ownFiles()) {
        EXPECT_GT(numbers, 64);
    }
}

// Every public file's water levels at its automatic scale on A4, and those of the files whose marks once met or
// were once miscounted here: each mark stands apart from the others and inside its column and the body, levels a
// few centimetres apart and one level on many days included; a mark's count ("×8") stays in the column clear of
// every mark and count, beside its own mark, and the counts and the marks without one add up to every reading the
// body has room for. The water column of those files is kept as a picture (chart-water-marks/<file>.png, 20 pixels
// a millimetre).
TEST_F(ChartRealFiles, WaterMarksNeverMeetAndStayInTheirColumn)
{
    const QDir dir(folder());
    const QStringList files = boringFiles(dir);
    ASSERT_NO_FATAL_FAILURE(expectFileCount(files));
    QStringList paths;
    for (const QString &file : files)
        paths << dir.filePath(file);
    const QDir crowded(publicDataDir(QStringLiteral("boring-xml-charts")));
    QStringList pictured;
    if (ownFiles()) {
        pictured = crowded.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        ASSERT_EQ(pictured.size(), 4);
        for (QString &file : pictured)
            paths << (file = crowded.filePath(file));
    }
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart-water-marks"));
    int marks = 0;
    int counted = 0;
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const ChartInputs inputs = inputsOf(path);
        DrawnPage page;
        QRect column;
        int shown = 0;
        {
            TextBoxBackends backends;
            TGrundoraGraph chart;
            zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
            drawPage(chart, draw, inputs);
            page = backends.take();
            const TGrundoraGraph::TColumnPtr water = shownColumnOf(chart, ColumnWaterLevel);
            ASSERT_TRUE(water);
            column = QRect(chart.graph_org.x + water->left.value, bodyTopOf(chart), water->width.value,
                           chart.BodyHeight());
            shown = shownWaterReadings(chart, inputs.waterLevels);
        }
        const WaterColumnSeen seen = expectLegibleWaterColumn(page, column, shown);
        marks += seen.marks;
        counted += seen.counts;
        if (pictured.contains(path)) {
            EXPECT_TRUE(saveWaterColumnPicture(
                inputs, column, out + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".png")));
        }
    }
    // Most of the 64 files' 46 levels (four lie above the ground, where the depth scale has no place for them), and
    // the counts of the four files' crowded marks.
    if (ownFiles()) {
        EXPECT_GT(marks, 30);
        EXPECT_GT(counted, 1);
    }
}

// The clipboard's SVG of a whole chart, drawn by a reader of its own (librsvg) with the fonts this machine has:
// its texts are laid out in the face they were fitted in, so the page matches the picture beside it.
TEST_F(ChartRealFiles, TheClipboardSvgDrawnElsewhereMatchesThePicture)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (converter.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
    const ChartInputs inputs = inputsOf(ownFolder() + QStringLiteral("/CBRDB_BEDCB53360693004.xml"), builtSamples());
    TGrundoraGraph chart;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawPage(chart, draw, inputs);
    ASSERT_TRUE(draw.GetMetafile());
    const QByteArray svg = zandrel::draw::metafileToSvg(*draw.GetMetafile());
    EXPECT_TRUE(svg.contains("font-family=\"IPAMincho, 'ＭＳ 明朝', serif\""));
    const QImage picture = zandrel::draw::metafileToImage(*draw.GetMetafile(), 150);

    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart-svg"));
    const QString svgPath = out + QStringLiteral("/chart.svg");
    const QString pngPath = out + QStringLiteral("/chart.rsvg.png");
    QFile file(svgPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg);
    file.close();
    QProcess process;
    process.start(converter, {QStringLiteral("-w"), QString::number(picture.width()), QStringLiteral("-h"),
                              QString::number(picture.height()), QStringLiteral("-b"), QStringLiteral("white"),
                              QStringLiteral("-o"), pngPath, svgPath});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage rendered(pngPath);
    ASSERT_EQ(rendered.size(), picture.size());
    const ImageDifference difference = compareOpaqueImages(rendered, picture, 64);
    EXPECT_GT(difference.inked, 10000);
    // Glyph edges are smoothed differently; a text in another face moves thousands more pixels.
    EXPECT_LE(difference.beyondTolerance, difference.inked / 40)
        << "largest channel difference " << difference.largest << ", " << difference.beyondTolerance
        << " pixels beyond the tolerance of " << difference.inked << " inked";
}

} // namespace
