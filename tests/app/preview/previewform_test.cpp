/*
 * Drives the preview window through the same free functions a main window uses to show, refresh,
 * find and close it, then checks the outcome from outside. Child widgets are looked up by object
 * name for the tabs and the picture, the view is grabbed to count inked pixels, and a recording
 * drawing backend tells which texts were drawn. Drawing waits for the event loop, so a test
 * settles before it looks at a picture or a record. The window works on a survey the test owns and
 * passes by pointer, so it has to be closed and its deferred deletion run before that survey goes
 * away.
 */
#include "app/preview/previewform.h"

#include "document/bedimport.h"
#include "document/grundorasettingdata.h"
#include "draw/printerhelper.h"
#include "drawrecorder.h"
#include "platform/messages.h"
#include "testenvironment.h"

#include <QApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using grundora::test::RecordingBackends;

// The two names below are what this file's data holds; the three constants change together.
const QString RealFileName = QStringLiteral("BOREHOLE_SHIGA_201735400410-BED0009.xml");
const QString RealBoringName = QStringLiteral("L11+20 No.1");
const QString RealSurveyName = QStringLiteral("平成29年度 第K29N-8号 姉川補助広域河川改修調査業務委託");

// Without a tab bar the list is empty, so a comparison fails with a readable difference instead of
// a crash. currentTab, in contrast, needs the bar to exist.
QStringList tabTexts(const TPreviewForm &form)
{
    const auto *tabs = form.findChild<QTabBar *>(QStringLiteral("BoringTabs"));
    QStringList texts;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

int currentTab(const TPreviewForm &form)
{
    return form.findChild<QTabBar *>(QStringLiteral("BoringTabs"))->currentIndex();
}

// The drawings asked for so far are made.
void settle()
{
    QCoreApplication::processEvents();
}

QWidget *viewOf(const TPreviewForm &form)
{
    return form.findChild<QWidget *>(QStringLiteral("ViewImage"));
}

// What the view shows, painted whole.
QImage shownImage(const TPreviewForm &form)
{
    settle();
    return viewOf(form)->grab().toImage();
}

int nonWhitePixels(const QImage &image)
{
    int count = 0;
    // Each comparison adds 0 or 1. The match is exact, so a pale grey pixel at the edge of a
    // smoothed line counts as ink too.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != QColor(Qt::white);
    return count;
}

// The texts drawn since the last call, whatever the text operation.
QStringList drawnTexts(RecordingBackends &recording)
{
    // The pattern is anchored at the start of a recorded call and needs the opening bracket: it
    // takes TextOut(, TextOutFit( and TextBox( and passes over any other call, even one that has
    // such a name among its arguments.
    return recording.takeCalls().filter(QRegularExpression(QStringLiteral("^Text(Out|OutFit|Box)\\(")));
}

bool anyContains(const QStringList &lines, const QString &text)
{
    // The quotes make this a search for a whole recorded text. A survey name such as "調査-A-1" does
    // not count as the boring name "A-1", because the character before A is not a quote.
    return !lines.filter(QStringLiteral("\"%1\"").arg(text)).isEmpty();
}

// Counts the window objects still alive, hidden ones included. A closed window stays in the count
// until its deferred deletion has run, so callers flush those events first.
int previewWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TPreviewForm *>(widget) != nullptr;
    return count;
}

class PreviewFormTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The order matters: closing asks for the deletion, and the posted event carries it out.
        // processEvents would not do, since Qt holds back deferred deletions that were not asked
        // for inside a nested loop. The document is a member and is destroyed after this, so no
        // window is left pointing to it.
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(previewWindowCount(), 0);
    }

    grundora::TBoring &addBoring(const QString &name)
    {
        grundora::TBoring &boring = *document.AddBoring();
        boring.log.info.boringName = name;
        boring.log.info.surveyName = QStringLiteral("調査-%1").arg(name);
        return boring;
    }

    void addBorings(const QStringList &names)
    {
        for (const QString &name : names)
            addBoring(name);
    }

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
};

