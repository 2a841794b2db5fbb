#pragma once

#include <QString>

#include <vector>

// One laboratory result of a 1.10 exchange file ("土質試験結果"): the texts of its children as the file gives them,
// in file order, so that a 1.10 write gives them back. Nothing in the program reads the values; later versions
// have no element for them.
class TSoilTestResult
{
public:
    struct TValue
    {
        QString name; // the child element's whole name ("土質試験結果_湿潤密度")
        QString text;

        bool operator==(const TValue &) const = default;
    };

    std::vector<TValue> values;

    bool operator==(const TSoilTestResult &) const = default;
};
