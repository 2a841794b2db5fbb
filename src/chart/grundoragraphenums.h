#pragma once

#include "graph/graphenums.h"

#include <QString>

// The enumerations that the soil property chart stores by name, with their name conversions. Names compare
// exactly (case-sensitive). Each enumeration decides for itself what an unknown name or a value without a name
// gives (see each pair); a conversion that gives false makes the enclosing read or write fail.
namespace graph_::grundora_graph {

// "tp", "log", "user": stored only. Unknown names give 0 and false; values without a name write "tp" and false.
enum ecUserLevel : qint32 { UserLevelTp = 0, UserLevelLog = 1, UserLevelUser = 2 };
bool TextToUserLevel(const QString &text, ecUserLevel &value);
bool UserLevelToText(ecUserLevel value, QString &text);

// "engineer", "symbol", "both": the form of the engineering classification column. As ecUserLevel.
enum ecEngineerStyle : qint32 { EngineerStyleEngineer = 0, EngineerStyleSymbol = 1, EngineerStyleBoth = 2 };
bool TextToEngineerStyle(const QString &text, ecEngineerStyle &value);
bool EngineerStyleToText(ecEngineerStyle value, QString &text);

// "basic", "simple", "type1", "type2": the subdivision of the particle-size column. As ecUserLevel.
enum ecParticleSizeType : qint32 {
    ParticleSizeBasic = 0,
    ParticleSizeSimple = 1,
    ParticleSizeType1 = 2,
    ParticleSizeType2 = 3,
};
bool TextToParticleSizeType(const QString &text, ecParticleSizeType &value);
bool ParticleSizeTypeToText(ecParticleSizeType value, QString &text);

// "separate", "range": liquid and plastic limits as two symbols or as one range figure. As ecUserLevel.
enum ecLiquidPlasticType : qint32 { LiquidPlasticSeparate = 0, LiquidPlasticRange = 1 };
bool TextToLiquidPlasticType(const QString &text, ecLiquidPlasticType &value);
bool LiquidPlasticTypeToText(ecLiquidPlasticType value, QString &text);

// What a graph or a text column shows. Reading also takes "porosity" for the void ratio; an unknown name gives
// ColumnUnknown and false, a value outside 0-26 writes "unknown" and false.
enum ecColumnType : qint32 {
    ColumnUnknown = 0,
    ColumnScale = 1,
    ColumnDepth = 2,
    ColumnElevation = 3,
    ColumnThickness = 4,
    ColumnLog = 5,
    ColumnLayerName = 6,
    ColumnEngineer = 7,
    ColumnSampleId = 8,
    ColumnParticleSize = 9,
    ColumnNValue = 10,
    ColumnLiquidPlastic = 11,
    ColumnDensity = 12,
    ColumnVoidRatio = 13,
    ColumnPressure = 14,
    ColumnUniaxial = 15,
    ColumnE50 = 16,
    ColumnCompression = 17,
    ColumnCompressionIndex = 18,
    ColumnShearResistanceAngle = 19,
    ColumnViscosity = 20,
    ColumnShearTotalAngle = 21,
    ColumnShearTotalStrength = 22,
    ColumnShearEffectAngle = 23,
    ColumnShearEffectStrength = 24,
    ColumnPermeability = 25,
    ColumnWaterLevel = 26,
};
bool TextToColumnType(const QString &text, ecColumnType &value);
bool ColumnTypeToText(ecColumnType value, QString &text);

} // namespace graph_::grundora_graph

// The maximum of the N-value graph: "smn50", "smn60". An unknown name keeps the value; 60 writes "smn60", every
// other value "smn50". Both always true.
enum ecSPTMaxN : qint32 { SPTMaxN50 = 50, SPTMaxN60 = 60 };
bool TextToSPTMaxN(const QString &text, ecSPTMaxN &value);
bool SPTMaxNToText(ecSPTMaxN value, QString &text);

// The unit of permeability coefficients: "automatic", "centimeter", "meter". An unknown name gives automatic, a
// value without a name writes "automatic". Both always true.
enum ecPermeabilityUnit : qint32 { PermeabilityAutomatic = 0, PermeabilityCentimeter = 1, PermeabilityMeter = 2 };
bool TextToPermeabilityUnit(const QString &text, ecPermeabilityUnit &value);
bool PermeabilityUnitToText(ecPermeabilityUnit value, QString &text);

namespace zandrel {

// The unit of pressures: "kN/m^2", "MN/m^2". Every text but "kN/m^2" reads as MN/m^2, every value but 0 writes
// "MN/m^2". Both always true.
enum ecPressureUnit : qint32 { PressureKiloNewton = 0, PressureMegaNewton = 1 };
bool TextToPressureUnit(const QString &text, ecPressureUnit &value);
bool PressureUnitToText(ecPressureUnit value, QString &text);

// The unit of densities: "Mg/m^3", "g/cm^3". An unknown name gives Mg/m^3, a value without a name writes
// "Mg/m^3". Both always true.
enum ecDensityUnit : qint32 { DensityMegagram = 0, DensityGram = 1 };
bool TextToDensityUnit(const QString &text, ecDensityUnit &value);
bool DensityUnitToText(ecDensityUnit value, QString &text);

} // namespace zandrel

namespace zandrel::param {

template <>
struct TSetParamFuncObject<graph_::grundora_graph::ecUserLevel, QString>
    : graph::TEnumNames<graph_::grundora_graph::ecUserLevel, graph_::grundora_graph::TextToUserLevel,
                        graph_::grundora_graph::UserLevelToText>
{
};
template <>
struct TSetParamFuncObject<graph_::grundora_graph::ecEngineerStyle, QString>
    : graph::TEnumNames<graph_::grundora_graph::ecEngineerStyle, graph_::grundora_graph::TextToEngineerStyle,
                        graph_::grundora_graph::EngineerStyleToText>
{
};
template <>
struct TSetParamFuncObject<graph_::grundora_graph::ecParticleSizeType, QString>
    : graph::TEnumNames<graph_::grundora_graph::ecParticleSizeType, graph_::grundora_graph::TextToParticleSizeType,
                        graph_::grundora_graph::ParticleSizeTypeToText>
{
};
template <>
struct TSetParamFuncObject<graph_::grundora_graph::ecLiquidPlasticType, QString>
    : graph::TEnumNames<graph_::grundora_graph::ecLiquidPlasticType,
                        graph_::grundora_graph::TextToLiquidPlasticType,
                        graph_::grundora_graph::LiquidPlasticTypeToText>
{
};
template <>
struct TSetParamFuncObject<graph_::grundora_graph::ecColumnType, QString>
    : graph::TEnumNames<graph_::grundora_graph::ecColumnType, graph_::grundora_graph::TextToColumnType,
                        graph_::grundora_graph::ColumnTypeToText>
{
};
template <>
struct TSetParamFuncObject<ecSPTMaxN, QString> : graph::TEnumNames<ecSPTMaxN, TextToSPTMaxN, SPTMaxNToText>
{
};
template <>
struct TSetParamFuncObject<ecPermeabilityUnit, QString>
    : graph::TEnumNames<ecPermeabilityUnit, TextToPermeabilityUnit, PermeabilityUnitToText>
{
};
template <>
struct TSetParamFuncObject<ecPressureUnit, QString>
    : graph::TEnumNames<ecPressureUnit, TextToPressureUnit, PressureUnitToText>
{
};
template <>
struct TSetParamFuncObject<ecDensityUnit, QString>
    : graph::TEnumNames<ecDensityUnit, TextToDensityUnit, DensityUnitToText>
{
};

} // namespace zandrel::param
