#include "app/print/previewprintdialog.h"

#include "app/print/printersetup.h"
#include "modalscript.h"
#include "platform/messages.h"
#include "platform/numberfield.h"
#include "printjobfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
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

    // Every count is a line edit that keeps every key and states its field: OK says what it does not hold.
    EXPECT_TRUE(dialog.findChildren<QAbstractSpinBox *>().isEmpty());
    EXPECT_EQ(text(dialog, "CopiesEdit"), "4");
    const struct
    {
        const char *name;
        const char *caption;
        double maximum;
    } fields[] = {{"CopiesEdit", "部数", 10000}, {"PageFromEdit", "開始ページ", 3}, {"PageToEdit", "終了ページ", 3}};
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        const auto *edit = child<QLineEdit>(dialog, f.name);
        EXPECT_EQ(edit->validator(), nullptr);
        const std::optional<platform::NumberField> field = platform::numberFieldOf(edit);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->caption, QString::fromUtf8(f.caption));
        EXPECT_EQ(field->decimals, 0);
        EXPECT_EQ(field->minimum, 1.0);
        EXPECT_EQ(field->maximum, f.maximum);
    }

    child<QRadioButton>(dialog, "PrintSelectPageRadio")->click();
    EXPECT_TRUE(child<QLineEdit>(dialog, "PageToEdit")->isEnabled());
    child<QRadioButton>(dialog, "PrintAllRadio")->click();
    EXPECT_FALSE(child<QLineEdit>(dialog, "PageToEdit")->isEnabled());
}

// Each count read at OK against its field: a text is held as the whole number it stands for (an exponent worked in,
// full-width digits read) or refused with the field's message, the dialog open and nothing handed to the printer
// or the job, so the next job finds the count of the last one.
TEST_F(PreviewPrintDialogTest, OkReadsEveryCountAgainstItsFieldAndRefusesWithItsMessage)
{
    const QString copiesRange = QStringLiteral("部数には1から10000までの数値を入力してください");
    const QString fromRange = QStringLiteral("開始ページには1から3までの数値を入力してください");
    const QString toRange = QStringLiteral("終了ページには1から3までの数値を入力してください");
    const struct
    {
        const char *edit;
        const char *text;
        std::optional<int> held;
        QString message;
    } cases[] = {
        {"CopiesEdit", "7", 7, {}},
        {"CopiesEdit", "1.5", std::nullopt, QStringLiteral("部数には整数を入力してください")},
        {"CopiesEdit", "1e3", 1000, {}},
        {"CopiesEdit", "1E+1", 10, {}},
        {"CopiesEdit", "2.0", 2, {}},
        {"CopiesEdit", "+3", 3, {}},
        {"CopiesEdit", "１５", 15, {}},
        {"CopiesEdit", " 12 ", 12, {}},
        {"CopiesEdit", "10000", 10000, {}},
        {"CopiesEdit", "12345", std::nullopt, copiesRange},
        {"CopiesEdit", "1e-1", std::nullopt, QStringLiteral("部数には整数を入力してください")},
        {"CopiesEdit", "0", std::nullopt, copiesRange},
        {"CopiesEdit", "-2", std::nullopt, copiesRange},
        {"CopiesEdit", "", std::nullopt, copiesRange},
        {"CopiesEdit", "12,5", std::nullopt, QStringLiteral("部数に入力できる数値ではありません")},
        {"CopiesEdit", "abc", std::nullopt, QStringLiteral("部数に入力できる数値ではありません")},
        {"CopiesEdit", "12345678901234567890", std::nullopt, copiesRange},
        {"PageFromEdit", "2", 2, {}},
        {"PageFromEdit", "２", 2, {}},
        {"PageFromEdit", "2e0", 2, {}},
        {"PageFromEdit", "1.5", std::nullopt, QStringLiteral("開始ページには整数を入力してください")},
        {"PageFromEdit", "0", std::nullopt, fromRange},
        {"PageFromEdit", "-0", std::nullopt, fromRange},
        {"PageFromEdit", "", std::nullopt, fromRange},
        {"PageFromEdit", "99999999999", std::nullopt, fromRange},
        {"PageFromEdit", "1,5", std::nullopt, QStringLiteral("開始ページに入力できる数値ではありません")},
        {"PageToEdit", "2", 2, {}},
        {"PageToEdit", "2.0", 2, {}},
        {"PageToEdit", "4", std::nullopt, toRange},
        {"PageToEdit", "3e1", std::nullopt, toRange},
        {"PageToEdit", "abc", std::nullopt, QStringLiteral("終了ページに入力できる数値ではありません")},
        {"PageToEdit", "2.5", std::nullopt, QStringLiteral("終了ページには整数を入力してください")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << " " << c.text);
        messages.clear();
        printer.setCopyCount(2);
        job.SetPageRange(1, 3);
        TGdxPreviewPrintDialog dialog(nullptr, job, document);
        dialog.show();
        chooseRange(dialog, QStringLiteral("1"), QStringLiteral("3"));
        auto *edit = child<QLineEdit>(dialog, c.edit);
        edit->setText(QString::fromUtf8(c.text));
        child<QPushButton>(dialog, "OkButton")->click();
        if (c.held) {
            EXPECT_TRUE(messages.messages().isEmpty());
            ASSERT_EQ(dialog.result(), QDialog::Accepted);
            dialog.ApplySettings();
            const QString name = QString::fromLatin1(c.edit);
            EXPECT_EQ(printer.copyCount(), name == "CopiesEdit" ? *c.held : 2);
            EXPECT_EQ(job.firstPage(), name == "PageFromEdit" ? *c.held : 1);
            EXPECT_EQ(job.lastPage(), name == "PageToEdit" ? *c.held : 3);
        } else {
            EXPECT_EQ(messages.messages(), QStringList{c.message});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
            child<QPushButton>(dialog, "CancelButton")->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(printer.copyCount(), 2);
            EXPECT_EQ(job.firstPage(), 1);
            EXPECT_EQ(job.lastPage(), 3);
        }
    }
}

