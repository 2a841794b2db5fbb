// The census of the windows' close. Every item view of every window the program opens is placed: the program's
// grid, a grid's fixed area, a view only read, or a list typed into; a view it cannot place fails. Then, in each
// window that keeps what is typed, every number place (one cell per field of a grid) and every list typed into is
// given a text with its editor open and the window is closed each way it can be: what is STORED then, read back by
// loading the window anew from the survey or the chart, is what the one number rule reads, or the text was refused
// at the first close with the field's message and the old value kept, and the next close left.

#include "censusfixture.h"
#include "mainformfixture.h"
#include "modalscript.h"
#include "numbercensusrun.h"

#include "app/dialogs/importselectdialog.h"
#include "app/dialogs/mainformdialogs.h"
#include "app/dialogs/initselectdialog.h"
#include "app/dialogs/setupdialog.h"
#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "app/print/previewprintdialog.h"
#include "document/data.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/valuelisteditor.h"
#include "stb/widgets/selectstbdtdverdialog.h"
#include "stb/widgets/stbsheetdialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace grundora::test {
namespace {

void settleClose()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Where each item view of a window stands; empty for a view the census cannot place.
QString placeOf(const QAbstractItemView &view)
{
    if (qobject_cast<const platform::DataGrid *>(&view))
        return QStringLiteral("the program's grid");
    // A table's captions: no editor opens on them.
    if (qobject_cast<const QHeaderView *>(&view))
        return QStringLiteral("a view's header");
    if (platform::DataGrid::owningGrid(const_cast<QAbstractItemView *>(&view)))
        return view.editTriggers() == QAbstractItemView::NoEditTriggers ? QStringLiteral("a grid's fixed area")
                                                                          : QString();
    if (qobject_cast<const platform::ValueListEditor *>(&view))
        return QStringLiteral("a list typed into");
    if (view.editTriggers() == QAbstractItemView::NoEditTriggers)
        return QStringLiteral("a view only read");
    return {};
}

// The views of window (not those of its popups or of windows it owns) the census cannot place, named.
QStringList unplacedViews(QWidget &window, const QString &name)
{
    QStringList unplaced;
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (view->window() == &window && placeOf(*view).isEmpty())
            unplaced << QStringLiteral("%1 / %2 (%3): an item view the census cannot place")
                            .arg(name, view->objectName(), QString::fromLatin1(view->metaObject()->className()));
    }
    return unplaced;
}

enum class CensusCloseWay { Box, Menu, Reject };

const char *wayName(CensusCloseWay way)
{
    const char *names[] = {"the close box", "the menu's close", "the dialog's reject"};
    return names[int(way)];
}

// A window that keeps what is typed, as the census closes it.
struct ClosingWindow
{
    QString name;
    // Shows the window loaded anew from what is stored.
    std::function<QWidget *()> open;
    std::vector<CensusCloseWay> ways;
    std::function<void(CensusCloseWay)> close;
    // Whether the last close left the window.
    std::function<bool()> left;
    // The window's own checks between fields, by the ending of their messages.
    QStringList otherRefusals = {};
    // Puts back the state each case starts from, when a case's store leaves another (a sample made).
    std::function<void()> reset = {};
};

QString heldText(const CensusSite &site)
{
    if (site.isCell())
        return static_cast<platform::DataGrid *>(site.widget.data())->cellText(site.row, site.column);
    return qobject_cast<QLineEdit *>(site.widget)->text();
}

std::optional<CensusSite> placeIn(QWidget &shown, const QString &windowName, const QString &key)
{
    for (CensusSite &site : findNumberPlaces(shown, windowName, {}).numbers) {
        if (site.key == key)
            return std::move(site);
    }
    return std::nullopt;
}

// Types text over what the place holds, its editor left open: a cell's editor, or the line edit with the focus.
// The keys go to that editor itself, whichever window the platform holds active.
bool typeWithEditorOpen(const CensusSite &site, const QString &text)
{
    QLineEdit *editor = nullptr;
    if (site.isCell()) {
        auto *grid = static_cast<platform::DataGrid *>(site.widget.data());
        grid->setFocus();
        grid->setCurrentCell(site.row, site.column);
        static_cast<QAbstractItemView *>(grid)->scrollTo(grid->model()->index(site.row, site.column));
        grid->edit(grid->model()->index(site.row, site.column));
        editor = qobject_cast<QLineEdit *>(grid->inplaceEditor());
    } else {
        editor = qobject_cast<QLineEdit *>(site.widget);
        editor->setFocus(Qt::TabFocusReason);
    }
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return true;
}

