// Whole sample columns cut or copied in the laboratory test sheet take their samples along to where they are
// pasted, in the same boring or another, with every field the sheet does not show or shows rounded; text from
// elsewhere, or a part of a column, edits the columns it lands on as typing does. What is stored is compared field
// by field.

#include "testsheetfixture.h"

#include "sheetfixture.h"

#include "document/grundorasettingdata.h"
#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include <vector>

namespace grundora::test {
namespace {

using namespace testsheet;

// A sample whose hidden fields differ from the full sample's, with as many specimens.
TSoilPropertyData otherSample()
{
    TSoilPropertyData sample = named(QStringLiteral("S-2"));
    sample.sample_number = 3;
    sample.permeability_test_method = QStringLiteral("現場の記述");
    sample.consolidation_index = 0.125;
    sample.fracture_strains = {1.5, 1.75, 2.0};
    return sample;
}

QString samplesText(const std::vector<TSoilPropertyData> &samples)
{
    QStringList texts;
    for (const TSoilPropertyData &sample : samples)
        texts << sampleDump(sample);
    return texts.join(QStringLiteral("\n----\n"));
}

class TestSheetClipboard : public TestSheetTest
{
protected:
    void SetUp() override
    {
        TestSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        form->settingData.data.borings[1]->samples = {otherSample()};
        showSamples({full, other});
    }
    // Every field of the samples of a boring, and of the samples given.
    QString stored(int boring = 0) const
    {
        return samplesText(form->settingData.data.borings[std::size_t(boring)]->samples);
    }
    static QString expected(const std::vector<TSoilPropertyData> &samples) { return samplesText(samples); }
    // The whole sample column selected by a click on its header, and the command's key pressed.
    void onColumn(int column, QKeyCombination command) const
    {
        ASSERT_NO_FATAL_FAILURE(selectColumn(column));
        key(command.key(), command.keyboardModifiers());
    }
    void undo() const { key(Qt::Key_Z, Qt::ControlModifier); }
    bool columnEmpty(int column) const { return columnTexts(form->TestSheet, column).join(QString()).isEmpty(); }

    static constexpr QKeyCombination Cut = Qt::CTRL | Qt::Key_X;
    static constexpr QKeyCombination Copy = Qt::CTRL | Qt::Key_C;
    static constexpr QKeyCombination Paste = Qt::CTRL | Qt::Key_V;
    static constexpr QKeyCombination Delete = QKeyCombination(Qt::Key_Delete);

    const TSoilPropertyData full = fullSample(QStringLiteral("S-1"));
    const TSoilPropertyData other = otherSample();
};

// Pasted into an empty column or over another sample, a cut or copied column is its sample, every field of it; a
// cut moves it whole, its shear test (which no one types) with it, and leaves no sample behind: its column goes at
// once, the samples after it moving up, as a load shows them. Each undo gives back its moment exactly.
TEST_F(TestSheetClipboard, WholeColumnsCarryTheirSamples)
{
    const int empty = FirstSample + 2;
    const struct
    {
        const char *name;
        QKeyCombination command;
        int target;
        std::vector<TSoilPropertyData> afterPaste;
        std::vector<TSoilPropertyData> afterCommand;
    } cases[] = {
        {"cut_into_the_first_empty_column", Cut, FirstSample + 1, {other, full}, {other}},
        {"cut_into_a_later_empty_column", Cut, empty, {other, full}, {other}},
        {"cut_over_the_sample_that_moved_up", Cut, FirstSample, {full}, {other}},
        {"copied_into_an_empty_column", Copy, empty, {full, other, full}, {full, other}},
        {"copied_over_another_sample", Copy, FirstSample + 1, {full, full}, {full, other}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showSamples({full, other});
        const QStringList shown = columnTexts(form->TestSheet, FirstSample);
        const QStringList otherShown = columnTexts(form->TestSheet, FirstSample + 1);
        const bool cut = c.command == Cut;
        ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, c.command));
        EXPECT_EQ(stored(), expected(c.afterCommand));
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample), cut ? otherShown : shown) << "after the command";
        EXPECT_EQ(columnEmpty(FirstSample + 1), cut) << "after the command";
        ASSERT_NO_FATAL_FAILURE(onColumn(c.target, Paste));
        EXPECT_EQ(stored(), expected(c.afterPaste));
        EXPECT_EQ(columnTexts(form->TestSheet, c.target), shown) << "the pasted column";
        undo();
        EXPECT_EQ(stored(), expected(c.afterCommand)) << "undo of the paste";
        undo();
        EXPECT_EQ(stored(), expected({full, other})) << "undo of the command";
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample), shown) << "undo of the command";
        EXPECT_EQ(columnTexts(form->TestSheet, FirstSample + 1), otherShown) << "undo of the command";
    }
}

