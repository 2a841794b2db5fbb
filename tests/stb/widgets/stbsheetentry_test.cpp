// Numbers typed or pasted into the export editor, through the window's own events: every number cell of the sample
// grid and every number edit takes any key, and what its field cannot hold (a decimal in a whole number, more
// decimals than the field holds, a group comma, letters, a value outside its range) is refused when it is
// committed, with the field's message (an exponent worked in, full-width digits read), whichever way it is left (Return, Tab, a click elsewhere, the window's close); a value only looked at
// stays as the file gave it. The borings are those of a public exchange file with its samples.

#include "stbsheettestsupport.h"

#include "boringdata/soilpropertydata.h"
#include "document/bedimport.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/floattext.h"
#include "foundation/values/numbertext.h"
#include "platform/messages.h"
#include "platform/numberfield.h"
#include "platform/widgets/datagrid.h"
#include "testenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace grundora::test;

// A boring of the public file with its samples; the first sample and the position hold values a file gave with
// more decimals than the editor shows by default.
std::shared_ptr<grundora::TBoring> publicBoring()
{
    static const std::shared_ptr<const grundora::TBoring> imported = [] {
        auto boring = std::make_shared<grundora::TBoring>();
        const zandrel::TErrorCapture warnings;
        const QString path = publicDataDir(QStringLiteral("boring-xml"))
                             + QStringLiteral("/BOREHOLE_FUKUI_18000210471502282-BED0002.xml");
        EXPECT_TRUE(ImportBedFileIntoBoring(path, *boring, QString(), QString()));
        return boring;
    }();
    auto boring = std::make_shared<grundora::TBoring>(*imported);
    EXPECT_GE(boring->samples.size(), 2u) << "the file's samplings";
    if (boring->samples.empty())
        boring->samples.emplace_back();
    TSoilPropertyData &sample = boring->samples.front();
    sample.shear_total_strength = 12.345;
    sample.shear_total_angle = 33.333;
    boring->index.value = 12;
    TBoringLogInfo &info = boring->log.info;
    if (info.coordinates.empty())
        info.coordinates.emplace_back();
    zandrel::TCoodinate &longitude = info.coordinates.front().longitude;
    longitude.degreeText = QStringLiteral("136");
    longitude.minuteText = QStringLiteral("10");
    longitude.secondText = QStringLiteral("58.2000");
    EXPECT_TRUE(longitude.SetFromText());
    zandrel::TCoodinate &latitude = info.coordinates.front().latitude;
    latitude.degreeText = QStringLiteral("36");
    latitude.minuteText = QStringLiteral("15");
    latitude.secondText = QStringLiteral("21.3");
    EXPECT_TRUE(latitude.SetFromText());
    return boring;
}

grundora::TData publicSurvey()
{
    grundora::TData survey;
    survey.borings.push_back(publicBoring());
    return survey;
}

// A number field: a cell of the first sample's column or an edit, and what the boring holds for it as text.
struct NumberField
{
    const char *name;
    int row; // the grid's row; -1 for an edit
    QLineEdit *TStbSheetDialog::*edit;
    std::function<QString(const grundora::TBoring &)> held;
};

QString decimalHeld(double value)
{
    return zandrel::FloatToTextDot(value, -1, false);
}

const zandrel::TCoodinate &longitudeOf(const grundora::TBoring &b)
{
    return b.log.info.coordinates.front().longitude;
}

const zandrel::TCoodinate &latitudeOf(const grundora::TBoring &b)
{
    return b.log.info.coordinates.front().latitude;
}

const NumberField kSerialCell{"sample serial", 4, nullptr, [](const grundora::TBoring &b) {
                                  return zandrel::IntToTextOrEmpty(b.samples.front().sample_number);
                              }};
const NumberField kTotalStrength{"total strength", 11, nullptr, [](const grundora::TBoring &b) {
                                     return decimalHeld(b.samples.front().shear_total_strength);
                                 }};
const NumberField kTotalAngle{"total angle", 12, nullptr, [](const grundora::TBoring &b) {
                                  return decimalHeld(b.samples.front().shear_total_angle);
                              }};
