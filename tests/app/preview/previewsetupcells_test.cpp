// Every number cell of the chart settings' three pages, given texts by the keys of the window (typed and left by
// Return, Tab, a click or the window's close; pasted by Ctrl+V): each text is stored as the cell then shows it, or
// refused with the cell's message and the cell kept as it was.

#include "app/preview/previewform.h"
#include "app/preview/previewsetupdialog.h"
#include "document/grundorasettingdata.h"
#include "graph/valuedefine.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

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
        if (dialog)
            dialog->activateWindow();
        return dialog;
    }

    static platform::DataGrid &settingsGrid(TPreviewSetupDialog &dialog)
    {
        return *dialog.findChild<platform::DataGrid *>(QStringLiteral("ParamSheet"));
    }

    // Each key of text to the widget with the focus: the first one to the cell, which opens its editor with it.
    static void typeKeys(platform::DataGrid &sheet, int row, const QString &text)
    {
        sheet.setFocus();
        sheet.setCurrentCell(row, 2);
        for (const QChar character : text) {
            QWidget *target = sheet.isEditing() ? sheet.inplaceEditor() : static_cast<QWidget *>(&sheet);
            QTest::keyClick(target, character.toLatin1());
        }
    }

    // Leaves the open editor as said; the event loop turns after.
    static void leaveEditor(TPreviewSetupDialog &dialog, int row, Leaving leaving)
    {
        platform::DataGrid &sheet = settingsGrid(dialog);
        QWidget *editor = sheet.inplaceEditor();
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

    platform::MessageRecorder messages;
    TGrundoraSettingData document;
};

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
            const int row = settingsGrid(*dialog).fixedRows() + int(at);
            for (const CellText &c : CellTexts) {
                for (const Leaving leaving :
                     {Leaving::Return, Leaving::Tab, Leaving::Click, Leaving::Close, Leaving::Paste}) {
                    SCOPED_TRACE(QStringLiteral("page %1, %2 (row %3), \"%4\", %5")
                                     .arg(page)
                                     .arg(caption)
                                     .arg(row)
                                     .arg(QString::fromUtf8(c.text), QString::fromUtf8(leavingName(leaving)))
                                     .toStdString());
                    dialog = openSettings();
                    ASSERT_NE(dialog, nullptr);
                    dialog->setPageIndex(page);
                    platform::DataGrid &sheet = settingsGrid(*dialog);
                    const QString before = sheet.cellText(row, 2);
                    const char *expected = c.shown[std::size_t(*decimals)];
                    // A scale is at least 1.
                    if (caption == "尺度" && QString::fromUtf8(c.text) == "-0")
                        expected = nullptr;
                    const QString shown = expected ? QString::fromUtf8(expected) : before;
                    QSignalSpy changed(PreviewForm(), &TPreviewForm::documentChanged);
                    messages.clear();

                    if (leaving == Leaving::Paste) {
                        sheet.setFocus();
                        sheet.setCurrentCell(row, 2);
                        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
                        QTest::keyClick(&sheet, Qt::Key_V, Qt::ControlModifier);
                        QCoreApplication::processEvents();
                    } else {
                        typeKeys(sheet, row, QString::fromUtf8(c.text));
                        auto *line = qobject_cast<QLineEdit *>(sheet.inplaceEditor());
                        ASSERT_NE(line, nullptr);
                        ASSERT_EQ(line->text(), QString::fromUtf8(c.text)) << "every key reaches the editor";
                        leaveEditor(*dialog, row, leaving);
                    }

                    const QStringList told = expected ? QStringList()
                                                      : QStringList{caption + "に入力できる数値ではありません"};
                    EXPECT_EQ(messages.messages(), told);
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
                    ++checked;
                }
            }
        }
    }
    // 尺度, 罫線間隔, 記号サイズ; eleven widths and five counts of ruled lines; sixteen scale ends.
    EXPECT_EQ(checked, (3 + 16 + 16) * int(std::size(CellTexts)) * 5);
}

} // namespace
