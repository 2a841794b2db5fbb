#pragma once

#include "boringdata/soilpropertydata.h"

#include <QString>

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

// Where a value of a laboratory sample is held, by its kind: a depth, a text, an integer (NoValueInt for none), a
// number (NoValueDouble for none) or a list of numbers, one per specimen.
using TSoilPropertyMember =
    std::variant<zandrel::TDepth TSoilPropertyData::*, QString TSoilPropertyData::*, std::int32_t TSoilPropertyData::*,
                 double TSoilPropertyData::*, std::vector<double> TSoilPropertyData::*>;

// One value of a laboratory sample as the user knows it: the laboratory table's line caption where it has one,
// else the caption of the laboratory sheet's row.
struct TSoilPropertyField
{
    const char16_t *caption;
    TSoilPropertyMember member;
};

// Every value a sample holds, each once, in the order the laboratory table writes its lines and its report names
// the values without one.
std::span<const TSoilPropertyField> SoilPropertyFields();

// The text or integer of a field as held; "" where the sample holds none: the empty integer, and a code a sheet
// never touched, which holds the empty integer's text.
QString HeldSampleText(const TSoilPropertyData &sample, QString TSoilPropertyData::*member);
QString HeldSampleText(const TSoilPropertyData &sample, std::int32_t TSoilPropertyData::*member);
