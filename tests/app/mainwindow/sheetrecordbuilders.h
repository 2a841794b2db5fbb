#pragma once

#include "boringdata/insitutests.h"
#include "boringdata/spt.h"

#include <cstdint>

namespace grundora::test {

// A test of three intervals of 100 mm with their blows, its bottom as a file's reader gives it.
zandrel::TSPT intervalSpt(const char *top, std::int32_t b1, std::int32_t b2, std::int32_t b3, const char *remark = "");

// A permeability test between two depths, of test code 1 and coefficient 1.5E-05, with its own method text.
zandrel::TPermeability methodPermeability(const char *top, const char *bottom, const char *method = "");

} // namespace grundora::test
