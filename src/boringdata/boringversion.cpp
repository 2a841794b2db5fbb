#include "boringdata/boringversion.h"

namespace zandrel {

namespace {
constexpr int32_t kVersionFactor = 10000;

bool isKnownAgency(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 9998 || code == 9999;
}
} // namespace

TBoringVersion::TBoringVersion(int32_t version)
    : version(version)
{
}

// The product is formed in unsigned arithmetic so that a version no edition has (beyond about 214748) wraps as
// 32-bit arithmetic does instead of overflowing.
int32_t TBoringVersion::GetCode() const
{
    return int32_t(uint32_t(version) * uint32_t(kVersionFactor) + uint32_t(agency));
}

// The quotient is truncated toward zero, so the remainder carries the code's sign; a negative remainder is never
// an agency. A positive version with agency -1 therefore comes back as the version below with agency 9999.
void TBoringVersion::SetCode(int32_t code)
{
    version = code / kVersionFactor;
    const int32_t remainder = code % kVersionFactor;
    agency = isKnownAgency(remainder) ? remainder : -1;
}

} // namespace zandrel
