/*
 * Routes every read and write of a boring's position to the first list entry. The getters test for
 * an empty list first because front() is undefined on an empty vector; the setters share a helper
 * that creates the entry, and later entries stay untouched.
 */
#include "boringdata/coordinatelist.h"

TCoordinateList::TCoordinateList()
    : std::vector<TCoordinateEntry>(1)
{
}

TCoordinateEntry &TCoordinateList::firstEntry()
{
    if (empty())
        emplace_back();
    return front();
}

std::int32_t TCoordinateList::GetDatum() const
{
    return empty() ? -1 : front().datum;
}

void TCoordinateList::SetDatum(std::int32_t datum)
{
    firstEntry().datum = datum;
}

zandrel::TCoodinate TCoordinateList::GetLongitude() const
{
    return empty() ? zandrel::TCoodinate() : front().longitude;
}

void TCoordinateList::SetLongitude(const zandrel::TCoodinate &longitude)
{
    firstEntry().longitude = longitude;
}

zandrel::TCoodinate TCoordinateList::GetLatitude() const
{
    return empty() ? zandrel::TCoodinate() : front().latitude;
}

void TCoordinateList::SetLatitude(const zandrel::TCoodinate &latitude)
{
    firstEntry().latitude = latitude;
}
