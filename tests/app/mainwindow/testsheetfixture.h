#pragma once

#include "commandtest.h"

#include "app/sheets/testsheetrows.h"
#include "boringdata/soilpropertydata.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace grundora::test {

// The first sample column of the laboratory test sheet.
inline constexpr int FirstSample = 4;

// A shown, active main window with two borings, the first shown on the laboratory test page.
class TestSheetTest : public CommandTest
{
protected:
    void SetUp() override;

    TBoring &boring() const { return *form->currentBoring; }
    // The chart settings the sheet reads; the sheet is laid out again for them when the boring is shown again.
    void setUnits(int pressure, int permeability, int density = 0, int division = 0);
    // Gives the first boring these samples and shows it, as a load does.
    void showSamples(const std::vector<TSoilPropertyData> &samples);
    // Shows the other boring and then the first one again, as the user does with the tabs.
    void switchAwayAndBack();
    // The grid row of the k-th row with the code; -1 when there is none.
    int rowOf(int code, int k = 0) const;
    QString cell(int code, int column, int k = 0) const;
    // Types text into the cell's editor and closes it, so it goes through the sheet's validation.
    void type(int code, int column, const QString &text, int k = 0);
    // The labels of column 0 (or the item of a two-part label) of the normal rows, as the sheet shows them.
    QStringList rowLabels() const;
};

// A sample with a name and nothing else.
TSoilPropertyData named(const QString &name);
// Every value of a sample, one "name=text" per field, as the document stores them.
QString sampleDump(const TSoilPropertyData &sample);
// A sample with every field set, hidden ones included; its consolidation index 0.352 shows as "0.4".
TSoilPropertyData fullSample(const QString &name);
// What Delete or Cut over a whole column leaves of a sample in the sheet of the basic particle-size division: the
// fields the sheet does not show and the shear test, which it shows without taking typing.
TSoilPropertyData leftByDelete(const TSoilPropertyData &sample);

} // namespace grundora::test
