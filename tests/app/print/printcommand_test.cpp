#include "app/print/printcommand.h"

#include "app/print/grundoraprint.h"
#include "app/print/previewprintdialog.h"
#include "controlimage.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "document/boringgraphdata.h"
#include "document/grundorasettingdata.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "draw/printerhelper.h"
#include "modalscript.h"
#include "platform/filereplace.h"
#include "platform/messages.h"
#include "qtprinters.h"
#include "scripteddialogs.h"
#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using grundora::test::programOutput;

const QString RealFileName = QStringLiteral("BOREHOLE_SHIGA_201735400410-BED0009.xml");
const QString RealBoringName = QStringLiteral("L11+20 No.1");
const QString JobTitle = QStringLiteral("土性図 - ") + RealBoringName;


bool havePoppler()
{
    for (const char *tool : {"pdfinfo", "pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

// The imported boring on the program's printer writing a PDF file; the facade on the picture, as the preview
// holds it, with the chart laid out for the printer's page as the preview's last drawing left it.
class PrintCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = grundora::test::publicDataDir(QStringLiteral("boring-xml")) + u'/' + RealFileName;
        ASSERT_TRUE(ImportBedFileIntoBoring(file, *document.AddBoring(), QString(), QString()));
        document.chart.auto_scale.value = false;
        document.chart.show_number.value = true;
        // A folder of each test's own: the tests of this suite run in parallel parts, and each clears its folder.
        const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        folder = grundora::test::testOutputDir(QStringLiteral("print")) + u'/' + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString &file : filesInFolder())
            QFile::remove(folder + u'/' + file);
        path = folder + QStringLiteral("/%1.pdf").arg(name);
        QFile::remove(path);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    void TearDown() override
    {
        printer.setOutputFileName(QString());
        printer.setCopyCount(1);
        zandrel::draw::SetPrinterPaper(9, true);
    }

    void layOut(int scale)
    {
        document.chart.scale.value = scale;
        TBoringGraphData inputs;
        ExtractBoringGraphData(boring(), inputs);
        int width = 0;
        int height = 0;
        zandrel::draw::GetPrinterPaperSize(width, height);
        document.chart.Layout(inputs.depth, height);
    }

    grundora::TBoring &boring() { return *document.data.borings.front(); }

    // Confirms the print dialog once it shows, noting the range it offers.
    void confirmDialog()
    {
        grundora::test::onNextModal<TGdxPreviewPrintDialog>([this](TGdxPreviewPrintDialog &dialog) {
            offered = dialog.findChild<QLabel *>(QStringLiteral("PageRangeLabel"))->text();
            dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        });
    }

    QStringList filesInFolder() const { return QDir(folder).entryList({QStringLiteral("*.pdf*")}, QDir::Files); }

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
    zandrel::TDrawIF drawIF{zandrel::draw::TargetMetafile, 0};
    QPrinter &printer = zandrel::draw::CurrentPrinter();
    grundora::test::ScriptedDialogs dialogs;
    QString folder;
    QString path;
    QString offered;
};

TEST_F(PrintCommandTest, PrintsThePagesIntoARealPdf)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext are missing (scripts/setup.sh test installs poppler-utils)";
    layOut(50);
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_EQ(offered, "1 - 2ページ");
    EXPECT_EQ(drawIF.GetTarget(), zandrel::draw::TargetMetafile);
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(printer.outputFileName(), path);
    EXPECT_EQ(printer.docName(), "土性図 - " + RealBoringName);
    // Only the finished file is left: nothing of the job's own beside it.
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(path).fileName()});

    const QString info = programOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
    const QString prefix = folder + QStringLiteral("/print-page");
    programOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"), path, prefix});
    for (int page = 1; page <= 2; ++page) {
        const QImage image(prefix + QStringLiteral("-%1.png").arg(page));
        EXPECT_FALSE(image.isNull()) << page;
        EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 3), QColor()) << page;
    }
    const QString text = programOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("(L11+20 No.1)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(1 / 2)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(2 / 2)"))) << text.toStdString();

    const QString keep = qEnvironmentVariable("GRUNDORA_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        QFile::remove(keep + QStringLiteral("/print.pdf"));
        EXPECT_TRUE(QFile::copy(path, keep + QStringLiteral("/print.pdf")));
    }
}

// Copies asked for a PDF file are in the file: two copies of the two pages, collated, make four pages.
TEST_F(PrintCommandTest, APdfFileHoldsTheCopiesAskedFor)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext are missing (scripts/setup.sh test installs poppler-utils)";
    layOut(50);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    const QString info = programOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n")))) << info.toStdString();
    const QString text = programOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("(1 / 2)")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("(2 / 2)")), 2) << text.toStdString();
}

