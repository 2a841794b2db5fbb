// Public boring files with empty totals, read as the program reads them and drawn as the N-value graph.

#include "charttestsupport.h"
#include "sptgraphtestsupport.h"
#include "testenvironment.h"

#include "boringdata/boringlog.h"
#include "exchange/bedfile.h"

#include <gtest/gtest.h>

using namespace grundora::test;

namespace {

class SPTGraphRealFiles : public SPTGraphTest
{
protected:
    // The drawing of a public file's tests (default options unless told), paths, circles and texts.
    QStringList drawnFile(const char *name, const SPTOptions &options = {})
    {
        TBoringLog log;
        const QString path = publicDataDir(QStringLiteral("boring-xml")) + u'/' + QString::fromLatin1(name);
        EXPECT_TRUE(LoadBedFile(path, log)) << path.toStdString();
        ChartInputs inputs = chartInputsOf(log.data);
        return drawingCalls(drawn(inputs.points, options));
    }
};

// 99 blows with an empty penetration at 14.00, 15.00 and 16.00 m, after 50 blows in 40 mm at 13.15 m.
TEST_F(SPTGraphRealFiles, RefusalsAreDrawnBeyondTheLimit)
{
    const QStringList normal = drawnFile("CBRDB_BEDCB53362714028.xml");
    for (const char16_t *arrow : {u"LineTo(2500, 14000)", u"LineTo(2500, 15000)", u"LineTo(2500, 16000)"})
        EXPECT_TRUE(normal.contains(QString::fromUtf16(arrow))) << QString::fromUtf16(arrow).toStdString();

    SPTOptions limit;
    limit.over50 = SPTOver50Limit;
    const QStringList joined = drawnFile("CBRDB_BEDCB53362714028.xml", limit);
    const QStringList line = {QStringLiteral("LineTo(2500, 14000)"), QStringLiteral("LineTo(2500, 15000)"),
                              QStringLiteral("LineTo(2500, 16000)")};
    EXPECT_EQ(pathCalls(joined).mid(pathCalls(joined).indexOf(line.front()), 3), line);
    for (const char16_t *circle : {u"Circle(2500, 14000, 50, true)", u"Circle(2500, 15000, 50, true)",
                                   u"Circle(2500, 16000, 50, true)"})
        EXPECT_TRUE(joined.contains(QString::fromUtf16(circle))) << QString::fromUtf16(circle).toStdString();
}

// 00 blows with an empty penetration at 14.15 m, the last test: no data, so nothing reaches that depth.
TEST_F(SPTGraphRealFiles, NoBlowsOverAnEmptyPenetrationIsNoData)
{
    for (const ecSPTOver50 mode : {SPTOver50Normal, SPTOver50Limit}) {
        SPTOptions options;
        options.over50 = mode;
        const QStringList drawing = drawnFile("BOREHOLE_FUKUI_BED10418000010989.xml", options);
        EXPECT_TRUE(drawing.contains(QStringLiteral("Circle(200, 13300, 50, true)")));
        for (const QString &call : drawing)
            EXPECT_FALSE(call.contains(u", 14150")) << call.toStdString();
    }
}

} // namespace
