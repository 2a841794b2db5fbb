// Delete, Cut and Paste in the laboratory test sheet, every key and click sent through the window: what the user
// cannot type back stays, every value of a sample column pasted goes to its own field (in a boring whose samples
// have another number of specimens too), and a text whose rows fit no field is refused and said so. What is stored
// is compared field by field, and an undo gives everything back.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "testsheetfixture.h"

#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include <optional>
#include <vector>

namespace grundora::test {
namespace {

using namespace testsheet;
using platform::DataGrid;

const int ShearRows[] = {ShearTestCondition, ShearTotalAngle, ShearTotalStrength, ShearEffectiveAngle,
                         ShearEffectiveStrength};

// A sample of one specimen with a shear test, which the sheet shows and takes no typing for, and fields it does not
// show.
TSoilPropertyData shearSample(const QString &name)
{
    TSoilPropertyData s = named(name);
    s.sample_number = 4;
    s.wet_density = 1.756;
    s.uniaxial_compressions = {120};
    s.fracture_strains = {7.7};
    s.e50s = {77.5};
    s.permeability = 2.5e-6;
    s.consolidation_test_code = QStringLiteral("T0411");
    s.shear_test_code = QStringLiteral("B0524");
    s.shear_test_method = QStringLiteral("JGS 0524");
    s.shear_total_angle = 12.5;
    s.shear_total_strength = 21.5;
    s.shear_effective_angle = 30.5;
    s.shear_effective_strength = 5.5;
    return s;
}

// The same with every value the user can type emptied.
TSoilPropertyData shearOnly(const QString &name)
{
    TSoilPropertyData s = shearSample(name);
    s.sample_name.clear();
    s.wet_density = zandrel::NoValueDouble;
    s.uniaxial_compressions.clear();
    s.fracture_strains.clear();
    s.e50s.clear();
    s.permeability = zandrel::NoValueDouble;
    return s;
}

// What the sheet shows of a sample and takes as typed: the sample a text pasted into an empty column makes.
TSoilPropertyData shownOnly(const TSoilPropertyData &sample)
{
    TSoilPropertyData s = named(sample.sample_name);
    s.wet_density = sample.wet_density;
    s.uniaxial_compressions = sample.uniaxial_compressions;
    s.fracture_strains = sample.fracture_strains;
    s.e50s = sample.e50s;
    s.permeability = sample.permeability;
    return s;
}

QString samplesFields(const std::vector<TSoilPropertyData> &samples)
{
    QStringList texts;
    for (const TSoilPropertyData &sample : samples)
        texts << sampleDump(sample);
    return texts.join(QStringLiteral("\n----\n"));
}

class TestSheetFields : public TestSheetTest
{
protected:
    DataGrid &sheet() const { return *form->TestSheet; }
    // A click on a cell, which selects it. The first click on a cell after a click on a header still selects the
    // header's whole column, and a click within a selected column keeps it (the grid's clicks, not this test's
    // matter): then a click on a cell beside it first, as the user gives.
    void clickCell(int row, int column) const
    {
        showRows(sheet(), row, row);
        const std::optional<QPoint> at = windowPointOfCell(sheet(), row, column);
        const std::optional<QPoint> beside = windowPointOfCell(sheet(), row, column + 1);
        ASSERT_TRUE(at && beside);
        click(*at);
        if (sheet().selectedCells() != QRect(column, row, 1, 1)) {
            click(*beside);
            click(*at);
        }
        ASSERT_EQ(sheet().selectedCells(), QRect(column, row, 1, 1));
    }
    // A drag down a sample column from the row of one code to the row of another.
    void drag(int column, int fromCode, int toCode) const
    {
        const int from = rowOf(fromCode);
        const int to = rowOf(toCode);
        ASSERT_NO_FATAL_FAILURE(clickCell(from, column));
        showRows(sheet(), from, to);
        const std::optional<QPoint> start = windowPointOfCell(sheet(), from, column);
        const std::optional<QPoint> end = windowPointOfCell(sheet(), to, column);
        ASSERT_TRUE(start && end);
        QTest::mouseMove(window(), *start);
        QTest::mousePress(window(), Qt::LeftButton, {}, *start);
        QTest::mouseMove(window(), *start + QPoint(2, 1));
        QTest::mouseMove(window(), *end);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, *end);
        ASSERT_EQ(sheet().selectedCells(), QRect(column, from, 1, to - from + 1));
    }
    // Every field of the samples each boring holds.
    QString stored(int boring) const
    {
        return samplesFields(form->settingData.data.borings[std::size_t(boring)]->samples);
    }
    // The borings' samples given, then the first boring shown on the laboratory page.
    void give(const std::vector<TSoilPropertyData> &first, const std::vector<TSoilPropertyData> &second)
    {
        form->settingData.data.borings[1]->samples = second;
        showSamples(first);
    }
};

// Delete over a sample column, Delete and Cut over its shear rows or over them and an editable row: the shear test
// stays, the sheet shows it still, and only the editable cells are emptied; the cut's copy takes every text. A whole
// column cut takes its sample whole, the shear test with it: nothing of it stays (its paste: TestSheetClipboard).
TEST_F(TestSheetFields, DeleteAndCutLeaveTheCellsTheUserCannotTypeBack)
{
    const TSoilPropertyData sample = shearSample(QStringLiteral("S-1"));
    const TSoilPropertyData other = shearSample(QStringLiteral("S-2"));
    TSoilPropertyData noPermeability = sample;
    noPermeability.permeability = zandrel::NoValueDouble;
    const struct
    {
        const char *name;
        int fromCode; // -1: the whole column, by its header
        int toCode;
        Qt::KeyboardModifiers modifiers; // Ctrl: Ctrl+X, else Delete
        std::vector<TSoilPropertyData> after;
        bool shearKept; // else the column goes, the next sample moving into it
    } cases[] = {
        {"column_deleted", -1, -1, {}, {shearOnly(QStringLiteral("S-1")), other}, true},
        {"column_cut", -1, -1, Qt::ControlModifier, {other}, false},
        {"shear_rows_deleted", ShearTestCondition, ShearEffectiveStrength, {}, {sample, other}, true},
        {"shear_rows_cut", ShearTestCondition, ShearEffectiveStrength, Qt::ControlModifier, {sample, other}, true},
        {"shear_and_permeability_deleted", ShearTestCondition, Permeability, {}, {noPermeability, other}, true},
        {"shear_and_permeability_cut", ShearTestCondition, Permeability, Qt::ControlModifier, {noPermeability, other},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        give({sample, other}, {});
        const QStringList before = columnTexts(form->TestSheet, FirstSample);
        const QStringList next = columnTexts(form->TestSheet, FirstSample + 1);
        if (c.fromCode < 0) {
            ASSERT_NO_FATAL_FAILURE(selectColumn(FirstSample));
        } else {
            ASSERT_NO_FATAL_FAILURE(drag(FirstSample, c.fromCode, c.toCode));
        }
        const QString selected = sheet().selectionText();
        const bool cut = c.modifiers == Qt::ControlModifier;
        QApplication::clipboard()->clear();
        key(cut ? Qt::Key_X : Qt::Key_Delete, c.modifiers);
        EXPECT_EQ(stored(0), samplesFields(c.after));
        if (c.shearKept) {
            for (int code : ShearRows)
                EXPECT_EQ(cell(code, FirstSample), before[rowOf(code) - sheet().fixedRows()]) << code;
        } else {
            EXPECT_EQ(columnTexts(form->TestSheet, FirstSample), next);
        }
        if (cut) {
            EXPECT_EQ(QApplication::clipboard()->text(), selected) << "the copy takes the shear rows' texts too";
        }
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(stored(0), samplesFields({sample, other})) << "undo";
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample), before) << "undo";
        ASSERT_TRUE(form->StoreBoring());
        EXPECT_EQ(stored(0), samplesFields({sample, other})) << "stored again";
    }
}

