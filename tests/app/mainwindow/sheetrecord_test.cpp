// An edit reaches the record its row showed, whichever cell changed, and keeps every field the sheet does not show:
// a key edit, a click that commits an edit moving the rows, a refused text, an SPT test's corrected start or N value.

#include "sheetfixture.h"
#include "sheetrecordbuilders.h"

#include "app/sheets/sheetcontract.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

zandrel::TRockSoil probeLayer(const char *depth, const char *name, const char *symbol = "")
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromLatin1(depth));
    made.name = QString::fromUtf8(name);
    made.symbol = QString::fromUtf8(symbol);
    return made;
}

TPoreWaterLevel reading(const char *date, const char *level, std::int32_t stateCode = -1, const char *state = "")
{
    TPoreWaterLevel made;
    made.date = QString::fromLatin1(date);
    made.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    made.levelKindCode = zandrel::TInt(10);
    made.drillingStateCode = stateCode;
    made.drillingState = QString::fromUtf8(state);
    return made;
}

QString layersText(const TBoringLogData &data)
{
    QStringList lines;
    for (const auto &made : data.rockSoils)
        lines << made.depth.ToString() + u' ' + made.name + u' ' + made.symbol;
    return lines.join(u'|');
}

QString readingsText(const TBoringLogData &data)
{
    QStringList lines;
    for (const auto &made : data.poreWaterLevels)
        lines << made.date + u' ' + made.waterLevel.ToString() + u' ' + QString::number(made.drillingStateCode) + u' '
                     + made.drillingState;
    return lines.join(u'|');
}

QString permeabilitiesText(const TBoringLogData &data)
{
    QStringList lines;
    for (const auto &made : data.permeabilities)
        lines << made.topDepth.ToString() + u'-' + made.depth.ToString() + u' ' + made.method + u' '
                     + made.coefficient.ToString();
    return lines.join(u'|');
}

QString sptsText(const TBoringLogData &data)
{
    QStringList lines;
    for (const auto &made : data.spts) {
        QStringList intervals;
        for (const zandrel::TSInt *value : {&made.blows1, &made.penetration1, &made.blows2, &made.penetration2,
                                            &made.blows3, &made.penetration3})
            intervals << (value->IsEmpty() ? QString() : QString::number(value->value));
        lines << made.topDepth.ToString() + u'-' + made.depth.ToString() + u' ' + QString::number(made.totalBlows.value)
                     + u'/' + QString::number(made.totalPenetration.value) + u' ' + intervals.join(u',') + u' '
                     + made.remark;
    }
    return lines.join(u'|');
}

class SheetRecord : public SheetTest
{
protected:
    // Shows the boring with these records in its sheets.
    void show(const std::function<void(TBoringLogData &)> &fill) const
    {
        fill(boring().log.data);
        showCurrentBoring();
    }

    // F2 on the cell, the text typed into its editor: the editor stays open.
    static QLineEdit *typeInto(DataGrid *grid, int row, int column, const QString &text)
    {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        if (!line)
            return nullptr;
        line->selectAll();
        // Each character as a key event of its own (QTest::keyClicks types only ASCII).
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(line, &press);
        }
        return line;
    }

    // A left click into the cell, as the user gives it: scrolled into view first, where the user sees it.
    static void clickCell(DataGrid *grid, int row, int column)
    {
        QPoint at = cellPoint(grid, row, column);
        if (row >= grid->fixedRows() && column >= grid->fixedCols()) {
            const QModelIndex cell = grid->model()->index(row, column);
            static_cast<QAbstractItemView *>(grid)->scrollTo(cell);
            at = grid->viewport()->mapTo(grid, grid->visualRect(cell).center());
        }
        QWidget *target = grid->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, at));
    }
};

// Layers 1.00 粘土 / 5.00 砂 / 5.00 礫 / 9.00 シルト: F2 on the first depth, 6 typed, a click on the name cell of 礫,
// F2, 玉石, Return: 礫 is renamed, wherever the commit moved the rows. Alike in every record sheet.
struct ClickCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoringLogData &)> fill;
    platform::GridCell edited;
    const char *editedText;
    platform::GridCell clicked;
    const char *typed;
    std::function<QString(const TBoringLogData &)> text;
    const char *expected;
};

