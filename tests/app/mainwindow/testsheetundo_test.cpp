// Undo on the laboratory test sheet goes back one command at a time, 計算 included: each 元に戻す puts back the
// sheet and the samples exactly as they were before the command it takes back, whatever the commands did to the
// columns' layout in between.

#include "testsheetfixture.h"

#include "sheetfixture.h"

#include "foundation/values/novalue.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>

#include <functional>
#include <string>
#include <vector>

namespace grundora::test {
namespace {

using namespace testsheet;

class TestSheetUndo : public TestSheetTest
{
public:
    // The commands of a sequence, on the sheet as the user works it.
    void typeInto(int code, int column, const char *text) { type(code, FirstSample + column, QString::fromUtf8(text)); }
    void calculate() const { form->aCalcExecute(); }
    void paste(int code, int column, const char *text) const
    {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        focusCells(form->TestSheet, QRect(FirstSample + column, rowOf(code), 1, 1));
        form->aPasteExecute();
    }
    void deleteColumn(int column) const
    {
        form->TestSheet->setCurrentCell(rowOf(SampleName), FirstSample + column);
        form->aDeleteTestColumnExecute();
    }

protected:
    // What the user sees and what a save keeps: every sample cell of the sheet, and the samples of the boring.
    QString state() const
    {
        const platform::DataGrid &sheet = *form->TestSheet;
        QStringList texts{QString::number(sheet.columnCount())};
        for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
            QStringList cells;
            for (int column = FirstSample; column < sheet.columnCount(); ++column)
                cells << sheet.cellText(row, column);
            texts << cells.join(u'|');
        }
        texts << QStringLiteral("-- samples");
        // Only the fields that hold a value, so that a failure shows what differs.
        static const QRegularExpression empty(QStringLiteral("=( ?|1\\.6E-307|-2147483640)$"));
        for (const TSoilPropertyData &sample : boring().samples) {
            for (const QString &field : sampleDump(sample).split(u'\n')) {
                if (!empty.match(field).hasMatch())
                    texts << field;
            }
            texts << QStringLiteral("--");
        }
        return texts.join(u'\n');
    }