// The job measures the page through the facade's printer back-end: on the program's printer that is the whole
// sheet, so the body ends 10 mm above its bottom edge.
TEST_F(PrintCommandTest, OnTheProgramsPrinterTheBodyEndsTenMillimetresAboveTheSheetsEdge)
{
    const struct
    {
        int paperCode;
        int bodyBottom;
    } cases[] = {{9, 28700}, {8, 41000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paperCode);
        zandrel::draw::SetPrinterPaper(c.paperCode, true);
        layOut(100);
        drawIF.SetTarget(zandrel::draw::TargetPrinter, -1);
        TGrundoraPrint job(printer);
        job.SetBoring(boring());
        job.Setup(document, &drawIF);
        job.PreparePages(document.chart);
        // The printer's sheets are whole points (A3 is 1191 pt, 420.16 mm), a little more than the paper.
        EXPECT_NEAR(job.bodyBottom(), c.bodyBottom, 20);
    }
    drawIF.SetTarget(zandrel::draw::TargetMetafile, -1);
}

TEST_F(PrintCommandTest, CancellingAfterThe1stPageLeavesNoFileAndKeepsAnEarlierOne)
{
    layOut(40);
    for (const bool earlierFile : {false, true}) {
        SCOPED_TRACE(earlierFile);
        if (earlierFile) {
            ASSERT_TRUE(grundora::test::writeFile(path, "earlier"));
        }
        dialogs.cancelAtValue = 1;
        dialogs.progresses.clear();
        confirmDialog();
        PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
        EXPECT_EQ(offered, "1 - 3ページ");
        ASSERT_EQ(dialogs.progresses.size(), 1);
        const auto &progress = *dialogs.progresses.front();
        EXPECT_TRUE(progress.setup.cancellable);
        EXPECT_EQ(progress.maximum, 3);
        EXPECT_EQ(progress.labels, QStringList{"印刷しています (1 / 3 ページ)"});
        EXPECT_EQ(progress.values, QList<int>{1});
        EXPECT_EQ(drawIF.GetTarget(), zandrel::draw::TargetMetafile);
        EXPECT_EQ(printer.outputFileName(), path);
        EXPECT_EQ(filesInFolder(), earlierFile ? QStringList{QFileInfo(path).fileName()} : QStringList());
        if (earlierFile) {
            EXPECT_EQ(grundora::test::readFile(path), "earlier");
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The PDF reaches its name only once it is on the disk: a failing disk keeps the earlier file and says why. A PDF
// that does replace it keeps the earlier file's mode.
TEST_F(PrintCommandTest, AFailingDiskKeepsTheEarlierPdfAndAWrittenOneItsMode)
{
    layOut(50);
    ASSERT_TRUE(grundora::test::writeFile(path, "earlier"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    confirmDialog();
    {
        const platform::filereplace::TWriteFault failing(platform::filereplace::TWriteFault::Step::Sync, ENOSPC);
        PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    }
    EXPECT_EQ(messages.messages(), QStringList{path + "の保存に失敗しました\nディスクの空き容量が足りません"});
    EXPECT_EQ(grundora::test::readFile(path), "earlier");
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(path).fileName()});

    messages.clear();
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(grundora::test::readFile(path).startsWith("%PDF"));
    // The user, group and other bits only (the owner bits repeat the user's): 0600 kept.
    EXPECT_EQ(QFile::permissions(path) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(path).fileName()});
}

TEST_F(PrintCommandTest, APdfPrinterWithoutAFileAsksForOneEachTime)
{
    layOut(50);
    // In this order: an empty file name turns the printer to the default queue, where there is one.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(dialogs.fileDialogs.front().kind, TFileDialogSetup::Save);
    EXPECT_EQ(dialogs.fileDialogs.front().defaultSuffix, "pdf");
    // Cancelled: nothing printed.
    EXPECT_TRUE(dialogs.progresses.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());

    dialogs.saveAnswers = QStringList{path};
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_EQ(dialogs.fileDialogs.size(), 2);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(printer.outputFileName(), QString());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << "not turned to the default queue";
    EXPECT_EQ(drawIF.GetTarget(), zandrel::draw::TargetMetafile);
}

// The PDF dialog opens in its own folder and proposes the survey's name: its file's once saved, otherwise the survey
// name with what no file name may hold made "_", and without either the job's title.
TEST_F(PrintCommandTest, ThePdfDialogProposesTheSurveysName)
{
    layOut(50);
    const struct
    {
        const char *label;
        QString documentFile;
        QString surveyName;
        QString proposed;
    } cases[] = {
        {"saved", QStringLiteral("/data/surveys/県道1号.v2.gdx"), QStringLiteral("別の調査名"),
         QStringLiteral("県道1号.v2.pdf")},
        {"never_saved", QString(), QStringLiteral(" 県道1号: 改良?\t"), QStringLiteral("県道1号_ 改良_.pdf")},
        {"never_saved_without_a_name", QString(), QStringLiteral("  "), JobTitle + QStringLiteral(".pdf")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        document.fileName = c.documentFile;
        boring().log.info.surveyName = c.surveyName;
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        dialogs.fileDialogs.clear();
        confirmDialog();
        PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        EXPECT_EQ(dialogs.fileDialogs.front().fileName, c.proposed);
        EXPECT_EQ(dialogs.fileDialogs.front().folder, QString());
    }
    EXPECT_TRUE(dialogs.progresses.isEmpty()) << "each dialog was cancelled";
}

TEST_F(PrintCommandTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    layOut(50);
    const QString unwritable = folder + QStringLiteral("/missing-folder/chart.pdf");
    printer.setOutputFileName(unwritable);
    confirmDialog();
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_EQ(messages.messages(), QStringList{unwritable + "の保存に失敗しました\nフォルダが見つかりません"});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing-folder")));
    EXPECT_EQ(drawIF.GetTarget(), zandrel::draw::TargetMetafile);
}

// The file a queue's file: device writes its pages to, as lpstat names the device ("device for Q: /path" or
// "device for Q: file:/path"); empty for any other device.
QString fileDeviceOutput(const QString &queue)
{
    const QString device = programOutput(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue}).trimmed();
    const qsizetype colon = device.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return QString();
    QString uri = device.mid(colon + 2);
    if (uri.startsWith(QStringLiteral("file:")))
        uri = QUrl(uri).toLocalFile();
    return uri.startsWith(u'/') ? uri : QString();
}

// The queue's jobs of one state ("completed" or "not-completed"), one line each.
QStringList queueJobs(const QString &queue, const QString &state)
{
    return programOutput(QStringLiteral("lpstat"), {QStringLiteral("-W"), state, QStringLiteral("-o"), queue})
        .split(u'\n', Qt::SkipEmptyParts);
}

// A real queue is printed on only when it is a virtual one whose pages land in a file (scripts/printqueue.sh, run
// by test.sh as root, sets one up as the default queue), never a printer. The pages arrive as a PDF that the
// print service made from the job.
TEST_F(PrintCommandTest, PrintsOnAVirtualCupsQueue)
{
    const QString queue = QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty())
        GTEST_SKIP() << "no CUPS queue: test.sh sets up a virtual one when run as root (scripts/printqueue.sh)";
    const QString output = fileDeviceOutput(queue);
    if (output.isEmpty())
        GTEST_SKIP() << "the default queue " << queue.toStdString() << " does not write a file; not printed on";
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext are missing (scripts/setup.sh test installs poppler-utils)";
    const qsizetype jobsBefore = queueJobs(queue, QStringLiteral("completed")).size();
    layOut(50);
    printer.setOutputFileName(QString());
    printer.setPrinterName(queue);
    QString shown;
    grundora::test::onNextModal<TGdxPreviewPrintDialog>([&shown](TGdxPreviewPrintDialog &dialog) {
        shown = dialog.findChild<QLabel *>(QStringLiteral("PrinterNameBox"))->text() + u'/' +
                dialog.findChild<QLabel *>(QStringLiteral("PaperSizeBox"))->text();
        dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
    });
    PrintChart(nullptr, document, boring(), JobTitle, drawIF, dialogs);
    EXPECT_TRUE(shown.startsWith(queue + u'/')) << shown.toStdString();
    EXPECT_NE(printer.printerState(), QPrinter::Error);
    EXPECT_TRUE(messages.messages().isEmpty());
    printer.setOutputFormat(QPrinter::PdfFormat);

    // The print service works on its own time: wait (a minute at most) until it has finished the job.
    QElapsedTimer waited;
    waited.start();
    while ((queueJobs(queue, QStringLiteral("completed")).size() <= jobsBefore ||
            !queueJobs(queue, QStringLiteral("not-completed")).isEmpty()) &&
           waited.elapsed() < 60000)
        QThread::msleep(100);
    ASSERT_GT(queueJobs(queue, QStringLiteral("completed")).size(), jobsBefore) << "the job did not complete";
    const QString info = programOutput(QStringLiteral("pdfinfo"), {output});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
    const QString text = programOutput(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("(L11+20 No.1)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(1 / 2)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(2 / 2)"))) << text.toStdString();
}

} // namespace