class SheetRecordClick : public SheetRecord, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(SheetRecordClick, TheTextGoesIntoTheRecordClicked)
{
    const ClickCase &c = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    show(c.fill);
    QLineEdit *line = typeInto(grid, c.edited.row, c.edited.column, QString::fromUtf8(c.editedText));
    ASSERT_NE(line, nullptr);
    clickCell(grid, c.clicked.row, c.clicked.column);
    ASSERT_FALSE(grid->isEditing());
    line = typeInto(grid, grid->currentRow(), grid->currentColumn(), QString::fromUtf8(c.typed));
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(c.text(boring().log.data), QString::fromUtf8(c.expected));
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_EQ(c.text(boring().log.data), QString::fromUtf8(c.expected)) << "stored again";
}

const ClickCase kClickCases[] = {
    {"soil", &Form::SoilSheet,
     [](TBoringLogData &data) {
         data.rockSoils = {probeLayer("1", "粘土"), probeLayer("5", "砂"), probeLayer("5", "礫"),
                           probeLayer("9", "シルト")};
     },
     {1, 1}, "6", {3, 2}, "玉石", layersText, "5.00 砂 |5.00 玉石 |6.00 粘土 |9.00 シルト "},
    {"water", &Form::WaterLevelSheet,
     [](TBoringLogData &data) {
         data.poreWaterLevels = {reading("2017-01-01", "1"), reading("2018-01-01", "2"), reading("2019-01-01", "3")};
     },
     {1, 1}, "2018/06/01", {2, 2}, "5", readingsText,
     "2018-01-01 5.00 -1 |2018-06-01 1.00 -1 |2019-01-01 3.00 -1 "},
    {"permeability", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         data.permeabilities = {methodPermeability("1", "2"), methodPermeability("3", "4"),
                                methodPermeability("5", "6")};
     },
     {1, 2}, "4.5", {2, 4}, "2.0E-05", permeabilitiesText, // typed in cm/s, kept in m/s
     "3.00-4.00  2.00E-07|1.00-4.50  1.50E-05|5.00-6.00  1.50E-05"},
    {"spt", &Form::SptSheet,
     [](TBoringLogData &data) {
         data.spts = {intervalSpt("1.15", 3, 4, 5), intervalSpt("2.15", 6, 7, 8), intervalSpt("3.15", 9, 9, 9)};
     },
     {1, 1}, "2.5", {2, 3}, "memo", sptsText,
     "2.15-2.45 21/300 6,100,7,100,8,100 memo|2.50-2.80 12/300 3,100,4,100,5,100 |3.15-3.45 27/300 9,100,9,100,9,100 "},
    // A click onto a row that shows no keyed record stays on that row: an empty row (the text makes a new record)
    // or a record without its key yet, which keeps its place while the keyed rows move.
    {"permeability_empty_row", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         data.permeabilities = {methodPermeability("1", "2"), methodPermeability("3", "4"),
                                methodPermeability("5", "6")};
     },
     {7, 2}, "2", {4, 4}, "1.5E-05", permeabilitiesText,
     "-  1.50E-07|1.00-2.00  1.50E-05|-2.00  |3.00-4.00  1.50E-05|5.00-6.00  1.50E-05"},
    {"permeability_keyless_row", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         data.permeabilities = {methodPermeability("1", ""), methodPermeability("3", "4"),
                                methodPermeability("5", "6")};
     },
     {7, 2}, "2", {1, 4}, "2.0E-05", permeabilitiesText,
     "1.00-  2.00E-07|-2.00  |3.00-4.00  1.50E-05|5.00-6.00  1.50E-05"},
    {"soil_empty_row", &Form::SoilSheet,
     [](TBoringLogData &data) {
         data.rockSoils = {probeLayer("1", "粘土"), probeLayer("5", "砂"), probeLayer("9", "シルト")};
     },
     {1, 1}, "6", {5, 2}, "玉石", layersText, " 玉石 |5.00 砂 |6.00 粘土 |9.00 シルト "},
    {"water_empty_row", &Form::WaterLevelSheet,
     [](TBoringLogData &data) {
         data.poreWaterLevels = {reading("2017-01-01", "1"), reading("2018-01-01", "2"), reading("2019-01-01", "3")};
     },
     {1, 1}, "2018/06/01", {5, 2}, "5", readingsText,
     " 5.00 -1 |2018-01-01 2.00 -1 |2018-06-01 1.00 -1 |2019-01-01 3.00 -1 "},
    {"spt_empty_row", &Form::SptSheet,
     [](TBoringLogData &data) {
         data.spts = {intervalSpt("1.15", 3, 4, 5), intervalSpt("2.15", 6, 7, 8), intervalSpt("3.15", 9, 9, 9)};
     },
     {1, 1}, "2.5", {5, 3}, "memo", sptsText,
     "- -2147483640/-2147483640 ,,,,, memo|2.15-2.45 21/300 6,100,7,100,8,100 |2.50-2.80 12/300 3,100,4,100,5,100 |"
     "3.15-3.45 27/300 9,100,9,100,9,100 "},
};

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetRecordClick, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase> &info) { return info.param.name; });

