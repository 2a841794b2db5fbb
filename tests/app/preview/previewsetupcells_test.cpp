// Every number cell and every list of numbers of the chart settings' three pages, given texts by the keys of the
// window (typed and left by Return, Tab, a click or the window's close; pasted by Ctrl+V): each text is stored as
// the cell then shows it, or refused with the cell's message and the cell kept as it was.

#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "document/grundorasettingdata.h"
#include "graph/combolistdefine.h"
#include "graph/valuedefine.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Leaving { Return, Tab, Click, Close, Paste };

const char *leavingName(Leaving leaving)
{
    switch (leaving) {
    case Leaving::Return: return "Return";
    case Leaving::Tab: return "Tab";
    case Leaving::Click: return "a click on the caption";
    case Leaving::Close: return "the window's close";
    case Leaving::Paste: return "pasted";
    }
    return "";
}

// What a text becomes in a cell of 0 to 3 decimals: the text the cell then shows, or nullptr for a refusal.
struct CellText
{
    const char *text;
    std::array<const char *, 4> shown;
};

const CellText CellTexts[] = {
    {"4.5", {nullptr, "4.5", "4.50", "4.500"}},     // a decimal in a whole-number cell
    {"4.0", {"4", "4.0", "4.00", "4.000"}},         // a whole number written with a point
    {"4.256", {nullptr, "4.3", "4.26", "4.256"}},   // more decimals than shown: rounded as held
    {"4e1", {nullptr, nullptr, nullptr, nullptr}},  // an exponent
    {"4a", {nullptr, nullptr, nullptr, nullptr}},   // a letter
    {" 7 ", {"7", "7.0", "7.00", "7.000"}},         // blanks around
    {"-0", {"0", "0.0", "0.00", "0.000"}},
};

// The decimals of a number row; nullopt for a row that is no number.
std::optional<int> numberDecimals(const zandrel::graph::TBasicItemDefine &item)
{
    using namespace zandrel::graph;
    if (item.readOnly())
        return std::nullopt;
    if (dynamic_cast<const TIntDefine *>(&item))
        return 0;
    if (dynamic_cast<const TDepthDefine *>(&item))
        return 2;
    if (const auto *fixed = dynamic_cast<const TFixFloatDefine *>(&item); fixed && fixed->adapter())
        return int(fixed->adapter()->decimals());
    return std::nullopt;
}

// The item view's warnings about its editors (a commit from an editor it no longer holds, an edit it could not
// open), recorded while a case runs; every other message goes on as before.
class EditorWarnings
{
public:
    EditorWarnings()
    {
        recorded().clear();
        previousHandler() = qInstallMessageHandler(record);
    }
    ~EditorWarnings() { qInstallMessageHandler(previousHandler()); }
    EditorWarnings(const EditorWarnings &) = delete;
    EditorWarnings &operator=(const EditorWarnings &) = delete;

    static QStringList &recorded()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QStringLiteral("edit"), Qt::CaseInsensitive))
            recorded() << message;
        else if (previousHandler())
            previousHandler()(type, context, message);
    }
    static QtMessageHandler &previousHandler()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
};

class PreviewSetupCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.AddBoring()->log.info.boringName = QStringLiteral("A-1");
        // The scale takes a number only while it is not automatic; a hidden column's width row shows no width.
        document.chart.auto_scale.value = false;
        for (const auto &column : document.chart.columns)
            column->show.value = true;
    }

    void TearDown() override
    {
        ClosePreviewForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TPreviewSetupDialog *openSettings()
    {
        if (!PreviewForm() && !ShowPreviewForm(nullptr, &document, 0))
            return nullptr;
        PreviewForm()->msSetupClick();
        TPreviewSetupDialog *dialog = PreviewSetupDialog();
        if (dialog) {
            dialog->activateWindow();
            // Keys go where the focus is, in the active window.
            (void)QTest::qWaitForWindowActive(dialog);
        }
        return dialog;
    }

    static platform::DataGrid &settingsGrid(TPreviewSetupDialog &dialog)
    {
        return *dialog.findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    }

    // The widget of the open editor that has the focus (the text box of a list one types into); null without one.
    static QWidget *focusedEditor(platform::DataGrid &sheet)
    {
        QWidget *editor = sheet.inplaceEditor();
        QWidget *focus = QApplication::focusWidget();
        return editor && focus && (focus == editor || editor->isAncestorOf(focus)) ? focus : nullptr;
    }

    // The text in the open editor: a text box or a list typed into.
    static QString editorText(platform::DataGrid &sheet)
    {
        QWidget *editor = sheet.inplaceEditor();
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            return combo->currentText();
        auto *line = qobject_cast<QLineEdit *>(editor);
        return line ? line->text() : QString();
    }

    // Each key of text to the widget with the focus: the first one to the cell, which opens its editor with it.
    static void typeKeys(platform::DataGrid &sheet, int row, const QString &text)
    {
        sheet.setFocus();
        sheet.setCurrentCell(row, 2);
        for (const QChar character : text) {
            QWidget *target = sheet.isEditing() ? focusedEditor(sheet) : static_cast<QWidget *>(&sheet);
            ASSERT_NE(target, nullptr) << "the editor holds the focus";
            QTest::keyClick(target, character.toLatin1());
        }
    }

    // Leaves the open editor as said; the event loop turns after.
    static void leaveEditor(TPreviewSetupDialog &dialog, int row, Leaving leaving)
    {
        platform::DataGrid &sheet = settingsGrid(dialog);
        QWidget *editor = focusedEditor(sheet);
        ASSERT_NE(editor, nullptr);
        switch (leaving) {
        case Leaving::Return: QTest::keyClick(editor, Qt::Key_Return); break;
        case Leaving::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case Leaving::Click:
            QTest::mouseClick(sheet.viewport(), Qt::LeftButton, Qt::NoModifier,
                              sheet.visualRect(sheet.model()->index(row, 1)).center());
            break;
        case Leaving::Close: dialog.close(); break;
        case Leaving::Paste: break;
        }
        QCoreApplication::processEvents();
    }

    // Gives the row `at` of the page the text, typed and left or pasted, and checks what became of it: the cell
    // and the row show `expected`, or for nullptr the row refused the text with its message and kept its value.
    void enterText(int page, std::size_t at, const QString &text, const char *expected, Leaving leaving)
    {
        TPreviewSetupDialog *dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        dialog->setPageIndex(page);
        const QString caption = dialog->settingManager().items()[at]->caption();
        const int row = settingsGrid(*dialog).fixedRows() + int(at);
        SCOPED_TRACE(QStringLiteral("page %1, %2 (row %3), \"%4\", %5")
                         .arg(page)
                         .arg(caption)
                         .arg(row)
                         .arg(text, QString::fromUtf8(leavingName(leaving)))
                         .toStdString());
        platform::DataGrid &sheet = settingsGrid(*dialog);
        const QString before = sheet.cellText(row, 2);
        const QString shown = expected ? QString::fromUtf8(expected) : before;
        QSignalSpy changed(PreviewForm(), &TPreviewForm::documentChanged);
        messages.clear();
        const EditorWarnings warnings;

        if (leaving == Leaving::Paste) {
            sheet.setFocus();
            sheet.setCurrentCell(row, 2);
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&sheet, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        } else {
            typeKeys(sheet, row, text);
            ASSERT_NE(focusedEditor(sheet), nullptr);
            ASSERT_EQ(editorText(sheet), text) << "every key reaches the editor";
            leaveEditor(*dialog, row, leaving);
        }

        const QStringList told = expected ? QStringList() : QStringList{caption + "に入力できる数値ではありません"};
        EXPECT_EQ(messages.messages(), told);
        EXPECT_EQ(EditorWarnings::recorded(), QStringList()) << "one commit, by the view's editor";
        EXPECT_EQ(changed.count() > 0, shown != before);
        const bool gone = leaving == Leaving::Close && expected;
        EXPECT_EQ(PreviewSetupDialog() == nullptr, gone) << "a refused text keeps the window open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the setting holds, read by a window opened anew when this one went.
        dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        dialog->setPageIndex(page);
        EXPECT_FALSE(settingsGrid(*dialog).isEditing());
        EXPECT_EQ(settingsGrid(*dialog).cellText(row, 2), shown);
        EXPECT_EQ(dialog->settingManager().items()[at]->GetText(), shown);
    }

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
};