const NumberField kEffectiveStrength{"effective strength", 13, nullptr, [](const grundora::TBoring &b) {
                                         return decimalHeld(b.samples.front().shear_effective_strength);
                                     }};
const NumberField kEffectiveAngle{"effective angle", 14, nullptr, [](const grundora::TBoring &b) {
                                      return decimalHeld(b.samples.front().shear_effective_angle);
                                  }};
const NumberField kBoringSerial{"boring serial", -1, &TStbSheetDialog::IndexEdit, [](const grundora::TBoring &b) {
                                    return zandrel::IntToTextOrEmpty(b.index.value);
                                }};
const NumberField kLongitudeDegrees{"longitude degrees", -1, &TStbSheetDialog::LongitudeDegEdit,
                                    [](const grundora::TBoring &b) { return longitudeOf(b).degreeText; }};
const NumberField kLongitudeMinutes{"longitude minutes", -1, &TStbSheetDialog::LongitudeMinEdit,
                                    [](const grundora::TBoring &b) { return longitudeOf(b).minuteText; }};
const NumberField kLongitudeSeconds{"longitude seconds", -1, &TStbSheetDialog::LongitudeSecEdit,
                                    [](const grundora::TBoring &b) { return longitudeOf(b).secondText; }};
const NumberField kLatitudeDegrees{"latitude degrees", -1, &TStbSheetDialog::LatitudeDegEdit,
                                   [](const grundora::TBoring &b) { return latitudeOf(b).degreeText; }};
const NumberField kLatitudeMinutes{"latitude minutes", -1, &TStbSheetDialog::LatitudeMinEdit,
                                   [](const grundora::TBoring &b) { return latitudeOf(b).minuteText; }};
const NumberField kLatitudeSeconds{"latitude seconds", -1, &TStbSheetDialog::LatitudeSecEdit,
                                   [](const grundora::TBoring &b) { return latitudeOf(b).secondText; }};

// How the text comes in: typed over the field's text (the first key opens a cell's editor, as in a spreadsheet; an
// edit entered by Tab has its text selected), typed after the text held, pasted over it, or nothing typed at all.
enum class Entry { Typed, TypedAfter, Pasted, Unchanged };
enum class Leave { Return, Tab, Click, Close };

struct EntryCase
{
    const NumberField &field;
    Entry entry;
    const char *text;
    const char *stored;  // what the boring holds once the editor is closed
    const char *message; // what the user is told; empty when the text is taken
};

QString messageOf(const EntryCase &c)
{
    return QString::fromUtf8(c.message);
}