// The same click on the row header of 礫 selects 礫's row, and deleting the rows selected deletes 礫.
TEST_F(SheetRecord, ARowHeaderClickThatCommitsSelectsTheRowClicked)
{
    DataGrid *grid = form->SoilSheet;
    show([](TBoringLogData &data) {
        data.rockSoils = {probeLayer("1", "粘土"), probeLayer("5", "砂"), probeLayer("5", "礫"),
                          probeLayer("9", "シルト")};
    });
    ASSERT_NE(typeInto(grid, 1, 1, QStringLiteral("6")), nullptr);
    hoverSheet(grid, cellPoint(grid, 3, 0));
    clickCell(grid, 3, 0);
    ASSERT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->selectedCells().top(), 2);
    EXPECT_EQ(grid->selectedCells().bottom(), 2);
    form->aDeleteRow->trigger();
    EXPECT_EQ(layersText(boring().log.data), QStringLiteral("5.00 砂 |6.00 粘土 |9.00 シルト "));
}

// A text a sheet refuses leaves the cell showing what the record holds, and the next store keeps the record whole.
struct RefusalCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoringLogData &)> fill;
    int column; // in the first row
    const char *typed;
};

class SheetRecordRefusal : public SheetRecord, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(SheetRecordRefusal, TheCellKeepsWhatTheRecordHolds)
{
    const RefusalCase &c = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    show(c.fill);
    const QByteArray before = savedSurvey(*form);
    const QString shown = grid->cellText(1, c.column);
    QLineEdit *line = typeInto(grid, 1, c.column, QString::fromUtf8(c.typed));
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Tab);
    // The message, if any, comes once the edit is over.
    QApplication::processEvents();
    EXPECT_EQ(grid->cellText(1, c.column), shown);
    // Any later store (another edit, a boring switch, a save) keeps the record.
    switchAwayAndBack();
    EXPECT_TRUE(savedSurvey(*form) == before) << "the saved survey changed";
    EXPECT_EQ(grid->cellText(1, c.column), shown);
}

const RefusalCase kRefusalCases[] = {
    {"water_date", &Form::WaterLevelSheet,
     [](TBoringLogData &data) { data.poreWaterLevels = {reading("2017-07-27", "2.5", 2, "作業中")}; }, 1,
     "2021/13/45"},
    {"soil_depth_overflow", &Form::SoilSheet,
     [](TBoringLogData &data) { data.rockSoils = {probeLayer("1", "砂", "S")}; }, 1, "99999999"},
    {"spt_n_value", &Form::SptSheet, [](TBoringLogData &data) { data.spts = {intervalSpt("1.15", 3, 4, 5)}; }, 2,
     "abc"},
    {"spt_depth_overflow", &Form::SptSheet, [](TBoringLogData &data) { data.spts = {intervalSpt("1.15", 3, 4, 5)}; }, 1,
     "99999999"},
    {"permeability_coefficient", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) { data.permeabilities = {methodPermeability("1", "2", "揚水")}; }, 4, "abc"},
    {"permeability_depth_overflow", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) { data.permeabilities = {methodPermeability("1", "2", "揚水")}; }, 1, "99999999"},
};

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetRecordRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