    void undo() const
    {
        form->TestSheet->setFocus();
        form->aUndoExecute();
    }
};

struct TestSheetCommand
{
    const char *name;
    std::function<void(TestSheetUndo &)> run;
};

TestSheetCommand typedCell(int code, int column, const char *text)
{
    return {"typed", [=](TestSheetUndo &test) { test.typeInto(code, column, text); }};
}

TestSheetCommand calculation()
{
    return {"計算", [](TestSheetUndo &test) { test.calculate(); }};
}

TestSheetCommand pastedCells(int code, int column, const char *text)
{
    return {"pasted", [=](TestSheetUndo &test) { test.paste(code, column, text); }};
}

TestSheetCommand deletedColumn(int column)
{
    return {"column deleted", [=](TestSheetUndo &test) { test.deleteColumn(column); }};
}

TSoilPropertyData densities(const char *name, double wet, double water, double particle)
{
    TSoilPropertyData sample = named(QString::fromUtf8(name));
    sample.wet_density = wet;
    sample.water_content_ratio = water;
    sample.particle_density = particle;
    return sample;
}

struct TestSheetUndoCase
{
    const char *name;
    std::vector<TSoilPropertyData> samples;
    std::vector<TestSheetCommand> commands;
};

// Runs the commands, keeping the state before each, and then undoes them one by one. A command that changes
// nothing records no step, so the undo after it takes back the command before.
TEST_F(TestSheetUndo, EachUndoPutsBackTheStateBeforeOneCommand)
{
    const TestSheetUndoCase cases[] = {
        {"typed values, 計算, two cells of the next sample",
         {},
         {typedCell(WetDensity, 0, "1.85"), typedCell(WaterContent, 0, "25.3"), typedCell(ParticleDensity, 0, "2.65"),
          calculation(), typedCell(WetDensity, 1, "1.7"), typedCell(WaterContent, 1, "30")}},
        {"計算 packs the columns, a cell typed into the packed layout",
         {named(QStringLiteral("S-1")), named(QStringLiteral("S-2"))},
         {typedCell(SampleName, 2, "S-3"), typedCell(WetDensity, 2, "1.8"), typedCell(SampleName, 1, ""),
          typedCell(WetDensity, 1, ""), calculation(), typedCell(WetDensity, 1, "1.6"),
          typedCell(WaterContent, 1, "20")}},
        {"計算 of loaded samples, a paste, a deleted column",
         {densities("S-1", 1.8, 20, 2.7), named(QStringLiteral("S-2")), densities("S-3", 1.9, 15, 2.6)},
         {calculation(), pastedCells(WetDensity, 1, "1.75\n"), calculation(), deletedColumn(0), calculation()}},
        {"計算 with nothing to compute",
         {named(QStringLiteral("S-1"))},
         {typedCell(SampleName, 0, "S-9"), calculation(), typedCell(WetDensity, 0, "1.5")}},
    };
    for (const TestSheetUndoCase &c : cases) {
        SCOPED_TRACE(c.name);
        showSamples(c.samples);
        std::vector<QString> before;
        std::string steps;
        for (const TestSheetCommand &command : c.commands) {
            const QString was = state();
            command.run(*this);
            steps += std::string(steps.empty() ? "" : ", ") + command.name;
            if (state() != was)
                before.push_back(was);
        }
        for (auto was = before.rbegin(); was != before.rend(); ++was) {
            undo();
            steps += ", undo";
            SCOPED_TRACE(steps);
            EXPECT_EQ(state().toStdString(), was->toStdString());
            form->StoreTestSheet();
            EXPECT_EQ(state().toStdString(), was->toStdString()) << "storing the sheet changed the samples";
        }
        if (HasFailure())
            return;
    }
}

// The figures of the calculation the first case takes back.
TEST_F(TestSheetUndo, OneUndoTakesBackTheCalculationAlone)
{
    showSamples({});
    type(WetDensity, FirstSample, QStringLiteral("1.85"));
    type(WaterContent, FirstSample, QStringLiteral("25.3"));
    type(ParticleDensity, FirstSample, QStringLiteral("2.65"));
    form->aCalcExecute();
    const QStringList derived{cell(DryDensity, FirstSample), cell(VoidRatio, FirstSample),
                              cell(Saturation, FirstSample)};
    EXPECT_EQ(derived, (QStringList{"1.476", "0.795", "84.4"}));
    type(WetDensity, FirstSample + 1, QStringLiteral("1.7"));
    type(WaterContent, FirstSample + 1, QStringLiteral("30"));
    undo();
    undo();
    EXPECT_EQ((QStringList{cell(DryDensity, FirstSample), cell(VoidRatio, FirstSample), cell(Saturation, FirstSample)}),
              derived);
    ASSERT_EQ(boring().samples.size(), 1u);
    // Held as shown (1.85 / 1.253 is 1.47645...), so that its text committed unchanged or typed again is the same
    // value.
    EXPECT_DOUBLE_EQ(boring().samples[0].dry_density, 1.476);
    EXPECT_DOUBLE_EQ(boring().samples[0].void_ratio, 0.795);
    EXPECT_DOUBLE_EQ(boring().samples[0].saturation, 84.4);
    EXPECT_TRUE(form->IsModified());

    undo();
    EXPECT_EQ(cell(DryDensity, FirstSample), "");
    EXPECT_EQ(cell(WetDensity, FirstSample), "1.850");
    ASSERT_EQ(boring().samples.size(), 1u);
    EXPECT_EQ(boring().samples[0].dry_density, zandrel::NoValueDouble);
    EXPECT_DOUBLE_EQ(boring().samples[0].particle_density, 2.65);
}

} // namespace
} // namespace grundora::test