TEST_F(PreviewFormTest, ShowsTheImportedBoringAt80PercentOfThePrinterPage)
{
    const QString path = grundora::test::publicDataDir(QStringLiteral("boring-xml")) + u'/' + RealFileName;
    grundora::TBoring &boring = *document.AddBoring();
    ASSERT_TRUE(ImportBedFileIntoBoring(path, boring, QString(), QString()));

    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();
    ASSERT_NE(form, nullptr);
    settle();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "土性図 - " + RealBoringName);
    EXPECT_EQ(tabTexts(*form), QStringList{RealBoringName});
    EXPECT_EQ(form->boringIndex(), 0);
    EXPECT_EQ(form->zoomPercent(), 80);

    // The chart fills the printer's page, and the image is that page at 80 % of the screen's resolution.
    int pageWidth = 0;
    // Lengths are in hundredths of a millimetre: 21000 is 210 mm, and 2540 below is one inch. At
    // 96 dpi the width is 21000 * 0.8 * 96 / 2540 = 634.96, which the cast cuts to 634; rounding
    // in the form instead would fail the comparison.
    int pageHeight = 0;
    zandrel::draw::GetPrinterPaperSize(pageWidth, pageHeight);
    EXPECT_EQ(document.chart.size.x, 21000);
    EXPECT_EQ(document.chart.size.y, pageHeight);
    const double dpi = form->screen()->logicalDotsPerInchY();
    EXPECT_EQ(form->pixelsPerInch(), dpi);
    const QImage image = shownImage(*form);
    EXPECT_EQ(image.width(), int(21000 * 0.8 * dpi / 2540));
    EXPECT_EQ(image.height(), int(pageHeight * 0.8 * dpi / 2540));
    // More than one pixel in a hundred must be inked, so a blank page or a bare frame line does
    // not pass as a chart.
    EXPECT_GT(nonWhitePixels(image), image.width() * image.height() / 100);
}

TEST_F(PreviewFormTest, PictureHoldsTheBoringAndSurveyNames)
{
    // Made before the window is shown, so that the first drawing is already recorded.
    RecordingBackends recording;
    const QString path = grundora::test::publicDataDir(QStringLiteral("boring-xml")) + u'/' + RealFileName;
    ASSERT_TRUE(ImportBedFileIntoBoring(path, *document.AddBoring(), QString(), QString()));
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    settle();
    const QStringList texts = drawnTexts(recording);
    EXPECT_TRUE(anyContains(texts, RealBoringName)) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(anyContains(texts, RealSurveyName)) << texts.join(u'\n').toStdString();
}

TEST_F(PreviewFormTest, UnusableIndexOrEmptySurveyLeavesNoWindow)
{
    struct Case
    {
        const char *name;
        int borings;
        int index;
    };
    // Valid indexes run from 0 to one less than the count: with two borings, -1 and 2 are the
    // nearest values outside, and with none even 0 is unusable.
    const Case cases[] = {
        {"empty_survey", 0, 0},
        {"index_minus_one", 2, -1},
        {"index_past_the_end", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TGrundoraSettingData survey;
        for (int i = 0; i < c.borings; ++i)
            survey.AddBoring();
        EXPECT_FALSE(ShowPreviewForm(nullptr, &survey, c.index));
        EXPECT_EQ(PreviewForm(), nullptr);
        // A null PreviewForm() alone would not reveal a window that was built and then dropped.
        // After the flush the count finds one that was never deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(previewWindowCount(), 0);
    }
}

TEST_F(PreviewFormTest, OpenWindowFollowsTheMainWindowsCalls)
{
    addBorings({"A-1", "B-2", "C-3"});
    EXPECT_FALSE(UpdatePreviewForm(0)); // none open yet
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();

    // A second show brings the same window to the other boring.
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 2));
    EXPECT_EQ(PreviewForm(), form);
    EXPECT_EQ(previewWindowCount(), 1);
    EXPECT_EQ(form->boringIndex(), 2);
    EXPECT_EQ(currentTab(*form), 2);
    EXPECT_EQ(form->windowTitle(), "土性図 - C-3");

    // An unusable index keeps the boring and the tabs.
    EXPECT_FALSE(UpdatePreviewForm(3));
    // With a window already open, a refused show leaves it as it was; it does not close it, and
    // returns false just as the refresh does.
    EXPECT_FALSE(ShowPreviewForm(nullptr, &document, -1));
    EXPECT_EQ(form->boringIndex(), 2);
    EXPECT_EQ(currentTab(*form), 2);
    EXPECT_EQ(tabTexts(*form), QStringList({"A-1", "B-2", "C-3"}));

    EXPECT_TRUE(UpdatePreviewForm(1));
    EXPECT_EQ(form->boringIndex(), 1);
    EXPECT_EQ(form->windowTitle(), "土性図 - B-2");

    ClosePreviewForm();
    EXPECT_EQ(PreviewForm(), nullptr);
    EXPECT_FALSE(UpdatePreviewForm(0));
}