TEST_F(PreviewPrintDialogTest, ARangeEndingBeforeItStartsIsRefusedAndAnyRangeWithAllPages)
{
    const QString wrong = QStringLiteral("ページ指定が正しくありません");
    TGdxPreviewPrintDialog dialog(nullptr, job, document);
    dialog.show();
    chooseRange(dialog, QStringLiteral("3"), QStringLiteral("2"));
    child<QPushButton>(dialog, "OkButton")->click();
    EXPECT_EQ(messages.messages(), QStringList{wrong});
    EXPECT_TRUE(dialog.isVisible());
    // With all pages chosen the range edits are not read.
    child<QLineEdit>(dialog, "PageFromEdit")->setText(QStringLiteral("abc"));
    child<QRadioButton>(dialog, "PrintAllRadio")->click();
    child<QPushButton>(dialog, "OkButton")->click();
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The set-up runs Qt's dialog, whose copies box drops keys as they are typed: the box is not shown, and the
// copies and collation the program's dialog chose stay in the printer.
TEST_F(PreviewPrintDialogTest, TheSetUpShowsNoCopiesAndLeavesThePrintersCopies)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("setup.pdf")));
    printer.setCopyCount(3);
    printer.setCollateCopies(true);
    bool shown = false;
    grundora::test::onNextModal<QPrintDialog>([&shown](QPrintDialog &setup) {
        shown = true;
        auto *copies = setup.findChild<QSpinBox *>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        EXPECT_FALSE(copies->isVisibleTo(&setup));
        copies->setValue(15);
        setup.accept();
    });
    EXPECT_TRUE(RunPrinterSetup(nullptr, printer));
    EXPECT_TRUE(shown);
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_TRUE(printer.collateCopies());
}

