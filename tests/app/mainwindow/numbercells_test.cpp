// Every number cell and field of the main window takes every key a user types, and what it cannot hold is refused
// when it is left, with its field's message, whichever way it is left: a key dropped as it was typed turned 1e3 into
// 13 and a letter into nothing, a digit beyond the field's decimals was rounded away, all without a word.

#include "sheetfixture.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>

namespace grundora::test {
namespace {

enum class LeaveBy { Return, Tab, Click, Close };

constexpr LeaveBy kWaysOfLeaving[] = {LeaveBy::Return, LeaveBy::Tab, LeaveBy::Click, LeaveBy::Close};

const char *leaveName(LeaveBy leave)
{
    switch (leave) {
    case LeaveBy::Return: return "Return";
    case LeaveBy::Tab: return "Tab";
    case LeaveBy::Click: return "click";
    case LeaveBy::Close: return "close";
    }
    return "";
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

const MainWindowNumberField kNumberFields[] = {
    {"soil bottom depth", &TGrundoraMainForm::SoilSheet, 1, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "下端深度には小数第5位までの数値を入力してください"),
      {"1e3", "1000.00", nullptr}, refusedWith("abc", "下端深度に入力できる数値ではありません"),
      // A depth keeps signs out as it is typed; the zero left is the number typed.
      {"-0", "0.00", nullptr}}},
    {"SPT top depth", &TGrundoraMainForm::SptSheet, 1, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "上端深度には小数第5位までの数値を入力してください"),
      {"1e3", "1000.00", nullptr}, refusedWith("abc", "上端深度に入力できる数値ではありません"),
      {"-0", "0.00", nullptr}}},
    {"N value", &TGrundoraMainForm::SptSheet, 2, -1, "10",
     {refusedWith("12.5", "N値には整数を入力してください"), refusedWith("12.25", "N値には整数を入力してください"),
      refusedWith("1e3", "N値に入力できる数値ではありません"), refusedWith("abc", "N値に入力できる数値ではありません"),
      {"-0", "0", nullptr}}},
    {"water level", &TGrundoraMainForm::WaterLevelSheet, 2, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "水位には小数第5位までの数値を入力してください"),
      {"1e3", "1000.00", nullptr}, refusedWith("abc", "水位に入力できる数値ではありません"), {"-0", "0.00", nullptr}}},
    {"permeability top depth", &TGrundoraMainForm::SitePermeabilitySheet, 1, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "上端深度には小数第5位までの数値を入力してください"),
      refusedWith("1e3", "上端深度に入力できる数値ではありません"),
      refusedWith("abc", "上端深度に入力できる数値ではありません"), {"-0", "0.00", nullptr}}},
    {"permeability bottom depth", &TGrundoraMainForm::SitePermeabilitySheet, 2, -1, "5.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "下端深度には小数第5位までの数値を入力してください"),
      refusedWith("1e3", "下端深度に入力できる数値ではありません"),
      refusedWith("abc", "下端深度に入力できる数値ではありません"), {"-0", "0.00", nullptr}}},
    {"natural water content", &TGrundoraMainForm::TestSheet, 4, testsheet::WaterContent, "20.0",
     {{"12.5", "12.5", nullptr}, refusedWith("25.32", "自然含水比には小数第1位までの数値を入力してください"),
      refusedWith("1e3", "自然含水比に入力できる数値ではありません"),
      refusedWith("abc", "自然含水比に入力できる数値ではありません"), {"-0", "0.0", nullptr}}},
    {"sample top depth", &TGrundoraMainForm::TestSheet, 4, testsheet::TopDepth, "1.00",
     {{"12.5", "12.50", nullptr}, refusedWith("1.234567", "上端深度には小数第5位までの数値を入力してください"),
      refusedWith("1e3", "上端深度に入力できる数値ではありません"), refusedWith("abc", "上端深度に入力できる数値ではありません"),
      {"-0", "0.00", nullptr}}},
    // In MN/m2, a new survey's unit: three decimals.
    {"unconfined compression strength", &TGrundoraMainForm::TestSheet, 4, testsheet::UniaxialCompression, "100",
     {{"12.5", "12.500", nullptr}, refusedWith("0.1255", "一軸圧縮強さには小数第3位までの数値を入力してください"),
      refusedWith("1e3", "一軸圧縮強さに入力できる数値ではありません"),
      refusedWith("abc", "一軸圧縮強さに入力できる数値ではありません"), {"-0", "0.000", nullptr}}},
    {"height", nullptr, 0, -1, "3.25",
     {{"12.5", "12.50", nullptr}, refusedWith("3.456", "標高には小数第2位までの数値を入力してください"),
      refusedWith("1e3", "標高に入力できる数値ではありません"), refusedWith("abc", "標高に入力できる数値ではありません"),
      {"-0", "0.00", nullptr}}},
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

    // Types text over the field's text, key by key, into the focused editor, and leaves it the way asked.
    void typeAndLeave(const MainWindowNumberField &field, const QString &text, LeaveBy leave)
    {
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
        QTest::keyClicks(editor, text);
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
        }
        QApplication::processEvents();
    }

    QPoint clickAt;
};

TEST_F(NumberCells, EveryWayOfLeavingStoresTheTextTypedOrRefusesItWithItsMessage)
{
    for (const MainWindowNumberField &field : kNumberFields) {
        for (const TypedNumber &c : field.texts) {
            for (const LeaveBy leave : kWaysOfLeaving) {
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
                EXPECT_EQ(messages.messages(),
                          c.stored ? QStringList() : QStringList{QString::fromUtf8(c.message)});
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

} // namespace
} // namespace grundora::test
