// A row pasted or typed out of the order of the records: the boring takes the list in the order its file keeps,
// the sheet shows that order at once with the cursor on the record the user was on, the undo gives back the sheet
// and the boring of before, and the preview draws at once what the same survey draws saved and opened again.
#include "commandtest.h"

#include "app/mainwindow/boringchange.h"
#include "app/preview/previewform.h"
#include "document/boring.h"
#include "drawrecorder.h"
#include "previewdrawing.h"
#include "platform/widgets/datagrid.h"
#include "sheetfixture.h"
#include "testenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

enum class OrderCommand { PasteAboveAll, TypedKey };

// One sheet and one command that leaves a row out of order: the paste goes into a row inserted above the first,
// the typed text into the key cell of the first row.
struct SheetOrderCase
{
    const char *name;
    DataGrid *Form::*sheet;
    OrderCommand command;
    int column;         // the typed cell's column, the first pasted one for a paste
    const char *text;   // typed or pasted
    int movedTo;        // the row the edited record shows in afterwards
    const char *shown;  // the text the column shows in that row
    const char *loaded; // the text a load of the boring shows there
};

const SheetOrderCase kSheetOrderCases[] = {
    {"soil_pasted", &Form::SoilSheet, OrderCommand::PasteAboveAll, 1, "5.5\t砂礫", 3, "5.50", "5.50"},
    {"soil_typed", &Form::SoilSheet, OrderCommand::TypedKey, 1, "15", 3, "15.00", "15.00"},
    {"water_pasted", &Form::WaterLevelSheet, OrderCommand::PasteAboveAll, 1, "2021/05/06\t1.5", 4, "2021年5月6日",
     "2021年5月6日"},
    {"water_typed", &Form::WaterLevelSheet, OrderCommand::TypedKey, 1, "2020/01/01", 3, "2020年1月1日",
     "2020年1月1日"},
    {"permeability_pasted", &Form::SitePermeabilitySheet, OrderCommand::PasteAboveAll, 1, "7\t8", 4, "7.00", "7.00"},
    {"permeability_typed", &Form::SitePermeabilitySheet, OrderCommand::TypedKey, 2, "9", 3, "9.00", "9.00"},
    {"spt_pasted", &Form::SptSheet, OrderCommand::PasteAboveAll, 1, "7.5\t12", 8, "7.50", "7.50"},
    {"spt_typed", &Form::SptSheet, OrderCommand::TypedKey, 1, "8.5", 8, "8.50", "8.50"},
};

// Layers, penetration tests and water levels of a public file, and permeability tests in the order of their depths.
const QString kSheetOrderFile = QStringLiteral("BOREHOLE_FUKUI_18000187001790038-BED0001.xml");

zandrel::TPermeability orderedPermeability(const char *top, const char *bottom)
{
    zandrel::TPermeability test;
    test.topDepth = zandrel::TDepth(QString::fromLatin1(top));
    test.depth = zandrel::TDepth(QString::fromLatin1(bottom));
    test.testCode = 1;
    test.coefficient.SetText(QStringLiteral("1.5E-05"));
    return test;
}

// Every normal cell's text and check box of the sheet, row by row.
QStringList sheetContents(const DataGrid &sheet)
{
    QStringList contents;
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        QString line;
        for (int column = sheet.fixedCols(); column < sheet.columnCount(); ++column) {
            line += sheet.cellText(row, column) + u'\t';
            if (sheet.hasCheckBox(row, column))
                line += sheet.isChecked(row, column) ? u'1' : u'0';
        }
        contents << line;
    }
    return contents;
}

// The rows that hold text, each its cells' texts.
QStringList filledRows(const DataGrid &sheet)
{
    QStringList rows;
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        QStringList cells;
        for (int column = sheet.fixedCols(); column < sheet.columnCount(); ++column)
            cells << sheet.cellText(row, column);
        if (!cells.join(QString()).isEmpty())
            rows << cells.join(u'\t');
    }
    return rows;
}

