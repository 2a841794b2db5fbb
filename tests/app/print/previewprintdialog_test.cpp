#include "app/print/previewprintdialog.h"

#include "app/print/printersetup.h"
#include "modalscript.h"
#include "platform/messages.h"
#include "printjobfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace {

template <typename Widget> Widget *child(const QWidget &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QString::fromLatin1(name));
}

QString text(const QWidget &dialog, const char *name)
{
    if (const auto *label = child<QLabel>(dialog, name))
        return label->text();
    return child<QLineEdit>(dialog, name)->text();
}

// A three-page job of an A4 chart (chart scale 1:50 on an A4 page) and its dialog, not yet shown.
class PreviewPrintDialogTest : public grundora::test::PrintJobFixture
{
protected:
    void SetUp() override
    {
        PrintJobFixture::SetUp();
        document.chart.scale.value = 50;
        layOut();
        job.SetBoring(boring());
        job.Setup(document, &drawIF);
        recording.log().pagePixelHeight = 29700;
    }

    void TearDown() override { SetPrinterSetupRunner({}); }

    void chooseRange(TGdxPreviewPrintDialog &dialog, const QString &from, const QString &to)
    {
        child<QRadioButton>(dialog, "PrintSelectPageRadio")->click();
        child<QLineEdit>(dialog, "PageFromEdit")->setText(from);
        child<QLineEdit>(dialog, "PageToEdit")->setText(to);
    }

    platform::MessageRecorder messages;
    TGrundoraPrint job{printer};
};

TEST_F(PreviewPrintDialogTest, OpensOnTheChartsPaperInPortraitWithThePageCount)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setCopyCount(4);
    printer.setCollateCopies(true);
    TGdxPreviewPrintDialog dialog(nullptr, job, document);
    EXPECT_EQ(dialog.windowTitle(), "印刷");
    EXPECT_EQ(text(dialog, "PageRangeLabel"), "1 - 1 ページ");
    dialog.show();

    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(text(dialog, "OrientationBox"), "縦");
    EXPECT_EQ(text(dialog, "PaperSizeBox"), "A4");
    EXPECT_EQ(text(dialog, "PageRangeLabel"), "1 - 3ページ");
    EXPECT_EQ(text(dialog, "PageToEdit"), "3");
    EXPECT_EQ(text(dialog, "PageFromEdit"), "1");
    EXPECT_TRUE(child<QCheckBox>(dialog, "CollateCheck")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, "PrintAllRadio")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(dialog, "PageFromEdit")->isEnabled());

    auto *copies = child<QSpinBox>(dialog, "CopiesUpDown");
    EXPECT_EQ(copies->value(), 4);
    copies->setValue(0);
    EXPECT_EQ(copies->value(), 1);
    copies->setValue(20000);
    EXPECT_EQ(copies->value(), 10000);
    // The page edits keep every key: OK says what is no page number.
    EXPECT_EQ(child<QLineEdit>(dialog, "PageFromEdit")->validator(), nullptr);

    child<QRadioButton>(dialog, "PrintSelectPageRadio")->click();
    EXPECT_TRUE(child<QLineEdit>(dialog, "PageToEdit")->isEnabled());
    child<QRadioButton>(dialog, "PrintAllRadio")->click();
    EXPECT_FALSE(child<QLineEdit>(dialog, "PageToEdit")->isEnabled());
}

