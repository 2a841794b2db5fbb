// Every number cell and field of the main window takes every key a user types, and reads what it is given, typed or
// pasted, by its field's number rule when it is left: held as the number the text stands for (an exponent worked in,
// its sign too; full-width digits read), or refused with its field's message and the old value kept, whichever way
// it is left. A key dropped as it was typed turned -1.5 into 1.50 and 1.2e-3 into 1200, a digit beyond the field's
// decimals was rounded away, a full-width paste did nothing, all without a word.

#include "sheetfixture.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "foundation/values/novalue.h"
#include "platform/numberfield.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLocale>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <string>

namespace grundora::test {
namespace {

// Typed and left by Return, Tab, a click elsewhere or the window's close; or pasted over the field by Ctrl+V or the
// Edit menu's 貼り付け (the header edit is left by Tab after the paste).
enum class LeaveBy { Return, Tab, Click, Close, PasteKey, PasteCommand };

constexpr LeaveBy kWaysOfLeaving[] = {LeaveBy::Return, LeaveBy::Tab,      LeaveBy::Click,
                                      LeaveBy::Close,  LeaveBy::PasteKey, LeaveBy::PasteCommand};

const char *leaveName(LeaveBy leave)
{
    switch (leave) {
    case LeaveBy::Return: return "Return";
    case LeaveBy::Tab: return "Tab";
    case LeaveBy::Click: return "click";
    case LeaveBy::Close: return "close";
    case LeaveBy::PasteKey: return "Ctrl+V";
    case LeaveBy::PasteCommand: return "paste command";
    }
    return "";
}

bool isPaste(LeaveBy leave)
{
    return leave == LeaveBy::PasteKey || leave == LeaveBy::PasteCommand;
}

// One text typed and what comes of it: the text the field holds then, or, refused, the message told (the field
// keeps what it held).
struct TypedNumber
{
    const char *typed;
    const char *stored; // nullptr: refused
    const char *message;
};

struct MainWindowNumberField
{
    const char *name;
    // The sheet, or nullptr for the height edit of the header.
    platform::DataGrid *TGrundoraMainForm::*sheet;
    int column;
    // The laboratory sheet's row code (its samples are columns); -1 for a record sheet's first row.
    int labRow;
    // A text the field takes, typed before each case so that a refusal has something to keep.
    const char *start;
    std::vector<TypedNumber> texts;
};

// A text refused with message: a digit beyond the field's decimals, or no number at all.
TypedNumber refusedWith(const char *typed, const char *message)
{
    return {typed, nullptr, message};
}

// The texts every number field meets; the rows below say what each field makes of them.
constexpr char kTwentyDigits[] = "12345678901234567890";
// A depth's and a level's greatest value is what the stored value holds: a refusal names only the end broken.
const QString kBelowZero = QStringLiteral("には0以上の数値を入力してください");
const QString kBeyondTheDeepest = QStringLiteral("には21474.83647以下の数値を入力してください");

const char *utf8(const QString &text)
{
    // The table's texts live as long as the test program.
    static std::vector<QByteArray> kept;
    kept.push_back(text.toUtf8());
    return kept.back().constData();
}

// A depth of five decimals from 0, named caption: the texts every depth cell holds or refuses alike.
std::vector<TypedNumber> depthTexts(const QString &caption)
{
    return {{"12.5", "12.50", nullptr},
            refusedWith("1.234567", utf8(caption + QStringLiteral("には小数第5位までの数値を入力してください"))),
            {"1e3", "1000.00", nullptr},
            refusedWith("abc", utf8(caption + QStringLiteral("に入力できる数値ではありません"))),
            {"-0", "0.00", nullptr},
            refusedWith("-1.5", utf8(caption + kBelowZero)),
            {"1.2e-3", "0.0012", nullptr},
            {"2E-04", "0.0002", nullptr},
            refusedWith("1.2345678e1", utf8(caption + QStringLiteral("には小数第5位までの数値を入力してください"))),
            {"1.23456e1", "12.3456", nullptr},
            {"０１２", "12.00", nullptr},
            refusedWith("12,5", utf8(caption + QStringLiteral("に入力できる数値ではありません"))),
            refusedWith(kTwentyDigits, utf8(caption + kBeyondTheDeepest)),
            {"", "", nullptr}};
}

const MainWindowNumberField kNumberFields[] = {
    {"soil bottom depth", &TGrundoraMainForm::SoilSheet, 1, -1, "5.00", depthTexts(QStringLiteral("下端深度"))},
    {"SPT top depth", &TGrundoraMainForm::SptSheet, 1, -1, "5.00", depthTexts(QStringLiteral("上端深度"))},
    // The blow count alone is a whole number of the rule; "50/10" is the N value's own form.
    {"N value", &TGrundoraMainForm::SptSheet, 2, -1, "10",
     {refusedWith("12.5", "N値には整数を入力してください"), refusedWith("12.25", "N値には整数を入力してください"),
      {"1e3", "1000", nullptr}, refusedWith("abc", "N値に入力できる数値ではありません"), {"-0", "0", nullptr},
      refusedWith("-1.5", "N値には整数を入力してください"), refusedWith("-1", "N値には0以上の数値を入力してください"),
      refusedWith("1.2e-3", "N値には整数を入力してください"), {"2E+01", "20", nullptr}, {"０１２", "12", nullptr},
      refusedWith("12,5", "N値に入力できる数値ではありません"),
      refusedWith(kTwentyDigits, "N値には2147483647以下の数値を入力してください"), {"50/10", "50/10", nullptr},
      refusedWith("50/", "N値に入力できる数値ではありません"),
      // Its parts are read as the rule reads full-width digits; the slash and blanks at the ends may be full-width.
      {"５０/１０", "50/10", nullptr}, {"　５０／１０　", "50/10", nullptr},
      refusedWith("５０／", "N値に入力できる数値ではありません"), {"", "", nullptr}}},
    // A level may stand above the ground: signed.
    {"water level", &TGrundoraMainForm::WaterLevelSheet, 2, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "水位には小数第5位までの数値を入力してください"),
      {"1e3", "1000.00", nullptr}, refusedWith("abc", "水位に入力できる数値ではありません"), {"-0", "0.00", nullptr},
      {"-1.5", "-1.50", nullptr}, {"1.2e-3", "0.0012", nullptr}, {"-2E-04", "-0.0002", nullptr},
      refusedWith("1.2345678e1", "水位には小数第5位までの数値を入力してください"), {"０１２", "12.00", nullptr},
      refusedWith("12,5", "水位に入力できる数値ではありません"), refusedWith(kTwentyDigits, utf8("水位" + kBeyondTheDeepest)),
      refusedWith("-12345678901234567890", "水位には-21474.83647以上の数値を入力してください"),
      // The one level stored as the empty depth: taken, the cell went blank and the reading was deleted.
      refusedWith("-21474.8364", "水位に入力できる数値ではありません"), {"-21474.8363", "-21474.8363", nullptr},
      {"", "", nullptr}}},
    {"permeability top depth", &TGrundoraMainForm::SitePermeabilitySheet, 1, -1, "5.00",
     depthTexts(QStringLiteral("上端深度"))},
    {"permeability bottom depth", &TGrundoraMainForm::SitePermeabilitySheet, 2, -1, "5.00",
     depthTexts(QStringLiteral("下端深度"))},
    // Three significant digits, 0 or more, as its neighbours hold no sign; shown in the exponent form.
    {"permeability coefficient", &TGrundoraMainForm::SitePermeabilitySheet, 4, -1, "1.00E-05",
     {{"1.5e-3", "1.50E-03", nullptr}, refusedWith("-1.5", "透水係数には0以上の数値を入力してください"),
      {"2E-04", "2.00E-04", nullptr}, {"1.2e-3", "1.20E-03", nullptr},
      refusedWith("1.2345678e1", "透水係数には有効数字3桁までの数値を入力してください"),
      {"０．０１２", "1.20E-02", nullptr}, refusedWith("12,5", "透水係数に入力できる数値ではありません"),
      refusedWith(kTwentyDigits, "透水係数には有効数字3桁までの数値を入力してください"),
      refusedWith("abc", "透水係数に入力できる数値ではありません"),
      // In cm/s, a new survey's unit, kept in m/s: 1.60E-305 is stored as the empty double, 1.60E-307 and 4.9e-324
      // below the smallest normal one.
      refusedWith("1.60E-305", "透水係数に入力できる数値ではありません"),
      refusedWith("1.60E-307", "透水係数に入力できる数値ではありません"),
      refusedWith("4.9e-324", "透水係数に入力できる数値ではありません"), {"2.50E-306", "2.50E-306", nullptr},
      {"", "", nullptr}}},
    {"laboratory permeability", &TGrundoraMainForm::TestSheet, 4, testsheet::Permeability, "1.00E-05",
     {refusedWith("1.60E-305", "透水係数に入力できる数値ではありません"),
      refusedWith("1.23e-322", "透水係数に入力できる数値ではありません"), {"2.50E-306", "2.50E-306", nullptr}}},
    {"natural water content", &TGrundoraMainForm::TestSheet, 4, testsheet::WaterContent, "20.0",
     {{"12.5", "12.5", nullptr}, refusedWith("25.32", "自然含水比には小数第1位までの数値を入力してください"),
      {"1e3", "1000.0", nullptr}, refusedWith("abc", "自然含水比に入力できる数値ではありません"),
      {"-0", "0.0", nullptr},
      refusedWith("-1.5", "自然含水比には0以上の数値を入力してください"),
      refusedWith("1.2e-3", "自然含水比には小数第1位までの数値を入力してください"),
      refusedWith("1.2345678e1", "自然含水比には小数第1位までの数値を入力してください"), {"2.5E+01", "25.0", nullptr},
      {"０１２", "12.0", nullptr}, refusedWith("12,5", "自然含水比に入力できる数値ではありません"),
      refusedWith(kTwentyDigits, "自然含水比には214748364.7以下の数値を入力してください"), {"", "", nullptr}}},
    {"wet density", &TGrundoraMainForm::TestSheet, 4, testsheet::WetDensity, "1.800",
     {refusedWith("-1.5", "湿潤密度には0以上の数値を入力してください"), {"1.85e0", "1.850", nullptr},
      refusedWith("1.2345e0", "湿潤密度には小数第3位までの数値を入力してください"), {"１．９", "1.900", nullptr}}},
    {"sample top depth", &TGrundoraMainForm::TestSheet, 4, testsheet::TopDepth, "1.00",
     depthTexts(QStringLiteral("上端深度"))},
    // In MN/m2, a new survey's unit: three decimals.
    {"unconfined compression strength", &TGrundoraMainForm::TestSheet, 4, testsheet::UniaxialCompression, "100",
     {{"12.5", "12.500", nullptr}, refusedWith("0.1255", "一軸圧縮強さには小数第3位までの数値を入力してください"),
      {"1e3", "1000.000", nullptr}, refusedWith("abc", "一軸圧縮強さに入力できる数値ではありません"),
      {"-0", "0.000", nullptr}, refusedWith("1.2e-3", "一軸圧縮強さには小数第3位までの数値を入力してください"),
      {"1.5e-2", "0.015", nullptr}, refusedWith("-1.5", "一軸圧縮強さには0以上の数値を入力してください")}},
    // A grain size holds the eight decimals the sheet shows: never 1200 for 1.2e-3, never rounded.
    {"D50", &TGrundoraMainForm::TestSheet, 4, testsheet::D50, "0.5",
     {{"1.2e-3", "0.0012", nullptr}, {"2E-04", "0.0002", nullptr},
      refusedWith("-1.5", "D50には0以上の数値を入力してください"), {"1.2345678e1", "12.345678", nullptr},
      refusedWith("0.123456789", "D50には小数第8位までの数値を入力してください"), {"０１２", "12", nullptr},
      refusedWith("12,5", "D50に入力できる数値ではありません"),
      refusedWith(kTwentyDigits, "D50に入力できる数値ではありません"), {"", "", nullptr}}},
    {"maximum grain size", &TGrundoraMainForm::TestSheet, 4, testsheet::MaxParticleSize, "2",
     {{"1.2e-3", "0.0012", nullptr}, {"99999999999", "99999999999", nullptr},
      refusedWith("0.123456789", "最大粒径には小数第8位までの数値を入力してください")}},
    {"D20", &TGrundoraMainForm::TestSheet, 4, testsheet::D20, "0.5", {{"2E-04", "0.0002", nullptr}}},
    {"D10", &TGrundoraMainForm::TestSheet, 4, testsheet::D10, "0.5",
     {{"1.2e-3", "0.0012", nullptr}, refusedWith("-2E-04", "D10には0以上の数値を入力してください")}},
    {"height", nullptr, 0, -1, "3.25",
     {{"12.5", "12.50", nullptr}, refusedWith("3.456", "標高には小数第2位までの数値を入力してください"),
      {"1e3", "1000.00", nullptr}, refusedWith("abc", "標高に入力できる数値ではありません"), {"-0", "0.00", nullptr},
      {"-1.5", "-1.50", nullptr}, refusedWith("1.2e-3", "標高には小数第2位までの数値を入力してください"),
      refusedWith("1.2345678e1", "標高には小数第2位までの数値を入力してください"), {"2E+01", "20.00", nullptr},
      {"０１２", "12.00", nullptr}, refusedWith("12,5", "標高に入力できる数値ではありません"),
      refusedWith(kTwentyDigits, utf8("標高" + kBeyondTheDeepest)), {"", "", nullptr}}},
};

