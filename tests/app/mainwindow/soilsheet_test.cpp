// The soil layer sheet: its columns, its checks and how rows become layers.

#include "sheetfixture.h"

#include "classification/analyzerocksoilname.h"
#include "platform/widgets/datagrid.h"

namespace grundora::test {
namespace {

using zandrel::TRockSoil;

// A layer as an exchange file brings it: codes the name analysis would not give, and a symbol.
TRockSoil importedLayer(const QString &depth, const QString &name)
{
    TRockSoil layer;
    layer.depth = zandrel::TDepth(depth);
    layer.name = name;
    layer.symbol = QStringLiteral("S");
    TRockClassSet &set = layer.AddRockClassSet();
    set.kind = TRockClassSet::Mixed;
    set.At(0).rock.value = 4242;
    return layer;
}

class SoilSheetTest : public SheetTest
{
protected:
    platform::DataGrid *sheet() const { return form->SoilSheet; }
};

TEST_F(SoilSheetTest, ColumnsEditorsAndDisplay)
{
    EXPECT_EQ(sheet()->columnCount(), 3);
    EXPECT_EQ(sheet()->rowCount(), 10);
    EXPECT_EQ(sheet()->columnWidth(0), 15);
    expectColumns(sheet(), {
        {1, "下端深度(m)", 67, platform::GridEditor::PositiveFloat, platform::ImeMode::Disable},
        {2, "現場土質名", 180, platform::GridEditor::Normal, platform::ImeMode::Open},
    });
    sheet()->setCellText(1, 1, QStringLiteral("5"));
    sheet()->setCellText(1, 2, QStringLiteral("5"));
    EXPECT_EQ(sheet()->displayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(sheet()->displayText(1, 2), QStringLiteral("5"));
}

TEST_F(SoilSheetTest, DepthChecks)
{
    editCell(sheet(), 1, 2, QStringLiteral("砂"));
    const struct {
        const char *typed;
        bool accepted;
        const char *shown;
        const char *stored;
    } cases[] = {
        // Once committed the cell shows the depth held, as a reopen shows it.
        {" 2.5 ", true, "2.50", "2.50"},
        {"abc", false, "2.50", "2.50"}, // refused: the cell keeps what it held, never shown as if taken
        {"", true, "", ""},
        {"-1", false, "", ""}, // no layer lies above the ground: refused with its message, never shown 1.00
        {"1e1", true, "10.00", "10.00"}, // a number written otherwise
        {"99999", false, "10.00", "10.00"}, // deeper than a depth can be
    };
    int steps = undoSteps(sheet());
    for (const auto &c : cases) {
        editCell(sheet(), 1, 1, QString::fromUtf8(c.typed));
        EXPECT_EQ(sheet()->cellText(1, 1), QString::fromUtf8(c.shown)) << c.typed;
        steps += c.accepted ? 1 : 0;
        EXPECT_EQ(undoSteps(sheet()), steps) << c.typed;
        ASSERT_EQ(layers().size(), 1u) << c.typed;
        EXPECT_EQ(layers()[0].depth.ToString(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST_F(SoilSheetTest, NamesAreTrimmedOfBlanksButNotOfFullWidthOnes)
{
    editCell(sheet(), 1, 2, QStringLiteral("\t 砂\u3000 "));
    EXPECT_EQ(sheet()->cellText(1, 2), QStringLiteral("砂\u3000"));
    ASSERT_EQ(layers().size(), 1u);
    EXPECT_EQ(layers()[0].name, QStringLiteral("砂\u3000"));
}

// A stated layer keeps its codes and symbol through edits of its depth and name; a typed one's codes follow its name.
TEST_F(SoilSheetTest, EditedLayersChangeOnlyInWhatWasTyped)
{
    // A name with blanks and a depth of more decimals than shown: the store must still see them unedited.
    showLayers({importedLayer("1.5", "砂"), importedLayer("2.345", " 砂 "), importedLayer("4", "礫")});
    editCell(sheet(), 1, 2, QStringLiteral("粘土"));
    editCell(sheet(), 3, 1, QStringLiteral("4.5"));
    editCell(sheet(), 4, 1, QStringLiteral("6"));
    editCell(sheet(), 4, 2, QStringLiteral("砂"));
    editCell(sheet(), 4, 2, QStringLiteral("礫"));
    ASSERT_EQ(layers().size(), 4u);

    EXPECT_EQ(layers()[0].name, QStringLiteral("粘土"));
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("S"));
    EXPECT_EQ(firstSetCodes(layers()[0]), firstSetCodes(importedLayer("0", "")));

    EXPECT_EQ(layers()[1].name, QStringLiteral(" 砂 "));
    EXPECT_EQ(layers()[1].depth, zandrel::TDepth(QStringLiteral("2.345")));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
    EXPECT_EQ(firstSetCodes(layers()[1]), firstSetCodes(importedLayer("0", "")));

    EXPECT_EQ(layers()[2].name, QStringLiteral("礫"));
    EXPECT_EQ(layers()[2].depth.ToString(), QStringLiteral("4.50"));
    EXPECT_EQ(layers()[2].symbol, QStringLiteral("S"));
    EXPECT_EQ(firstSetCodes(layers()[2]), firstSetCodes(importedLayer("0", "")));

    EXPECT_EQ(layers()[3].depth.ToString(), QStringLiteral("6.00"));
    EXPECT_EQ(firstSetCodes(layers()[3]), codesTheNameGives(QStringLiteral("礫")));
    EXPECT_TRUE(layers()[3].codesFromName);

    // Stores after a switch, and of the sheet as loaded again, change nothing more.
    switchAwayAndBack();
    switchAwayAndBack();
    EXPECT_EQ(layers()[1].name, QStringLiteral(" 砂 "));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
}

// A row whose depth was edited keeps its own layer, not another of the same name.
TEST_F(SoilSheetTest, AnEditedRowKeepsItsOwnLayerAmongEqualNames)
{
    showLayers({importedLayer("1", "砂"), importedLayer("2", "砂")});
    layers()[1].symbol = QStringLiteral("second");
    showCurrentBoring();
    editCell(sheet(), 1, 1, QStringLiteral("1.5"));
    ASSERT_EQ(layers().size(), 2u);
    EXPECT_EQ(layers()[0].depth.ToString(), QStringLiteral("1.50"));
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("S"));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("second"));
}

// A depth typed before the name is a layer at once, nameless, as the row shows it: it is never left out of the
// boring (and a saved file) while the sheet shows it. The name typed next gives its codes.
TEST_F(SoilSheetTest, ANewRowWithADepthAndNoNameIsANamelessLayer)
{
    editCell(sheet(), 1, 1, QStringLiteral("5"));
    ASSERT_EQ(layers().size(), 1u);
    EXPECT_EQ(layers()[0].depth.ToString(), QStringLiteral("5.00"));
    EXPECT_EQ(layers()[0].name, QString());
    EXPECT_TRUE(layers()[0].rockClassSets.empty());
    EXPECT_EQ(sheet()->cellText(1, 1), QStringLiteral("5.00"));
    switchAwayAndBack();
    EXPECT_EQ(sheet()->cellText(1, 1), QStringLiteral("5.00"));
    ASSERT_EQ(layers().size(), 1u);

    editCell(sheet(), 1, 2, QStringLiteral("砂"));
    ASSERT_EQ(layers().size(), 1u);
    EXPECT_EQ(layers()[0].name, QStringLiteral("砂"));
    EXPECT_EQ(firstSetCodes(layers()[0]), codesTheNameGives(QStringLiteral("砂")));
    EXPECT_TRUE(layers()[0].codesFromName);
}

// A layer without a name keeps its codes through a depth edit too; emptying the name of a layer without a depth
// empties its row, which leaves no layer. A layer typed without its depth goes first in the boring, as its file
// keeps it, while its row stays where it is typed.
TEST_F(SoilSheetTest, AnImportedLayerWithoutANameStaysThroughEdits)
{
    showLayers({importedLayer("3", "")});
    editCell(sheet(), 2, 2, QStringLiteral("砂"));
    ASSERT_EQ(layers().size(), 2u);
    EXPECT_EQ(layers()[0].name, QStringLiteral("砂"));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
    EXPECT_EQ(sheet()->cellText(2, 2), QStringLiteral("砂"));
    editCell(sheet(), 1, 1, QStringLiteral("3.5"));
    ASSERT_EQ(layers().size(), 2u);
    EXPECT_EQ(layers()[1].depth.ToString(), QStringLiteral("3.50"));
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("S"));
    editCell(sheet(), 2, 2, QString());
    ASSERT_EQ(layers().size(), 1u);
    EXPECT_EQ(layers()[0].symbol, QStringLiteral("S"));
}

TEST_F(SoilSheetTest, EqualRowsGiveEqualLayersInRowOrder)
{
    editCell(sheet(), 1, 1, QStringLiteral("10"));
    editCell(sheet(), 1, 2, QStringLiteral("砂"));
    editCell(sheet(), 2, 1, QStringLiteral("10"));
    editCell(sheet(), 2, 2, QStringLiteral("砂"));
    // Typed below the deeper layers: goes above them, where the file keeps it, once its depth is typed; the equal
    // ones keep their order.
    editCell(sheet(), 3, 2, QStringLiteral("礫"));
    editCell(sheet(), 3, 1, QStringLiteral("2"));
    ASSERT_EQ(layers().size(), 3u);
    EXPECT_EQ(columnTexts(sheet(), 2).mid(0, 3),
              QStringList({QStringLiteral("礫"), QStringLiteral("砂"), QStringLiteral("砂")}));
    layers()[1].symbol = QStringLiteral("first");
    switchAwayAndBack();
    ASSERT_EQ(layers().size(), 3u);
    EXPECT_EQ(layers()[0].name, QStringLiteral("礫"));
    EXPECT_EQ(layers()[0].depth.ToString(), QStringLiteral("2.00"));
    // Each row keeps its own layer.
    EXPECT_EQ(layers()[1].symbol, QStringLiteral("first"));
    EXPECT_EQ(layers()[2].symbol, QString());
}

} // namespace
} // namespace grundora::test
