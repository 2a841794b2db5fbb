/*
 * Puts up the main window with two borings on the laboratory test page, and gives the tests their
 * samples and their way to read the sheet. SetUp must finish first, since the helpers work on the
 * form and the borings it loads. Samples are put straight into the boring and then shown, while
 * typed text goes through a cell's editor. Rows are found by code through the form's own row list,
 * so a test stays right when the layout moves them. Whole samples are compared as text made by the
 * document's own writer.
 */
#include "testsheetfixture.h"

#include "sheetfixture.h"

#include "document/samplexml.h"
#include "foundation/xml/xmlnode.h"
#include "platform/widgets/datagrid.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace grundora::test {

void TestSheetTest::SetUp()
{
    CommandTest::SetUp();
    // Typing needs the focus, which only an active window gives.
    form->activateWindow();
    // A failure here ends SetUp, and the test body is then not run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    loadBorings({"A", "B"});
    form->BoringPages->setCurrentWidget(form->TestTab);
}

// The numbers are cast to the enums unchecked, so a test must pass values the enums have. Nothing
// is drawn again here.
void TestSheetTest::setUnits(int pressure, int permeability, int density, int division)
{
    auto &chart = form->settingData.chart;
    chart.pressure_unit.value = zandrel::ecPressureUnit(pressure);
    chart.permeability_unit.value = ecPermeabilityUnit(permeability);
    chart.density_unit.value = zandrel::ecDensityUnit(density);
    chart.particle_size_type.value = graph_::grundora_graph::ecParticleSizeType(division);
}

void TestSheetTest::showSamples(const std::vector<TSoilPropertyData> &samples)
{
    // The tab comes first, because currentBoring must be the first boring before its samples are
    // replaced. ShowBoring then brings the sheet up to date with data changed behind it.
    form->SelectBoringTab(0);
    form->currentBoring->samples = samples;
    form->ShowBoring(0);
}

void TestSheetTest::switchAwayAndBack()
{
    // Setting the index a tab bar already has signals nothing, so the way back to 0 needs the step
    // to 1.
    form->BoringTabs->setCurrentIndex(1);
    form->BoringTabs->setCurrentIndex(0);
}

// k counts down on matching rows only, as the code is compared first: with k = 2 two matches are
// passed and the third is returned. List index 0 is the first row below the fixed ones, hence the
// offset.
int TestSheetTest::rowOf(int code, int k) const
{
    for (std::size_t i = 0; i < form->testSheetRows.size(); ++i) {
        if (form->testSheetRows[i] == code && k-- == 0)
            return int(i) + form->TestSheet->fixedRows();
    }
    return -1;
}

QString TestSheetTest::cell(int code, int column, int k) const
{
    return form->TestSheet->cellText(rowOf(code, k), column);
}

void TestSheetTest::type(int code, int column, const QString &text, int k)
{
    // The row is checked before the editor opens. The assertion leaves only this helper, so the
    // calling test runs on after a failure.
    const int row = rowOf(code, k);
    ASSERT_GE(row, 0) << code;
    editCell(form->TestSheet, row, column, text);
}

QStringList TestSheetTest::rowLabels() const
{
    QStringList labels;
    const platform::DataGrid &sheet = *form->TestSheet;
    for (int row = sheet.fixedRows(); row < sheet.rowCount(); ++row) {
        const QString label = sheet.cellText(row, 0);
        // A two-part label has its item in column 1, such as the angle beside the total stress
        // group. A one-part label is merged over column 1, which then reads empty, and column 0
        // counts.
        labels.append(sheet.cellText(row, 1).isEmpty() ? label : sheet.cellText(row, 1));
    }
    return labels;
}

TSoilPropertyData named(const QString &name)
{
    TSoilPropertyData sample;
    sample.sample_name = name;
    return sample;
}

QString sampleDump(const TSoilPropertyData &sample)
{
    zandrel::TXmlNode node;
    grundora::WriteSampleXml(node, sample);
    QStringList fields;
    // A field's own text comes first and its entries follow in order, so a missing or moved
    // specimen value changes the dump.
    for (const auto &child : node.children) {
        QStringList values{child->text};
        for (const auto &entry : child->children)
            values.append(entry->text);
        fields.append(child->name + u'=' + values.join(u' '));
    }
    return fields.join(u'\n');
}