// A sample column copied into a boring whose sheet has another number of rows per specimen group: each value goes
// to its own field, the groups get the rows the sample needs, and an undo gives back the sheet's rows as well.
TEST_F(TestSheetFields, ASampleColumnGoesByItsFieldsToABoringOfOtherSpecimens)
{
    const TSoilPropertyData three = fullSample(QStringLiteral("S-1")); // three specimens, a shear test
    const TSoilPropertyData one = shearSample(QStringLiteral("B-1"));
    const struct
    {
        const char *name;
        int from; // boring
        int target; // column in the other boring
        std::vector<TSoilPropertyData> after; // of the other boring
    } cases[] = {
        {"three_specimens_into_an_empty_column", 0, FirstSample + 1, {one, three}},
        {"three_specimens_over_a_sample", 0, FirstSample, {three}},
        {"one_specimen_into_an_empty_column", 1, FirstSample + 1, {three, one}},
        {"one_specimen_over_a_sample", 1, FirstSample, {one}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        give({three}, {one});
        const int to = 1 - c.from;
        const std::vector<TSoilPropertyData> before = to == 0 ? std::vector{three} : std::vector{one};
        ASSERT_NO_FATAL_FAILURE(showBoring(to));
        const QStringList rowsBefore = rowLabels();
        ASSERT_NO_FATAL_FAILURE(showBoring(c.from));
        ASSERT_NO_FATAL_FAILURE(selectColumn(FirstSample));
        key(Qt::Key_C, Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(showBoring(to));
        ASSERT_NO_FATAL_FAILURE(selectColumn(c.target));
        messages.clear();
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(stored(to), samplesFields(c.after));
        EXPECT_EQ(messages.messages(), QStringList());
        EXPECT_EQ(stored(c.from), samplesFields(c.from == 0 ? std::vector{three} : std::vector{one}));
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(stored(to), samplesFields(before)) << "undo";
        EXPECT_EQ(rowLabels(), rowsBefore) << "undo";
        ASSERT_NO_FATAL_FAILURE(showBoring(c.from));
        ASSERT_NO_FATAL_FAILURE(showBoring(to));
        EXPECT_EQ(stored(to), samplesFields(before)) << "shown again";
    }
}

// The text of a sample column without what it carried (from another program, or the program's own pasted where
// its rows are not the target's fields) is refused whole when its rows cannot be the target's fields, and the user
// is told; a text that fits is pasted.
TEST_F(TestSheetFields, ATextWhoseRowsFitNoFieldIsRefused)
{
    const TSoilPropertyData three = fullSample(QStringLiteral("S-1"));
    const TSoilPropertyData one = shearSample(QStringLiteral("B-1"));
    const struct
    {
        const char *name;
        int from; // boring whose first column is copied
        bool asText; // the clipboard's text set again by another program
        int target; // boring pasted into
        int row; // 0: the column selected by its header; else the cell clicked
        bool refused;
    } cases[] = {
        {"three_specimens_as_text", 0, true, 1, 0, true},
        {"one_specimen_as_text", 1, true, 0, 0, true},
        {"own_copy_below_the_first_row", 1, false, 1, 5, true},
        {"text_below_the_first_row", 1, true, 1, 5, true},
        {"text_of_the_same_rows", 1, true, 1, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        give({three}, {one});
        ASSERT_NO_FATAL_FAILURE(showBoring(c.from));
        ASSERT_NO_FATAL_FAILURE(selectColumn(FirstSample));
        key(Qt::Key_C, Qt::ControlModifier);
        if (c.asText)
            QApplication::clipboard()->setText(QApplication::clipboard()->text());
        ASSERT_NO_FATAL_FAILURE(showBoring(c.target));
        const std::vector<TSoilPropertyData> before = c.target == 0 ? std::vector{three} : std::vector{one};
        const QStringList shown = columnTexts(form->TestSheet, FirstSample + 1);
        if (c.row == 0) {
            ASSERT_NO_FATAL_FAILURE(selectColumn(FirstSample + 1));
        } else {
            ASSERT_NO_FATAL_FAILURE(clickCell(c.row, FirstSample + 1));
        }
        messages.clear();
        key(Qt::Key_V, Qt::ControlModifier);
        if (!c.refused) {
            EXPECT_EQ(messages.messages(), QStringList());
            EXPECT_EQ(stored(c.target), samplesFields({one, shownOnly(one)}));
            continue;
        }
        EXPECT_EQ(stored(c.target), samplesFields(before));
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample + 1), shown);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages().front().contains(QStringLiteral("貼り付けませんでした")))
            << messages.messages().front().toStdString();
        ASSERT_TRUE(form->StoreBoring());
        EXPECT_EQ(stored(c.target), samplesFields(before)) << "stored again";
    }
}

