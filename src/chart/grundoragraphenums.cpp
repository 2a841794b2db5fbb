/*
 * Turns the stored enumerations into names and back, mostly through tables in which a name's
 * position is its value. The chart's own enumerations report an unknown name or value as false,
 * after still setting a fallback. The shared ones further down, from the N-value maximum to the
 * density unit, return true whatever they are given, so that an odd entry does not stop a read or
 * write.
 */
#include "chart/grundoragraphenums.h"

#include "graph/enumnames_p.h"

using zandrel::graph::nameToValue;
using zandrel::graph::TEnumNameTable;
using zandrel::graph::valueToName;

namespace {

// The value's name, and whether it has one of its own.
template <typename E, std::size_t N>
bool namedValue(const TEnumNameTable<N> &names, E value, QString &text)
{
    // The text is set even when the result is false. With three names, value 2 gives its own name
    // and true, while 3 and -1 give the fallback name and false.
    text = valueToName(names, value);
    return value >= 0 && std::size_t(value) < N;
}

// In this and the following tables the order must be that of the enumeration: a name put in the
// middle would shift the meaning of all after it.
constexpr TEnumNameTable<3> UserLevelNames = {u"tp", u"log", u"user"};
constexpr TEnumNameTable<3> EngineerStyleNames = {u"engineer", u"symbol", u"both"};
constexpr TEnumNameTable<4> ParticleSizeTypeNames = {u"basic", u"simple", u"type1", u"type2"};
constexpr TEnumNameTable<2> LiquidPlasticTypeNames = {u"separate", u"range"};
// Position 6 is layer_name, as ColumnLayerName is 6, and the last, 26, is water_level. A new type
// goes at the end, with the size raised to match.
constexpr TEnumNameTable<27> ColumnTypeNames = {
    u"unknown", u"scale", u"depth", u"elevation", u"thickness", u"log", u"layer_name", u"engineer", u"sample_id",
    u"particle_size", u"n_value", u"liquid_plastic", u"density", u"void_ratio", u"pressure", u"uniaxial", u"e50",
    u"compression", u"compression_index", u"shear_resistance_angle", u"viscosity", u"shear_total_angle",
    u"shear_total_strength", u"shear_effect_angle", u"shear_effect_strength", u"permeability", u"water_level",
};
constexpr TEnumNameTable<3> PermeabilityUnitNames = {u"automatic", u"centimeter", u"meter"};
constexpr TEnumNameTable<2> DensityUnitNames = {u"Mg/m^3", u"g/cm^3"};

} // namespace

namespace graph_::grundora_graph {

bool TextToUserLevel(const QString &text, ecUserLevel &value)
{
    // The third argument is what value becomes when the name is not in the table.
    return nameToValue(UserLevelNames, text, UserLevelTp, value);
}

bool UserLevelToText(ecUserLevel value, QString &text)
{
    return namedValue(UserLevelNames, value, text);
}

bool TextToEngineerStyle(const QString &text, ecEngineerStyle &value)
{
    return nameToValue(EngineerStyleNames, text, EngineerStyleEngineer, value);
}

bool EngineerStyleToText(ecEngineerStyle value, QString &text)
{
    return namedValue(EngineerStyleNames, value, text);
}

bool TextToParticleSizeType(const QString &text, ecParticleSizeType &value)
{
    return nameToValue(ParticleSizeTypeNames, text, ParticleSizeBasic, value);
}

bool ParticleSizeTypeToText(ecParticleSizeType value, QString &text)
{
    return namedValue(ParticleSizeTypeNames, value, text);
}

bool TextToLiquidPlasticType(const QString &text, ecLiquidPlasticType &value)
{
    return nameToValue(LiquidPlasticTypeNames, text, LiquidPlasticSeparate, value);
}

bool LiquidPlasticTypeToText(ecLiquidPlasticType value, QString &text)
{
    return namedValue(LiquidPlasticTypeNames, value, text);
}

// Older files name the void-ratio graph "porosity".
bool TextToColumnType(const QString &text, ecColumnType &value)
{
    // Taken on reading only: the table has no such name, so the graph is written back as
    // "void_ratio".
    if (text == u"porosity") {
        value = ColumnVoidRatio;
        return true;
    }
    return nameToValue(ColumnTypeNames, text, ColumnUnknown, value);
}

bool ColumnTypeToText(ecColumnType value, QString &text)
{
    // "unknown" is a name of the table, so ColumnUnknown itself is written and read with true.
    return namedValue(ColumnTypeNames, value, text);
}

} // namespace graph_::grundora_graph

bool TextToSPTMaxN(const QString &text, ecSPTMaxN &value)
{
    // Another text leaves value as it was, so the caller must have given it a valid one
    // beforehand.
    if (text == u"smn50")
        value = SPTMaxN50;
    else if (text == u"smn60")
        value = SPTMaxN60;
    return true;
}

bool SPTMaxNToText(ecSPTMaxN value, QString &text)
{
    text = value == SPTMaxN60 ? QStringLiteral("smn60") : QStringLiteral("smn50");
    return true;
}

bool TextToPermeabilityUnit(const QString &text, ecPermeabilityUnit &value)
{
    // The result is dropped on purpose: an unknown unit falls back to automatic and the read goes
    // on.
    nameToValue(PermeabilityUnitNames, text, PermeabilityAutomatic, value);
    return true;
}

bool PermeabilityUnitToText(ecPermeabilityUnit value, QString &text)
{
    text = valueToName(PermeabilityUnitNames, value);
    return true;
}

namespace zandrel {

bool TextToPressureUnit(const QString &text, ecPressureUnit &value)
{
    // No table is needed for two units with a catch-all. A stray value such as 7 is written as
    // "MN/m^2" and comes back as 1.
    value = text == u"kN/m^2" ? PressureKiloNewton : PressureMegaNewton;
    return true;
}

bool PressureUnitToText(ecPressureUnit value, QString &text)
{
    text = value == PressureKiloNewton ? QStringLiteral("kN/m^2") : QStringLiteral("MN/m^2");
    return true;
}

bool TextToDensityUnit(const QString &text, ecDensityUnit &value)
{
    // As with the permeability unit, only the fallback matters and the result is not passed on.
    graph::nameToValue(DensityUnitNames, text, DensityMegagram, value);
    return true;
}

bool DensityUnitToText(ecDensityUnit value, QString &text)
{
    // A value past the table, such as 2, takes the first name and so reads back as 0.
    text = graph::valueToName(DensityUnitNames, value);
    return true;
}

} // namespace zandrel
