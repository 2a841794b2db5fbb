/*
 * Checks the choice boxes and the setup dialog through the answers and settings they give back.
 * The Show functions block, so a handler registered with onNextModal beforehand presses the
 * buttons or keys that end the box. The choice boxes answer 0, 1 or -1. The setup dialog turns
 * settings into checked items with LoadSettings and items back into settings with StoreSettings;
 * other tests run the whole path through ShowSetupDialog, whose result tells whether the settings
 * changed.
 */
#include "app/dialogs/importselectdialog.h"
#include "app/dialogs/initselectdialog.h"
#include "app/dialogs/radiogroup.h"
#include "app/dialogs/setupdialog.h"
#include "document/grundorasettingdata.h"
#include "modalscript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using graph_::grundora_graph::ecParticleSizeType;
using grundora::test::onNextModal;

// How a test ends a choice dialog, and what the dialog then answers.
struct ChoiceCase
{
    const char *name;
    // Runs while the box is open and has to end it, or the Show call would not return.
    std::function<void(TChoiceDialog &)> answer;
    int expected;
};

// The three ways to leave without choosing share the answer -1, so a caller cannot tell the cancel
// button from the close box or Escape.
const ChoiceCase kChoiceCases[] = {
    {"first_button", [](TChoiceDialog &dialog) { dialog.FirstButton->click(); }, 0},
    {"second_button", [](TChoiceDialog &dialog) { dialog.SecondButton->click(); }, 1},
    {"cancel_button", [](TChoiceDialog &dialog) { dialog.CancelButton->click(); }, -1},
    {"close_box", [](TChoiceDialog &dialog) { dialog.close(); }, -1},
    {"escape", [](TChoiceDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, -1},
};

TEST(ChoiceDialogs, EachWayOutGivesItsChoiceOrMinusOne)
{
    const struct
    {
        const char *name;
        std::function<int()> show;
    } dialogs[] = {
        {"init_select", [] { return ShowInitSelectDialog(nullptr); }},
        {"import_select", [] { return ShowImportSelectDialog(nullptr); }},
    };
    // Both boxes go through the same five endings, ten runs in all, because they share
    // TChoiceDialog and must keep the same answers.
    for (const auto &dialog : dialogs) {
        for (const ChoiceCase &c : kChoiceCases) {
            SCOPED_TRACE(std::string(dialog.name) + " " + c.name);
            onNextModal<TChoiceDialog>(c.answer);
            EXPECT_EQ(dialog.show(), c.expected);
        }
    }
}

// Return in the new survey's box makes the plain new survey, or presses the button Tab went to.
TEST(ChoiceDialogs, ReturnInTheNewSurveyBoxPressesItsButton)
{
    // Tab moves from the first button to the second and then to the cancel button, so the answer
    // to Return goes from 0 to 1 to -1.
    const struct
    {
        const char *name;
        int tabs;
        Qt::Key key;
        int expected;
    } cases[] = {
        {"return", 0, Qt::Key_Return, 0},
        {"keypad_enter", 0, Qt::Key_Enter, 0},
        {"tab_return", 1, Qt::Key_Return, 1},
        {"two_tabs_return", 2, Qt::Key_Return, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool leftUp = false;
        onNextModal<TChoiceDialog>([&c, &leftUp](TChoiceDialog &dialog) {
            dialog.activateWindow();
            // The application has a focus widget only while one of its windows is active, and the
            // keys below are sent to that widget. The box is rejected on failure so that the Show
            // call still returns.
            if (!QTest::qWaitForWindowActive(&dialog)) {
                ADD_FAILURE() << "the box never became active";
                dialog.reject();
                return;
            }
            // The focus widget is asked for again at each step, since every Tab moves the focus
            // on.
            for (int i = 0; i < c.tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), c.key);
            // A key that chose nothing leaves the box up: the test ends it.
            leftUp = dialog.isVisible();
            if (leftUp)
                dialog.reject();
        });
        EXPECT_EQ(ShowInitSelectDialog(nullptr), c.expected);
        // The answer alone is not enough: rejecting a box left open also gives -1, the very answer
        // expected after two Tabs. This check tells the two apart.
        EXPECT_FALSE(leftUp) << "the key did nothing";
    }
}

// The boxes are only built, not shown, so no handler is needed to end them.
TEST(ChoiceDialogs, ButtonsCarryTheirTexts)
{
    TInitSelectDialog init(nullptr);
    EXPECT_EQ(init.windowTitle(), QStringLiteral("初期化"));
    EXPECT_EQ(init.FirstButton->text(), QStringLiteral("新規作成"));
    EXPECT_EQ(init.SecondButton->text(), QStringLiteral("柱状図をインポートして新規作成"));
    EXPECT_EQ(init.CancelButton->text(), QStringLiteral("キャンセル"));
    TImportSelectDialog import(nullptr);
    EXPECT_EQ(import.windowTitle(), QStringLiteral("インポートの方法"));
    EXPECT_EQ(import.FirstButton->text(), QStringLiteral("編集中のデータにインポート"));
    EXPECT_EQ(import.SecondButton->text(), QStringLiteral("新しい孔としてインポート"));
    EXPECT_EQ(import.CancelButton->text(), QStringLiteral("インポートの取りやめ"));
}

// The four settings the setup dialog edits, held together so that a table row can state them as
// one value.
struct Units
{
    ecParticleSizeType particleSize;
    zandrel::ecDensityUnit density;
    zandrel::ecPressureUnit pressure;
    ecPermeabilityUnit permeability;
};

// Writes all four values, so a test does not depend on what a new TGrundoraSettingData holds.
void setUnits(TGrundoraSettingData &holder, const Units &units)
{
    holder.chart.particle_size_type.value = units.particleSize;
    holder.chart.density_unit.value = units.density;
    holder.chart.pressure_unit.value = units.pressure;
    holder.chart.permeability_unit.value = units.permeability;
}

Units unitsOf(const TGrundoraSettingData &holder)
{
    return {holder.chart.particle_size_type.value, holder.chart.density_unit.value, holder.chart.pressure_unit.value,
            holder.chart.permeability_unit.value};
}

TEST(SetupDialog, SettingsCheckTheirItems)
{
    using namespace graph_::grundora_graph;
    // The item order is not the same in each group: simple is particle item 0 and basic item 1,
    // while megagram and kilonewton are items 0. Automatic permeability has no item of its own and
    // checks centimetres, item 1. Values outside the enumerations fall back to basic, megagram,
    // meganewton and centimetre, which gives 1, 0, 1, 1.
    const struct
    {
        const char *name;
        Units units;
        int particleSize, density, pressure, permeability;
    } cases[] = {
        {"basic_is_the_second_item",
         {ParticleSizeBasic, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityMeter},
         1, 0, 0, 0},
        {"simple_is_the_first_item",
         {ParticleSizeSimple, zandrel::DensityGram, zandrel::PressureMegaNewton, PermeabilityCentimeter},
         0, 1, 1, 1},
        {"type1_type2_and_automatic_as_centimetres",
         {ParticleSizeType1, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityAutomatic},
         2, 0, 0, 1},
        {"type2", {ParticleSizeType2, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityMeter}, 3, 0,
         0, 0},
        {"values_without_a_name",
         {ecParticleSizeType(9), zandrel::ecDensityUnit(7), zandrel::ecPressureUnit(5), ecPermeabilityUnit(4)},
         1, 0, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGrundoraSettingData holder;
        setUnits(holder, c.units);
        TSetupDialog dialog(nullptr);
        dialog.LoadSettings(holder);
        EXPECT_EQ(dialog.ParticleSizeTypeRadios->itemIndex(), c.particleSize);
        EXPECT_EQ(dialog.DensityUnitRadios->itemIndex(), c.density);
        EXPECT_EQ(dialog.PressureUnitRadios->itemIndex(), c.pressure);
        EXPECT_EQ(dialog.PermeabilityUnitRadios->itemIndex(), c.permeability);
    }
}

// The reverse direction: the items are set directly, without LoadSettings, and StoreSettings
// writes what they mean into the holder.
TEST(SetupDialog, CheckedItemsBecomeSettingsAndReportAChange)
{
    using namespace graph_::grundora_graph;
    const Units start{ParticleSizeBasic, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityMeter};
    // An index of -1 means that no item is checked. It stores the same fallbacks that unknown
    // values get on loading: basic, megagram, meganewton and centimetre. Against the starting
    // values, pressure and permeability then differ, so a change is reported.
    const struct
    {
        const char *name;
        int particleSize, density, pressure, permeability;
        Units expected;
        bool changed;
    } cases[] = {
        {"unchanged", 1, 0, 0, 0, start, false},
        {"first_particle_item_is_simple", 0, 0, 0, 0,
         {ParticleSizeSimple, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityMeter}, true},
        {"every_second_item", 3, 1, 1, 1,
         {ParticleSizeType2, zandrel::DensityGram, zandrel::PressureMegaNewton, PermeabilityCentimeter}, true},
        {"nothing_checked", -1, -1, -1, -1,
         {ParticleSizeBasic, zandrel::DensityMegagram, zandrel::PressureMegaNewton, PermeabilityCentimeter}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGrundoraSettingData holder;
        // Each case starts from the same settings, because the reported change is measured against
        // what the holder had before.
        setUnits(holder, start);
        TSetupDialog dialog(nullptr);
        dialog.ParticleSizeTypeRadios->setItemIndex(c.particleSize);
        dialog.DensityUnitRadios->setItemIndex(c.density);
        dialog.PressureUnitRadios->setItemIndex(c.pressure);
        dialog.PermeabilityUnitRadios->setItemIndex(c.permeability);
        // The call both stores the items and returns the change, so the stored values can be read
        // only after it.
        EXPECT_EQ(dialog.StoreSettings(holder), c.changed);
        const Units stored = unitsOf(holder);
        EXPECT_EQ(stored.particleSize, c.expected.particleSize);
        EXPECT_EQ(stored.density, c.expected.density);
        EXPECT_EQ(stored.pressure, c.expected.pressure);
        EXPECT_EQ(stored.permeability, c.expected.permeability);
    }
}

TEST(SetupDialog, ConfirmedAsShownStoresAutomaticPermeabilityAsCentimetres)
{
    using namespace graph_::grundora_graph;
    TGrundoraSettingData holder;
    setUnits(holder, {ParticleSizeBasic, zandrel::DensityMegagram, zandrel::PressureKiloNewton, PermeabilityAutomatic});
    onNextModal<TSetupDialog>([](TSetupDialog &dialog) {
        // Item 1 is checked although the holder says automatic: the dialog shows the nearest item
        // it has.
        EXPECT_TRUE(dialog.PermeabilityUnitRadios->button(1)->isChecked());
        EXPECT_EQ(dialog.PermeabilityUnitRadios->button(1)->text(), QStringLiteral("cm/sec"));
        dialog.OkButton->click();
    });
    // No item was touched, yet this counts as a change: the holder had automatic and the checked
    // item stores centimetres.
    EXPECT_TRUE(ShowSetupDialog(nullptr, holder));
    EXPECT_EQ(holder.chart.permeability_unit.value, PermeabilityCentimeter);

    // The second run loads centimetres and stores centimetres, so the same press of OK now reports
    // no change.
    onNextModal<TSetupDialog>([](TSetupDialog &dialog) { dialog.OkButton->click(); });
    EXPECT_FALSE(ShowSetupDialog(nullptr, holder));
}

TEST(SetupDialog, CancelledOrClosedChangesNothing)
{
    using namespace graph_::grundora_graph;
    // The cancel button and the close box are separate ways out, and neither may store anything.
    const std::function<void(TSetupDialog &)> endings[] = {
        [](TSetupDialog &dialog) { dialog.CancelButton->click(); },
        [](TSetupDialog &dialog) { dialog.close(); },
    };
    for (const auto &end : endings) {
        TGrundoraSettingData holder;
        setUnits(holder, {ParticleSizeBasic, zandrel::DensityMegagram, zandrel::PressureKiloNewton,
                          PermeabilityAutomatic});
        onNextModal<TSetupDialog>([&end](TSetupDialog &dialog) {
            // An item is changed first, so that there is something to throw away: item 3 would
            // store type 2 if the dialog were confirmed.
            dialog.ParticleSizeTypeRadios->setItemIndex(3);
            end(dialog);
        });
        EXPECT_FALSE(ShowSetupDialog(nullptr, holder));
        EXPECT_EQ(holder.chart.particle_size_type.value, ParticleSizeBasic);
        // Automatic must survive as well. The dialog showed it as centimetres, so storing on the
        // way out would have replaced it even with that group untouched.
        EXPECT_EQ(holder.chart.permeability_unit.value, PermeabilityAutomatic);
    }
}

} // namespace
