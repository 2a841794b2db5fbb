#include "boringdata/soilpropertydata.h"

#include <algorithm>
#include <limits>

namespace {
// A divisor must be greater than this (strictly) before anything is divided by it.
constexpr double SmallestDivisor = std::numeric_limits<double>::epsilon();

bool isSet(double value)
{
    return !zandrel::IsNoValueDouble(value);
}
} // namespace

zandrel::TDepth TSoilPropertyData::MiddleDepth() const
{
    if (st_depth.IsEmpty() || ed_depth.IsEmpty())
        return zandrel::TDepth();
    return zandrel::TDepth(st_depth, ed_depth);
}

void TSoilPropertyData::AddQu(double value)
{
    if (isSet(value))
        uniaxial_compressions.push_back(value);
}

void TSoilPropertyData::AddFailureStrain(double value)
{
    fracture_strains.push_back(value);
}

void TSoilPropertyData::AddE50(double value)
{
    e50s.push_back(value);
}

std::size_t TSoilPropertyData::SpecimenCount() const
{
    return std::max({uniaxial_compressions.size(), fracture_strains.size(), e50s.size()});
}

// Each step uses what the steps before it computed. Every division is guarded the same way: a water content of
// -100 % or less would make the first divisor zero or negative and give an infinite or negative dry density, so
// the dry density then stays empty like the void ratio and saturation do for their small divisors.
void TSoilPropertyData::ComputeDerived()
{
    if (!isSet(dry_density) && isSet(wet_density) && isSet(water_content_ratio)) {
        const double divisor = water_content_ratio * 0.01 + 1;
        if (divisor > SmallestDivisor)
            dry_density = wet_density / divisor;
    }
    if (!isSet(void_ratio) && isSet(dry_density) && isSet(particle_density) && dry_density > SmallestDivisor)
        void_ratio = particle_density / dry_density - 1;
    if (!isSet(saturation) && isSet(water_content_ratio) && isSet(particle_density) && isSet(void_ratio)
        && void_ratio > SmallestDivisor)
        saturation = water_content_ratio * particle_density / void_ratio;
    if (!isSet(fine_soil)) {
        const double fines = (isSet(clay) ? clay : 0.0) + (isSet(silt) ? silt : 0.0);
        if (fines != 0)
            fine_soil = fines;
    }
}
