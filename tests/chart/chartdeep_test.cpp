// The deepest public boring (203 m of a seismograph station's hole) at its automatic scale on A4: drawn in the
// fonts the page shows, no text prints over another; the page is kept as deep-chart.png, its DXF defines every
// line type it uses and, drawn by another program, looks like the page; its header names the box of what it
// draws and opens on the page; where LibreCAD is installed, a screenshot of the DXF opened there is kept beside
// them.

#include "draw/backendfactory.h"
#include "draw/metafileexport.h"
#include "realfilechart.h"

#include <QDir>
#include <QFile>
#include <QPicture>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <vector>

#include <gtest/gtest.h>

using namespace graph_;
using namespace graph_::grundora_graph;
using namespace grundora::test;

namespace {

const QString DeepestFile = QStringLiteral("BOREHOLE_KIK-NET_BED10118000020003.xml");
// Debian's own interpreter, where python3-ezdxf installs; another python3 may come first on PATH.
const QString Python = QStringLiteral("/usr/bin/python3");

class ChartRealFilesDeep : public RealFileChartTest
{
protected:
    static ChartInputs deepest() { return inputsOf(QDir(ownFolder()).filePath(DeepestFile), closeSamples()); }

    // The script's run: its exit code (-1 when it did not run to its end) and what it printed.
    static int runCheck(const QStringList &arguments, QString &output, QString &errors)
    {
        QProcess check;
        check.start(Python, QStringList{QStringLiteral(GRUNDORA_DXFCHECK)} + arguments);
        if (!check.waitForFinished(300000) || check.exitStatus() != QProcess::NormalExit)
            return -1;
        output = QString::fromUtf8(check.readAllStandardOutput());
        errors = QString::fromUtf8(check.readAllStandardError());
        return check.exitCode();
    }

    static bool hasEzdxf()
    {
        QProcess probe;
        probe.start(Python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }
};

TEST_F(ChartRealFilesDeep, NoTextPrintsOverAnotherAndThePageIsKept)
{
    const ChartInputs inputs = deepest();
    DrawnPage page;
    {
        TextBoxBackends backends;
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        drawPage(chart, draw, inputs);
        page = backends.take();
        EXPECT_GT(chart.DrawingScale(), 500) << "a deep boring on one page";
    }
    ASSERT_GT(page.texts.size(), std::size_t(100));
    // Glyph boxes meeting over less than 0.15 mm touch at most at a corner (a script beside its letter).
    EXPECT_EQ(overlappingTexts(page.texts, 15), QStringList());

    TGrundoraGraph chart;
    zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
    drawPage(chart, draw, inputs);
    ASSERT_TRUE(draw.GetMetafile());
    const QImage image = zandrel::draw::metafileToImage(*draw.GetMetafile(), 254);
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart"));
    EXPECT_TRUE(image.save(out + QStringLiteral("/deep-chart.png")));
}

TEST_F(ChartRealFilesDeep, TheDxfDefinesItsLineTypesAndLooksLikeThePage)
{
    if (!hasEzdxf())
        GTEST_SKIP() << "no ezdxf for " << Python.toStdString()
                     << ": the drawing is not read back (install python3-ezdxf, as scripts/setup.sh does)";
    const ChartInputs inputs = deepest();
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart"));
    const QString dxf = out + QStringLiteral("/deep-chart.dxf");
    const QString png = out + QStringLiteral("/deep-chart-page.png");
    {
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
        drawPage(chart, draw, inputs);
        ASSERT_TRUE(draw.SaveToFile(dxf));
    }
    {
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetMetafile, 0);
        drawPage(chart, draw, inputs);
        ASSERT_TRUE(draw.GetMetafile());
        ASSERT_TRUE(zandrel::draw::metafileToImage(*draw.GetMetafile(), 100).save(png));
    }

    QString output;
    QString errors;
    ASSERT_EQ(runCheck({QStringLiteral("--linetypes"), dxf}, output, errors), 0) << errors.toStdString();
    // The gauges' ruled lines are dashed and dotted as on the page.
    EXPECT_TRUE(output.contains(QStringLiteral("DASHED2\t")) || output.contains(QStringLiteral("DOT\t")))
        << output.toStdString();

