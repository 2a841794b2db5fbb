#pragma once

#include "foundation/values/depth.h"
#include "foundation/values/novalue.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// One laboratory-tested sample of a boring. A plain value; the member names are also the element names of the
// survey document. Numbers not given hold NoValueDouble (doubles) or NoValueInt (integers); the consistency
// limits and the plasticity index hold -1 for a non-plastic sample. Units are noted where they matter.
class TSoilPropertyData
{
public:
    // The middle of the sample's depth range, (top + bottom) / 2 truncated to 0.00001 m; empty when either depth
    // is empty, which callers must treat as "no depth".
    zandrel::TDepth MiddleDepth() const;
    // Appends a strength unless it is NoValueDouble.
    void AddQu(double value);
    // Appends the value, NoValueDouble included, so that the strain and E50 lists stay aligned with the specimens.
    void AddFailureStrain(double value);
    void AddE50(double value);
    // Entries of the longest of the strength, strain and E50 lists: the specimens whose values the sample holds.
    std::size_t SpecimenCount() const;
    // Fills the derived values that are empty from the others: dry density, void ratio, degree of saturation and
    // fines. A value that is set is never replaced; a value that cannot be derived stays empty.
    void ComputeDerived();

    zandrel::TDepth st_depth;
    zandrel::TDepth ed_depth;
    QString sample_name;
    std::int32_t sample_number = zandrel::NoValueInt;
    std::int32_t sampling_info_code = zandrel::NoValueInt;
    std::int32_t status = zandrel::NoValueInt;
    QString class_name;
    QString symbol;
    double clay = zandrel::NoValueDouble;                 // %
    double silt = zandrel::NoValueDouble;                 // %
    double fine_sand = zandrel::NoValueDouble;            // %
    double medium_sand = zandrel::NoValueDouble;          // %
    double coarse_sand = zandrel::NoValueDouble;          // %
    double fine_gravel = zandrel::NoValueDouble;          // %
    double medium_gravel = zandrel::NoValueDouble;        // %
    double coarse_gravel = zandrel::NoValueDouble;        // %
    double fine_soil = zandrel::NoValueDouble;            // %, clay and silt together
    double sand = zandrel::NoValueDouble;                 // %
    double gravel = zandrel::NoValueDouble;               // %
    double stone = zandrel::NoValueDouble;                // %
    double max_particle_size = zandrel::NoValueDouble;    // mm
    double equal_coeff = zandrel::NoValueDouble;
    double d50 = zandrel::NoValueDouble;                  // mm
    double d20 = zandrel::NoValueDouble;                  // mm
    double d10 = zandrel::NoValueDouble;                  // mm
    double liquid_limit = zandrel::NoValueDouble;         // %
    double plastic_limit = zandrel::NoValueDouble;        // %
    double plasticity_index = zandrel::NoValueDouble;
    double water_content_ratio = zandrel::NoValueDouble;  // %
    double particle_density = zandrel::NoValueDouble;     // g/cm3
    double wet_density = zandrel::NoValueDouble;          // g/cm3
    double dry_density = zandrel::NoValueDouble;          // g/cm3
    double void_ratio = zandrel::NoValueDouble;
    double saturation = zandrel::NoValueDouble;           // %
    std::vector<double> uniaxial_compressions;            // kN/m2, one per specimen, in entry order
    std::vector<double> fracture_strains;
    std::vector<double> e50s;                             // MN/m2
    QString consolidation_test_code;
    QString consolidation_test_method;
    double consolidation_index = zandrel::NoValueDouble;
    double consolidation_yield_stress = zandrel::NoValueDouble; // kN/m2
    double consolidation_mass_compression_index = zandrel::NoValueDouble;
    double consolidation_coefficient = zandrel::NoValueDouble;
    QString compression_range;
    QString shear_test_code;
    QString shear_test_method;
    double shear_total_strength = zandrel::NoValueDouble;     // kN/m2
    double shear_effective_strength = zandrel::NoValueDouble; // kN/m2
    double shear_total_angle = zandrel::NoValueDouble;        // degrees
    double shear_effective_angle = zandrel::NoValueDouble;    // degrees
    double shear_resistance_angle = zandrel::NoValueDouble;   // degrees
    double viscosity = zandrel::NoValueDouble;
    double permeability = zandrel::NoValueDouble;             // m/s
    QString permeability_test_code;
    QString permeability_test_method;
};