// The printer's properties (プロパティ) of the set-up show no margins: the print uses the whole sheet and puts them
// to 0 at every use, so a margin typed there was forgotten. No custom paper either: the print dialog fits the paper
// to the chart's, and the properties opened again fell back to their first paper; its size boxes dropped keys as
// typed. Its entry is out of the list and out of reach of the list's keys; every named paper stays. The tab of the
// copies and page range, both hidden, is not shown empty either.
TEST_F(PreviewPrintDialogTest, TheSetUpShowsNoMarginsNoCustomPaperAndNoEmptyCopiesTab)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("setup.pdf")));
    bool shown = false;
    int propertiesShown = 0;
    grundora::test::onNextModal<QPrintDialog>([&](QPrintDialog &setup) {
        shown = true;
        auto *copiesTab = setup.findChild<QWidget *>(QStringLiteral("copiesTab"));
        ASSERT_NE(copiesTab, nullptr);
        auto *tabs = setup.findChild<QTabWidget *>(QStringLiteral("tabs"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(copiesTab)));
        auto *properties = setup.findChild<QPushButton *>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        // A window of its own, made as it opens; opened twice, it shows the same.
        const auto checkProperties = [&](QDialog &window) {
            ++propertiesShown;
            // Closed however the checks end: a failed assertion returns early, and a window left open waits forever.
            const std::unique_ptr<QDialog, void (*)(QDialog *)> closing(&window, [](QDialog *shown) { shown->reject(); });
            const QList<QDoubleSpinBox *> margins = window.findChildren<QDoubleSpinBox *>(
                QRegularExpression(QStringLiteral("^(top|bottom|left|right)Margin$")));
            EXPECT_EQ(margins.size(), 4);
            for (const QDoubleSpinBox *margin : margins)
                EXPECT_FALSE(margin->isVisibleTo(&window)) << margin->objectName().toStdString();
            for (const char *name : {"pageWidth", "pageHeight", "widthLabel", "heightLabel", "unitCombo"}) {
                const auto *box = window.findChild<QWidget *>(QString::fromLatin1(name));
                ASSERT_NE(box, nullptr) << name;
                EXPECT_FALSE(box->isVisibleTo(&window)) << name;
            }
            auto *papers = window.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
            ASSERT_NE(papers, nullptr);
            ASSERT_TRUE(papers->isVisibleTo(&window));
            const auto *list = qobject_cast<QListView *>(papers->view());
            ASSERT_NE(list, nullptr);
            int custom = -1;
            QStringList named;
            for (int i = 0; i < papers->count(); ++i) {
                const bool enabled = papers->model()->flags(papers->model()->index(i, 0)).testFlag(Qt::ItemIsEnabled);
                if (papers->itemData(i).isNull()) {
                    custom = i;
                    EXPECT_FALSE(enabled);
                    EXPECT_TRUE(list->isRowHidden(i));
                } else {
                    EXPECT_TRUE(enabled) << papers->itemText(i).toStdString();
                    named << papers->itemText(i);
                }
            }
            // The papers are the printer's: a queue's own list may lack A3 and the custom entry.
            EXPECT_FALSE(named.isEmpty());
            if (custom <= 0)
                return;
            // The key that would step onto it steps over it.
            papers->setCurrentIndex(custom - 1);
            QTest::keyClick(papers, Qt::Key_Down);
            EXPECT_FALSE(papers->currentData().isNull());
            EXPECT_NE(papers->currentIndex(), custom);
        };
        grundora::test::onNextModalOver(checkProperties);
        properties->click();
        grundora::test::onNextModalOver(checkProperties);
        properties->click();
        setup.reject();
    });
    EXPECT_FALSE(RunPrinterSetup(nullptr, printer));
    EXPECT_TRUE(shown);
    EXPECT_EQ(propertiesShown, 2);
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
        child<QLineEdit>(dialog, "CopiesEdit")->setText(QStringLiteral("7"));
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
        child<QLineEdit>(dialog, "CopiesEdit")->setText(QStringLiteral("3"));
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