TEST_F(PreviewPrintDialogTest, OkWithABadRangeSaysWhyAndStaysOpen)
{
    const QString wrong = QStringLiteral("ページ指定が正しくありません");
    const QString beyond = QStringLiteral("最終ページより後ろのページが指定されています");
    const struct
    {
        const char *from;
        const char *to;
        std::optional<QString> message;
    } cases[] = {
        {"0", "2", wrong},  {"3", "2", wrong},  {"", "2", wrong},       {"1", "", wrong},
        {"99999999999", "2", wrong}, {"1", "4", beyond}, {"1", "3", std::nullopt}, {"2", "2", std::nullopt},
        // Typed keys no page number is written with are kept and refused here, never dropped as typed.
        {"1.5", "2", wrong}, {"1", "2.0", wrong}, {"1e0", "2", wrong}, {"1", "abc", wrong}, {"-0", "2", wrong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " - " << c.to);
        messages.clear();
        TGdxPreviewPrintDialog dialog(nullptr, job, document);
        dialog.show();
        chooseRange(dialog, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        child<QPushButton>(dialog, "OkButton")->click();
        if (c.message) {
            EXPECT_EQ(messages.messages(), QStringList{*c.message});
            EXPECT_TRUE(dialog.isVisible());
            // Cancel closes whatever the range.
            child<QPushButton>(dialog, "CancelButton")->click();
            EXPECT_EQ(messages.messages().size(), 1);
        } else {
            EXPECT_TRUE(messages.messages().isEmpty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(PreviewPrintDialogTest, APrinterSetUpRecountsThePagesAndResetsTheLastPage)
{
    TGdxPreviewPrintDialog dialog(nullptr, job, document);
    dialog.show();
    chooseRange(dialog, QStringLiteral("2"), QStringLiteral("3"));
    int setups = 0;
    bool confirm = false;
    SetPrinterSetupRunner([&](QWidget *owner, QPrinter &chosen) {
        ++setups;
        EXPECT_EQ(owner, &dialog);
        EXPECT_EQ(&chosen, &printer);
        // A taller page: the chart needs two pages.
        recording.log().pagePixelHeight = 42000;
        return confirm;
    });
    child<QPushButton>(dialog, "PrinterSetupButton")->click();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(text(dialog, "PageRangeLabel"), "1 - 3ページ");
    confirm = true;
    child<QPushButton>(dialog, "PrinterSetupButton")->click();
    EXPECT_EQ(text(dialog, "PageRangeLabel"), "1 - 2ページ");
    EXPECT_EQ(text(dialog, "PageToEdit"), "2");
    EXPECT_EQ(text(dialog, "PageFromEdit"), "2");
    EXPECT_EQ(job.pageCount(), 2);
}

TEST_F(PreviewPrintDialogTest, OkHandsCopiesCollationAndTheRangeOnCancelNothing)
{
    grundora::test::onNextModal<TGdxPreviewPrintDialog>([this](TGdxPreviewPrintDialog &dialog) {
        child<QSpinBox>(dialog, "CopiesUpDown")->setValue(7);
        child<QCheckBox>(dialog, "CollateCheck")->setChecked(true);
        chooseRange(dialog, QStringLiteral("2"), QStringLiteral("3"));
        child<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_TRUE(ShowPreviewPrintDialog(nullptr, job, document));
    EXPECT_EQ(printer.copyCount(), 7);
    EXPECT_TRUE(printer.collateCopies());
    EXPECT_EQ(job.firstPage(), 2);
    EXPECT_EQ(job.lastPage(), 3);

    grundora::test::onNextModal<TGdxPreviewPrintDialog>([this](TGdxPreviewPrintDialog &dialog) {
        child<QSpinBox>(dialog, "CopiesUpDown")->setValue(3);
        chooseRange(dialog, QStringLiteral("1"), QStringLiteral("1"));
        child<QPushButton>(dialog, "CancelButton")->click();
    });
    EXPECT_FALSE(ShowPreviewPrintDialog(nullptr, job, document));
    EXPECT_EQ(printer.copyCount(), 7);
    // The dialog counted again on opening; the range stays all pages.
    EXPECT_EQ(job.firstPage(), 1);
    EXPECT_EQ(job.lastPage(), 3);

    grundora::test::onNextModal<TGdxPreviewPrintDialog>(
        [](TGdxPreviewPrintDialog &dialog) { child<QPushButton>(dialog, "OkButton")->click(); });
    EXPECT_TRUE(ShowPreviewPrintDialog(nullptr, job, document));
    EXPECT_EQ(job.firstPage(), 1);
    EXPECT_EQ(job.lastPage(), 3);
}

} // namespace