const EntryCase kEntryCases[] = {
    {kSerialCell, Entry::Typed, "7", "7", ""},
    {kSerialCell, Entry::Typed, "2.5", "", "連番には整数を入力してください"},
    {kSerialCell, Entry::Pasted, "2.5", "", "連番には整数を入力してください"},
    {kSerialCell, Entry::Typed, "1e3", "1000", ""},
    {kSerialCell, Entry::Pasted, "１２", "12", ""},
    {kSerialCell, Entry::Typed, "abc", "", "連番に入力できる数値ではありません"},
    {kSerialCell, Entry::Typed, "-0", "", "連番には0より大きい数値を入力してください"},
    {kSerialCell, Entry::Pasted, "1,000", "", "連番に入力できる数値ではありません"},
    {kTotalStrength, Entry::Unchanged, "", "12.345", ""},
    {kTotalStrength, Entry::Typed, "12.3", "12.3", ""},
    {kTotalStrength, Entry::Typed, "12.36", "12.345", "全応力 せん断強さには小数第1位までの数値を入力してください"},
    {kTotalStrength, Entry::Pasted, "4.56", "12.345", "全応力 せん断強さには小数第1位までの数値を入力してください"},
    {kTotalStrength, Entry::Pasted, "4.5", "4.5", ""},
    {kTotalStrength, Entry::Typed, "1e3", "1000", ""},
    {kTotalStrength, Entry::Typed, "1e-3", "12.345", "全応力 せん断強さには小数第1位までの数値を入力してください"},
    {kTotalStrength, Entry::Typed, "-0", "12.345", "全応力 せん断強さには0より大きい数値を入力してください"},
    {kTotalStrength, Entry::TypedAfter, "6", "12.345", "全応力 せん断強さには小数第1位までの数値を入力してください"},
    {kTotalAngle, Entry::Unchanged, "", "33.333", ""},
    {kTotalAngle, Entry::Typed, "33.33", "33.33", ""},
    {kTotalAngle, Entry::Typed, "33.334", "33.333", "全応力 せん断抵抗角には小数第2位までの数値を入力してください"},
    {kTotalAngle, Entry::Typed, "abc", "33.333", "全応力 せん断抵抗角に入力できる数値ではありません"},
    {kEffectiveStrength, Entry::Typed, "8.2", "8.2", ""},
    {kEffectiveStrength, Entry::Pasted, "8.25", "", "有効応力 せん断強さには小数第1位までの数値を入力してください"},
    {kEffectiveStrength, Entry::Typed, "1e3", "1000", ""},
    {kEffectiveStrength, Entry::Typed, "0", "", "有効応力 せん断強さには0より大きい数値を入力してください"},
    {kEffectiveAngle, Entry::Typed, "30.12", "30.12", ""},
    {kEffectiveAngle, Entry::Typed, "30.125", "", "有効応力 せん断抵抗角には小数第2位までの数値を入力してください"},
    {kEffectiveAngle, Entry::Typed, "-0", "", "有効応力 せん断抵抗角には0より大きい数値を入力してください"},
    {kBoringSerial, Entry::Unchanged, "", "12", ""},
    {kBoringSerial, Entry::Pasted, "45", "45", ""},
    {kBoringSerial, Entry::Typed, "4.5", "12", "連番には整数を入力してください"},
    {kBoringSerial, Entry::Typed, "1e3", "1000", ""},
    {kBoringSerial, Entry::Pasted, "１２３", "123", ""},
    {kBoringSerial, Entry::Typed, "x", "12", "連番に入力できる数値ではありません"},
    {kBoringSerial, Entry::Typed, "-0", "0", ""},
    {kLongitudeDegrees, Entry::Typed, "135", "135", ""},
    {kLongitudeDegrees, Entry::Typed, "135.5", "136", "経度 度には整数を入力してください"},
    {kLongitudeDegrees, Entry::Typed, "1e2", "100", ""},
    {kLongitudeDegrees, Entry::Typed, "181", "136", "経度 度には-180から180までの数値を入力してください"},
    {kLongitudeDegrees, Entry::Typed, "-0", "-0", ""},
    {kLongitudeMinutes, Entry::Typed, "1.5", "10", "経度 分には整数を入力してください"},
    {kLongitudeMinutes, Entry::Typed, "60", "10", "経度 分には0から59までの数値を入力してください"},
    {kLongitudeMinutes, Entry::Pasted, "11", "11", ""},
    {kLongitudeSeconds, Entry::Unchanged, "", "58.2000", ""},
    {kLongitudeSeconds, Entry::TypedAfter, "58.23456", "58.2000", "経度 秒に入力できる数値ではありません"},
    {kLongitudeSeconds, Entry::Typed, "58.23456", "58.2000", "経度 秒には小数第4位までの数値を入力してください"},
    {kLongitudeSeconds, Entry::Typed, "58.2346", "58.2346", ""},
    {kLatitudeDegrees, Entry::Typed, "35.5", "36", "緯度 度には整数を入力してください"},
    {kLatitudeDegrees, Entry::Typed, "abc", "36", "緯度 度に入力できる数値ではありません"},
    {kLatitudeMinutes, Entry::Typed, "-1", "15", "緯度 分には0から59までの数値を入力してください"},
    {kLatitudeSeconds, Entry::Pasted, "1e1", "10", ""},
    {kLatitudeSeconds, Entry::Pasted, "1,5", "21.3", "緯度 秒に入力できる数値ではありません"},
    {kLatitudeSeconds, Entry::Typed, "21.25", "21.25", ""},
};