constexpr Leaving EveryLeaving[] = {Leaving::Return, Leaving::Tab, Leaving::Click, Leaving::Close, Leaving::Paste};

TEST_F(PreviewSetupCells, EveryNumberCellStoresWhatItShowsOrRefusesWithItsMessage)
{
    int checked = 0;
    for (const int page : {0, 1, 2}) {
        for (std::size_t at = 0;; ++at) {
            TPreviewSetupDialog *dialog = openSettings();
            ASSERT_NE(dialog, nullptr);
            dialog->setPageIndex(page);
            const auto &items = dialog->settingManager().items();
            if (at >= items.size())
                break;
            const std::optional<int> decimals = numberDecimals(*items[at]);
            if (!decimals)
                continue;
            ASSERT_LE(*decimals, 3);
            const QString caption = items[at]->caption();
            for (const CellText &c : CellTexts) {
                const char *expected = c.shown[std::size_t(*decimals)];
                // A scale is at least 1.
                if (caption == "尺度" && QString::fromUtf8(c.text) == "-0")
                    expected = nullptr;
                for (const Leaving leaving : EveryLeaving) {
                    enterText(page, at, QString::fromUtf8(c.text), expected, leaving);
                    if (HasFatalFailure())
                        return;
                    ++checked;
                }
            }
        }
    }
    // 尺度, 罫線間隔, 記号サイズ; eleven widths and five counts of ruled lines; sixteen scale ends.
    EXPECT_EQ(checked, (3 + 16 + 16) * int(std::size(CellTexts)) * 5);
}

// What a text typed into a list of counts (50回, 60回; 50 held) becomes: the entry it names, or nullptr for a refusal.
const struct
{
    const char *text;
    const char *shown;
} ListTexts[] = {
    {"60", "60回"},   // a listed count
    {"60.0", "60回"}, // the same written with a point
    {"50", "50回"},   // the count held
    {"45.5", nullptr},
    {"55", nullptr}, // a whole number no entry reads
    {"abc", nullptr},
    {"-0", nullptr},
};

// A list whose entries are numbers with their unit takes them typed, as a number cell does; a list of names keeps
// to its entries.
TEST_F(PreviewSetupCells, ListsOfNumbersTakeAListedNumberTypedAndRefuseAnyOtherText)
{
    QStringList numberLists;
    for (const int page : {0, 1, 2}) {
        for (std::size_t at = 0;; ++at) {
            TPreviewSetupDialog *dialog = openSettings();
            ASSERT_NE(dialog, nullptr);
            dialog->setPageIndex(page);
            const auto &items = dialog->settingManager().items();
            if (at >= items.size())
                break;
            const auto *list = dynamic_cast<const zandrel::graph::TBasicComboListDefine *>(items[at].get());
            if (!list || list->readOnly())
                continue;
            const QStringList entries = *list->adapter()->GetList();
            const bool numbers = std::all_of(entries.cbegin(), entries.cend(),
                                             [](const QString &entry) { return !entry.isEmpty() && entry.front().isDigit(); });
            EXPECT_EQ(list->kind(), numbers ? zandrel::graph::ItemKindNumberList : zandrel::graph::ItemKindComboList)
                << list->caption().toStdString() << ": " << entries.join(u',').toStdString();
            if (!numbers)
                continue;
            ASSERT_EQ(entries, QStringList({"50回", "60回"}));
            numberLists << list->caption();
            for (const auto &c : ListTexts) {
                for (const Leaving leaving : EveryLeaving) {
                    enterText(page, at, QString::fromUtf8(c.text), c.shown, leaving);
                    if (HasFatalFailure())
                        return;
                    // Back to the count the next text starts from.
                    document.chart.spt_max_n.value = SPTMaxN50;
                    ClosePreviewForm();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
            }
        }
    }
    EXPECT_EQ(numberLists, QStringList{"最大打撃回数"});
}

} // namespace
