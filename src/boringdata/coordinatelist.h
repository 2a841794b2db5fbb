#pragma once

#include "boringdata/coodinate.h"

#include <QString>

#include <cstdint>
#include <vector>

// One position record of a boring and the list of them that the boring header holds. Both live in the global
// namespace, beside the header that owns them.

// Codes as the exchange files carry them; -1 means "not given" for the datum and the acquisition method.
struct TCoordinateEntry
{
    std::int32_t datum = -1;             // 0 old Japanese datum, 1 JGD2000, 2 JGD2011, 99 other
    zandrel::TCoodinate longitude;       // comes before the latitude, as in the files
    zandrel::TCoodinate latitude;
    std::int32_t acquisitionMethod = -1; // 1 survey, 2 map reading, 3 single-point GPS, 9 other or unknown
    QString acquisitionNote;
    std::int32_t precision = 0;          // 0 whole seconds .. 4 ten-thousandths of a second
    std::int32_t versionCode = 0;        // packed exchange version of the file the entry was read from
};

// The position entries of a boring, in the order read; the first is the boring's position. A new list holds one
// default entry. Its users may empty it directly, so every accessor here copes with an empty list: getters give
// the "not given" value, setters first append a default entry.
class TCoordinateList : public std::vector<TCoordinateEntry>
{
public:
    TCoordinateList();

    // -1 when the list is empty.
    std::int32_t GetDatum() const;
    void SetDatum(std::int32_t datum);
    // A copy of the first entry's angle; an empty coordinate when the list is empty.
    zandrel::TCoodinate GetLongitude() const;
    void SetLongitude(const zandrel::TCoodinate &longitude);
    zandrel::TCoodinate GetLatitude() const;
    void SetLatitude(const zandrel::TCoodinate &latitude);

private:
    TCoordinateEntry &firstEntry();
};