// Keys go where the focus is, as the window system sends them.
void keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

void typeToFocus(const QString &text)
{
    for (const QChar character : text) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, character.toLatin1());
    }
}

// The events a step leaves on their way are handled, as the loop would.
void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// The editor shown and active over the public boring.
struct EntryTest
{
    platform::MessageRecorder messages;
    EditorTest editor{publicSurvey()};
    TStbSheetDialog &dialog = *editor.dialog;
    platform::DataGrid &grid = *dialog.TestSheet;

    EntryTest()
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    ~EntryTest() { closeAll(); }

    void enter(const NumberField &field, Entry entry, const QString &text)
    {
        if (field.edit) {
            QLineEdit *edit = dialog.*field.edit;
            // Entered by Tab, as a user comes to it: its text is selected and a key replaces it.
            edit->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), edit);
        } else {
            grid.setFocus();
            grid.setCurrentCell(field.row, 1);
            if (entry != Entry::Typed)
                grid.edit(grid.model()->index(field.row, 1));
        }
        switch (entry) {
        case Entry::Typed: typeToFocus(text); break;
        case Entry::TypedAfter:
            keyToFocus(Qt::Key_End);
            typeToFocus(text);
            break;
        case Entry::Pasted:
            QApplication::clipboard()->setText(text);
            keyToFocus(Qt::Key_A, Qt::ControlModifier);
            keyToFocus(Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::Unchanged: break;
        }
        if (!field.edit) {
            ASSERT_TRUE(grid.isEditing()) << "the text went into the cell's editor";
        }
    }

    // The window system's close request: the close box and Alt+F4 alike.
    void closeBySystem()
    {
        QCloseEvent request;
        QCoreApplication::sendEvent(dialog.windowHandle(), &request);
        settle();
    }

    void leave(Leave way)
    {
        switch (way) {
        case Leave::Return: keyToFocus(Qt::Key_Return); break;
        case Leave::Tab: keyToFocus(Qt::Key_Tab); break;
        case Leave::Click: QTest::mouseClick(dialog.FolderNameEdit, Qt::LeftButton); break;
        case Leave::Close: closeBySystem(); break;
        }
        settle();
    }

    // Closed at last: a refused text stops a close once.
    void closeAll()
    {
        for (int tries = 0; tries < 3 && dialog.isVisible(); ++tries)
            closeBySystem();
    }
};

TEST(StbSheetEntry, EveryNumberFieldTakesWhatItHoldsAndRefusesTheRestWithItsMessage)
{
    for (const EntryCase &c : kEntryCases) {
        for (const Leave way : {Leave::Return, Leave::Tab, Leave::Click, Leave::Close}) {
            const char *ways[] = {"Return", "Tab", "click", "close"};
            SCOPED_TRACE(testing::Message() << c.field.name << " " << int(c.entry) << " \"" << c.text << "\" left by "
                                            << ways[int(way)]);
            EntryTest t;
            t.enter(c.field, c.entry, QString::fromUtf8(c.text));
            t.leave(way);
            const QString message = messageOf(c);
            if (message.isEmpty()) {
                EXPECT_EQ(t.messages.messages(), QStringList());
            } else {
                // A close says what the next one does.
                EXPECT_EQ(t.messages.messages().value(0),
                          way == Leave::Close ? message + QStringLiteral("\nもう一度閉じると、これらの欄は元の値のまま閉じます")
                                              : message);
                // The text typed stays for its correction: in its edit, or back in the cell's editor.
                const QWidget *focus = QApplication::focusWidget();
                const auto *kept = qobject_cast<const QLineEdit *>(focus);
                if (c.entry == Entry::Typed) {
                    ASSERT_NE(kept, nullptr);
                    EXPECT_EQ(kept->text(), QString::fromUtf8(c.text));
                    EXPECT_TRUE(c.field.edit ? focus == t.dialog.*c.field.edit : t.grid.isEditing());
                }
            }
            if (way == Leave::Close) {
                EXPECT_EQ(t.dialog.isVisible(), !message.isEmpty()) << "a refused text stops the close once";
            }
            t.closeAll();
            EXPECT_FALSE(t.dialog.isVisible());
            EXPECT_EQ(c.field.held(t.editor.boring(0)), QString::fromUtf8(c.stored));
        }
    }
}