    const int compared =
        runCheck({QStringLiteral("--compare"), dxf, png, out + QStringLiteral("/deep-chart-dxf.png")}, output, errors);
    if (compared == 2)
        GTEST_SKIP() << "no matplotlib for " << Python.toStdString()
                     << ": the DXF is not drawn for comparison (install python3-matplotlib, as scripts/setup.sh does)";
    ASSERT_EQ(compared, 0) << errors.toStdString();
    // About 5 % on the deepest boring: the log column's hatch and the texts' glyphs differ in detail.
    EXPECT_LT(output.trimmed().toDouble(), 0.08) << "share of 2 mm cells inked in one drawing only";
}

// The header names the box of what was drawn, and the limits and the active view show the page around it, so that
// a CAD program opens on the chart.
TEST_F(ChartRealFilesDeep, TheDxfNamesItsBoxAndOpensOnThePage)
{
    if (!hasEzdxf())
        GTEST_SKIP() << "no ezdxf for " << Python.toStdString()
                     << ": the drawing is not read back (install python3-ezdxf, as scripts/setup.sh does)";
    QTemporaryDir temporary;
    const QString dxf = keptOrTemporary(temporary, QStringLiteral("chart")) + QStringLiteral("/deep-chart-box.dxf");
    int scale = 0;
    {
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
        drawPage(chart, draw, deepest());
        scale = chart.DrawingScale();
        ASSERT_TRUE(draw.SaveToFile(dxf));
    }
    QString output;
    QString errors;
    ASSERT_EQ(runCheck({QStringLiteral("--extents"), dxf}, output, errors), 0) << errors.toStdString();
    // name -> its numbers, in metres of the real object.
    std::map<QString, std::vector<double>> values;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < fields.size(); ++i)
            values[fields[0]].push_back(fields[i].toDouble());
    }
    const std::vector<double> header = values[QStringLiteral("header")];
    const std::vector<double> entities = values[QStringLiteral("entities")];
    const std::vector<double> limits = values[QStringLiteral("limits")];
    const std::vector<double> view = values[QStringLiteral("view")];
    ASSERT_EQ(header.size(), std::size_t(4)) << output.toStdString();
    ASSERT_EQ(entities.size(), std::size_t(4)) << output.toStdString();
    ASSERT_EQ(limits.size(), std::size_t(4)) << output.toStdString();
    ASSERT_EQ(view.size(), std::size_t(3)) << output.toStdString();

    // 1 mm on the page: the reader measures texts only roughly, and the frame's lines decide the box anyway.
    const double paperMillimetre = scale / 1000.0;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(header[i], entities[i], paperMillimetre) << "extents " << i << "\n" << output.toStdString();
    // The A4 page from (0, 0) downwards, the drawing inside it.
    EXPECT_EQ(limits[0], 0.0);
    EXPECT_EQ(limits[3], 0.0);
    EXPECT_NEAR(limits[2], 210 * paperMillimetre, paperMillimetre);
    EXPECT_NEAR(-limits[1], 297 * paperMillimetre, paperMillimetre);
    EXPECT_GE(header[0], limits[0]);
    EXPECT_GE(header[1], limits[1]);
    EXPECT_LE(header[2], limits[2]);
    EXPECT_LE(header[3], limits[3]);
    // The view centred on the page, a tenth taller than it.
    EXPECT_NEAR(view[0], (limits[0] + limits[2]) / 2, 0.0001);
    EXPECT_NEAR(view[1], (limits[1] + limits[3]) / 2, 0.0001);
    EXPECT_NEAR(view[2], 1.1 * (limits[3] - limits[1]), 0.0001);
}

// Only where LibreCAD, a virtual X server, xdotool and ImageMagick are installed (not needed by the tests
// otherwise): the DXF opened there, the screen kept as a picture for a look. LibreCAD opens on a view of its own
// whatever the header says, so it is asked to zoom to the drawing ("za") as a user would; the drawing must then
// fill its view.
TEST_F(ChartRealFilesDeep, TheDxfOpensInLibreCad)
{
    QStringList tools;
    for (const char *tool : {"librecad", "xvfb-run", "xdotool", "import", "convert"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            tools << QLatin1String(tool);
    }
    if (!tools.isEmpty())
        GTEST_SKIP() << tools.join(QStringLiteral(", ")).toStdString() << " not installed: no screenshot of the DXF";
    QTemporaryDir temporary;
    const QString out = keptOrTemporary(temporary, QStringLiteral("chart"));
    const QString dxf = out + QStringLiteral("/deep-chart-librecad.dxf");
    const QString shot = out + QStringLiteral("/deep-chart-librecad.png");
    QFile::remove(shot);
    {
        TGrundoraGraph chart;
        zandrel::TDrawIF draw(zandrel::draw::TargetDxf, 0);
        drawPage(chart, draw, deepest());
        ASSERT_TRUE(draw.SaveToFile(dxf));
    }
    // Its first-start questions answered beforehand (the home is the tests' own). Once its window is up, "za" is
    // typed until the drawing area (black while empty) shows lines, six tries at most; then the program ends.
    QDir(homeDir()).mkpath(QStringLiteral(".config/LibreCAD"));
    QFile config(homeDir() + QStringLiteral("/.config/LibreCAD/LibreCAD.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Startup]\nFirstLoad=0\nShowSplash=0\n[Defaults]\nUnit=Meter\n");
    config.close();
    const QString script = QStringLiteral(
        "QT_QPA_PLATFORM=xcb librecad \"$1\" >/dev/null 2>&1 & pid=$!; "
        "w=$(timeout 60 xdotool search --sync --onlyvisible --class librecad | head -1); "
        "for i in 1 2 3 4 5 6; do sleep 3; xdotool windowfocus --sync \"$w\"; "
        "xdotool type --window \"$w\" za; xdotool key --window \"$w\" Return; sleep 2; "
        "import -window root \"$2\"; "
        "convert \"$2\" -crop 600x700+100+200 -colorspace gray -format '%[fx:mean]\\n' info: "
        "| awk '{exit !($1 > 0.003)}' && break; done; kill $pid");
    QProcess run;
    run.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")),
              {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1400x1000x24"),
               QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), dxf, shot});
    ASSERT_TRUE(run.waitForFinished(240000));
    const QImage screen(shot);
    ASSERT_FALSE(screen.isNull()) << QString::fromUtf8(run.readAllStandardError()).toStdString();
    ASSERT_EQ(screen.size(), QSize(1400, 1000));
    // The drawing area: the chart's lines drawn light on black.
    qint64 light = 0;
    for (int y = 200; y < 900; ++y) {
        for (int x = 100; x < 700; ++x)
            light += qGray(screen.pixel(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GT(light, 600 * 700 / 200) << "LibreCAD's view shows nearly nothing: " << shot.toStdString();
}

} // namespace