// One text, one way of closing: empty when what is stored follows the rule, else what went wrong.
QString closeCase(const ClosingWindow &window, const QString &key, const platform::NumberField &field,
                  const QString &text, CensusCloseWay way, platform::MessageRecorder &messages)
{
    if (window.reset)
        window.reset();
    QWidget *shown = window.open();
    std::optional<CensusSite> site = shown ? placeIn(*shown, window.name, key) : std::nullopt;
    if (!site)
        return QStringLiteral("the place is gone from the window");
    const QString before = heldText(*site);
    messages.clear();
    if (!typeWithEditorOpen(*site, text))
        return QStringLiteral("no editor took the text");
    window.close(way);
    settleClose();
    const QStringList told = messages.messages();
    messages.clear();
    QString fault;
    if (!window.left()) {
        // Told once, the user can always leave.
        window.close(way);
        settleClose();
        if (!window.left())
            fault = QStringLiteral("the second close did not leave; ");
        if (!messages.messages().isEmpty())
            fault += QStringLiteral("the second close told \u300c%1\u300d; ").arg(messages.messages().join(u'|'));
    } else if (!told.isEmpty()) {
        fault = QStringLiteral("a close that told \u300c%1\u300d left at once; ").arg(told.join(u'|'));
    }
    shown = window.open();
    site = shown ? placeIn(*shown, window.name, key) : std::nullopt;
    if (!site)
        return fault + QStringLiteral("the place is gone from the window opened anew");
    QString after = heldText(*site);
    // A refused text a line edit keeps for its correction is no value stored: it goes, as the user's mend would.
    if (!site->isCell() && after == text && told.size() == 1) {
        auto *edit = qobject_cast<QLineEdit *>(site->widget);
        edit->setText(before);
        edit->setModified(false);
        after = before;
    }
    fault += judgeCensusCase(field, text, before, after, told, false, window.otherRefusals);
    messages.clear();
    return fault;
}

// Every number place of the window, one cell per field of a grid (its cells of one field commit alike), given a
// text beyond its field, an exponent and a number, each closed every way the window has.
QStringList closeCensus(const ClosingWindow &window, platform::MessageRecorder &messages, int &places)
{
    QWidget *shown = window.open();
    if (!shown)
        return {window.name + QStringLiteral(": the window did not open")};
    QStringList failures = unplacedViews(*shown, window.name);
    std::vector<CensusSite> sites;
    std::map<QString, bool> fieldsSeen;
    for (CensusSite &site : findNumberPlaces(*shown, window.name, {}).numbers) {
        if (!site.field || !(site.isCell() || qobject_cast<QLineEdit *>(site.widget)))
            continue;
        if (site.isCell()) {
            auto *grid = static_cast<platform::DataGrid *>(site.widget.data());
            const platform::GridEditor kind = grid->editorType(site.row, site.column);
            if (kind == platform::GridEditor::ComboEdit || kind == platform::GridEditor::ComboList
                || !fieldsSeen.emplace(site.key.section(u'[', 0, 0) + site.field->caption, true).second)
                continue;
        }
        sites.push_back(std::move(site));
    }
    places = int(sites.size());
    for (const CensusSite &site : sites) {
        const platform::NumberField &field = *site.field;
        const QString beyond = field.significantDigits > 0 ? QStringLiteral("1.") + QString(field.significantDigits, u'2')
                                                           : QStringLiteral("1.") + QString(field.decimals + 1, u'2');
        QStringList faults;
        for (const QString &text : {beyond, QStringLiteral("1.2e-3"), QStringLiteral("1e1")}) {
            for (const CensusCloseWay way : window.ways) {
                const QString fault = closeCase(window, site.key, field, text, way, messages);
                if (!fault.isEmpty())
                    faults << QStringLiteral("\u300c%1\u300d closed by %2: %3").arg(text, QString::fromLatin1(wayName(way)), fault);
            }
        }
        if (!faults.isEmpty())
            failures << QStringLiteral("%1 (%2): not stored as the rule reads it:\n  %3")
                            .arg(site.name(), field.caption, faults.join(QStringLiteral("\n  ")));
    }
    return failures;
}