// A refused text told at a close stops that close; the next close finding it leaves without a word, unless the
// text was mended in between or differs: then it is told again. Each number edit states its field.
TEST(StbSheetEntry, ARefusedTextToldAtACloseIsToldAgainOnceMendedOrChanged)
{
    const QString notANumber = QStringLiteral("連番に入力できる数値ではありません\nもう一度閉じると、これらの欄は元の値のまま閉じます");
    const struct
    {
        const char *name;
        std::vector<std::pair<const char *, bool>> steps; // a text typed ("" for none), then whether a close tells
    } cases[] = {
        {"told once", {{"abc", true}, {"", false}}},
        {"mended in between", {{"abc", true}, {"5", false}, {"abc", true}, {"", false}}},
        {"another text", {{"abc", true}, {"abd", true}, {"", false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EntryTest t;
        QLineEdit *serial = t.dialog.IndexEdit;
        ASSERT_TRUE(platform::numberFieldOf(serial));
        EXPECT_EQ(platform::numberFieldOf(serial)->caption, QStringLiteral("連番"));
        int step = 0;
        for (const auto &[text, tells] : c.steps) {
            SCOPED_TRACE(step++);
            t.messages.clear();
            if (*text) {
                serial->setFocus(Qt::TabFocusReason);
                serial->selectAll();
                typeToFocus(QString::fromLatin1(text));
                settle();
            }
            // A text that reads is no refusal: only a refused one is closed on.
            if (QString::fromLatin1(text) == QStringLiteral("5"))
                continue;
            t.closeBySystem();
            EXPECT_EQ(t.messages.messages(), tells ? QStringList{notANumber} : QStringList());
            EXPECT_EQ(t.dialog.isVisible(), tells);
        }
        EXPECT_FALSE(t.dialog.isVisible());
    }
}

// A value of more decimals than its row's is drawn as it is held; opened and closed it stays whole.
TEST(StbSheetEntry, ValuesAreDrawnAsHeld)
{
    EntryTest t;
    EXPECT_EQ(t.grid.displayText(11, 1), "12.345");
    EXPECT_EQ(t.grid.displayText(12, 1), "33.333");
    t.grid.setCellText(13, 1, QStringLiteral("8.0"));
    EXPECT_EQ(t.grid.displayText(13, 1), "8.0");
    EXPECT_EQ(t.dialog.LongitudeSecEdit->text(), "58.2000");
}

// A paste into the cells (not into an editor) tells one refused cell as typing it would, more by their count, and
// what lay beyond the last column.
TEST(StbSheetEntry, APasteIntoCellsTellsWhatItLeftAsItWas)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *message;
        const char *strength;
        bool lastColumn = false; // pasted at the last column, not the first sample's (whose strength stays)
    };
    const Case cases[] = {
        {"taken", "4.5\t", "", "4.5"},
        {"one refused", "4.56", "全応力 せん断強さには小数第1位までの数値を入力してください", "12.345"},
        {"two refused", "4.56\t1,5", "入力できない値のため、2個のセルは元の値のままです", "12.345"},
        {"beyond the last column", "4.5\t1\t2", "最終列を超えた2列は貼り付けられませんでした", "12.345", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EntryTest t;
        t.grid.setFocus();
        t.grid.setCurrentCell(11, c.lastColumn ? t.grid.columnCount() - 1 : 1);
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        keyToFocus(Qt::Key_V, Qt::ControlModifier);
        settle();
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(t.messages.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        t.closeAll();
        EXPECT_EQ(decimalHeld(t.editor.boring(0).samples.front().shear_total_strength), QString::fromUtf8(c.strength));
    }
}

} // namespace
