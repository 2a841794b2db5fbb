#include "boringdata/boringloginfo.h"

void TBoringLogInfo::UpdateMeshCodes()
{
    if (coordinates.empty())
        return;
    ComputeMeshCodes(coordinates.GetLongitude(), coordinates.GetLatitude(), meshCode1, meshCode2, meshCode3);
}

namespace {
// Whole degrees, whole minutes and whole seconds (truncated) of a non-negative angle; false for a negative one.
struct WholeAngle
{
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

bool splitNonNegative(const zandrel::TCoodinate &angle, WholeAngle &whole)
{
    zandrel::TFixFloat seconds(4);
    bool negative = false;
    angle.GetDMS(whole.degrees, whole.minutes, seconds, negative);
    whole.seconds = seconds.IntegerPart();
    return !negative;
}
} // namespace

// The standard regional grid squares: the first level is 40 minutes of latitude by 1 degree of longitude, the
// second divides it into 8 x 8 (5 minutes by 7.5 minutes), the third into 10 x 10 (30 seconds by 45 seconds).
// Seconds are truncated, so a position on a boundary belongs to the square north or east of it.
void ComputeMeshCodes(const zandrel::TCoodinate &longitude, const zandrel::TCoodinate &latitude,
                      std::int32_t &meshCode1, std::int32_t &meshCode2, std::int32_t &meshCode3)
{
    meshCode1 = zandrel::NoValueInt;
    meshCode2 = zandrel::NoValueInt;
    meshCode3 = zandrel::NoValueInt;
    if (longitude.IsNull() || latitude.IsNull())
        return;
    WholeAngle lat;
    WholeAngle lon;
    if (!splitNonNegative(latitude, lat) || !splitNonNegative(longitude, lon))
        return;

    const std::int32_t latitudeMinutes = lat.degrees * 60 + lat.minutes;
    const std::int32_t band = latitudeMinutes % 40;
    const std::int32_t longitudeSeconds = lon.minutes * 60 + lon.seconds;
    meshCode1 = (latitudeMinutes / 40) * 100 + lon.degrees - 100;
    meshCode2 = (band / 5) * 10 + longitudeSeconds / 450;
    meshCode3 = (((band % 5) * 60 + lat.seconds) / 30) * 10 + (longitudeSeconds % 450) / 45;
}