// A boring of fewer specimen rows shown while the cursor is on one of the last rows of a boring of more: the rows
// below the specimen groups show and store their own fields, the shear test among them, also after a save.
TEST_F(TestSheetFields, ABoringOfFewerSpecimensShownFromTheLastRowsKeepsEachField)
{
    const TSoilPropertyData three = fullSample(QStringLiteral("S-1"));
    const TSoilPropertyData one = shearSample(QStringLiteral("B-1"));
    for (int code : {ShearTestCondition, ShearEffectiveStrength}) {
        SCOPED_TRACE(code);
        give({one}, {three});
        const QStringList shown = columnTexts(form->TestSheet, FirstSample);
        ASSERT_NO_FATAL_FAILURE(showBoring(1));
        ASSERT_NO_FATAL_FAILURE(clickCell(rowOf(code), FirstSample));
        ASSERT_NO_FATAL_FAILURE(showBoring(0));
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample), shown);
        EXPECT_EQ(cell(ShearTestCondition, FirstSample), QStringLiteral("CD三軸"));
        ASSERT_TRUE(form->StoreBoring());
        EXPECT_EQ(stored(0), samplesFields({one}));
        EXPECT_EQ(stored(1), samplesFields({three}));
    }
}

} // namespace
} // namespace grundora::test
