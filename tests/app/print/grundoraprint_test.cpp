#include "app/print/grundoraprint.h"

#include "draw/printerhelper.h"
#include "printjobfixture.h"

#include <QPageLayout>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using grundora::test::BoringName;

class GrundoraPrintTest : public grundora::test::PrintJobFixture
{
};

TEST_F(GrundoraPrintTest, AChartUpToFourHundredthsOfAMillimetreTooHighStillFitsOnePage)
{
    layOut();
    const int total = document.chart.GetTotalHeight();
    const int topMargin = 1000;
    const struct
    {
        int excess;
        int pages;
    } cases[] = {{-100, 1}, {4, 1}, {5, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.excess);
        TGrundoraPrint job(printer);
        const int bodyBottom = topMargin + total - c.excess;
        prepare(job, bodyBottom);
        EXPECT_EQ(job.pageCount(), c.pages);
        EXPECT_EQ(job.bodyBottom(), bodyBottom);
        EXPECT_EQ(job.firstPage(), 1);
        EXPECT_EQ(job.lastPage(), c.pages);
        print(job);
        const QString breakLine = QStringLiteral("^LineTo\\(20200, %1\\)$").arg(bodyBottom);
        EXPECT_EQ(calls(breakLine).size(), c.pages - 1);
        EXPECT_EQ(calls(QStringLiteral("^NewPage")).size(), c.pages - 1);
        QStringList labels;
        for (int page = 1; page <= c.pages; ++page)
            labels << QStringLiteral("TextOut(10500, %1, 10, \"(%2 / %3)\")").arg(bodyBottom + 20).arg(page).arg(c.pages);
        EXPECT_EQ(labelCalls(10500), labels);
    }
}

// The remainder R of the chart beyond the first page is spread over pages of body height B; a remainder of at
// most the 10 mm overlap needs no page of its own.
TEST_F(GrundoraPrintTest, ARemainderOfAtMostTheOverlapAddsNoPage)
{
    const int topMargin = 1000;
    const int overlap = 1000;
    const int header = 2100;
    const struct
    {
        int k;
        int extra;
        int pages;
    } cases[] = {{1, 1000, 2}, {1, 1001, 3}, {2, 1000, 3}, {2, 1001, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " x B + " << c.extra);
        // R = total - (bodyBottom - top - overlap) and B = bodyBottom - top - overlap - header give
        // (k + 1) x bodyBottom = total + (k + 1) x (top + overlap) + k x header - extra.
        const int fixed = (c.k + 1) * (topMargin + overlap) + c.k * header - c.extra;
        const int total = layOutWhere([&](int height) { return (height + fixed) % (c.k + 1) == 0; });
        const int bodyBottom = (total + fixed) / (c.k + 1);
        TGrundoraPrint job(printer);
        prepare(job, bodyBottom);
        const int bodyHeight = bodyBottom - topMargin - overlap - header;
        ASSERT_EQ(job.pageBodyHeight(), bodyHeight);
        ASSERT_EQ(total - (bodyBottom - topMargin - overlap), c.k * bodyHeight + c.extra);
        EXPECT_EQ(job.pageCount(), c.pages);
    }
}

