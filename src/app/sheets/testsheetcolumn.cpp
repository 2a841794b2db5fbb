#include "app/sheets/testsheetcolumn.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/sheetcontract.h"
#include "app/sheets/testsheetrows.h"
#include "document/grundorasettingdata.h"
#include "document/laboratoryunits.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/text.h"

#include <algorithm>

namespace testsheet {

namespace {

using S = TSoilPropertyData;

// The rows whose field is a plain number, with the decimals the load writes (-1 automatic).
struct NumberField
{
    int code;
    double S::*field;
    int decimals;
};

constexpr NumberField NumberFields[] = {
    {WetDensity, &S::wet_density, 3},
    {DryDensity, &S::dry_density, 3},
    {ParticleDensity, &S::particle_density, 3},
    {WaterContent, &S::water_content_ratio, 1},
    {VoidRatio, &S::void_ratio, 3},
    {Saturation, &S::saturation, 1},
    {Stone, &S::stone, 1},
    {Gravel, &S::gravel, 1},
    {Sand, &S::sand, 1},
    {FineSoil, &S::fine_soil, 1},
    {Silt, &S::silt, 1},
    {Clay, &S::clay, 1},
    {CoarseSand, &S::coarse_sand, 1},
    {MediumSand, &S::medium_sand, 1},
    {FineSand, &S::fine_sand, 1},
    {CoarseGravel, &S::coarse_gravel, 1},
    {MediumGravel, &S::medium_gravel, 1},
    {FineGravel, &S::fine_gravel, 1},
    {MaxParticleSize, &S::max_particle_size, -1},
    {EqualCoefficient, &S::equal_coeff, 1},
    {D50, &S::d50, -1},
    {D20, &S::d20, -1},
    {D10, &S::d10, -1},
    {ConsolidationIndex, &S::consolidation_index, 1},
    {ShearTotalAngle, &S::shear_total_angle, 1},
    {ShearTotalStrength, &S::shear_total_strength, 1},
    {ShearEffectiveAngle, &S::shear_effective_angle, 1},
    {ShearEffectiveStrength, &S::shear_effective_strength, 1},
};

const NumberField *numberField(int code)
{
    const auto found = std::find_if(std::begin(NumberFields), std::end(NumberFields),
                                    [code](const NumberField &field) { return field.code == code; });
    return found == std::end(NumberFields) ? nullptr : found;
}

double S::*limitField(int code)
{
    switch (code) {
    case LiquidLimit:
        return &S::liquid_limit;
    case PlasticLimit:
        return &S::plastic_limit;
    case PlasticityIndex:
        return &S::plasticity_index;
    default:
        return nullptr;
    }
}

QString S::*textField(int code)
{
    switch (code) {
    case SampleName:
        return &S::sample_name;
    case ClassName:
        return &S::class_name;
    case ClassSymbol:
        return &S::symbol;
    default:
        return nullptr;
    }
}

zandrel::TDepth S::*depthField(int code)
{
    if (code == TopDepth)
        return &S::st_depth;
    if (code == BottomDepth)
        return &S::ed_depth;
    return nullptr;
}

std::vector<double> S::*listField(int code)
{
    switch (code) {
    case UniaxialCompression:
        return &S::uniaxial_compressions;
    case FractureStrain:
        return &S::fracture_strains;
    case E50:
        return &S::e50s;
    default:
        return nullptr;
    }
}

double number(const QString &text)
{
    return zandrel::TextToFloatDef(text, zandrel::NoValueDouble);
}

QString numberText(double value, int decimals)
{
    return decimals < 0 ? AutoNumberText(value) : zandrel::FloatToTextAuto(value, decimals, false);
}

QString limitText(double value)
{
    return value == -1 ? QStringLiteral("NP") : numberText(value, 1);
}

// The text of a list entry; empty beyond the list.
QString entryText(int code, const std::vector<double> &list, std::size_t entry, const TGrundoraSettingData &settings)
{
    if (entry >= list.size())
        return QString();
    return code == UniaxialCompression ? settings.PressureToText(list[entry]) : numberText(list[entry], -1);
}

// The text the load writes for a field that is no list entry.
QString fieldText(int code, const S &sample, const TGrundoraSettingData &settings)
{
    if (const NumberField *entry = numberField(code))
        return numberText(sample.*entry->field, entry->decimals);
    if (const auto limit = limitField(code))
        return limitText(sample.*limit);
    if (const auto text = textField(code))
        return sample.*text;
    if (const auto depth = depthField(code))
        return DepthCellText(sample.*depth);
    switch (code) {
    case ConsolidationYieldStress:
        return settings.PressureToText(sample.consolidation_yield_stress);
    case ShearTestCondition:
        return ShearTestName(sample.shear_test_code);
    case Permeability:
        return PermeabilityToText(sample.permeability, settings.chart);
    default:
        return QString();
    }
}

void takeField(int code, const QString &text, S &sample, const TGrundoraSettingData &settings)
{
    if (const NumberField *entry = numberField(code))
        sample.*entry->field = number(text);
    else if (const auto limit = limitField(code))
        sample.*limit = LimitTextToValue(text);
    else if (const auto field = textField(code))
        sample.*field = text;
    else if (const auto depth = depthField(code))
        sample.*depth = zandrel::TDepth(text);
    else if (code == ConsolidationYieldStress)
        sample.consolidation_yield_stress = settings.TextToPressure(text);
    else if (code == ShearTestCondition)
        sample.shear_test_code = ShearTestCode(text);
    else if (code == Permeability)
        sample.permeability = TextToPermeability(text, settings.chart);
}

// The list a group's rows give, an entry for every row: a strength left empty between others keeps its place, so
// that each specimen's strength stays beside its strain and E50.
std::vector<double> listFromTexts(int code, const QStringList &texts, const TGrundoraSettingData &settings)
{
    std::vector<double> list;
    for (const QString &text : texts)
        list.push_back(code == UniaxialCompression ? settings.TextToPressure(text) : number(text));
    return list;
}

// The empty entries at the end of a list made from the rows, down to the number of strengths for a strain or E50
// list (none for the strengths): the group has a row for the longest list of the sheet, and an empty row beside
// no specimen of this sample is no entry of it. An empty entry beside a specimen stays, as an open gives it back.
void dropEmptyRowsBeyond(std::vector<double> &list, std::size_t strengths)
{
    while (list.size() > strengths && zandrel::IsNoValueDouble(list.back()))
        list.pop_back();
}

// Each list group's texts in row order.
QStringList groupTexts(int code, const std::vector<int> &rows, const QStringList &texts)
{
    QStringList group;
    for (std::size_t i = 0; i < rows.size() && i < std::size_t(texts.size()); ++i) {
        if (rows[i] == code)
            group.append(platform::trimmed(texts[int(i)]));
    }
    return group;
}

} // namespace

QStringList LoadColumn(const std::vector<int> &rows, const TSoilPropertyData &sample,
                       const TGrundoraSettingData &settings)
{
    QStringList texts;
    std::size_t entries[3] = {0, 0, 0};
    for (int code : rows) {
        if (const auto list = listField(code))
            texts.append(entryText(code, sample.*list, entries[code - UniaxialCompression]++, settings));
        else
            texts.append(fieldText(code, sample, settings));
    }
    return texts;
}

TSoilPropertyData StoreColumn(const std::vector<int> &rows, const QStringList &texts,
                              const TSoilPropertyData *linked, const TGrundoraSettingData &settings)
{
    S sample = linked ? *linked : S();
    for (std::size_t i = 0; i < rows.size() && i < std::size_t(texts.size()); ++i) {
        const int code = rows[i];
        if (listField(code))
            continue;
        // The cell as it stands is compared, so a name loaded with a blank at its end stays as it is.
        const QString &cell = texts[int(i)];
        if (!linked || !sheetcontract::CellShowsField(cell, fieldText(code, *linked, settings)))
            takeField(code, platform::trimmed(cell), sample, settings);
    }
    bool strengthsRebuilt = false;
    for (int code : {UniaxialCompression, FractureStrain, E50}) {
        const QStringList group = groupTexts(code, rows, texts);
        std::vector<double> &list = sample.*listField(code);
        if (linked) {
            bool unchanged = true;
            for (qsizetype k = 0; k < group.size() && unchanged; ++k)
                unchanged = sheetcontract::CellShowsField(group[k], entryText(code, list, std::size_t(k), settings));
            // Strengths emptied at the end leave the padding of the strains and E50s beside no specimen.
            if (unchanged && strengthsRebuilt && list.size() <= std::size_t(group.size()))
                dropEmptyRowsBeyond(list, sample.uniaxial_compressions.size());
            if (unchanged)
                continue;
        }
        strengthsRebuilt = strengthsRebuilt || code == UniaxialCompression;
        std::vector<double> rebuilt = listFromTexts(code, group, settings);
        if (list.size() > std::size_t(group.size()))
            rebuilt.insert(rebuilt.end(), list.begin() + group.size(), list.end());
        else
            dropEmptyRowsBeyond(rebuilt, code == UniaxialCompression ? 0 : sample.uniaxial_compressions.size());
        list = std::move(rebuilt);
    }
    // Each strength has its strain and E50 entry, empty where none was typed, as an open gives them back.
    for (int code : {FractureStrain, E50}) {
        std::vector<double> &list = sample.*listField(code);
        if (list.size() < sample.uniaxial_compressions.size())
            list.resize(sample.uniaxial_compressions.size(), zandrel::NoValueDouble);
    }
    return sample;
}

// The figures are those the sheet showed before they were held rounded: the chain is computed whole, and only
// what it fills in is rounded to what the sheet shows.
void CalculateDerived(TSoilPropertyData &sample)
{
    const TSoilPropertyData before = sample;
    sample.ComputeDerived();
    for (const int code : {DryDensity, VoidRatio, Saturation, FineSoil}) {
        const NumberField &entry = *numberField(code);
        double &value = sample.*entry.field;
        if (!zandrel::IsNoValueDouble(before.*entry.field) || zandrel::IsNoValueDouble(value))
            continue;
        zandrel::TFixFloat shown(std::uint16_t(entry.decimals));
        shown.SetDouble(value);
        if (!shown.IsEmpty())
            value = shown.AsDouble();
    }
}

} // namespace testsheet