class CloseCensus : public CensusFixture
{
protected:
    TPreviewSetupDialog *openChartSettings(int page)
    {
        TPreviewForm *preview = openPreview();
        if (!preview)
            return nullptr;
        preview->msSetupClick();
        TPreviewSetupDialog *dialog = PreviewSetupDialog();
        if (dialog && dialog->pageIndex() != page)
            dialog->setPageIndex(page);
        return static_cast<TPreviewSetupDialog *>(shownForKeys(dialog));
    }

    void expectEveryViewPlaced(QWidget *window, const QString &name)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        for (const QString &failure : unplacedViews(*window, name))
            ADD_FAILURE() << failure.toStdString();
    }

    // The views of a dialog the command runs modally, walked inside its own loop; then it is cancelled.
    template <typename Dialog> void expectModalViewsPlaced(const QString &name, const std::function<void()> &command)
    {
        bool opened = false;
        onNextModal<Dialog>([&](Dialog &dialog) {
            opened = true;
            expectEveryViewPlaced(shownForKeys(&dialog), name);
            dialog.reject();
        });
        command();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << name.toStdString() << " did not open";
    }

    void expectNoFailures(const QStringList &failures)
    {
        for (const QString &failure : failures)
            ADD_FAILURE() << failure.toStdString();
    }
};

TEST_F(CloseCensus, EveryItemViewOfEveryWindowIsPlaced)
{
    expectEveryViewPlaced(form.get(), QStringLiteral("メインウィンドウ"));
    expectEveryViewPlaced(openPreview(), QStringLiteral("プレビュー"));
    for (const int page : {0, 1, 2})
        expectEveryViewPlaced(openChartSettings(page), QStringLiteral("土性図の設定 %1").arg(page));
    expectModalViewsPlaced<TSetupDialog>(QStringLiteral("設定"), [this] { form->msSetupClick(); });
    expectModalViewsPlaced<TInitSelectDialog>(QStringLiteral("新規作成"), [this] { form->mfNewClick(); });
    expectModalViewsPlaced<TImportSelectDialog>(QStringLiteral("インポートの方法"),
                                                [this] { form->CommandDialogs().importSelect(form.get()); });
    expectModalViewsPlaced<TStbSheetDialog>(QStringLiteral("土質試験結果一覧表"), [this] { form->mfStbExportClick(); });
    expectModalViewsPlaced<TSelectStbDtdVerDialog>(QStringLiteral("土質試験結果一覧表の版"),
                                                   [this] { form->CommandDialogs().selectStbVersion(form.get()); });
    expectModalViewsPlaced<TGdxPreviewPrintDialog>(QStringLiteral("印刷"), [] { PreviewForm()->mfPrintClick(); });
}

// The main window's close stops at its question (answered キャンセル), so that it can be looked at again: what its
// boring stores is read by leaving the boring for the other and coming back.
TEST_F(CloseCensus, MainWindow)
{
    int questionsBefore = 0;
    const ClosingWindow window{
        QStringLiteral("メインウィンドウ"),
        [this]() -> QWidget * {
            form->BoringTabs->setCurrentIndex(1);
            form->BoringTabs->setCurrentIndex(0);
            QCoreApplication::processEvents();
            return shownForKeys(form.get());
        },
        {CensusCloseWay::Box, CensusCloseWay::Menu},
        [this, &questionsBefore](CensusCloseWay way) {
            // Changed, so that a close the rule lets go is stopped by the question.
            form->SetModified();
            questionsBefore = int(questions.questions().size());
            if (way == CensusCloseWay::Menu) {
                form->mfClose->trigger();
                return;
            }
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
        },
        [this, &questionsBefore] { return int(questions.questions().size()) > questionsBefore || !form->isVisible(); }};
    int places = 0;
    expectNoFailures(closeCensus(window, messages, places));
    EXPECT_GT(places, 0);
}

