// The preview's commands, opened from the main window: zoom and wheel, the paper check, DXF, clipboard, hatch sets,
// printer set-up and the print command around its job.
#include "commandtest.h"

#include "app/dialogs/commandreport.h"
#include "app/preview/previewform.h"
#include "app/print/previewprintdialog.h"
#include "document/bedimport.h"
#include "document/boringgraphdata.h"
#include "draw/backendfactory.h"
#include "draw/printerhelper.h"
#include "drawrecorder.h"
#include "modalscript.h"
#include "qtprinters.h"
#include "testenvironment.h"
#include "fileopenrecorder.h"
#include "draw/displaylist.h"
#include "draw/metafileexport.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace grundora::test {
namespace {

// The preview checks the paper and draws from the event loop, not inside the call that asks for a
// drawing. A test therefore settles before it looks at sizes, messages or recorded calls that a
// redraw would change.
void settle()
{
    QCoreApplication::processEvents();
}

// Taking the calls also empties the recorder, so a count covers only what was drawn since the last
// take. A test can go from 0 to 1 and back to 0 without resetting anything.
int beginDrawCount(RecordingBackends &recording)
{
    return int(recording.takeCalls().filter(QStringLiteral("BeginDraw()")).size());
}

// The main window on a survey of two borings with the preview open on the first, its dialogs scripted and its
// screen at 96 pixels an inch.
class PreviewCommandTest : public CommandTest
{
protected:
    // The borings are loaded before the preview opens, since it needs one to show. A fatal failure
    // inside open leaves only that helper, but googletest sees it after SetUp and does not run the
    // test body.
    void SetUp() override
    {
        CommandTest::SetUp();
        loadBorings({"A-1", "B-2"});
        open();
    }

    // The preview goes before the base class takes down the main window it was opened from.
    void TearDown() override
    {
        ClosePreviewForm();
        // processEvents does not carry out a deleteLater, so deletions still pending are sent
        // explicitly here, while the main window exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandTest::TearDown();
    }

    // Scripted dialogs and a fixed 96 pixels an inch replace what the machine would supply, so the
    // pixel sizes in the tests hold on any screen. The final settle lets the first drawing finish
    // before a test begins to count or compare.
    void open()
    {
        form->mpGrundoraClick();
        preview = PreviewForm();
        ASSERT_NE(preview, nullptr);
        preview->setDialogs(dialogs);
        preview->setPixelsPerInch(96);
        settle();
    }

    // The preview again, drawing into recorders from now on.
    void reopenRecording()
    {
        // The order matters: the old form is closed and its pending deletions are done, then the
        // recorders are put in place, and only then does a new form open and draw into them. The
        // last take drops the calls of that opening, so tests count from zero.
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recording = std::make_unique<RecordingBackends>();
        open();
        recording->takeCalls();
    }

    // Fills the first boring from an exchange file to give the chart real content, then has the
    // preview take it up and draw. Any chart settings a test needs can be changed afterwards,
    // followed by another drawing.
    void importShigaBoring()
    {
        grundora::TBoring &boring = *form->settingData.data.borings[0];
        // Unnamed, so that the file's name is taken without a question.
        boring.log.info.boringName.clear();
        ASSERT_TRUE(ImportBedFileIntoBoring(exchangeFile(kShigaFile), boring, QString(), QString()));
        ASSERT_TRUE(UpdatePreviewForm(0));
        settle();
    }

    // These look the widgets up by object name in the current form at every call, so they stay
    // right after reopenRecording has replaced it. A renamed widget would give null here.
    QWidget *view() const { return preview->findChild<QWidget *>(QStringLiteral("ViewImage")); }
    QScrollArea *viewBox() const { return preview->findChild<QScrollArea *>(QStringLiteral("ViewBox")); }
    graph_::TGrundoraGraph &chart() { return form->settingData.chart; }