// A cut sample moves to the other boring whole and leaves none behind; shown again, each boring's sheet stores what
// it held.
TEST_F(TestSheetClipboard, ColumnsCutAndCopiedGoToAnotherBoring)
{
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, Cut));
    EXPECT_EQ(cell(SampleName, FirstSample), other.sample_name) << "the sample after it moved up";
    EXPECT_TRUE(columnEmpty(FirstSample + 1));
    ASSERT_NO_FATAL_FAILURE(showBoring(1));
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample + 1, Paste));
    EXPECT_EQ(stored(1), expected({other, full}));
    ASSERT_NO_FATAL_FAILURE(showBoring(0));
    EXPECT_EQ(stored(0), expected({other}));
    ASSERT_NO_FATAL_FAILURE(showBoring(1));
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample + 1, Copy));
    ASSERT_NO_FATAL_FAILURE(showBoring(0));
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample + 1, Paste));
    EXPECT_EQ(stored(0), expected({other, full}));
    undo();
    EXPECT_EQ(stored(0), expected({other})) << "undo";
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample + 1, Paste));
    EXPECT_EQ(stored(0), expected({other, full})) << "pasted again";
    for (int boring : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(showBoring(boring));
        form->StoreBoring();
    }
    EXPECT_EQ(stored(1), expected({other, full}));
    EXPECT_EQ(stored(0), expected({other, full}));
}

// The clipboard's text replaced by another program, even by the same text, or a part of a column: it edits the
// column it lands on as typing does, keeping the fields its sample does not show (its own texts pasted back over
// it are the values it holds: a strain of 3.25 in a row of one decimal stays 3.25), and makes a new sample of its
// text alone in an empty column.
TEST_F(TestSheetClipboard, TextFromElsewhereAndPartsOfColumnsEditAsTyping)
{
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, Copy));
    QApplication::clipboard()->setText(QApplication::clipboard()->text());
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, Paste));
    EXPECT_EQ(stored(), expected({full, other})) << "pasted over the column it came from";
    ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample + 2, Paste));
    ASSERT_EQ(form->currentBoring->samples.size(), 3U);
    EXPECT_NE(sampleDump(form->currentBoring->samples[2]), sampleDump(full)) << "a new sample of the text alone";
    EXPECT_EQ(form->currentBoring->samples[2].sample_number, TSoilPropertyData().sample_number);

    showSamples({full, other});
    focusCells(form->TestSheet, QRect(FirstSample, rowOf(SampleName), 1, rowOf(WetDensity) - rowOf(SampleName) + 1));
    form->aCopy1->trigger();
    focusCells(form->TestSheet, QRect(FirstSample + 1, rowOf(SampleName), 1, 1));
    form->aPaste1->trigger();
    TSoilPropertyData edited = other;
    edited.sample_name = full.sample_name;
    edited.st_depth = full.st_depth;
    edited.ed_depth = full.ed_depth;
    edited.wet_density = full.wet_density;
    EXPECT_EQ(stored(), expected({full, edited}));
}