TEST_F(PreviewFormTest, RenamedAndUnnamedBoringsRefillTheTabs)
{
    addBorings({"A-1", "B-2"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();

    // An empty name shows differently in the two places: the tab takes the unnamed caption, while
    // the title drops its dash and name altogether.
    document.data.borings[1]->log.info.boringName.clear();
    EXPECT_TRUE(UpdatePreviewForm(1));
    EXPECT_EQ(tabTexts(*form), QStringList({"A-1", "(名称未設定)"}));
    EXPECT_EQ(form->windowTitle(), "土性図");

    document.data.borings[0]->log.info.boringName = QStringLiteral("A-9");
    EXPECT_TRUE(UpdatePreviewForm(0));
    EXPECT_EQ(tabTexts(*form), QStringList({"A-9", "(名称未設定)"}));
    EXPECT_EQ(currentTab(*form), 0);
    EXPECT_EQ(form->windowTitle(), "土性図 - A-9");

    // A boring appended in the main window gets its tab at the next refresh, even for another index.
    addBoring(QStringLiteral("C-3"));
    EXPECT_TRUE(UpdatePreviewForm(0));
    EXPECT_EQ(tabTexts(*form), QStringList({"A-9", "(名称未設定)", "C-3"}));
}

// After a command that may have renamed any boring, every caption is put right, not only the shown boring's.
TEST_F(PreviewFormTest, EveryCaptionFollowsWhenAllAreAskedFor)
{
    addBorings({"A-1", "B-2", "C-3"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();
    document.data.borings[2]->log.info.boringName.clear();
    document.data.borings[1]->log.info.boringName = QStringLiteral("B-9");
    // The shown boring keeps its name and the number of borings stays three, so a refresh that
    // looked at those two things alone would leave the other captions stale.
    EXPECT_TRUE(UpdatePreviewForm(0, PreviewTabs::All));
    EXPECT_EQ(tabTexts(*form), QStringList({"A-1", "B-9", "(名称未設定)"}));
    EXPECT_EQ(currentTab(*form), 0);
}

// Ctrl+Tab and Ctrl+Shift+Tab change the boring wherever the focus is in the window, round the ends.
TEST_F(PreviewFormTest, CtrlTabAnywhereInTheWindowChangesTheBoring)
{
    addBorings({"A-1", "B-2", "C-3"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();
    auto *page = form->findChild<QWidget *>(QStringLiteral("ViewBox"));
    ASSERT_NE(page, nullptr);
    // Qt reports Shift+Tab as Key_Backtab, hence this key with both modifiers. Going back from 0
    // wraps to 2, and the Ctrl+Tab below wraps from 2 to 0. The keys go to the page, not the tab
    // bar, to show that the focus need not be there.
    QTest::keyClick(page, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->boringIndex(), 2);
    EXPECT_EQ(currentTab(*form), 2);
    QTest::keyClick(page, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->boringIndex(), 0);
    EXPECT_EQ(form->windowTitle(), "土性図 - A-1");
}

TEST_F(PreviewFormTest, ChoosingATabShowsThatBoring)
{
    addBorings({"A-1", "B-2", "C-3"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    TPreviewForm *form = PreviewForm();
    // Setting the index emits the bar's currentChanged signal, as a click on a tab does, so the
    // form follows without any call to it.
    form->findChild<QTabBar *>(QStringLiteral("BoringTabs"))->setCurrentIndex(2);
    EXPECT_EQ(form->boringIndex(), 2);
    EXPECT_EQ(form->windowTitle(), "土性図 - C-3");
}

TEST_F(PreviewFormTest, DeletedBoringIsNeverDrawnAgain)
{
    struct Case
    {
        const char *name;
        int deleted;      // the boring shown is always C-3, first at index 2
        int updateIndex;  // what the main window asks for after the deletion
        bool shown;
        QString title;
        QStringList tabs;
    };
    // In the third case index 2 was valid until the deletion left two borings. In the last one C-3
    // moves from index 2 to 1: the refresh gets no usable index and returns false, yet the window
    // stays with C-3 itself, not with its old position, and the tabs lose A-1.
    const Case cases[] = {
        {"shown_one_deleted_then_first_shown", 2, 0, true, "土性図 - A-1", {"A-1", "B-2"}},
        {"shown_one_deleted_then_no_index", 2, -1, false, "土性図", {"A-1", "B-2"}},
        {"shown_one_deleted_then_index_past_end", 2, 2, false, "土性図", {"A-1", "B-2"}},
        {"other_deleted_shown_one_kept", 0, -1, false, "土性図 - C-3", {"B-2", "C-3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TGrundoraSettingData survey;
        for (const char *name : {"A-1", "B-2", "C-3"})
            survey.AddBoring()->log.info.boringName = QString::fromUtf8(name);
        RecordingBackends recording;
        ASSERT_TRUE(ShowPreviewForm(nullptr, &survey, 2));
        TPreviewForm *form = PreviewForm();
        settle();
        // This also empties the record, so the texts taken after the deletion hold no drawing from
        // before it.
        EXPECT_TRUE(anyContains(drawnTexts(recording), "C-3"));

        survey.data.DeleteBoring(c.deleted);
        EXPECT_EQ(UpdatePreviewForm(c.updateIndex), c.shown);
        // What redraws without a new index (a settings change) must not bring the deleted boring back either.
        form->DrawChart();
        settle();
        const QStringList texts = drawnTexts(recording);
        // Where another boring was deleted, C-3 is still shown and may rightly be drawn again.
        if (c.deleted == 2) {
            EXPECT_FALSE(anyContains(texts, "C-3")) << texts.join(u'\n').toStdString();
        }
        EXPECT_EQ(form->windowTitle(), c.title);
        EXPECT_EQ(tabTexts(*form), c.tabs);
        // The survey lives for one round of the loop, so the window must be gone before the round
        // ends; TearDown would come too late.
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PreviewFormTest, DeletedBoringLeavesAWhitePage)
{
    addBorings({"A-1", "B-2"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 1));
    TPreviewForm *form = PreviewForm();
    // Ink before the deletion gives the zero at the end its meaning: the page was cleared, not
    // blank from the start.
    ASSERT_GT(nonWhitePixels(shownImage(*form)), 0);
    document.data.DeleteBoring(1);
    EXPECT_FALSE(UpdatePreviewForm(-1));
    // An index of -1 stands for no boring shown.
    EXPECT_EQ(form->boringIndex(), -1);
    EXPECT_EQ(nonWhitePixels(shownImage(*form)), 0);
}

TEST_F(PreviewFormTest, ClosedWindowIsForgottenAndANewOneStartsAfresh)
{
    addBorings({"A-1", "B-2"});
    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 1));
    PreviewForm()->close(); // by the user
    // Checked before the deferred deletion runs: the window is forgotten as soon as it closes, so
    // a new show cannot pick up one that is about to be deleted.
    EXPECT_EQ(PreviewForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(previewWindowCount(), 0);

    ASSERT_TRUE(ShowPreviewForm(nullptr, &document, 0));
    EXPECT_EQ(PreviewForm()->boringIndex(), 0);
    EXPECT_EQ(PreviewForm()->zoomPercent(), 80);
}

} // namespace