// The same rows, cell by cell: a number typed in another form than a load writes it, and an empty cell that a load
// fills with the record's default (a kind, a method), count as the same.
::testing::AssertionResult sameSheetRows(const QStringList &shown, const QStringList &loaded)
{
    if (shown.size() != loaded.size())
        return ::testing::AssertionFailure() << shown.size() << " rows instead of " << loaded.size();
    for (qsizetype row = 0; row < shown.size(); ++row) {
        const QStringList cells = shown[row].split(u'\t');
        const QStringList expected = loaded[row].split(u'\t');
        for (qsizetype column = 0; column < cells.size(); ++column) {
            bool number = false;
            bool expectedNumber = false;
            const double value = cells[column].toDouble(&number);
            const double expectedValue = expected.value(column).toDouble(&expectedNumber);
            const bool same = cells[column] == expected.value(column) || cells[column].isEmpty()
                              || (number && expectedNumber && value == expectedValue);
            if (!same)
                return ::testing::AssertionFailure() << "row " << row + 1 << ": " << shown[row].toStdString()
                                                     << " instead of " << loaded[row].toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

QString orderBoringText(const TBoring &boring)
{
    QString text;
    EXPECT_TRUE(BoringFileText(boring, text));
    return text;
}

// Whether each of the boring's sheet lists is in the order its file keeps.
bool sheetListsInOrder(const TBoringLogData &data)
{
    return std::is_sorted(data.rockSoils.begin(), data.rockSoils.end())
           && std::is_sorted(data.poreWaterLevels.begin(), data.poreWaterLevels.end())
           && std::is_sorted(data.permeabilities.begin(), data.permeabilities.end())
           && std::is_sorted(data.spts.begin(), data.spts.end());
}

class SheetOrder : public CommandTest, public ::testing::WithParamInterface<SheetOrderCase>
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QDir files(publicDataDir(QStringLiteral("boring-xml-edits")));
        dialogs->openAnswers << QStringList{files.filePath(kSheetOrderFile)};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        ASSERT_NE(form->currentBoring, nullptr);
        TBoringLogData &data = form->currentBoring->log.data;
        ASSERT_EQ(data.rockSoils.size(), 4u);
        ASSERT_GE(data.spts.size(), 8u);
        data.poreWaterLevels.clear();
        for (const char *date : {"2019-06-01", "2019-06-02", "2019-06-03"}) {
            TPoreWaterLevel level;
            level.date = QString::fromLatin1(date);
            level.waterLevel = zandrel::TDepth(QStringLiteral("2.5"));
            level.levelKindCode = zandrel::TInt(10);
            data.poreWaterLevels.push_back(level);
        }
        data.permeabilities = {orderedPermeability("1", "2"), orderedPermeability("3", "4"),
                               orderedPermeability("5", "6")};
        ASSERT_TRUE(sheetListsInOrder(data));
        form->settingData.chart.gengo.value = false;
        initial = data;
        openRecordedPreview();
    }

    DataGrid *sheet() const { return form.get()->*GetParam().sheet; }

    void startAgain()
    {
        form->currentBoring->log.data = initial;
        form->ShowBoring(form->BoringTabs->currentIndex());
        form->UpdatePreview();
        test::latestDrawing(*recording, shown);
    }

    void run() const
    {
        const SheetOrderCase &c = GetParam();
        DataGrid *grid = sheet();
        if (c.command == OrderCommand::TypedKey) {
            editCell(grid, 1, c.column, QString::fromUtf8(c.text));
            return;
        }
        focusCells(grid, QRect(1, 1, 1, 1));
        form->aInsertRowExecute();
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        focusCells(grid, QRect(c.column, 1, 1, 1));
        form->aPasteExecute();
    }

    // The folder the survey is saved in: $GRUNDORA_TEST_OUT_DIR/sheetorder when set, so that the file stays.
    QString saveFolder() const
    {
        const QByteArray root = qgetenv("GRUNDORA_TEST_OUT_DIR");
        const QString path = root.isEmpty() ? folder.path() : QFile::decodeName(root) + QStringLiteral("/sheetorder");
        QDir().mkpath(path);
        return path;
    }

    TBoringLogData initial;
    QStringList shown;
};

TEST_P(SheetOrder, TheSheetShowsAtOnceTheOrderTheFileKeeps)
{
    const SheetOrderCase &c = GetParam();
    DataGrid *grid = sheet();
    startAgain();
    const QStringList sheetBefore = sheetContents(*grid);
    const QString boringBefore = orderBoringText(*form->currentBoring);

    run();
    EXPECT_TRUE(sheetListsInOrder(form->currentBoring->log.data)) << "the boring holds a list out of order";
    EXPECT_EQ(grid->cellText(c.movedTo, c.column), QString::fromUtf8(c.shown)) << "the row is not where its record is";
    EXPECT_EQ(grid->currentRow(), c.movedTo) << "the cursor left the record";
    const QStringList sheetAfter = sheetContents(*grid);
    const QStringList rowsAfter = filledRows(*grid);
    const QString boringAfter = orderBoringText(*form->currentBoring);
    const QStringList drawnAtOnce = test::latestDrawing(*recording, shown);
    // Storing again changes nothing: the sheet and the boring already agree.
    ASSERT_TRUE(form->StoreBoring());
    EXPECT_EQ(orderBoringText(*form->currentBoring), boringAfter);
    EXPECT_EQ(sheetContents(*grid), sheetAfter);

    // The paste's row was inserted by a command of its own.
    for (int undos = c.command == OrderCommand::PasteAboveAll ? 2 : 1; undos > 0; --undos) {
        focusCells(grid, QRect(1, 1, 1, 1));
        form->aUndoExecute();
    }
    EXPECT_EQ(orderBoringText(*form->currentBoring), boringBefore) << "the undo";
    EXPECT_EQ(sheetContents(*grid), sheetBefore) << "the undo";

    // The same command, saved and opened again: the file shows what the sheet and the preview showed at once.
    startAgain();
    run();
    const int boring = form->BoringTabs->currentIndex();
    const QString path = saveFolder() + QStringLiteral("/%1.gdx").arg(QString::fromLatin1(c.name));
    ASSERT_TRUE(form->SaveDocument(path));
    ASSERT_TRUE(form->OpenDocument(path));
    form->SelectBoringTab(boring);
    EXPECT_EQ(grid->cellText(c.movedTo, c.column), QString::fromUtf8(c.loaded)) << "the sheet opened again";
    EXPECT_TRUE(sameSheetRows(rowsAfter, filledRows(*grid))) << "the sheet opened again";
    EXPECT_EQ(orderBoringText(*form->currentBoring), boringAfter) << "the boring opened again";
    if (!PreviewForm())
        form->mpGrundoraClick();
    ASSERT_TRUE(UpdatePreviewForm(form->BoringTabs->currentIndex()));
    EXPECT_TRUE(sameDrawing(test::latestDrawing(*recording, shown), drawnAtOnce)) << "the chart opened again";
}

// The keys that leave an edited cell: the editor is committed first, the row goes where its record is, and the move
// goes on from there.
class SheetOrderKeys : public SheetTest
{
};

TEST_F(SheetOrderKeys, AMoveGoesOnFromTheRowTheRecordWentTo)
{
    DataGrid *grid = form->SoilSheet;
    const struct
    {
        const char *name;
        Qt::Key key;
        platform::GridCell to;
    } moves[] = {
        {"tab", Qt::Key_Tab, {2, 2}},
        {"down", Qt::Key_Down, {3, 1}},
        {"up", Qt::Key_Up, {1, 1}},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        zandrel::TRockSoil top;
        top.depth = zandrel::TDepth(QStringLiteral("1"));
        top.name = QStringLiteral("砂");
        zandrel::TRockSoil bottom = top;
        bottom.depth = zandrel::TDepth(QStringLiteral("3"));
        bottom.name = QStringLiteral("礫");
        showLayers({top, bottom});
        // A name alone is a layer without its depth yet: its row stays below the others until its depth is typed.
        editCell(grid, 3, 2, QStringLiteral("粘土"));
        EXPECT_EQ(grid->cellText(3, 2), QStringLiteral("粘土"));
        grid->setFocus();
        grid->setCurrentCell(3, 1);
        grid->edit(grid->model()->index(3, 1));
        auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        ASSERT_NE(line, nullptr);
        line->setText(QStringLiteral("2"));
        QTest::keyClick(line, move.key);
        ASSERT_EQ(layers().size(), 3u);
        EXPECT_EQ(layers()[1].name, QStringLiteral("粘土"));
        EXPECT_EQ(columnTexts(grid, 2).mid(0, 3),
                  QStringList({QStringLiteral("砂"), QStringLiteral("粘土"), QStringLiteral("礫")}));
        EXPECT_EQ(columnTexts(grid, 1).mid(0, 3),
                  QStringList({QStringLiteral("1.00"), QStringLiteral("2.00"), QStringLiteral("3.00")}));
        EXPECT_EQ((platform::GridCell{grid->currentRow(), grid->currentColumn()}), move.to);
    }
}

INSTANTIATE_TEST_SUITE_P(RecordSheets, SheetOrder, ::testing::ValuesIn(kSheetOrderCases),
                         [](const ::testing::TestParamInfo<SheetOrderCase> &info) { return info.param.name; });

} // namespace
} // namespace grundora::test
