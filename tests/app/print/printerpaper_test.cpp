/*
 * Checks how a printer's page is measured and changed to suit an A4 or A3 chart. Each test walks a
 * table: put() sets paper and orientation on a PDF QPrinter, the function under test runs, and the
 * result is compared, for the two functions that can change the page by reading the layout back in
 * expectOn(). Widths are in hundredths of a millimetre. One printer serves all cases of a test, so
 * put() has to run before each call or a case would start from the page the previous one left.
 */
#include "app/print/printerpaper.h"

#include "qtprinters.h"

#include <QPageLayout>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// Gives a standard size another name. FuzzyMatch lets Qt recognise the millimetre dimensions as
// the standard paper, so id() stays A4 or A3 while name() is the one passed in.
QPageSize named(QPageSize::PageSizeId id, const QString &name)
{
    const QPageSize standard(id);
    return QPageSize(standard.size(QPageSize::Millimeter), QPageSize::Millimeter, name, QPageSize::FuzzyMatch);
}

struct Page
{
    QPageSize size;
    QPageLayout::Orientation orientation;
};

const Page A4Portrait{QPageSize(QPageSize::A4), QPageLayout::Portrait};
const Page A4Landscape{QPageSize(QPageSize::A4), QPageLayout::Landscape};
const Page A3Portrait{QPageSize(QPageSize::A3), QPageLayout::Portrait};
const Page A3Landscape{QPageSize(QPageSize::A3), QPageLayout::Landscape};
const Page A5Portrait{QPageSize(QPageSize::A5), QPageLayout::Portrait};
const Page LetterPortrait{QPageSize(QPageSize::Letter), QPageLayout::Portrait};
// A paper of A4's width that no printer lists.
const QPageSize ShortA4(QSizeF(210, 280), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);

class PrinterPaper : public ::testing::Test
{
protected:
    // A PDF printer: a queue's driver would name the papers its own way ("A4 (driver)").
    PrinterPaper() { printer.setOutputFormat(QPrinter::PdfFormat); }

    void put(const Page &page)
    {
        printer.setPageSize(page.size);
        printer.setPageOrientation(page.orientation);
    }

    // The name is compared as well as the id, because "A4 (driver)" and the standard A4 share an
    // id, and a paper such as ShortA4 has only the custom id.
    void expectOn(const Page &page)
    {
        EXPECT_EQ(printer.pageLayout().pageSize().id(), page.size.id());
        EXPECT_EQ(printer.pageLayout().pageSize().name(), page.size.name());
        EXPECT_EQ(printer.pageLayout().orientation(), page.orientation);
    }

    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrinterPaper, TheExtentIsAcrossThePageAsItLies)
{
    const struct
    {
        Page page;
        // Letter is 215.9 mm across, hence 21590. A4 on its side and A3 upright both give 29700,
        // so the extent alone cannot tell them apart.
        int extent;
    } cases[] = {{A4Portrait, 21000}, {A4Landscape, 29700}, {A3Portrait, 29700}, {A3Landscape, 42000},
                 {LetterPortrait, 21590}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page.size.name().toStdString());
        put(c.page);
        EXPECT_EQ(HorizontalExtent(printer), c.extent);
    }
}

TEST_F(PrinterPaper, MatchingBeforePrintingNarrowsOnlyAnA4ChartOnA29700WidePage)
{
    // A page narrower than the chart is replaced, as A5 is for an A4 chart. Wider pages stay,
    // except one 29700 wide under an A4 chart; Letter at 21590 and A3 landscape at 42000 are left
    // alone. The call returns true in either case.
    const struct
    {
        const char *name;
        bool a3;
        Page before;
        Page after;
    } cases[] = {
        {"a4_on_a4", false, A4Portrait, A4Portrait},
        {"a4_on_a5", false, A5Portrait, A4Portrait},
        {"a4_on_a4_landscape", false, A4Landscape, A4Portrait},
        {"a4_on_a3", false, A3Portrait, A4Portrait},
        {"a4_on_letter_stays", false, LetterPortrait, LetterPortrait},
        {"a4_on_a3_landscape_stays", false, A3Landscape, A3Landscape},
        {"a3_on_a4", true, A4Portrait, A3Portrait},
        {"a3_on_a4_landscape_stays", true, A4Landscape, A4Landscape},
        {"a3_on_a3_landscape_stays", true, A3Landscape, A3Landscape},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(c.before);
        EXPECT_TRUE(MatchPrinterPaper(printer, c.a3));
        expectOn(c.after);
    }
}

TEST_F(PrinterPaper, FittingOnOpeningTakesTheChartsPaperUnlessTheListedOneMatches)
{
    const QList<QPageSize> standard{QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)};
    const QList<QPageSize> driverNames{named(QPageSize::A4, "A4 (driver)"), named(QPageSize::A3, "A3 (driver)")};
    // With no papers listed, the width decides: an A3 chart keeps A4 landscape. A listed paper of
    // the chart's size lends its name, and a switch of name alone counts as a change. Without such
    // an entry the standard paper is used, though an unlisted paper of the right width stays.
    const struct
    {
        const char *name;
        bool a3;
        Page before;
        QList<QPageSize> listed;
        bool changed;
        Page after;
    } cases[] = {
        {"pdf_a4", false, A4Portrait, {}, false, A4Portrait},
        {"pdf_a4_landscape", false, A4Landscape, {}, true, A4Portrait},
        {"pdf_letter", false, LetterPortrait, {}, true, A4Portrait},
        {"pdf_a3_chart_on_a4_landscape", true, A4Landscape, {}, false, A4Landscape},
        {"listed_with_its_name", false, A4Portrait, standard, false, A4Portrait},
        {"listed_under_another_name", false, A4Portrait, driverNames, true,
         {named(QPageSize::A4, "A4 (driver)"), QPageLayout::Portrait}},
        {"unlisted_paper_of_the_width", false, {ShortA4, QPageLayout::Portrait}, standard, false,
         {ShortA4, QPageLayout::Portrait}},
        {"unlisted_wider_paper", false, {QPageSize(QPageSize::A4Extra), QPageLayout::Portrait}, standard, true,
         A4Portrait},
        {"a3_takes_the_listed_name", true, A4Portrait, driverNames, true,
         {named(QPageSize::A3, "A3 (driver)"), QPageLayout::Portrait}},
        {"a3_unlisted_is_standard", true, A4Portrait, {QPageSize(QPageSize::A4)}, true, A3Portrait},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(c.before);
        EXPECT_EQ(FitPrinterPaper(printer, c.a3, c.listed), c.changed);
        expectOn(c.after);
    }
}

} // namespace