TSoilPropertyData fullSample(const QString &name)
{
    TSoilPropertyData s;
    s.st_depth = zandrel::TDepth(1.25);
    s.ed_depth = zandrel::TDepth(1.85);
    s.sample_name = name;
    s.sample_number = 7;
    s.sampling_info_code = 2;
    s.status = 1;
    s.class_name = QStringLiteral("砂質粘土");
    s.symbol = QStringLiteral("CLS");
    // The step is added before each assignment, so clay gets 2.11, silt 3.12 and the last of the
    // 21 fields 22.31. As no two are equal, a value that lands in the wrong field shows.
    double value = 1.1;
    for (double *field : {&s.clay, &s.silt, &s.fine_sand, &s.medium_sand, &s.coarse_sand, &s.fine_gravel,
                          &s.medium_gravel, &s.coarse_gravel, &s.fine_soil, &s.sand, &s.gravel, &s.stone,
                          &s.max_particle_size, &s.equal_coeff, &s.d50, &s.d20, &s.d10, &s.liquid_limit,
                          &s.plastic_limit, &s.plasticity_index, &s.water_content_ratio})
        *field = (value += 1.01);
    s.particle_density = 2.654;
    s.wet_density = 1.823;
    s.dry_density = 1.412;
    s.void_ratio = 0.8791;
    s.saturation = 95.25;
    // The lists differ in length on purpose of the layout: the longest has three values, so each
    // specimen group needs three rows, and the other two lists leave their third row empty.
    s.uniaxial_compressions = {105.5, 210.25};
    s.fracture_strains = {2.5, 3.25, 4.125};
    s.e50s = {12.5, 14.75};
    s.consolidation_test_code = QStringLiteral("T0411");
    s.consolidation_test_method = QStringLiteral("JIS A 1217");
    s.consolidation_index = 0.352;
    s.consolidation_yield_stress = 123.4;
    s.consolidation_mass_compression_index = 0.21;
    s.consolidation_coefficient = 150.5;
    s.compression_range = QStringLiteral("10-1280");
    s.shear_test_code = QStringLiteral("B0522");
    s.shear_test_method = QStringLiteral("JGS 0522");
    s.shear_total_strength = 21.25;
    s.shear_effective_strength = 5.55;
    s.shear_total_angle = 12.34;
    s.shear_effective_angle = 30.05;
    s.shear_resistance_angle = 28.5;
    s.viscosity = 0.75;
    s.permeability = 1.234e-7;
    s.permeability_test_code = QStringLiteral("T0311");
    s.permeability_test_method = QStringLiteral("JIS A 1218");
    return s;
}

TSoilPropertyData leftByDelete(const TSoilPropertyData &sample)
{
    // Starts from an empty sample and copies back what stays, so a field not named below is
    // expected to be emptied.
    TSoilPropertyData s;
    s.sample_number = sample.sample_number;
    s.sampling_info_code = sample.sampling_info_code;
    s.status = sample.status;
    // The sand and gravel fractions belong here only while the division shows their sums; a finer
    // division has rows for them, and this expectation would not hold.
    for (double TSoilPropertyData::*field :
         {&TSoilPropertyData::fine_sand, &TSoilPropertyData::medium_sand, &TSoilPropertyData::coarse_sand,
          &TSoilPropertyData::fine_gravel, &TSoilPropertyData::medium_gravel, &TSoilPropertyData::coarse_gravel,
          &TSoilPropertyData::consolidation_mass_compression_index, &TSoilPropertyData::consolidation_coefficient,
          &TSoilPropertyData::shear_total_strength, &TSoilPropertyData::shear_effective_strength,
          &TSoilPropertyData::shear_total_angle, &TSoilPropertyData::shear_effective_angle,
          &TSoilPropertyData::shear_resistance_angle, &TSoilPropertyData::viscosity})
        s.*field = sample.*field;
    s.consolidation_test_code = sample.consolidation_test_code;
    s.consolidation_test_method = sample.consolidation_test_method;
    s.compression_range = sample.compression_range;
    s.shear_test_code = sample.shear_test_code;
    s.shear_test_method = sample.shear_test_method;
    s.permeability_test_code = sample.permeability_test_code;
    s.permeability_test_method = sample.permeability_test_method;
    return s;
}

} // namespace grundora::test
