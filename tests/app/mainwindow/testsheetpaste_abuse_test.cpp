#include "testsheetfixture.h"
#include "testsheetpastecheck.h"

#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QClipboard>

namespace grundora::test {
namespace {

// Texts a paste may bring into any row: no numbers, numbers out of every range, non-plastic spellings, shear
// names and codes that are not the sheet's.
const char *const Pasted[] = {
    "abc", "-5", "1e400", "-1e400", "1e-400", "1e308", "1.7976931348623157e308", "9e99999999999", "NaN", "inf",
    "-0", "0x10", "1,5", "１２", "np", " NP ", "Np", "ＮＰ", "N P", "uu三軸", "UU三軸 ", "B0521", "1.5E+", "E5",
    ".", "1.2.3", "99999999999999999999", "-1", "\u3000", "<x>&amp;", "1e-3", "2.5",
};

class TestSheetPasteAbuse : public TestSheetTest
{
protected:
    // Pastes text into every row of the first sample column, as the paste command does.
    void pasteColumn(const QString &text)
    {
        platform::DataGrid &sheet = *form->TestSheet;
        QStringList lines;
        for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row)
            lines.append(text);
        QApplication::clipboard()->setText(lines.join(u'\n'));
        sheet.setFocus();
        sheet.setCurrentCell(sheet.fixedRows(), FirstSample);
        sheet.setSelectedCells(QRect(FirstSample, sheet.fixedRows(), 1, 1));
        form->aPasteExecute();
    }

    QStringList columnTexts() const
    {
        QStringList texts;
        for (std::size_t i = 0; i < form->testSheetRows.size(); ++i)
            texts.append(form->TestSheet->cellText(form->TestSheet->fixedRows() + int(i), FirstSample));
        return texts;
    }
};

TEST_F(TestSheetPasteAbuse, EveryRowTakesAnyPastedTextSafely)
{
    for (auto [pressure, permeability] : {std::pair{0, 0}, {1, 1}, {1, 2}}) {
        setUnits(pressure, permeability);
        for (const char *text : Pasted) {
            SCOPED_TRACE(testing::Message() << pressure << permeability << " " << text);
            showSamples({});
            pasteColumn(QString::fromUtf8(text));
            EXPECT_EQ(testSheetColumnFaults(form->testSheetRows, columnTexts(), form->settingData), QStringList());
            ASSERT_TRUE(form->StoreTestSheet());
            ASSERT_LE(boring().samples.size(), 1u);
            // Showing the boring again and storing it changes nothing.
            const QString stored = boring().samples.empty() ? QString() : sampleDump(boring().samples[0]);
            switchAwayAndBack();
            form->StoreTestSheet();
            EXPECT_EQ(boring().samples.empty() ? QString() : sampleDump(boring().samples[0]), stored);
        }
    }
}

// The shear rows have no editor, and a paste passes them by: their test stays.
TEST_F(TestSheetPasteAbuse, APasteLeavesTheShearRowsAlone)
{
    TSoilPropertyData sample;
    sample.shear_test_code = QStringLiteral("B0524");
    sample.shear_total_angle = 30;
    showSamples({sample});
    pasteColumn(QStringLiteral("UU三軸"));
    EXPECT_EQ(cell(testsheet::ShearTestCondition, FirstSample), "CD三軸");
    EXPECT_EQ(cell(testsheet::ShearTotalAngle, FirstSample), "30.0");
    form->StoreTestSheet();
    ASSERT_EQ(boring().samples.size(), 1u);
    EXPECT_EQ(boring().samples[0].shear_test_code, "B0524");
    EXPECT_EQ(boring().samples[0].shear_total_angle, 30);
    EXPECT_EQ(boring().samples[0].sample_name, "UU三軸");
}

} // namespace
} // namespace grundora::test