// A water level no reading can hold (a text that is no number, a number beyond any stored depth) is refused with
// the field's message, over a reading's level and in an empty row alike: the cell shows what the record holds.
TEST_F(SheetRecord, AWaterLevelNoReadingCanHoldIsRefused)
{
    DataGrid *grid = form->WaterLevelSheet;
    show([](TBoringLogData &data) { data.poreWaterLevels = {reading("2019-06-01", "1.5", 2, "作業中")}; });
    const QByteArray before = savedSurvey(*form);
    const QString readings = readingsText(boring().log.data);
    for (const char *typed : {"99999", "x", "1e99"}) {
        for (const int row : {1, 5}) {
            SCOPED_TRACE(std::string(typed) + " in row " + std::to_string(row));
            const QString shown = grid->cellText(row, 2);
            messages.clear();
            editCell(grid, row, 2, QString::fromUtf8(typed));
            QApplication::processEvents();
            EXPECT_EQ(grid->cellText(row, 2), shown);
            // A number beyond any stored depth is told the greatest one the field holds.
            EXPECT_EQ(messages.messages(), QStringList{*typed == 'x' ? QStringLiteral("水位に入力できる数値ではありません")
                                                                     : QStringLiteral("水位には21474.83647以下の数値を入力してください")});
            EXPECT_EQ(readingsText(boring().log.data), readings);
        }
    }
    switchAwayAndBack();
    EXPECT_TRUE(savedSurvey(*form) == before) << "the saved survey changed";
    // A level above the ground (a negative one) and a level in an empty row are taken.
    messages.clear();
    editCell(grid, 1, 2, QStringLiteral("-0.5"));
    editCell(grid, 2, 2, QStringLiteral("2.5"));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(readingsText(boring().log.data), QStringLiteral(" 2.50 -1 |2019-06-01 -0.50 2 作業中"));
}

// An edit of any cell, key cells included, keeps the row's own record with every field the sheet does not show.
struct KeyEditCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoringLogData &)> fill;
    platform::GridCell edited;
    const char *typed;
    std::function<QString(const TBoringLogData &)> text;
    const char *expected;
};

class SheetRecordKeyEdit : public SheetRecord, public ::testing::WithParamInterface<KeyEditCase>
{
};

TEST_P(SheetRecordKeyEdit, TheRowKeepsItsRecord)
{
    const KeyEditCase &c = GetParam();
    DataGrid *grid = (*form).*c.sheet;
    show(c.fill);
    const QString before = c.text(boring().log.data);
    editCell(grid, c.edited.row, c.edited.column, QString::fromUtf8(c.typed));
    EXPECT_EQ(c.text(boring().log.data), QString::fromUtf8(c.expected));
    // The undo gives the records of before back, and the rows stand for them again.
    focusCells(grid, QRect(1, 1, 1, 1));
    form->aUndo1->trigger();
    EXPECT_EQ(c.text(boring().log.data), before) << "undone";
    editCell(grid, c.edited.row, c.edited.column, QString::fromUtf8(c.typed));
    EXPECT_EQ(c.text(boring().log.data), QString::fromUtf8(c.expected)) << "edited after the undo";
    switchAwayAndBack();
    EXPECT_EQ(c.text(boring().log.data), QString::fromUtf8(c.expected)) << "stored again";
}

