#pragma once

#include <QStringView>

#include <span>

// One row of the geology name table: a five-digit geology code (99999 for the catch-all row), the Japanese name
// of the rock, deposit, rock form or vein, and its Latin abbreviation (empty for the catch-all row).
struct TGeologyName
{
    int code;
    QStringView name;
    QStringView abbreviation;
};

// The 113 rows in ascending code order; constant data for the whole run. Abbreviations are not unique ("Lp",
// "Plv" stand twice).
std::span<const TGeologyName> GeologyNames();