// Closed, the editor stores the boring shown into the survey; opened anew it shows what the survey holds. Every
// case starts from the state: a column standing for no sample yet takes what is typed as a new sample.
class CloseCensusInState : public CloseCensus, public testing::WithParamInterface<SurveyState>
{
};

TEST_P(CloseCensusInState, SoilTestResultEditor)
{
    const int index = buildState(GetParam());
    std::vector<std::shared_ptr<TBoring>> &borings = form->settingData.data.borings;
    bool opened = false;
    onNextModal<TStbSheetDialog>([&](TStbSheetDialog &dialog) {
        opened = true;
        const TBoring start = *borings.at(std::size_t(index));
        const auto show = [&dialog, index] {
            dialog.BoringTabs->setCurrentIndex(index);
            return shownForKeys(&dialog);
        };
        const ClosingWindow window{
            QStringLiteral("土質試験結果一覧表"),
            [this, &dialog, &show]() -> QWidget * {
                if (!dialog.isVisible())
                    dialog.SetData(form->settingData.data);
                return show();
            },
            {CensusCloseWay::Box, CensusCloseWay::Menu, CensusCloseWay::Reject},
            [&dialog](CensusCloseWay way) {
                switch (way) {
                case CensusCloseWay::Box: {
                    QCloseEvent request;
                    QCoreApplication::sendEvent(dialog.windowHandle(), &request);
                    break;
                }
                case CensusCloseWay::Menu: dialog.mfClose->trigger(); break;
                case CensusCloseWay::Reject: dialog.reject(); break;
                }
            },
            [&dialog] { return !dialog.isVisible(); },
            // An angle typed into with one of its texts empty, told with what the next close does.
            {QStringLiteral("は度、分、秒をすべて入力してください\nもう一度閉じると、これらの欄は元の値のまま閉じます")},
            [&] {
                *borings.at(std::size_t(index)) = start;
                dialog.SetData(form->settingData.data);
            }};
        int places = 0;
        expectNoFailures(closeCensus(window, messages, places));
        EXPECT_GT(places, 0);

        // The list typed into, each column, each way: what the survey holds after the close.
        for (const CensusCloseWay way : window.ways) {
            for (const int column : {0, 1}) {
                SCOPED_TRACE(testing::Message() << wayName(way) << ", column " << column);
                window.reset();
                window.open();
                platform::ValueListEditor &list = *dialog.LocalCoodinateList;
                list.setFocus();
                list.setCurrentCell(0, column);
                list.edit(list.currentIndex());
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                ASSERT_TRUE(editor && list.isAncestorOf(editor));
                editor->selectAll();
                const QString text = QStringLiteral("%1.%2").arg(int(way)).arg(column);
                QTest::keyClicks(editor, text);
                window.close(way);
                settleClose();
                EXPECT_FALSE(dialog.isVisible());
                const auto &stored = borings.at(std::size_t(index))->log.info.localCoordinates;
                ASSERT_FALSE(stored.empty());
                EXPECT_EQ(column == 0 ? stored.front().definition : stored.front().value, text);
            }
        }
        dialog.reject();
    });
    form->mfStbExportClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(States, CloseCensusInState, testing::ValuesIn(kSurveyStates),
                         stateParamName);

// The settings go with the close; opened anew they show what the chart holds.
TEST_F(CloseCensus, ChartSettingsEveryPage)
{
    int found = 0;
    for (const int page : {0, 1, 2}) {
        const ClosingWindow window{
            QStringLiteral("土性図の設定 %1").arg(page),
            [this, page]() -> QWidget * { return openChartSettings(page); },
            {CensusCloseWay::Box},
            [](CensusCloseWay) {
                if (TPreviewSetupDialog *dialog = PreviewSetupDialog()) {
                    QCloseEvent request;
                    QCoreApplication::sendEvent(dialog->windowHandle(), &request);
                }
            },
            [] { return !PreviewSetupDialog() || !PreviewSetupDialog()->isVisible(); },
            {QStringLiteral("の最小値には最大値より小さい数値を入力してください"),
             QStringLiteral("の最大値には最小値より大きい数値を入力してください")}};
        int places = 0;
        expectNoFailures(closeCensus(window, messages, places));
        found += places;
    }
    EXPECT_GT(found, 0);
}

} // namespace
} // namespace grundora::test
