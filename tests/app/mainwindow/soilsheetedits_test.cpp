// Edits in the soil layer sheet change only what was typed: the codes and symbol a file states survive depth and
// name edits, a layer the name analysis coded follows its name (also in a reopened survey), and undo gives back the
// survey as it was saved.

#include "commandtest.h"
#include "sheetfixture.h"

#include "boringdata/soilpropertydata.h"
#include "classification/analyzerocksoilname.h"
#include "document/boring.h"
#include "document/boringgraphdata.h"
#include "document/grundorasettingdata.h"
#include "platform/widgets/datagrid.h"
#include "testenvironment.h"

#include <QDir>
#include <QTest>

namespace grundora::test {
namespace {

using zandrel::TRockSoil;

const QString kStatedCodesFile = QStringLiteral("BOREHOLE_FUKUI_18000187001790038-BED0001.xml");
// Layer 2 of the file, "盛土（砂）" 0.25-5.35 m, in its sheet row.
constexpr int kFillRow = 2;
constexpr int kDepthColumn = 1;
constexpr int kNameColumn = 2;

class SoilSheetEdits : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The edit commands act on the focused control, which only an active window has.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QString path =
            QDir(publicDataDir(QStringLiteral("boring-xml-edits"))).filePath(kStatedCodesFile);
        dialogs->openAnswers << QStringList{path};
        dialogs->importAnswers << 1;
        form->mfImportClick();
        ASSERT_EQ(form->settingData.data.borings.size(), 1u);
        ASSERT_GE(layers().size(), 3u);
        ASSERT_EQ(layers()[1].name, QStringLiteral("盛土（砂）"));
    }

    platform::DataGrid *sheet() const { return form->SoilSheet; }
    std::vector<TRockSoil> &layers() const { return form->currentBoring->log.data.rockSoils; }

    // The layers as the chart draws them: a layer without codes is drawn by what its name says.
    std::vector<TRockSoil> drawnLayers() const
    {
        TBoringGraphData data;
        ExtractBoringGraphData(*form->currentBoring, data);
        return data.layers;
    }

    QByteArray saved() const { return savedSurvey(*form); }

    void undo() const
    {
        focusCells(sheet(), QRect(1, 1, 1, 1));
        form->aUndo1->trigger();
    }
};

TEST_F(SoilSheetEdits, ADepthEditKeepsTheStatedCodesAndUndoGivesBackTheSavedSurvey)
{
    const QByteArray before = saved();
    const TRockSoil fill = layers()[1];
    const std::vector<int> drawn = firstSetCodes(drawnLayers()[1]);
    ASSERT_EQ(firstSetCodes(fill), std::vector<int>({1, 531211000, 599200001, zandrel::NoValueInt, zandrel::NoValueInt}));

    editCell(sheet(), kFillRow, kDepthColumn, QStringLiteral("7.00"));
    ASSERT_EQ(layers().size(), 4u);
    EXPECT_EQ(layers()[1].depth.ToString(), QStringLiteral("7.00"));
    EXPECT_EQ(firstSetCodes(layers()[1]), firstSetCodes(fill));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("BSS"));
    EXPECT_EQ(firstSetCodes(drawnLayers()[1]), drawn);
    // The layer of the same name below keeps its own depth.
    EXPECT_EQ(layers()[2].depth.ToString(), QStringLiteral("14.80"));
    EXPECT_FALSE(saved() == before);

    undo();
    EXPECT_EQ(sheet()->cellText(kFillRow, kDepthColumn), QStringLiteral("5.35"));
    EXPECT_TRUE(saved() == before);
}

// A name edit replaces codes only where the name analysis made them: the file's stay, a typed layer's follow the
// name, and a survey saved and opened again still knows which are which.
TEST_F(SoilSheetEdits, ANameEditReplacesOnlyCodesTheNameGave)
{
    editCell(sheet(), kFillRow, kNameColumn, QStringLiteral("粘土"));
    EXPECT_EQ(layers()[1].name, QStringLiteral("粘土"));
    EXPECT_EQ(firstSetCodes(layers()[1]), std::vector<int>({1, 531211000, 599200001, zandrel::NoValueInt,
                                                             zandrel::NoValueInt}));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("BSS"));

    const int typedRow = int(layers().size()) + 1;
    editCell(sheet(), typedRow, kDepthColumn, QStringLiteral("30"));
    editCell(sheet(), typedRow, kNameColumn, QStringLiteral("砂"));
    ASSERT_EQ(layers().back().name, QStringLiteral("砂"));
    EXPECT_EQ(firstSetCodes(layers().back()), codesTheNameGives(QStringLiteral("砂")));

    const QString path = folder.filePath(QStringLiteral("typed.gdx"));
    ASSERT_TRUE(form->SaveDocument(path));
    ASSERT_TRUE(form->OpenDocument(path));
    editCell(sheet(), typedRow, kNameColumn, QStringLiteral("礫"));
    editCell(sheet(), kFillRow, kNameColumn, QStringLiteral("礫"));
    EXPECT_EQ(firstSetCodes(layers().back()), codesTheNameGives(QStringLiteral("礫")));
    EXPECT_EQ(layers().back().depth.ToString(), QStringLiteral("30.00"));
    EXPECT_EQ(firstSetCodes(layers()[1]), std::vector<int>({1, 531211000, 599200001, zandrel::NoValueInt,
                                                             zandrel::NoValueInt}));
}

} // namespace
} // namespace grundora::test
