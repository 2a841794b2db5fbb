#pragma once

#include <QStringView>

#include <span>

// One geological age: its Japanese name, its nine-digit code (0 for 第三紀, which has none) and its five-digit
// code of the older exchange versions (99999 when it has none).
struct GeologicalAgeRow
{
    QStringView name;
    int code;
    int oldCode;
};

// The 194 ages in their fixed order; searches take the first matching row, so the order is part of the meaning.
std::span<const GeologicalAgeRow> GeologicalAges();