const KeyEditCase kKeyEditCases[] = {
    // Renaming one of two layers of a depth to the other's name.
    {"soil_same_depth_rename", &Form::SoilSheet,
     [](TBoringLogData &data) { data.rockSoils = {probeLayer("5", "砂", "S"), probeLayer("5", "礫", "G")}; },
     {2, 2}, "砂", layersText, "5.00 砂 S|5.00 砂 G"},
    {"soil_depth", &Form::SoilSheet,
     [](TBoringLogData &data) { data.rockSoils = {probeLayer("5", "砂", "S"), probeLayer("7", "礫", "G")}; },
     {1, 1}, "8", layersText, "7.00 礫 G|8.00 砂 S"},
    {"water_date", &Form::WaterLevelSheet,
     [](TBoringLogData &data) { data.poreWaterLevels = {reading("2017-07-27", "2.5", 2, "作業中")}; }, {1, 1},
     "2017/07/28", readingsText, "2017-07-28 2.50 2 作業中"},
    {"water_level", &Form::WaterLevelSheet,
     [](TBoringLogData &data) { data.poreWaterLevels = {reading("2017-07-27", "2.5", 2, "作業中")}; }, {1, 2}, "3",
     readingsText, "2017-07-27 3.00 2 作業中"},
    {"permeability_top", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) { data.permeabilities = {methodPermeability("1", "2", "揚水")}; }, {1, 1}, "1.5",
     permeabilitiesText, "1.50-2.00 揚水 1.50E-05"},
    {"permeability_bottom_two_alike", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         data.permeabilities = {methodPermeability("1", "2", "A"), methodPermeability("1", "2", "B")};
     },
     {2, 2}, "3", permeabilitiesText, "1.00-2.00 A 1.50E-05|1.00-3.00 B 1.50E-05"},
};

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetRecordKeyEdit, ::testing::ValuesIn(kKeyEditCases),
                         [](const ::testing::TestParamInfo<KeyEditCase> &info) { return info.param.name; });

// An SPT test of 3/4/5 blows over 100/100/100 mm, N 12, from 1.15 m: a corrected start, remark or N keeps its
// interval counts; the bottom follows the start and the total as a new test's does.
TEST_F(SheetRecord, AnSptCorrectionKeepsTheIntervalCounts)
{
    const struct
    {
        const char *name;
        int column;
        const char *typed;
        const char *expected;
    } cases[] = {
        {"start", 1, "1.25", "1.25-1.55 12/300 3,100,4,100,5,100 "},
        {"remark", 3, "礫混じり", "1.15-1.45 12/300 3,100,4,100,5,100 礫混じり"},
        {"n_value", 2, "20", "1.15-1.45 20/300 3,100,4,100,5,100 "},
        {"n_value_short", 2, "50/25", "1.15-1.40 50/250 3,100,4,100,5,100 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        show([](TBoringLogData &data) { data.spts = {intervalSpt("1.15", 3, 4, 5)}; });
        editCell(form->SptSheet, 1, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(sptsText(boring().log.data), QString::fromUtf8(c.expected));
        switchAwayAndBack();
        EXPECT_EQ(sptsText(boring().log.data), QString::fromUtf8(c.expected)) << "stored again";
    }
}

// Rows the user adds are records of their own: typed into an empty row, pasted as a copy of a row (a copy of its
// record), or typed into a row inserted above; the rows that showed records keep theirs, also after the inserted
// row moved them down.
TEST_F(SheetRecord, NewRowsAreNewRecordsAndTheOthersKeepTheirs)
{
    DataGrid *grid = form->SoilSheet;
    show([](TBoringLogData &data) { data.rockSoils = {probeLayer("5", "砂", "S"), probeLayer("7", "礫", "G")}; });
    // A copy of the first row pasted into the third: a layer of its own with the first's symbol.
    focusCells(grid, QRect(1, 1, 2, 1));
    form->aCopy1->trigger();
    focusCells(grid, QRect(1, 3, 1, 1));
    form->aPaste1->trigger();
    EXPECT_EQ(layersText(boring().log.data), QStringLiteral("5.00 砂 S|5.00 砂 S|7.00 礫 G"));
    // A row inserted above the first and typed into: a new layer; the rows below still stand for theirs.
    focusCells(grid, QRect(1, 1, 1, 1));
    form->aInsertRow->trigger();
    editCell(grid, 1, 2, QStringLiteral("粘土"));
    editCell(grid, 1, 1, QStringLiteral("2"));
    editCell(grid, 2, 2, QStringLiteral("砂礫"));
    EXPECT_EQ(layersText(boring().log.data), QStringLiteral("2.00 粘土 |5.00 砂礫 S|5.00 砂 S|7.00 礫 G"));
}

} // namespace
} // namespace grundora::test
