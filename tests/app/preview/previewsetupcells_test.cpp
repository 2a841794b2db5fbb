// Every number cell and every list of numbers of the chart settings' three pages, given texts by the keys of the
// window (typed and left by Return, Tab, a click or the window's close; pasted by Ctrl+V): each text is stored as
// the cell then shows it, digit for digit, or refused with the field's message and the cell kept as it was.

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
#include <cstring>
#include <optional>
#include <string>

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

// The number fields of the three pages, as the user meets them: 尺度 a whole number from 1, 記号サイズ, the widths
// and the counts of ruled lines whole numbers from 0, 罫線間隔 a depth of two decimals above 0, the ends of a scale
// any number of its scale's decimals (0, 1 or 3; the permeability exponents whole).
enum class FieldKind { Scale, Count, Interval, End0, End1, End3 };

std::optional<FieldKind> fieldKind(const zandrel::graph::TBasicItemDefine &item)
{
    using namespace zandrel::graph;
    if (item.readOnly())
        return std::nullopt;
    const QString caption = item.caption();
    if (dynamic_cast<const TIntDefine *>(&item)) {
        if (caption == "尺度")
            return FieldKind::Scale;
        return caption.startsWith("最") ? FieldKind::End0 : FieldKind::Count;
    }
    if (dynamic_cast<const TDepthDefine *>(&item))
        return FieldKind::Interval;
    if (const auto *fixed = dynamic_cast<const TFixFloatDefine *>(&item); fixed && fixed->adapter()) {
        switch (fixed->adapter()->decimals()) {
        case 0: return FieldKind::End0;
        case 1: return FieldKind::End1;
        case 3: return FieldKind::End3;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// What a text becomes in each kind of field: the text the cell then shows, or, starting with "に", the message it
// is refused with after the field's caption.
struct CellText
{
    const char *text;
    std::array<const char *, 6> outcome; // by FieldKind
};

const char *const Whole = "には整数を入力してください";
const char *const NoNumber = "に入力できる数値ではありません";
const char *const AboveZero = "には0より大きい数値を入力してください";

// The extremes of a number text: 400 digits, and a fraction whose one digit stands 401 places after the point.
const std::string FourHundredDigits = [] {
    std::string digits;
    for (int i = 0; i < 40; ++i)
        digits += "1234567890";
    return digits;
}();
const std::string FarFraction = "0." + std::string(400, '0') + "1";
// Those two are longer than any other text of the table.
constexpr std::size_t LongestTypedText = 100;
constexpr int LongTexts = 2;

const CellText CellTexts[] = {
    {"4.5", {Whole, Whole, "4.50", Whole, "4.5", "4.500"}}, // a decimal in a whole-number field
    {"4.0", {"4", "4", "4.00", "4", "4.0", "4.000"}},       // a whole number written with a point
    // a decimal beyond the field's: refused, never rounded
    {"4.256", {Whole, Whole, "には小数第2位までの数値を入力してください", Whole,
               "には小数第1位までの数値を入力してください", "4.256"}},
    {"4e1", {"40", "40", "40.00", "40", "40.0", "40.000"}},   // an exponent
    {"4E-1", {Whole, Whole, "0.40", Whole, "0.4", "0.400"}}, // a negative exponent
    {"4a", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {" 7 ", {"7", "7", "7.00", "7", "7.0", "7.000"}}, // blanks around
    {"-0", {"には1以上の数値を入力してください", "0", AboveZero, "0", "0.0", "0.000"}},
    {"-2", {"には1以上の数値を入力してください", "には0以上の数値を入力してください", AboveZero, "-2", "-2.0", "-2.000"}},
    {"-1.5", {Whole, Whole, AboveZero, Whole, "-1.5", "-1.500"}},
    {"３", {"3", "3", "3.00", "3", "3.0", "3.000"}}, // a full-width digit
    {"1,000", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},                   // a group comma
    {"12345678901234567890", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}}, // 20 digits
    // exponents at and beyond the ends of 32 and 64 bits, and numbers no double holds: read at once, no number
    {"1e-2147483648", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {"1e2147483648", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {"-1e-2147483648", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {"1e9223372036854775808", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {"1e-9223372036854775808", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {"1e-2147483647", {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    {FourHundredDigits.c_str(), {NoNumber, NoNumber, NoNumber, NoNumber, NoNumber, NoNumber}},
    // not 0: a digit beyond every field's decimals
    {FarFraction.c_str(),
     {Whole, Whole, "には小数第2位までの数値を入力してください", Whole, "には小数第1位までの数値を入力してください",
      "には小数第3位までの数値を入力してください"}},
};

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
        // The scale takes a number only while it is not automatic.
        document.chart.auto_scale.value = false;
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
            if (character.unicode() < 0x80)
                QTest::keyClick(target, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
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
    // and the row show `expected`, or for nullptr the row refused the text with `refusal` and kept its value.
    void enterText(int page, std::size_t at, const QString &text, const char *expected, const QString &refusal,
                   Leaving leaving)
    {
        TPreviewSetupDialog *dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        dialog->setPageIndex(page);
        // Built anew, so that the cells show what the chart holds now.
        dialog->settingManager().ShowPage(page);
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

        const QStringList told = expected ? QStringList() : QStringList{refusal};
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

// The ends of every scale far apart, so that the texts of the table lie between them (the order of the ends has a
// test of its own below); the permeability's within a hundred powers of ten, which the preview draws.
void spreadScales(graph_::TGrundoraGraph &chart)
{
    using namespace graph_::grundora_graph;
    for (const auto &column : chart.columns) {
        for (TColumnParam *param : {&column->param1, &column->param2}) {
            const bool permeability = param->type.value == ColumnPermeability;
            param->min.value = permeability ? -50 : -5000;
            param->max.value = permeability ? 50 : 100000;
        }
    }
}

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
            const std::optional<FieldKind> kind = fieldKind(*items[at]);
            if (!kind)
                continue;
            const QString caption = items[at]->caption();
            // The name the row's messages give it: a scale's end and a column's width with their group.
            const QString fieldName = items[at]->fieldName();
            EXPECT_TRUE(settingsGrid(*dialog).numberField(settingsGrid(*dialog).fixedRows() + int(at), 2))
                << caption.toStdString() << ": the cell states its field";
            for (const CellText &c : CellTexts) {
                const QString outcome = QString::fromUtf8(c.outcome[std::size_t(*kind)]);
                const bool refused = outcome.startsWith(u'に');
                const QByteArray shown = outcome.toUtf8();
                for (const Leaving leaving : EveryLeaving) {
                    // A text of hundreds of digits is pasted, or typed and left by Return: every other way of
                    // leaving reads the same text the same way, and typing it key by key is the slow part.
                    if (std::strlen(c.text) > LongestTypedText && leaving != Leaving::Return
                        && leaving != Leaving::Paste)
                        continue;
                    spreadScales(document.chart);
                    enterText(page, at, QString::fromUtf8(c.text), refused ? nullptr : shown.constData(),
                              refused ? fieldName + outcome : QString(), leaving);
                    if (HasFatalFailure())
                        return;
                    ++checked;
                }
            }
        }
    }
    // 尺度, 罫線間隔, 記号サイズ; eleven widths (a hidden column's too) and five counts of ruled lines; sixteen scale
    // ends.
    EXPECT_EQ(checked, (3 + 16 + 16) * (int(std::size(CellTexts)) * 5 - LongTexts * 3));
}

// An end of a scale at or beyond its other end is refused with the scale named, the end kept: 密度 1.2 to 2.8,
// 透水係数 E-5 to E-1.
TEST_F(PreviewSetupCells, AScaleEndAtOrBeyondItsOtherEndIsRefusedWithTheScaleNamed)
{
    const struct
    {
        const char *section;
        const char *end;
        const char *text;
        const char *message;
    } cases[] = {
        {"密度", "最小値", "120", "密度の最小値には最大値より小さい数値を入力してください"},
        {"密度", "最小値", "2.8", "密度の最小値には最大値より小さい数値を入力してください"},
        {"密度", "最大値", "1.2", "密度の最大値には最小値より大きい数値を入力してください"},
        {"透水係数", "最大値(指数E?)", "-6", "透水係数の最大値には最小値より大きい数値を入力してください"},
    };
    for (const auto &c : cases) {
        TPreviewSetupDialog *dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        dialog->setPageIndex(2);
        const auto &items = dialog->settingManager().items();
        std::size_t at = 0;
        bool inSection = false;
        for (; at < items.size(); ++at) {
            inSection = inSection || items[at]->caption() == QString::fromUtf8(c.section);
            if (inSection && items[at]->caption() == QString::fromUtf8(c.end))
                break;
        }
        ASSERT_LT(at, items.size()) << c.section << " " << c.end;
        for (const Leaving leaving : EveryLeaving) {
            enterText(2, at, QString::fromUtf8(c.text), nullptr, QString::fromUtf8(c.message), leaving);
            if (HasFatalFailure())
                return;
        }
    }
}

// What a text typed into a list of counts (50回, 60回; 50 held) becomes: the entry it names, or nullptr for a refusal.
const struct
{
    const char *text;
    const char *shown;
    const char *refusal;
} ListTexts[] = {
    {"60", "60回", ""},   // a listed count
    {"60.0", "60回", ""}, // the same written with a point
    {"6e1", "60回", ""},  // with an exponent
    {"６０", "60回", ""}, // in full-width digits
    {"50", "50回", ""},   // the count held
    {"45.5", nullptr, "最大打撃回数には整数を入力してください"},
    {"55", nullptr, "最大打撃回数に入力できる数値ではありません"}, // a whole number no entry reads
    {"abc", nullptr, "最大打撃回数に入力できる数値ではありません"},
    {"-0", nullptr, "最大打撃回数に入力できる数値ではありません"},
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
                    enterText(page, at, QString::fromUtf8(c.text), c.shown, QString::fromUtf8(c.refusal), leaving);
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
