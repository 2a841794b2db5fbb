// The water-level sheet: its columns, the date check, the kind list, the display boxes and how rows become
// readings.

#include "sheetfixture.h"

#include "app/sheets/waterlevelrows.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>

#include <algorithm>
#include <optional>

namespace grundora::test {
namespace {

TPoreWaterLevel reading(const QString &date, const QString &level, int kind, bool draw = true)
{
    TPoreWaterLevel record;
    record.date = date;
    record.waterLevel = zandrel::TDepth(level);
    record.levelKindCode = zandrel::TInt(kind);
    record.levelKindRemark = QStringLiteral("from the file");
    record.draw = draw;
    return record;
}

class WaterLevelSheetTest : public SheetTest
{
protected:
    void showReadings(const std::vector<TPoreWaterLevel> &readings)
    {
        boring().log.data.poreWaterLevels = readings;
        form->ShowBoring(form->currentBoringIndex);
    }
    std::vector<TPoreWaterLevel> &readings() const { return boring().log.data.poreWaterLevels; }
    platform::DataGrid *sheet() const { return form->WaterLevelSheet; }
    void setGengo(bool on) { form->settingData.chart.gengo.value = on; }
    // Space on the current cell toggles its box, as the user does.
    void toggleDisplay(int row)
    {
        sheet()->setFocus();
        sheet()->setCurrentCell(row, 4);
        QTest::keyClick(sheet(), Qt::Key_Space);
    }
};

TEST_F(WaterLevelSheetTest, ColumnsEditorsAndDisplay)
{
    EXPECT_EQ(sheet()->columnCount(), 5);
    EXPECT_EQ(sheet()->rowCount(), 10);
    expectColumns(sheet(), {
        {1, "計測年月日", 106, platform::GridEditor::Normal, platform::ImeMode::Close},
        {2, "水位(GL-m)", 77, platform::GridEditor::Float, platform::ImeMode::Disable},
        {3, "孔内水", 70, platform::GridEditor::ComboList, platform::ImeMode::Disable},
        {4, "表示", 41, platform::GridEditor::CheckBox, platform::ImeMode::Disable},
    });
    EXPECT_EQ(form->waterLevelKinds, QStringList({"清水位", "泥水位"}));
    for (int row = 1; row < sheet()->rowCount(); ++row)
        EXPECT_TRUE(sheet()->isChecked(row, 4)) << row;
    sheet()->setCellText(1, 1, QStringLiteral("5"));
    sheet()->setCellText(1, 2, QStringLiteral("5"));
    EXPECT_EQ(sheet()->displayText(1, 1), QStringLiteral("5"));
    EXPECT_EQ(sheet()->displayText(1, 2), QStringLiteral("5.00"));
}

// Every date a reading can hold shows whole in the window of its default size, in the era form and the western
// one: the widest era years, two-digit months and days, the first year of an era, the last day a date can have.
TEST_F(WaterLevelSheetTest, EveryDateShowsWholeAtTheDefaultSize)
{
    const struct
    {
        bool gengo;
        const char *stored;
        const char *shown;
    } cases[] = {
        {true, "2018-12-26", "平成30年12月26日"},   {true, "1988-12-28", "昭和63年12月28日"},
        {true, "1912-07-29", "明治45年7月29日"},    {true, "1926-12-24", "大正15年12月24日"},
        {true, "2019-12-31", "令和元年12月31日"},   {true, "2118-12-28", "令和100年12月28日"},
        {true, "9999-12-31", "令和7981年12月31日"}, {true, "1867-12-31", "1867年12月31日"},
        {false, "2018-12-26", "2018年12月26日"},    {false, "9999-12-31", "9999年12月31日"},
    };
    const QFontMetrics metrics = sheet()->fontMetrics();
    const int viewport = sheet()->viewport()->width();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        setGengo(c.gengo);
        showReadings({reading(QString::fromUtf8(c.stored), "1.5", 10)});
        ASSERT_EQ(sheet()->cellText(1, 1), QString::fromUtf8(c.shown));
        // The cell's text margins, as the grid paints them.
        EXPECT_GE(sheet()->columnWidth(1), metrics.horizontalAdvance(sheet()->cellText(1, 1)) + 7);
        for (int column = 1; column < sheet()->columnCount(); ++column)
            EXPECT_LE(sheet()->columnViewportPosition(column) + sheet()->columnWidth(column), viewport)
                << "column " << column << " out of the sheet's view";
    }
}

TEST_F(WaterLevelSheetTest, DatesAreReadAndWrittenInTheChosenForm)
{
    editCell(sheet(), 1, 2, QStringLiteral("1.5"));
    const struct
    {
        bool gengo;
        const char *typed;
        bool accepted;
        const char *shown;
        const char *stored;
    } cases[] = {
        {false, "2019/5/1", true, "2019年5月1日", "2019-05-01"},
        {true, " 2019/5/2 ", true, "令和元年5月2日", "2019-05-02"},
        {false, "H31/4/30", true, "2019年4月30日", "2019-04-30"},
        // Refused: the cell keeps the date the reading holds.
        {false, "abc", false, "2019年4月30日", "2019-04-30"},
        {false, "", true, "", ""},
    };
    int steps = undoSteps(sheet());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        setGengo(c.gengo);
        editCell(sheet(), 1, 1, QString::fromUtf8(c.typed));
        EXPECT_EQ(sheet()->cellText(1, 1), QString::fromUtf8(c.shown));
        steps += c.accepted ? 1 : 0;
        EXPECT_EQ(undoSteps(sheet()), steps);
        ASSERT_EQ(readings().size(), 1u);
        EXPECT_EQ(readings()[0].date, QString::fromUtf8(c.stored));
    }
}