class NumberCells : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    platform::DataGrid *sheetOf(const MainWindowNumberField &field) const
    {
        return field.sheet ? form.get()->*field.sheet : nullptr;
    }

    int rowOf(const MainWindowNumberField &field) const
    {
        if (field.labRow < 0)
            return 1;
        for (std::size_t i = 0; i < form->testSheetRows.size(); ++i) {
            if (form->testSheetRows[i] == field.labRow)
                return int(i) + form->TestSheet->fixedRows();
        }
        return -1;
    }

    // What the field holds, as the sheet or the boring shows it.
    QString held(const MainWindowNumberField &field) const
    {
        if (platform::DataGrid *sheet = sheetOf(field))
            return sheet->cellText(rowOf(field), field.column);
        return form->currentBoring->log.info.height.ToString(2);
    }

    void showPage(const MainWindowNumberField &field) const
    {
        form->BoringPages->setCurrentWidget(sheetOf(field) == form->TestSheet ? form->TestTab : form->GeneralTab);
        QApplication::processEvents();
    }

    // Puts the field's start text in, as the user leaves it by Tab; nothing is told.
    void start(const MainWindowNumberField &field)
    {
        showPage(field);
        if (platform::DataGrid *sheet = sheetOf(field)) {
            editCell(sheet, rowOf(field), field.column, QString::fromUtf8(field.start));
        } else {
            form->ElevationEdit->setFocus();
            form->ElevationEdit->setText(QString::fromUtf8(field.start));
            QTest::keyClick(form->ElevationEdit, Qt::Key_Tab);
        }
        QApplication::processEvents();
        messages.clear();
    }

    // Types text over the field's text, key by key, into the focused editor, and leaves it the way asked; or pastes
    // it over the field.
    void typeAndLeave(const MainWindowNumberField &field, const QString &text, LeaveBy leave)
    {
        if (isPaste(leave)) {
            paste(field, text, leave);
            return;
        }
        QWidget *editor = form->ElevationEdit;
        QWidget *elsewhere = form->BoringEdit;
        if (platform::DataGrid *sheet = sheetOf(field)) {
            const int row = rowOf(field);
            sheet->setFocus();
            sheet->setCurrentCell(row, field.column);
            sheet->edit(sheet->model()->index(row, field.column));
            editor = sheet->inplaceEditor();
            // Another cell of the same sheet, where a click lands.
            elsewhere = sheet->viewport();
            clickAt = sheet->visualRect(sheet->model()->index(row + 2, field.column)).center();
        } else {
            form->ElevationEdit->setFocus();
            clickAt = form->BoringEdit->rect().center();
        }
        auto *line = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), editor);
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        for (const QChar c : text) {
            // Full-width characters come from the input method, as a Japanese keyboard gives them.
            if (c.unicode() < 0x80) {
                QTest::keyClicks(editor, QString(c));
            } else {
                QInputMethodEvent composed;
                composed.setCommitString(QString(c));
                QCoreApplication::sendEvent(editor, &composed);
            }
        }
        switch (leave) {
        case LeaveBy::Return: QTest::keyClick(editor, Qt::Key_Return); break;
        case LeaveBy::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case LeaveBy::Click:
            QTest::mouseMove(elsewhere, clickAt);
            QTest::mouseClick(elsewhere, Qt::LeftButton, {}, clickAt);
            break;
        case LeaveBy::Close: {
            // The save question, if asked, is cancelled: the window stays with what the field took.
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
            break;
        }
        case LeaveBy::PasteKey:
        case LeaveBy::PasteCommand: break;
        }
        QApplication::processEvents();
    }

    // Pastes text from the clipboard over the field: on the sheet's cell with its editor closed, or into the header
    // edit with its text selected, which is then left by Tab.
    void paste(const MainWindowNumberField &field, const QString &text, LeaveBy leave)
    {
        QApplication::clipboard()->setText(text);
        QWidget *target = form->ElevationEdit;
        if (platform::DataGrid *sheet = sheetOf(field)) {
            const int row = rowOf(field);
            sheet->setFocus();
            sheet->setCurrentCell(row, field.column);
            sheet->setSelectedCells(QRect(field.column, row, 1, 1));
            target = QApplication::focusWidget();
            ASSERT_FALSE(sheet->isEditing());
        } else {
            form->ElevationEdit->setFocus();
            form->ElevationEdit->selectAll();
        }
        if (leave == LeaveBy::PasteKey)
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else
            form->aPaste1->trigger();
        QApplication::processEvents();
        if (!sheetOf(field)) {
            QTest::keyClick(form->ElevationEdit, Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    QPoint clickAt;
};

TEST_F(NumberCells, EveryWayOfLeavingStoresTheTextTypedOrRefusesItWithItsMessage)
{
    for (const MainWindowNumberField &field : kNumberFields) {
        for (const TypedNumber &c : field.texts) {
            for (const LeaveBy leave : kWaysOfLeaving) {
                // A paste of nothing pastes nothing.
                if (isPaste(leave) && !*c.typed)
                    continue;
                SCOPED_TRACE(std::string(field.name) + ": " + c.typed + " left by " + leaveName(leave));
                start(field);
                ASSERT_EQ(rowOf(field) >= 0, true);
                const QString before = held(field);
                typeAndLeave(field, QString::fromUtf8(c.typed), leave);
                if (HasFatalFailure())
                    return;
                // A close given up at the save question leaves the user in the height edit with the text typed: it
                // is taken once the edit is left.
                if (!field.sheet && leave == LeaveBy::Close && messages.messages().isEmpty()) {
                    EXPECT_EQ(form->ElevationEdit->text(), QString::fromUtf8(c.typed));
                    QTest::keyClick(form->ElevationEdit, Qt::Key_Tab);
                }
                EXPECT_EQ(held(field), c.stored ? QString::fromUtf8(c.stored) : before);
                // A sheet's paste tells, beside the field's message, how many cells kept their value.
                QString told = QString::fromUtf8(c.message ? c.message : "");
                if (!c.stored && field.sheet && isPaste(leave))
                    told += QStringLiteral("\n入力できない値のため、1個のセルは元の値のままです");
                EXPECT_EQ(messages.messages(), c.stored ? QStringList() : QStringList{told});
                EXPECT_TRUE(form->isVisible());
                // A refused text stays in the height edit for correction; the cell keeps its own text.
                if (!field.sheet && !c.stored) {
                    EXPECT_EQ(form->ElevationEdit->text(), QString::fromUtf8(c.typed));
                }
                if (platform::DataGrid *sheet = sheetOf(field); sheet && sheet->isEditing())
                    QTest::keyClick(sheet->inplaceEditor(), Qt::Key_Escape);
                QApplication::processEvents();
            }
        }
    }
}

// Every number cell of the sheets states the field it reads by, as the census of the program's number widgets
// finds them; the height edit too.
TEST_F(NumberCells, EveryNumberCellStatesItsField)
{
    for (const MainWindowNumberField &field : kNumberFields) {
        SCOPED_TRACE(field.name);
        showPage(field);
        const std::optional<platform::NumberField> stated =
            sheetOf(field) ? sheetOf(field)->numberField(rowOf(field), field.column)
                           : platform::numberFieldOf(form->ElevationEdit);
        ASSERT_TRUE(stated.has_value());
        // The caption the messages start with.
        const QString refusal = platform::readNumberField(*stated, QStringLiteral("abc")).refusal;
        EXPECT_TRUE(refusal.startsWith(stated->caption)) << refusal.toStdString();
    }
}

// What the survey holds is what the text stood for, in the boring and once saved and opened again: never the
// number with its sign or its exponent's sign lost, never rounded; a refused text leaves the value it had.
TEST_F(NumberCells, TheSurveyStoresWhatTheTextStoodFor)
{
    struct Stored
    {
        const char *name;
        platform::DataGrid *TGrundoraMainForm::*sheet;
        int column;
        int labRow;
        const char *start;
        // The value the survey holds, as a text that tells it exactly.
        std::function<QString(const TBoring &)> value;
    };
    const auto depthText = [](const zandrel::TDepth &depth) { return depth.IsEmpty() ? QString() : depth.ToString(5); };
    const auto exact = [](double value) {
        // The shortest text that gives the double back: the value itself, not one close to it.
        return zandrel::IsNoValueDouble(value) ? QString() : QString::number(value, 'f', QLocale::FloatingPointShortest);
    };
    const Stored fields[] = {
        {"soil bottom depth", &TGrundoraMainForm::SoilSheet, 1, -1, "5.00",
         [&](const TBoring &b) { return b.log.data.rockSoils.empty() ? QString() : depthText(b.log.data.rockSoils[0].depth); }},
        {"water level", &TGrundoraMainForm::WaterLevelSheet, 2, -1, "5.00",
         [&](const TBoring &b) {
             return b.log.data.poreWaterLevels.empty() ? QString() : depthText(b.log.data.poreWaterLevels[0].waterLevel);
         }},
        {"permeability top depth", &TGrundoraMainForm::SitePermeabilitySheet, 1, -1, "5.00",
         [&](const TBoring &b) {
             return b.log.data.permeabilities.empty() ? QString() : depthText(b.log.data.permeabilities[0].topDepth);
         }},
        {"D50", &TGrundoraMainForm::TestSheet, 4, testsheet::D50, "0.5",
         [&](const TBoring &b) { return b.samples.empty() ? QString() : exact(b.samples[0].d50); }},
        {"wet density", &TGrundoraMainForm::TestSheet, 4, testsheet::WetDensity, "1.8",
         [&](const TBoring &b) { return b.samples.empty() ? QString() : exact(b.samples[0].wet_density); }},
    };
    const struct
    {
        const char *typed;
        // Per field in the order above: the value held, or nullptr where the field refuses the text.
        std::array<const char *, 5> held;
    } texts[] = {
        {"-1.5", {nullptr, "-1.50000", nullptr, nullptr, nullptr}},
        {"1.2e-3", {"0.00120", "0.00120", "0.00120", "0.0012", nullptr}},
        {"2E-04", {"0.00020", "0.00020", "0.00020", "0.0002", nullptr}},
        {"1.2345678e1", {nullptr, nullptr, nullptr, "12.345678", nullptr}},
        {"０１２", {"12.00000", "12.00000", "12.00000", "12", "12"}},
        {"12,5", {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {kTwentyDigits, {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"-21474.8364", {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"-21474.8363", {nullptr, "-21474.83630", nullptr, nullptr, nullptr}},
        {"", {"", "", "", "", ""}},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("numbers.gdx"));
    for (std::size_t f = 0; f < std::size(fields); ++f) {
        const Stored &field = fields[f];
        const MainWindowNumberField cell{field.name, field.sheet, field.column, field.labRow, field.start, {}};
        for (const auto &t : texts) {
            SCOPED_TRACE(std::string(field.name) + ": " + t.typed);
            start(cell);
            const QString before = field.value(boring());
            typeAndLeave(cell, QString::fromUtf8(t.typed), LeaveBy::Return);
            if (HasFatalFailure())
                return;
            const QString expected = t.held[f] ? QString::fromUtf8(t.held[f]) : before;
            EXPECT_EQ(field.value(boring()), expected);
            EXPECT_EQ(messages.messages().isEmpty(), t.held[f] != nullptr);
            messages.clear();
            ASSERT_TRUE(form->SaveDocument(path));
            ASSERT_TRUE(form->OpenDocument(path));
            EXPECT_EQ(field.value(boring()), expected) << "saved and opened again";
        }
    }
}

} // namespace
} // namespace grundora::test
