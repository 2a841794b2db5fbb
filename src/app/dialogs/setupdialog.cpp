/*
 * Lets the user pick the chart's four unit settings from radio groups. ShowSetupDialog builds the
 * dialog, loads the settings into the groups, runs it modally and stores the choices only after
 * acceptance, so cancelling leaves the document untouched. Settings and items are matched by index
 * alone: the captions in the constructor, the particle-size table and the comparisons in
 * LoadSettings and StoreSettings must keep the same order.
 */
#include "app/dialogs/setupdialog.h"

#include "app/dialogs/radiogroup.h"
#include "document/grundorasettingdata.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

using graph_::grundora_graph::ecParticleSizeType;

// Item order of the particle-size group: the simple subdivision is listed first.
constexpr std::array<ecParticleSizeType, 4> kParticleSizeItems = {
    graph_::grundora_graph::ParticleSizeSimple, graph_::grundora_graph::ParticleSizeBasic,
    graph_::grundora_graph::ParticleSizeType1, graph_::grundora_graph::ParticleSizeType2};

int particleSizeIndex(ecParticleSizeType type)
{
    for (int i = 0; i < int(kParticleSizeItems.size()); ++i) {
        if (kParticleSizeItems[i] == type)
            return i;
    }
    return 1; // an unknown value shows as the basic subdivision
}

// The inverse of particleSizeIndex. The range check also covers the -1 of a group with nothing
// checked, which would otherwise read before the array.
ecParticleSizeType particleSizeOf(int index)
{
    if (index < 0 || index >= int(kParticleSizeItems.size()))
        return graph_::grundora_graph::ParticleSizeBasic;
    return kParticleSizeItems[index];
}

// Assigns value to setting when it differs; true when it did.
template <typename Param, typename Value> bool assignChanged(Param &setting, Value value)
{
    // Comparing first is what lets the caller learn whether the document really changed.
    if (setting.value == value)
        return false;
    setting.value = value;
    return true;
}

} // namespace

// The particle-size captions follow kParticleSizeItems, and the other groups have their items 0
// and 1 tested by number in the load and store methods, so moving a caption means changing those
// too.
TSetupDialog::TSetupDialog(QWidget *owner)
    : QDialog(owner)
    , ParticleSizeTypeRadios(new TRadioGroup(QStringLiteral("粒度区分"),
                                             {QStringLiteral("粘性土・砂質土・礫質土"),
                                              QStringLiteral("粘土・シルト・砂・礫"),
                                              QStringLiteral("粘土・シルト・細砂・中砂・粗砂・礫"),
                                              QStringLiteral("粘土・シルト・細砂・中砂・粗砂・細礫・中礫・粗礫")},
                                             1, this))
    , DensityUnitRadios(new TRadioGroup(QStringLiteral("密度の単位"), {QStringLiteral("Mg/㎥"), QStringLiteral("g/㎤")},
                                        2, this))
    , PressureUnitRadios(new TRadioGroup(QStringLiteral("一軸圧縮強さ・圧密降伏応力の単位"),
                                         {QStringLiteral("kN/㎡"), QStringLiteral("MN/㎡")}, 2, this))
    , PermeabilityUnitRadios(new TRadioGroup(QStringLiteral("透水係数の単位"),
                                             {QStringLiteral("m/sec"), QStringLiteral("cm/sec")}, 2, this))
    , OkButton(new QPushButton(QStringLiteral("設定"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("設定"));
    ParticleSizeTypeRadios->setObjectName(QStringLiteral("ParticleSizeTypeRadios"));
    DensityUnitRadios->setObjectName(QStringLiteral("DensityUnitRadios"));
    PressureUnitRadios->setObjectName(QStringLiteral("PressureUnitRadios"));
    PermeabilityUnitRadios->setObjectName(QStringLiteral("PermeabilityUnitRadios"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OkButton->setDefault(true);

    auto *groups = new QVBoxLayout;
    for (TRadioGroup *group : {ParticleSizeTypeRadios, DensityUnitRadios, PressureUnitRadios, PermeabilityUnitRadios})
        groups->addWidget(group);
    groups->addStretch();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
    // Taken once the layouts are filled, as the hint depends on them. Each dimension gets the
    // larger value: a hint of 380 x 400 gives 408 x 400.
    setFixedSize(sizeHint().expandedTo(QSize(408, 351)));

    // The chain puts density last, although it stands second on screen. Each call places its
    // second widget after its first, so the calls follow the chain from its start.
    setTabOrder(ParticleSizeTypeRadios, PressureUnitRadios);
    setTabOrder(PressureUnitRadios, PermeabilityUnitRadios);
    setTabOrder(PermeabilityUnitRadios, OkButton);
    setTabOrder(OkButton, CancelButton);
    setTabOrder(CancelButton, DensityUnitRadios);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetupDialog::LoadSettings(const TGrundoraSettingData &holder)
{
    const graph_::TGrundoraGraph &chart = holder.chart;
    ParticleSizeTypeRadios->setItemIndex(particleSizeIndex(chart.particle_size_type.value));
    DensityUnitRadios->setItemIndex(chart.density_unit.value == zandrel::DensityGram ? 1 : 0);
    // Two-item groups test for one value and show any other as the remaining item: here all but
    // kilonewtons appear as item 1.
    PressureUnitRadios->setItemIndex(chart.pressure_unit.value == zandrel::PressureKiloNewton ? 0 : 1);
    // Automatic has no item of its own: it shows, and is stored, as centimetres.
    PermeabilityUnitRadios->setItemIndex(chart.permeability_unit.value == PermeabilityMeter ? 0 : 1);
}

// A value without an item of its own is replaced by the one its shown item stands for, so
// accepting can report a change though the user touched nothing.
bool TSetupDialog::StoreSettings(TGrundoraSettingData &holder) const
{
    graph_::TGrundoraGraph &chart = holder.chart;
    bool changed = assignChanged(chart.particle_size_type, particleSizeOf(ParticleSizeTypeRadios->itemIndex()));
    // The |= evaluates its right side whatever changed already is; a short-circuiting || would
    // leave later settings unstored after the first change.
    changed |= assignChanged(chart.density_unit, DensityUnitRadios->itemIndex() == 1 ? zandrel::DensityGram
                                                                                      : zandrel::DensityMegagram);
    changed |= assignChanged(chart.pressure_unit, PressureUnitRadios->itemIndex() == 0 ? zandrel::PressureKiloNewton
                                                                                        : zandrel::PressureMegaNewton);
    changed |= assignChanged(chart.permeability_unit,
                             PermeabilityUnitRadios->itemIndex() == 0 ? PermeabilityMeter : PermeabilityCentimeter);
    return changed;
}

bool ShowSetupDialog(QWidget *owner, TGrundoraSettingData &holder)
{
    TSetupDialog dialog(owner);
    dialog.LoadSettings(holder);
    // Closing the dialog without accepting also ends here, before anything is written to holder.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return dialog.StoreSettings(holder);
}