// A text is read whole as a date or refused: one that goes on after its date is no date with the rest dropped.
TEST_F(WaterLevelSheetTest, ATextThatGoesOnAfterItsDateIsRefused)
{
    setGengo(false);
    editCell(sheet(), 1, 2, QStringLiteral("1.5"));
    editCell(sheet(), 1, 1, QStringLiteral("2019/5/1"));
    const char *const refused[] = {"2019/06/01/5",     "2019/06/01/",      "2019/6/1/2020", "2019年6月12日3",
                                   "2019年6月1日です", "令和元2年6月1日", "令和元99年6月1日", "6月1日2019"};
    for (const char *typed : refused) {
        SCOPED_TRACE(typed);
        messages.clear();
        editCell(sheet(), 1, 1, QString::fromUtf8(typed));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("計測年月日に入力できる日付ではありません")});
        EXPECT_EQ(sheet()->cellText(1, 1), QStringLiteral("2019年5月1日"));
        ASSERT_EQ(readings().size(), 1u);
        EXPECT_EQ(readings()[0].date, QStringLiteral("2019-05-01"));
    }
    editCell(sheet(), 1, 1, QStringLiteral("2019/06/012"));
    EXPECT_EQ(readings()[0].date, QStringLiteral("2019-06-12"));
}

