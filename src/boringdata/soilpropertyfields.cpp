#include "boringdata/soilpropertyfields.h"

#include "foundation/values/novalue.h"

#include <array>

namespace {

using S = TSoilPropertyData;

// In the table's order, the grain values and the other numbers a table may leave out among its lines, the codes and
// methods it never writes last, so a report names what is left out in the order of the sheet. The layout test
// checks that every member is here.
const std::array kFields = {
    TSoilPropertyField{u"試料名", &S::sample_name},
    TSoilPropertyField{u"上端深度", &S::st_depth},
    TSoilPropertyField{u"下端深度", &S::ed_depth},
    TSoilPropertyField{u"湿潤密度", &S::wet_density},
    TSoilPropertyField{u"乾燥密度", &S::dry_density},
    TSoilPropertyField{u"土粒子の密度", &S::particle_density},
    TSoilPropertyField{u"自然含水比", &S::water_content_ratio},
    TSoilPropertyField{u"間隙比", &S::void_ratio},
    TSoilPropertyField{u"飽和度", &S::saturation},
    TSoilPropertyField{u"石分", &S::stone},
    TSoilPropertyField{u"礫分", &S::gravel},
    TSoilPropertyField{u"砂分", &S::sand},
    TSoilPropertyField{u"シルト分", &S::silt},
    TSoilPropertyField{u"粘土分", &S::clay},
    TSoilPropertyField{u"細粒分", &S::fine_soil},
    TSoilPropertyField{u"粗礫分", &S::coarse_gravel},
    TSoilPropertyField{u"中礫分", &S::medium_gravel},
    TSoilPropertyField{u"細礫分", &S::fine_gravel},
    TSoilPropertyField{u"粗砂分", &S::coarse_sand},
    TSoilPropertyField{u"中砂分", &S::medium_sand},
    TSoilPropertyField{u"細砂分", &S::fine_sand},
    TSoilPropertyField{u"最大粒径", &S::max_particle_size},
    TSoilPropertyField{u"均等係数", &S::equal_coeff},
    TSoilPropertyField{u"D50", &S::d50},
    TSoilPropertyField{u"D10", &S::d10},
    TSoilPropertyField{u"液性限界", &S::liquid_limit},
    TSoilPropertyField{u"塑性限界", &S::plastic_limit},
    TSoilPropertyField{u"塑性指数", &S::plasticity_index},
    TSoilPropertyField{u"地盤材料の分類名", &S::class_name},
    TSoilPropertyField{u"分類記号", &S::symbol},
    TSoilPropertyField{u"圧縮指数", &S::consolidation_index},
    TSoilPropertyField{u"圧密降伏応力", &S::consolidation_yield_stress},
    TSoilPropertyField{u"体積圧縮係数", &S::consolidation_mass_compression_index},
    TSoilPropertyField{u"圧密係数", &S::consolidation_coefficient},
    TSoilPropertyField{u"一軸圧縮強さ", &S::uniaxial_compressions},
    TSoilPropertyField{u"破壊ひずみ", &S::fracture_strains},
    TSoilPropertyField{u"E50", &S::e50s},
    TSoilPropertyField{u"せん断抵抗角(全応力)", &S::shear_total_angle},
    TSoilPropertyField{u"粘着力(全応力)", &S::shear_total_strength},
    TSoilPropertyField{u"せん断抵抗角(有効応力)", &S::shear_effective_angle},
    TSoilPropertyField{u"粘着力(有効応力)", &S::shear_effective_strength},
    TSoilPropertyField{u"せん断抵抗角", &S::shear_resistance_angle},
    TSoilPropertyField{u"粘性", &S::viscosity},
    TSoilPropertyField{u"透水係数", &S::permeability},
    TSoilPropertyField{u"D20", &S::d20},
    TSoilPropertyField{u"試料連番", &S::sample_number},
    TSoilPropertyField{u"試料採取情報", &S::sampling_info_code},
    TSoilPropertyField{u"試料の状態", &S::status},
    TSoilPropertyField{u"圧密試験方法コード", &S::consolidation_test_code},
    TSoilPropertyField{u"圧密試験方法", &S::consolidation_test_method},
    TSoilPropertyField{u"圧力範囲", &S::compression_range},
    TSoilPropertyField{u"せん断試験条件コード", &S::shear_test_code},
    TSoilPropertyField{u"せん断試験条件", &S::shear_test_method},
    TSoilPropertyField{u"透水試験方法コード", &S::permeability_test_code},
    TSoilPropertyField{u"透水試験方法", &S::permeability_test_method},
};

} // namespace

std::span<const TSoilPropertyField> SoilPropertyFields()
{
    return kFields;
}

QString HeldSampleText(const TSoilPropertyData &sample, QString TSoilPropertyData::*member)
{
    const QString &text = sample.*member;
    return text == QString::number(zandrel::NoValueInt) ? QString() : text;
}

QString HeldSampleText(const TSoilPropertyData &sample, std::int32_t TSoilPropertyData::*member)
{
    return zandrel::IsNoValue(sample.*member) ? QString() : QString::number(sample.*member);
}