// A copy of the whole sheet (Ctrl+A) takes the sample columns without their labels, which pasted back are the
// samples as they were; no label pasted from elsewhere becomes a value.
TEST_F(TestSheetClipboard, LabelsNeverBecomeValues)
{
    const QString label = form->TestSheet->cellText(rowOf(SampleName), 0);
    ASSERT_FALSE(label.isEmpty());
    focusCells(form->TestSheet, QRect(FirstSample, rowOf(SampleName), 1, 1));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Copy.key(), Copy.keyboardModifiers());
    EXPECT_FALSE(QApplication::clipboard()->text().contains(label));
    key(Paste.key(), Paste.keyboardModifiers());
    EXPECT_EQ(stored(), expected({full, other})) << "the whole sheet pasted back";

    QApplication::clipboard()->setText(label);
    focusCells(form->TestSheet, QRect(FirstSample, rowOf(SampleName), 1, 1));
    key(Paste.key(), Paste.keyboardModifiers());
    EXPECT_EQ(stored(), expected({full, other})) << "a label pasted over a sample name";
}

// A column whose sample is taken away, cut as a whole column or every cell of it deleted, goes at once, the samples
// after it moving up: the sheet shows what the boring holds and what the survey saved and opened again shows. A
// sample typed into the empty column after them is a new one, without the hidden fields of the sample taken away.
// Delete leaves a shear test, which would keep the column's sample. Undo gives back the column and its sample.
TEST_F(TestSheetClipboard, AColumnWhoseSampleIsTakenAwayGoesAtOnce)
{
    TSoilPropertyData deletable = full;
    deletable.shear_test_code.clear();
    for (double TSoilPropertyData::*field : {&TSoilPropertyData::shear_total_strength,
                                             &TSoilPropertyData::shear_effective_strength,
                                             &TSoilPropertyData::shear_total_angle,
                                             &TSoilPropertyData::shear_effective_angle})
        deletable.*field = zandrel::NoValueDouble;
    const struct
    {
        const char *name;
        TSoilPropertyData sample;
        QKeyCombination command;
    } cases[] = {
        {"deleted", deletable, Delete},
        {"cut", full, Cut},
    };
    // Every sample column of the sheet, as its texts.
    const auto sampleColumns = [this] {
        std::vector<QStringList> columns;
        for (int column = FirstSample; column < form->TestSheet->columnCount(); ++column)
            columns.push_back(columnTexts(form->TestSheet, column));
        return columns;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showSamples({c.sample, other});
        const std::vector<QStringList> before = sampleColumns();
        showSamples({other});
        const std::vector<QStringList> otherAlone = sampleColumns();
        showSamples({c.sample, other});
        ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, c.command));
        EXPECT_EQ(stored(), expected({other}));
        const std::vector<QStringList> shown = sampleColumns();
        EXPECT_EQ(shown, otherAlone) << "the sheet shows the samples as a load shows them";

        QByteArray xml;
        QByteArray json;
        ASSERT_TRUE(form->settingData.SaveToEntries(xml, json));
        ASSERT_TRUE(form->settingData.LoadFromEntries(xml, json, QStringLiteral("samples.gdx")));
        form->ShowBoring(form->currentBoringIndex);
        EXPECT_EQ(sampleColumns(), shown) << "the survey saved and opened again";
        EXPECT_EQ(stored(), expected({other}));

        showSamples({c.sample, other});
        ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, c.command));
        undo();
        EXPECT_EQ(stored(), expected({c.sample, other})) << "undo";
        EXPECT_EQ(sampleColumns(), before) << "undo";

        ASSERT_NO_FATAL_FAILURE(onColumn(FirstSample, c.command));
        type(SampleName, FirstSample + 1, QStringLiteral("S-3"));
        EXPECT_EQ(stored(), expected({other, named(QStringLiteral("S-3"))}));
    }
}

} // namespace
} // namespace grundora::test