TEST_F(WaterLevelSheetTest, LoadShowsEveryReadingWithItsKindAndBox)
{
    setGengo(false);
    std::vector<TPoreWaterLevel> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(reading(QStringLiteral("2020-01-%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                               QString::number(i), i == 3 ? 25 : i == 4 ? 30 : 13, i % 2 == 0));
    showReadings(many);
    ASSERT_EQ(sheet()->rowCount(), 13);
    EXPECT_EQ(sheet()->cellText(1, 1), QStringLiteral("2020年1月1日"));
    EXPECT_EQ(sheet()->cellText(2, 2), QStringLiteral("1.00"));
    EXPECT_EQ(sheet()->cellText(1, 3), QStringLiteral("清水位"));
    EXPECT_EQ(sheet()->cellText(4, 3), QStringLiteral("泥水位"));
    EXPECT_EQ(sheet()->cellText(5, 3), QString());
    for (int row = 1; row <= 12; ++row) {
        ASSERT_TRUE(sheet()->hasCheckBox(row, 4)) << row;
        EXPECT_EQ(sheet()->isChecked(row, 4), (row - 1) % 2 == 0) << row;
    }

    // Three readings: nine rows, the empty ones with ticked boxes.
    showReadings({reading("2020-01-01", "1", 10, false)});
    ASSERT_EQ(sheet()->rowCount(), 10);
    EXPECT_FALSE(sheet()->isChecked(1, 4));
    for (int row = 2; row < 10; ++row)
        EXPECT_TRUE(sheet()->isChecked(row, 4)) << row;
}

// A reading nobody edited keeps its code, date text and file fields, whatever they are and however often the
// sheet is stored, also across a change of the era display.
TEST_F(WaterLevelSheetTest, UntouchedReadingsKeepEverything)
{
    const std::vector<TPoreWaterLevel> original = {
        reading("2018-01-13", "1.2", 13), reading("2002-3-9", "0.5", 91), reading("", "2", 29),
        reading("2019-05-01", "1.23456", 99, false),
    };
    for (const bool gengo : {true, false}) {
        setGengo(gengo);
        showReadings(original);
        // An edit elsewhere in the sheet stores every row.
        editCell(sheet(), 6, 2, QStringLiteral("7"));
        setGengo(!gengo);
        ASSERT_TRUE(form->StoreWaterLevelSheet());
        switchAwayAndBack();
        ASSERT_EQ(readings().size(), original.size() + 1) << gengo;
        // The store keeps the readings in the order of their dates, as the files do.
        EXPECT_TRUE(std::is_sorted(readings().begin(), readings().end()));
        const auto readingOf = [this](const QString &date, std::int32_t level) {
            return std::find_if(readings().begin(), readings().end(), [&](const TPoreWaterLevel &stored) {
                return stored.date == date && stored.waterLevel.value == level;
            });
        };
        for (const TPoreWaterLevel &kept : original) {
            SCOPED_TRACE(kept.date.toStdString());
            const auto found = readingOf(kept.date, kept.waterLevel.value);
            ASSERT_NE(found, readings().end());
            EXPECT_EQ(found->levelKindCode.value, kept.levelKindCode.value);
            EXPECT_EQ(found->levelKindRemark, kept.levelKindRemark);
            EXPECT_EQ(found->draw, kept.draw);
        }
        const auto typed = readingOf(QString(), zandrel::TDepth(QStringLiteral("7")).value);
        ASSERT_NE(typed, readings().end());
        EXPECT_TRUE(typed->levelKindCode.IsEmpty()) << typed->levelKindCode.value;
    }
}

// A new reading holds the kind its row shows, at once and when the boring is shown again: none where its kind cell
// stays empty (as a file's reading that states no kind), the code of the kind chosen otherwise.
TEST_F(WaterLevelSheetTest, ANewReadingHoldsTheKindItsRowShows)
{
    const struct
    {
        const char *kind; // chosen after the level is typed; empty: none chosen
        std::optional<std::int32_t> code;
    } cases[] = {{"", std::nullopt}, {"清水位", 10}, {"泥水位", 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        showReadings({});
        editCell(sheet(), 1, 2, QStringLiteral("2.5"));
        const QString kind = QString::fromUtf8(c.kind);
        if (!kind.isEmpty())
            chooseComboItem(sheet(), 1, 3, kind);
        ASSERT_EQ(readings().size(), 1u);
        EXPECT_EQ(sheet()->cellText(1, 3), kind);
        EXPECT_EQ(readings()[0].levelKindCode.IsEmpty(), !c.code.has_value());
        if (c.code) {
            EXPECT_EQ(readings()[0].levelKindCode.value, *c.code);
        }
        switchAwayAndBack();
        ASSERT_EQ(readings().size(), 1u);
        EXPECT_EQ(sheet()->cellText(1, 3), kind);
        EXPECT_EQ(WaterLevelKindText(readings()[0].levelKindCode), kind);
    }
}

TEST_F(WaterLevelSheetTest, KindChoicesStoreTheirCode)
{
    showReadings({reading("2018-01-13", "1.2", 13), reading("2018-01-14", "1.3", 25)});
    chooseComboItem(sheet(), 1, 3, QStringLiteral("泥水位"));
    EXPECT_EQ(readings()[0].levelKindCode.value, 20);
    chooseComboItem(sheet(), 1, 3, QStringLiteral("清水位"));
    EXPECT_EQ(readings()[0].levelKindCode.value, 10);
    EXPECT_EQ(readings()[0].levelKindRemark, QStringLiteral("from the file"));
    EXPECT_EQ(readings()[1].levelKindCode.value, 25);
}

// The row stays its reading: the level changes, the kind code and remark of the file stay.
TEST_F(WaterLevelSheetTest, ChangingTheLevelKeepsTheReading)
{
    showReadings({reading("2018-01-13", "1.2", 13)});
    editCell(sheet(), 1, 2, QStringLiteral("1.4"));
    ASSERT_EQ(readings().size(), 1u);
    EXPECT_EQ(readings()[0].waterLevel.ToString(), QStringLiteral("1.40"));
    EXPECT_EQ(readings()[0].date, QStringLiteral("2018-01-13"));
    EXPECT_EQ(readings()[0].levelKindCode.value, 13);
    EXPECT_EQ(readings()[0].levelKindRemark, QStringLiteral("from the file"));
}

TEST_F(WaterLevelSheetTest, TheDisplayBoxStoresAtOnceAndAloneIsNoData)
{
    showReadings({reading("2018-01-13", "1.2", 13)});
    const int steps = undoSteps(sheet());
    toggleDisplay(1);
    ASSERT_EQ(readings().size(), 1u);
    EXPECT_FALSE(readings()[0].draw);
    EXPECT_EQ(readings()[0].levelKindCode.value, 13);
    EXPECT_EQ(undoSteps(sheet()), steps + 1);

    // A row with nothing but its box is not stored, ticked or not.
    toggleDisplay(3);
    toggleDisplay(3);
    EXPECT_EQ(readings().size(), 1u);
    EXPECT_TRUE(sheet()->isChecked(3, 4));
}

TEST_F(WaterLevelSheetTest, RowsTheSheetGainsHaveTickedBoxes)
{
    showReadings({reading("2018-01-13", "1.2", 13, false)});
    sheet()->setFocus();
    sheet()->setCurrentCell(sheet()->rowCount() - 1, 2);
    const int steps = undoSteps(sheet());
    const int rows = sheet()->rowCount();
    sheet()->appendRowByNavigation();
    ASSERT_EQ(sheet()->rowCount(), rows + 1);
    EXPECT_TRUE(sheet()->isChecked(rows, 4));
    EXPECT_EQ(undoSteps(sheet()), steps + 1) << "the appended row with its box is a step";

    // Deleting every row leaves one empty row with a ticked box.
    focusCells(sheet(), QRect(1, 1, 4, sheet()->rowCount() - 1));
    sheet()->selectRows(1, sheet()->rowCount() - 1);
    form->aDeleteRowExecute();
    ASSERT_EQ(sheet()->rowCount(), 2);
    EXPECT_TRUE(sheet()->isChecked(1, 4));
    EXPECT_TRUE(readings().empty());
}

// Texts the kind list does not hold are refused by a paste, as the list refuses them, and so is any text pasted
// into a display box: the kind a reading holds stays, in the boring and in its cell, no row becomes a reading of
// its own, and each refused cell is told.
TEST_F(WaterLevelSheetTest, PastedTextsNoKindOrBoxHoldsAreRefused)
{
    const struct {
        const char *name;
        int readings; // readings in rows 1 to this, all clear water; 泥水位 is then chosen in row 5
    } cases[] = {
        {"over two readings", 5},
        {"over an empty row and a row that holds only its kind", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TPoreWaterLevel> shown;
        for (int i = 1; i <= c.readings; ++i)
            shown.push_back(reading(QStringLiteral("2018-03-0%1").arg(i), QStringLiteral("0.%1").arg(i), 10));
        showReadings(shown);
        chooseComboItem(sheet(), 5, 3, QStringLiteral("泥水位"));
        const std::vector<TPoreWaterLevel> before = readings();
        ASSERT_EQ(before.size(), std::size_t(std::max(c.readings, 4)));
        const QString row4Kind = sheet()->cellText(4, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("2018/03/03\t0.5\n2018/03/04\t0.7"));
        focusCells(sheet(), QRect(3, 4, 1, 1));
        messages.clear();
        form->aPaste1->trigger();
        EXPECT_EQ(messages.messages(),
                  QStringList{QStringLiteral("入力できない値のため、4個のセルは元の値のままです")});
        ASSERT_TRUE(form->StoreWaterLevelSheet());
        ASSERT_EQ(readings().size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(readings()[i].date, before[i].date) << i;
            EXPECT_EQ(readings()[i].levelKindCode.value, before[i].levelKindCode.value) << i;
            EXPECT_EQ(readings()[i].levelKindRemark, before[i].levelKindRemark) << i;
        }
        EXPECT_EQ(sheet()->cellText(4, 3), row4Kind);
        EXPECT_EQ(sheet()->cellText(5, 3), QStringLiteral("泥水位"));
        for (const int row : {4, 5}) {
            EXPECT_EQ(sheet()->cellText(row, 4), QString()) << row;
            EXPECT_TRUE(sheet()->isChecked(row, 4)) << row;
        }
    }
}

TEST_F(WaterLevelSheetTest, NoBoringNoStore)
{
    form->currentBoring = nullptr;
    EXPECT_FALSE(form->StoreWaterLevelSheet());
    sheet()->setCellText(1, 1, QStringLiteral("2019年5月1日"));
    toggleDisplay(1);
}

} // namespace
} // namespace grundora::test