    // A notch over the page, or over the margin beside a page narrower than the window.
    void wheel(int delta, Qt::KeyboardModifiers modifiers, bool overPage = true)
    {
        // The event carries no pixel distance, only the angle, where 120 is one notch of an
        // ordinary wheel. It is sent rather than posted, so its effect on zoom and scroll bar can
        // be checked straight after the call.
        QWidget *target = overPage ? view() : viewBox()->viewport();
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    // Set by open and not owned here. After ClosePreviewForm it must not be used until open has
    // fetched the new form.
    TPreviewForm *preview = nullptr;
};

// Looks each action up by object name and compares its text, including the letter after & that
// serves as its menu key. Other tests find some of these actions by the same names.
TEST_F(PreviewCommandTest, MenusCarryTheirCaptions)
{
    const std::pair<const char *, const char *> items[] = {
        {"mfSave", "図を保存(&S)"},          {"mfPrint", "印刷(&P)"},
        {"mfPrinterSetup", "プリンターの設定(&R)"}, {"mfLoadHach", "ハッチの読み込み(&H)"},
        {"mfClose", "閉じる(&C)"},           {"meCopy", "クリップボードにコピー(&C)"},
        {"meZoomUp", "拡大(&U)"},            {"me100", "100%"},
        {"meZoomDown", "縮小(&D)"},          {"msSetup", "表示設定(&S)"},
        {"msDefaultHach", "標準ハッチにする(&H)"}, {"mhManual", "マニュアル(&M)"},
    };
    for (const auto &[name, caption] : items) {
        const auto *action = preview->findChild<QAction *>(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
    }
    EXPECT_EQ(preview->findChild<QAction *>(QStringLiteral("me100"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
}

TEST_F(PreviewCommandTest, ZoomStepsResizeTheViewToTheChartAtTheZoom)
{
    // Chart sizes are in hundredths of a millimetre, 2540 to the inch, and the zoom is in percent,
    // which gives 254000. For a width of 21000 at 80 %, 80 * 96 / 254000 * 21000 is 634.96 and the
    // cast cuts it to 634; at 100 % it is 793.7, cut to 793.
    const auto expectedWidth = [this](int zoom) { return int(zoom * 96.0 / 254000.0 * chart().size.x); };
    ASSERT_EQ(chart().size.x, 21000);
    EXPECT_EQ(preview->zoomPercent(), 80);
    EXPECT_EQ(view()->width(), expectedWidth(80));
    EXPECT_EQ(view()->height(), int(80 * 96.0 / 254000.0 * chart().size.y));

    // u zooms in, d out, 1 to 100 %, each followed by the zoom it leaves.
    const std::pair<char, int> steps[] = {
        {'1', 100}, {'u', 120}, {'u', 150}, {'u', 180}, {'u', 200}, {'u', 300}, {'u', 400}, {'u', 400},
        {'1', 100}, {'d', 80},  {'d', 60},  {'d', 40},  {'d', 20},  {'d', 20},
    };
    // The steps are uneven going up: 100, 120, 150, 180, 200, 300, 400. The repeated 400 and 20
    // show that a further click at either end changes nothing, and the 1 in the middle returns to
    // 100 before the way down.
    for (const auto &[command, zoom] : steps) {
        if (command == 'u')
            preview->meZoomUpClick();
        else if (command == 'd')
            preview->meZoomDownClick();
        else
            preview->me100Click();
        EXPECT_EQ(preview->zoomPercent(), zoom);
        EXPECT_EQ(view()->width(), expectedWidth(zoom)) << zoom;
    }
    // The loop left the zoom at 20, so reaching 100 here proves that the menu action itself is
    // connected, not just the method called above.
    preview->findChild<QAction *>(QStringLiteral("me100"))->trigger();
    EXPECT_EQ(preview->zoomPercent(), 100);
    EXPECT_EQ(view()->width(), 793); // A4 at 96 pixels an inch
}

// Draws the stored picture once over a full-size image and compares cut-outs of it with what the
// view paints when only that part is exposed. A view that scaled or shifted the picture to the
// exposed rectangle would fail.
TEST_F(PreviewCommandTest, ExposedPartsArePaintedAsTheWholePageShowsThem)
{
    importShigaBoring();
    preview->me100Click();
    const zandrel::draw::TDisplayList &picture = *preview->drawIF().GetMetafile();
    QImage whole(view()->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper has to be painted first.
    whole.fill(Qt::white);
    zandrel::draw::stretchMetafile(picture, whole);
    // The top left corner, a patch inside the page and the bottom right corner, where an error in
    // offset or scale would be largest.
    const QRect parts[] = {{0, 0, 120, 90}, {300, 200, 150, 150}, {view()->width() - 100, view()->height() - 80, 100, 80}};
    for (const QRect &part : parts) {
        SCOPED_TRACE(testing::Message() << part.x() << ", " << part.y());
        const QImage painted = view()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = whole.copy(part);
        ASSERT_EQ(painted.size(), expected.size());
        int differing = 0;
        int inked = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                // Small differences in edge smoothing are let through: a pixel differs only if its
                // grey is off by more than 64 of 255.
                differing += qAbs(qGray(painted.pixel(x, y)) - qGray(expected.pixel(x, y))) > 64;
                // Counts the pixels that are not white. Without ink in the part, two blank areas
                // would agree and the comparison would prove nothing.
                inked += expected.pixel(x, y) != qRgb(255, 255, 255);
            }
        EXPECT_GT(inked, 0);
        // One pixel in a hundred may differ, which is 108 for the 120 by 90 corner.
        EXPECT_LE(differing, expected.width() * expected.height() / 100);
    }
}

// Compares the amount of ink before and after the facade is switched to the DXF target. Equal
// counts mean that the view paints from something that outlives the facade's picture.
TEST_F(PreviewCommandTest, PageStaysWhileTheFacadeDrawsElsewhere)
{
    // A print or DXF command drops the picture's back-end, and its dialogs repaint the window meanwhile.
    const auto inked = [this] {
        // Every third pixel in both directions is enough to tell a drawn page from an empty one
        // and keeps the scan short.
        const QImage image = view()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                count += image.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    };
    const int before = inked();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(preview->drawIF().SetTarget(zandrel::draw::TargetDxf, -1));
    EXPECT_EQ(inked(), before);
    // The facade is put back on the picture target, the state the preview normally rests in,
    // before the form is closed.
    preview->drawIF().SetTarget(zandrel::draw::TargetMetafile, -1);
}

TEST_F(PreviewCommandTest, ManualIsTheMainWindowsManual)
{
    platform::MessageRecorder messages;
    FileOpenRecorder desktop;
    preview->findChild<QAction *>(QStringLiteral("mhManual"))->trigger();
    const QString manual =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Grundora マニュアル.pdf"));
    EXPECT_EQ(desktop.paths, QStringList{manual});
    // The recorded path alone could name a file that is not there, so the manual must also exist
    // beside the test program.
    EXPECT_TRUE(QFileInfo(manual).isFile());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Zooming only stretches the picture already drawn. The settle before the count matters, since a
// redraw that was merely queued would otherwise go unnoticed.
TEST_F(PreviewCommandTest, ZoomingAndScrollingNeverRedrawTheChart)
{
    reopenRecording();
    preview->meZoomUpClick();
    preview->meZoomDownClick();
    preview->me100Click();
    wheel(-120, Qt::NoModifier);
    wheel(120, Qt::ControlModifier);
    settle();
    EXPECT_EQ(beginDrawCount(*recording), 0);
}

TEST_F(PreviewCommandTest, CtrlWheelZoomsAtMostOnceIn200MillisecondsPlainWheelScrolls)
{
    // The form reads the time through this variable, so the test moves the clock by assigning to
    // it and needs no waiting.
    std::uint64_t now = 0;
    preview->setWheelClock([&now] { return now; });
    wheel(120, Qt::ControlModifier); // the first notch, at time 0
    EXPECT_EQ(preview->zoomPercent(), 100);
    now = 150;
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), 100);
    // 250 is more than 200 after the notch that zoomed at 0 but only 100 after the one refused at
    // 150. Zooming here shows that a refused notch does not start the wait again.
    now = 250;
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), 120);
    now = 500;
    // Sent to the viewport beside the page, so the margin has to zoom just as the page does.
    wheel(-120, Qt::ControlModifier, false);
    EXPECT_EQ(preview->zoomPercent(), 100);
    EXPECT_EQ(view()->width(), 793);

    // Plain notches scroll a line each, however close together, and zoom nothing.
    preview->resize(400, 400);
    settle();
    QScrollBar *bar = viewBox()->verticalScrollBar();
    // Two notches down must fit into the scroll range, or the bar would stop at its end and the
    // expected two steps would not be reached.
    ASSERT_GT(bar->maximum(), 3 * bar->singleStep());
    const int step = bar->singleStep();
    wheel(-120, Qt::NoModifier);
    wheel(-120, Qt::NoModifier, false);
    EXPECT_EQ(bar->value(), 2 * step);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(bar->value(), step);
    EXPECT_EQ(preview->zoomPercent(), 100);
    // A plain notch counts as the last one for the next Ctrl notch.
    now = 600;
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), 100);
    // An event that moves nothing is no notch.
    now = 900;
    // If this empty event counted as a notch, the next one at the same time 900 would be refused.
    // It zooms to 120, so the event left the time of the last notch alone.
    wheel(0, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), 100);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(preview->zoomPercent(), 120);
}