// A page whose header band leaves no body (or a printer without a scale) cannot move the chart on: one page, not
// a division by nothing.
TEST_F(GrundoraPrintTest, APageWithoutRoomForABodyPrintsOnePage)
{
    layOut();
    const struct
    {
        const char *name;
        double scale;
        int bodyBottom;
    } cases[] = {{"body_of_zero", 1.0, 1000 + 1000 + 2100}, {"header_beyond_page", 1.0, 1000}, {"no_scale", 0, -1000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recording.log().printerScale = c.scale;
        TGrundoraPrint job(printer);
        prepare(job, c.bodyBottom);
        EXPECT_EQ(job.bodyBottom(), c.bodyBottom);
        EXPECT_EQ(job.pageCount(), 1);
        print(job);
        EXPECT_TRUE(calls(QStringLiteral("^NewPage")).isEmpty());
        EXPECT_EQ(labelCalls(10500).size(), 1);
    }
}

TEST_F(GrundoraPrintTest, FollowingPagesRepeatTheHeaderUnderARunningHeadAndMoveOnByTheBodyHeight)
{
    document.chart.scale.value = 50;
    layOut();
    TGrundoraPrint job(printer);
    prepare(job, 28700);
    ASSERT_EQ(job.pageCount(), 3);
    const int bodyHeight = job.pageBodyHeight();
    EXPECT_EQ(bodyHeight, 28700 - 1000 - 1000 - 2100);
    print(job);

    EXPECT_EQ(calls(QStringLiteral("^(BeginDocument|EndDocument|NewPage)")),
              (QStringList{"BeginDocument()", "NewPage()", "NewPage()", "EndDocument()"}));
    // The first page's clip is the page down to the body's bottom, the following pages' clip starts below the
    // repeated header; the chart body moves up a page body at a time, the header band sits under the top margin.
    EXPECT_EQ(calls(QStringLiteral("^CreateClipRegion")),
              (QStringList{"CreateClipRegion(0, 0, 21000, 28700)", "CreateClipRegion(0, 3100, 21000, 28700)"}));
    EXPECT_EQ(calls(QStringLiteral("^SetPageOrigin\\(0, -")),
              (QStringList{QStringLiteral("SetPageOrigin(0, %1)").arg(-bodyHeight),
                           QStringLiteral("SetPageOrigin(0, %1)").arg(-2 * bodyHeight)}));
    EXPECT_EQ(calls(QStringLiteral("^SetPageOrigin\\(0, 1000\\)")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("\"\\(L11\\+20 No.1\\)\"")),
              QStringList(2, QStringLiteral("TextOut(2000, 980, 33, \"(L11+20 No.1)\")")));
    EXPECT_EQ(calls(QStringLiteral("^LineTo\\(20200, 28700\\)$")).size(), 2);
    EXPECT_EQ(labelCalls(10500).size(), 3);
    // The break lines with the thick pen, the normal one after them; the running head in 8 point Gothic.
    const auto nearest = [this](qsizetype from, const QString &prefix, int step) {
        for (qsizetype i = from + step; i >= 0 && i < printed.size(); i += step)
            if (printed[i].startsWith(prefix))
                return printed[i];
        return QString();
    };
    for (qsizetype i = 0; (i = printed.indexOf(QStringLiteral("LineTo(20200, 28700)"), i)) >= 0; ++i) {
        EXPECT_EQ(nearest(i, QStringLiteral("SetPenWidth"), -1), "SetPenWidth(3)");
        EXPECT_EQ(nearest(i, QStringLiteral("SetPenWidth"), 1), "SetPenWidth(1)");
    }
    const qsizetype head = printed.indexOf(QStringLiteral("TextOut(2000, 980, 33, \"(L11+20 No.1)\")"));
    EXPECT_EQ(nearest(head, QStringLiteral("SetStandardFont"), -1), "SetStandardFont(2)");
    EXPECT_EQ(nearest(head, QStringLiteral("SetFontPoint"), -1), "SetFontPoint(8)");
    // Every clip is lifted before the page ends, and none is left when the job ends.
    EXPECT_EQ(calls(QStringLiteral("^SelectClipRegion")).size(), 3);
    EXPECT_EQ(calls(QStringLiteral("^ClearClipRegion")).size(), 3);
}

TEST_F(GrundoraPrintTest, ARangePrintsOnlyItsPagesWithoutAPageBreakInFront)
{
    document.chart.scale.value = 50;
    layOut();
    const struct
    {
        int first;
        int last;
        QStringList labels;
        int newPages;
    } cases[] = {
        {2, 2, {"(2 / 3)"}, 0},
        {2, 3, {"(2 / 3)", "(3 / 3)"}, 1},
        {1, 2, {"(1 / 3)", "(2 / 3)"}, 1},
        {3, 7, {"(3 / 3)"}, 0},
        {4, 5, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " - " << c.last);
        TGrundoraPrint job(printer);
        prepare(job, 28700);
        ASSERT_EQ(job.pageCount(), 3);
        job.SetPageRange(c.first, c.last);
        print(job);
        QStringList labels;
        for (const QString &line : labelCalls(10500))
            labels << line.section(u'"', 1, 1);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(calls(QStringLiteral("^NewPage")).size(), c.newPages);
        // The first page alone is clipped from the sheet's top.
        EXPECT_EQ(calls(QStringLiteral("^CreateClipRegion\\(0, 0,")).size(), c.first == 1 ? 1 : 0);
    }
}

// A PDF file cannot make copies: it is given the range once for every copy asked for, collated or each page's
// copies together, so the file holds what a printer would have put out.
TEST_F(GrundoraPrintTest, APdfFileHoldsEveryCopyAskedFor)
{
    document.chart.scale.value = 50;
    layOut();
    printer.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_FALSE(printer.supportsMultipleCopies());
    const struct
    {
        int copies;
        bool collate;
        int first;
        int last;
        QStringList labels;
    } cases[] = {
        {1, true, 1, 3, {"(1 / 3)", "(2 / 3)", "(3 / 3)"}},
        {2, true, 1, 3, {"(1 / 3)", "(2 / 3)", "(3 / 3)", "(1 / 3)", "(2 / 3)", "(3 / 3)"}},
        {2, false, 1, 3, {"(1 / 3)", "(1 / 3)", "(2 / 3)", "(2 / 3)", "(3 / 3)", "(3 / 3)"}},
        {3, true, 2, 3, {"(2 / 3)", "(3 / 3)", "(2 / 3)", "(3 / 3)", "(2 / 3)", "(3 / 3)"}},
        {3, false, 1, 1, {"(1 / 3)", "(1 / 3)", "(1 / 3)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << (c.collate ? " collated " : " ") << c.first << "-" << c.last);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        TGrundoraPrint job(printer);
        prepare(job, 28700);
        ASSERT_EQ(job.pageCount(), 3);
        job.SetPageRange(c.first, c.last);
        print(job);
        QStringList labels;
        for (const QString &line : labelCalls(10500))
            labels << line.section(u'"', 1, 1);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(calls(QStringLiteral("^NewPage")).size(), c.labels.size() - 1);
        EXPECT_EQ(calls(QStringLiteral("^(BeginDocument|EndDocument)")).size(), 2);
        // Every first page is clipped from the sheet's top, every following one below its running head.
        EXPECT_EQ(calls(QStringLiteral("^CreateClipRegion\\(0, 0,")).size(), c.labels.count("(1 / 3)"));
        EXPECT_EQ(calls(QStringLiteral("\"\\(L11\\+20 No.1\\)\"")).size(),
                  c.labels.size() - c.labels.count("(1 / 3)"));
    }
    printer.setCopyCount(1);
}

TEST_F(GrundoraPrintTest, WithoutPageNumbersTheRunningHeadAndBreakLinesStillPrint)
{
    document.chart.show_number.value = false;
    document.chart.scale.value = 50;
    layOut();
    TGrundoraPrint job(printer);
    prepare(job, 28700);
    print(job);
    EXPECT_TRUE(labelCalls(10500).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("\\(L11\\+20 No.1\\)")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("^LineTo\\(20200, 28700\\)$")).size(), 2);
}

TEST_F(GrundoraPrintTest, AnA3ChartHasItsHeadAndLabelsWhereItsWiderPaperPutsThem)
{
    document.chart.SetPaperSizeA3(true);
    printer.setPageSize(QPageSize(QPageSize::A3));
    document.chart.scale.value = 50;
    document.chart.Layout(zandrel::TDepth(30.0), 42000);
    TGrundoraPrint job(printer);
    prepare(job, 41000);
    ASSERT_GE(job.pageCount(), 2);
    print(job);
    EXPECT_EQ(calls(QStringLiteral("\\(L11\\+20 No.1\\)")).first(), "TextOut(2000, 1980, 33, \"(L11+20 No.1)\")");
    EXPECT_EQ(labelCalls(14850).first(), QStringLiteral("TextOut(14850, 41020, 10, \"(1 / %1)\")").arg(job.pageCount()));
    EXPECT_EQ(calls(QStringLiteral("^CreateClipRegion")).first(), "CreateClipRegion(0, 0, 29700, 41000)");
    // The break line spans the A3 chart's columns.
    EXPECT_EQ(calls(QStringLiteral("^LineTo\\(28000, 41000\\)$")).size(), job.pageCount() - 1);
}

// Print lays the chart out into the paper the printer has when it starts, but keeps the page count of the dialog.
TEST_F(GrundoraPrintTest, PrintKeepsTheCountOfTheDialogButLaysOutIntoThePaperItFinds)
{
    document.chart.auto_scale.value = true;
    document.chart.Layout(zandrel::TDepth(30.0), 29700);
    TGrundoraPrint job(printer);
    prepare(job, 28700);
    ASSERT_EQ(job.pageCount(), 1);
    printer.setPageSize(QPageSize(QPageSize::A3));
    print(job);
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(calls(QStringLiteral("^NewPage")).size(), 0);
    int width = 0;
    int height = 0;
    zandrel::draw::GetPrinterPaperSize(printer, width, height);
    EXPECT_EQ(document.chart.size.y, height);
    EXPECT_EQ(printer.docName(), "土性図 - " + BoringName);
}

// The facade calls the job relies on, around one page: the printer scale before the count; the document, the
// first page's clip and, after the chart, the label in the 8 point Mincho font.
TEST_F(GrundoraPrintTest, OnePageGoesThroughTheFacadesPrinterCalls)
{
    layOut();
    TGrundoraPrint job(printer);
    job.SetBoring(boring());
    job.Setup(document, &drawIF);
    recording.log().pagePixelHeight = 60000;
    recording.takeCalls();
    job.PreparePages(document.chart);
    EXPECT_EQ(recording.takeCalls(), (QStringList{"UpdatePrinterScale()", "GetPageSizePixels()", "GetPrinterScale()"}));
    ASSERT_EQ(job.pageCount(), 1);
    print(job);
    const QStringList opening =
        calls(QStringLiteral("^(BeginDocument|UpdatePrinterScale|BeginDraw|SetPageOrigin|CreateClipRegion|Select)"));
    EXPECT_EQ(opening.mid(0, 6), (QStringList{"BeginDocument()", "UpdatePrinterScale()", "BeginDraw()",
                                              "SetPageOrigin(0, 0)", "CreateClipRegion(0, 0, 21000, 59000)",
                                              "SelectClipRegion(no region)"}));
    const qsizetype lifted = printed.lastIndexOf(QStringLiteral("ClearClipRegion()"));
    ASSERT_GT(lifted, 0);
    EXPECT_EQ(printed.mid(lifted),
              (QStringList{"ClearClipRegion()", "SetPageOrigin(0, 0)", "SetStandardFont(1)", "SetFontPoint(8)",
                           "TextOut(10500, 59020, 10, \"(1 / 1)\")", "SetPageOrigin(0, 0)", "EndDraw()",
                           "EndDocument()"}));
}

} // namespace