// Replaces the printer by two functions, one that reports the paper size and one that notes a
// requested change, so the rule can be tested at its exact limits without a real printer.
TEST_F(PreviewCommandTest, PaperCheckAsksForThePaperOfTheChartAfterTheEditHandlerReturned)
{
    struct Case
    {
        const char *name;
        bool a3;
        int width;
        QStringList messages;
        QList<int> paperCodes;
    };
    // The limit lies at a width of 29000, which is 290 mm. An A3 chart asks for its paper below it
    // and an A4 chart above it, while exactly 29000 suits both. A row with no message also expects
    // no paper code.
    const Case cases[] = {
        {"a4_chart_on_29000", false, 29000, {}, {}},
        {"a3_chart_on_29000", true, 29000, {}, {}},
        {"a3_chart_on_28999", true, 28999, {"用紙をA3縦に変更します"}, {8}},
        {"a4_chart_on_29001", false, 29001, {"用紙をA4縦に変更します"}, {9}},
        {"a3_chart_on_a3", true, 29700, {}, {}},
        {"a4_chart_on_a3_landscape", false, 42000, {"用紙をA4縦に変更します"}, {9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart().SetPaperSizeA3(c.a3);
        chart().auto_scale.value = true;
        QList<int> paperCodes;
        bool changed = false;
        // After the change the reported height goes from 22222 to 33333, so the size check below
        // can tell whether the paper was measured again. The width of 1 would make an A3 chart ask
        // a second time if the check were repeated. Both functions refer to locals of this pass,
        // so they must be replaced before the preview draws in the next one.
        preview->setPrinterPaper({[&](int &width, int &height) {
                                      width = changed ? 1 : c.width;
                                      height = changed ? 33333 : 22222;
                                  },
                                  [&](int code, bool portrait) {
                                      EXPECT_TRUE(portrait);
                                      paperCodes << code;
                                      changed = true;
                                  }});
        messages.clear();
        // Three asks in one turn of the event loop: one drawing, so at most one message.
        preview->DrawChart();
        EXPECT_TRUE(UpdatePreviewForm(0));
        preview->DrawChart();
        // Still empty, which shows that none of the three calls ran the check itself.
        EXPECT_TRUE(messages.messages().isEmpty());
        settle();
        EXPECT_EQ(messages.messages(), c.messages);
        EXPECT_EQ(paperCodes, c.paperCodes);
        // The chart fills the height of the page as it is after the check.
        EXPECT_EQ(chart().size.y, c.paperCodes.isEmpty() ? 22222 : 33333);
    }
}

TEST_F(PreviewCommandTest, PaperCheckChangesTheProgramsPrinter)
{
    QPrinter &printer = zandrel::draw::CurrentPrinter();
    // The program's printer outlives this test, so its layout is kept here and put back on the
    // last line for the tests that follow.
    const QPageLayout before = printer.pageLayout();
    // 42000 is over the 29000 an A4 chart accepts, so the next drawing has to change the paper.
    zandrel::draw::SetPrinterPaper(8, false); // A3 landscape, 420 mm across
    ASSERT_FALSE(chart().paper_size_a3.value);
    preview->DrawChart();
    settle();
    EXPECT_EQ(messages.messages(), QStringList{"用紙をA4縦に変更します"});
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    int width = 0;
    int height = 0;
    zandrel::draw::GetPrinterPaperSize(width, height);
    EXPECT_EQ(chart().size.y, height);
    printer.setPageLayout(before);
}

// The rule itself is printerpaper's; the form applies it to the program's printer.
TEST_F(PreviewCommandTest, MatchingThePrinterPaperFollowsTheChartsPaper)
{
    QPrinter &current = zandrel::draw::CurrentPrinter();
    const QPageLayout before = current.pageLayout();
    // A paper that is narrower than A4 rather than too wide, so the change is made because the
    // paper is not the chart's own.
    zandrel::draw::SetPrinterPaper(11, true); // A5
    EXPECT_TRUE(preview->MatchPrinterPaper());
    EXPECT_EQ(current.pageLayout().pageSize().id(), QPageSize::A4);
    current.setPageLayout(before);
}

// The first lines of a DXF file, CR LF ended.
QStringList firstLines(const QString &path, int count)
{
    // Opened without the Text flag, so the line ends arrive as they are in the file and splitting
    // on CR LF checks them too. A file that cannot be opened gives an empty list, which fails the
    // comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // 200 bytes are ample: the eight header lines compared below take 55 with their line ends.
    return QString::fromLatin1(file.read(200)).split(QStringLiteral("\r\n")).mid(0, count);
}

// The height a layout of the boring gets with automatic scaling off at scale.
int fixedScaleHeight(const graph_::TGrundoraGraph &settings, const grundora::TBoring &boring, int scale)
{
    // The settings are copied into a probe before scaling is changed and the layout run, because
    // Layout writes the size, and the chart under test must keep the size that is being compared.
    TBoringGraphData inputs;
    ExtractBoringGraphData(boring, inputs);
    graph_::TGrundoraGraph probe;
    probe = settings;
    probe.auto_scale.value = false;
    probe.scale.value = scale;
    probe.Layout(inputs.depth, 1);
    return probe.size.y;
}

TEST_F(PreviewCommandTest, DxfIsDrawnAtAFixedScaleAndTheSettingsComeBack)
{
    importShigaBoring();
    const grundora::TBoring &boring = *form->settingData.data.borings[0];
    struct Case
    {
        const char *name;
        bool autoScale;
        int scale;
        int drawnScale;
    };
    // With automatic scaling the file is drawn at 100 whatever the stored scale, here 250; without
    // it the stored 50 is used. In both rows the two settings must read as before once the command
    // returns.
    const Case cases[] = {
        {"auto_scale_on", true, 250, 100},
        {"auto_scale_off", false, 50, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart().auto_scale.value = c.autoScale;
        chart().scale.value = c.scale;
        const QString path = folder.filePath(QString::fromUtf8(c.name) + QStringLiteral(".dxf"));
        dialogs->saveAnswers << path;
        preview->mfSaveClick();
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
        EXPECT_TRUE(dialogs->reports.isEmpty()) << "every text in the code page";
        // This has to come before settle. The chart still has the size of the DXF layout here, and
        // the redraw that waits in the event loop would lay it out for the preview again.
        EXPECT_EQ(chart().size.y, fixedScaleHeight(chart(), boring, c.drawnScale));
        EXPECT_EQ(firstLines(path, 8),
                  QStringList({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1012"}));
        EXPECT_EQ(chart().auto_scale.value, c.autoScale);
        EXPECT_EQ(chart().scale.value, c.scale);
        EXPECT_EQ(preview->drawIF().GetTarget(), zandrel::draw::TargetMetafile);
        settle();
        EXPECT_NE(preview->drawIF().GetMetafile(), nullptr);
        EXPECT_GT(preview->drawIF().GetMetafile()->size(), 0u);
    }
    // Both passes ask in the same way, so the first dialog stands for them. The filter is a list
    // of caption and pattern pairs separated by bars.
    const TFileDialogSetup &asked = dialogs->fileDialogs.first();
    EXPECT_EQ(asked.kind, TFileDialogSetup::Save);
    EXPECT_EQ(asked.defaultSuffix, "dxf");
    EXPECT_EQ(asked.filter, "CAD ファイル(*.dxf)|*.dxf|全てのファイル(*.*)|*.*");

    // The file passes the audit of a reader of its own.
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // A Python that is missing or fails to start also ends up here, because waitForFinished then
    // returns false. The checks above have already run, so only reading the file back is skipped.
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "no ezdxf: the file is not read back (install python3-ezdxf, as scripts/setup.sh does)";
    QProcess check;
    check.start(python, {QStringLiteral(GRUNDORA_DXFCHECK), QStringLiteral("--texts"),
                         folder.filePath(QStringLiteral("auto_scale_on.dxf"))});
    ASSERT_TRUE(check.waitForFinished(120000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(check.readAllStandardOutput()).contains(kShigaBoring));
}

// A text with characters code page 932 lacks goes out with "?" for them, and the export report names each with its
// text; the file is saved all the same.
TEST_F(PreviewCommandTest, DxfNamesEachCharacterTheCodePageLacks)
{
    importShigaBoring();
    // The first character lies outside the basic plane and takes two QChars. The report has to
    // name it as one character, not as two halves; the -1 is in the code page and needs no row.
    form->settingData.data.borings[0]->log.info.boringName = QStringLiteral("𠮟한-1");
    ASSERT_TRUE(UpdatePreviewForm(0));
    settle();
    const QString path = folder.filePath(QStringLiteral("lacking.dxf"));
    dialogs->saveAnswers << path;
    preview->mfSaveClick();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(dialogs->reports.size(), 1);
    const TCommandReport &report = dialogs->reports.front();
    EXPECT_EQ(report.kind, TCommandReport::Export);
    ASSERT_EQ(report.files.size(), 1u);
    EXPECT_EQ(report.files[0].path, path);
    QStringList reasons;
    for (const TReportRow &row : report.files[0].rows) {
        EXPECT_EQ(row.element, QStringLiteral("文字"));
        EXPECT_EQ(row.kind, zandrel::TEntryKind::Changed) << "written as the file can hold it, under that headline";
        reasons << row.reason;
    }
    // The rows may come in any order, so each character is searched for in all the reasons.
    for (const QString &character : {QStringLiteral("𠮟"), QStringLiteral("한")}) {
        const QString said = QStringLiteral("「𠮟한-1」の「") + character + QStringLiteral("」はShift_JISにない文字のため「?」と書き出しました");
        EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const QString &r) { return r.contains(said); }))
            << reasons.join(u'\n').toStdString();
    }
}

// Goes through three ways a save can end without a file: the dialog cancelled, a folder that does
// not exist and no boring shown. Automatic scaling on and a scale of 300 both differ from what the
// DXF is drawn with, so settings left behind would show.
TEST_F(PreviewCommandTest, DxfFailuresLeaveTheSettingsAndThePreviewAsTheyWere)
{
    chart().auto_scale.value = true;
    chart().scale.value = 300;
    const auto unchanged = [this] {
        EXPECT_TRUE(chart().auto_scale.value);
        EXPECT_EQ(chart().scale.value, 300);
        EXPECT_EQ(preview->drawIF().GetTarget(), zandrel::draw::TargetMetafile);
    };

    // No answer was queued, which the scripted dialog treats as a cancel. It still records that it
    // was asked.
    preview->mfSaveClick(); // the dialog cancelled
    EXPECT_EQ(dialogs->fileDialogs.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    unchanged();

    const QString path = folder.filePath(QStringLiteral("no-such-folder/chart.dxf"));
    dialogs->saveAnswers << path;
    preview->mfSaveClick();
    EXPECT_EQ(messages.messages(), QStringList{path + "の保存に失敗しました\nフォルダが見つかりません"});
    EXPECT_FALSE(QFile::exists(path));
    unchanged();

    // Without a boring shown nothing is asked.
    messages.clear();
    form->settingData.data.DeleteBoring(0);
    form->settingData.data.DeleteBoring(0);
    UpdatePreviewForm(-1);
    settle();
    ASSERT_EQ(preview->boringIndex(), -1);
    preview->mfSaveClick();
    EXPECT_EQ(messages.messages(), QStringList{"データが指定されていません"});
    // Still the two dialogs from the cancelled and the failed save, so the third attempt stopped
    // before asking for a file name.
    EXPECT_EQ(dialogs->fileDialogs.size(), 2);
    unchanged();
}

TEST_F(PreviewCommandTest, CopyPutsSvgAndA24BitImageOnTheClipboardTogether)
{
    // Emptied first, so that whatever an earlier test copied cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    preview->meCopyClick();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const QRect frame = preview->drawIF().GetMetafile()->frame();
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // The frame is in hundredths of a millimetre, so dividing by 2540 gives inches. A frame 21000
    // wide becomes 793 pixels.
    EXPECT_EQ(image.size(), QSize(int(frame.width() * 96 / 2540.0), int(frame.height() * 96 / 2540.0)));
}

// Follows the redraws and the modified flag through a cancelled load, a file that is no hatch set,
// a good set and the return to the standard one. Only the last two redraw the chart and mark the
// document.
TEST_F(PreviewCommandTest, HatchSetsRedrawWhenTheyLoad)
{
    reopenRecording();
    const QString notJson = folder.filePath(QStringLiteral("x.tvhach"));
    ASSERT_TRUE(writeFile(notJson, "not json"));

    preview->mfLoadHachClick(); // cancelled
    dialogs->openAnswers << QStringList{notJson};
    preview->mfLoadHachClick();
    settle();
    EXPECT_EQ(messages.messages(), QStringList{"ハッチの読み込みに失敗しました"});
    EXPECT_EQ(beginDrawCount(*recording), 0);
    EXPECT_EQ(dialogs->fileDialogs.last().filter, "ハッチ設定ファイル(*.tvhach)|*.tvhach");

    EXPECT_FALSE(form->IsModified()) << "a set that did not load changes nothing";

    messages.clear();
    dialogs->reports.clear();
    dialogs->openAnswers << QStringList{QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default_e.tvhach")};
    preview->mfLoadHachClick();
    settle();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(beginDrawCount(*recording), 1);
    EXPECT_TRUE(form->IsModified()) << "the hatch set is saved with the document";
    // The survey's set went: the report says so under its headline.
    ASSERT_EQ(dialogs->reports.size(), 1);
    const std::vector<TReportSection> sections = ReportSections(dialogs->reports.front());
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections.front().headline, QStringLiteral("次の内容をファイルのものに置き換えました"));
    ASSERT_EQ(sections.front().files.size(), 1u);
    ASSERT_EQ(sections.front().files.front().rows.size(), 1u);
    EXPECT_TRUE(sections.front().files.front().rows.front().reason.startsWith(QStringLiteral("ハッチの")));
    dialogs->reports.clear();
    // Cleared so that the final check shows what loading the standard set does, not what the set
    // above left.
    form->SetModified(false);

    // The first click is answered No and must draw nothing, the second Yes and must draw once.
    // Both ask the same question.
    answerQuestions({platform::Answer::No, platform::Answer::Yes});
    preview->msDefaultHachClick();
    settle();
    EXPECT_EQ(beginDrawCount(*recording), 0);
    preview->msDefaultHachClick();
    settle();
    EXPECT_EQ(beginDrawCount(*recording), 1);
    EXPECT_EQ(questionsAsked(), QStringList({"標準ハッチを読み込みします", "標準ハッチを読み込みします"}));
    EXPECT_TRUE(form->IsModified());
}

TEST_F(PreviewCommandTest, PrinterSetupShowsThePrintDialogOnTheProgramsPrinter)
{
    reopenRecording();
    QPrinter *shown = nullptr;
    // The handler must be in place before the command, since a modal dialog holds up the caller
    // until it is closed. Comparing addresses below shows that the dialog works on the program's
    // printer itself, not on a copy.
    onNextModal<QPrintDialog>([&shown](QPrintDialog &dialog) {
        shown = dialog.printer();
        dialog.reject();
    });
    preview->mfPrinterSetupClick();
    EXPECT_EQ(shown, &zandrel::draw::CurrentPrinter());
    settle();
    EXPECT_EQ(beginDrawCount(*recording), 0);
}

// Even a print that is rejected in its dialog has already moved the facade to the printer, so the
// command must create the picture back-end again and redraw.
TEST_F(PreviewCommandTest, PrintingGoesToThePrinterAndBackToThePicture)
{
    reopenRecording();
    bool asked = false;
    onNextModal<TGdxPreviewPrintDialog>([&asked](TGdxPreviewPrintDialog &dialog) {
        asked = true;
        dialog.reject();
    });
    preview->mfPrintClick();
    EXPECT_TRUE(asked);
    settle();
    const QStringList calls = recording->takeCalls();
    // Gives the position of the first back-end created for a target number, or -1 if there was
    // none. Here 4 is the printer and 2 the picture.
    const auto created = [&calls](const char *target) {
        return calls.indexOf(QRegularExpression(QStringLiteral("Create\\(%1, .*").arg(QLatin1String(target))));
    };
    const auto printer = created("4");
    const auto picture = created("2");
    // Must be checked before the order: with -1 for the printer, any picture position would pass
    // as later. Once it holds, the next line also proves that the picture was created.
    ASSERT_GE(printer, 0) << calls.join(u'\n').toStdString();
    EXPECT_GT(picture, printer);
    // Searching from the picture's creation onward finds only a drawing made after it, not one
    // made for the printer.
    EXPECT_GT(calls.indexOf(QStringLiteral("BeginDraw()"), picture), picture);
    EXPECT_EQ(preview->drawIF().GetTarget(), zandrel::draw::TargetMetafile);

    // Without a boring shown nothing happens.
    form->settingData.data.DeleteBoring(0);
    form->settingData.data.DeleteBoring(0);
    UpdatePreviewForm(-1);
    settle();
    recording->takeCalls();
    preview->mfPrintClick();
    settle();
    EXPECT_TRUE(recording->takeCalls().filter(QStringLiteral("Create(")).isEmpty());
}

// A PDF job of three pages cancelled from its progress after the first: no file, the picture again, redrawn.
TEST_F(PreviewCommandTest, ACancelledPrintLeavesNoFileAndRedraws)
{
    importShigaBoring();
    // A fixed scale keeps the chart from being fitted to one page; at 40 this boring runs over
    // three, as the offered range confirms.
    chart().auto_scale.value = false;
    chart().scale.value = 40;
    chart().show_number.value = true;
    preview->DrawChart();
    settle();
    QPrinter &printer = zandrel::draw::CurrentPrinter();
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The scripted progress cancels when it reaches 1, and the single value recorded below shows
    // that no later page was counted.
    dialogs->cancelAtValue = 1;
    QString offered;
    onNextModal<TGdxPreviewPrintDialog>([&offered](TGdxPreviewPrintDialog &dialog) {
        offered = dialog.findChild<QLabel *>(QStringLiteral("PageRangeLabel"))->text();
        dialog.accept();
    });
    preview->mfPrintClick();
    // An empty name turns printing to a file off again, as this printer is shared with the other
    // tests.
    printer.setOutputFileName(QString());
    EXPECT_EQ(offered, "1 - 3ページ");
    ASSERT_EQ(dialogs->progresses.size(), 1);
    EXPECT_EQ(dialogs->progresses.front()->values, QList<int>{1});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(preview->drawIF().GetTarget(), zandrel::draw::TargetMetafile);
    // The picture target starts empty; the redraw the command asked for fills it once the event loop turns.
    ASSERT_NE(preview->drawIF().GetMetafile(), nullptr);
    EXPECT_EQ(preview->drawIF().GetMetafile()->size(), 0u);
    settle();
    EXPECT_GT(preview->drawIF().GetMetafile()->size(), 0u);
}

// The form is gone as soon as the command returns, without a turn of the event loop. TearDown then
// calls ClosePreviewForm with no preview open, so that call has to accept this.
TEST_F(PreviewCommandTest, CloseCommandClosesTheWindow)
{
    preview->mfCloseClick();
    EXPECT_EQ(PreviewForm(), nullptr);
}

} // namespace
} // namespace grundora::test
