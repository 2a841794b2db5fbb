#pragma once

#include <cstdint>

namespace zandrel {

// Which edition of the boring exchange model a boring's data follows: the DTD version times 100 (110 .. 400,
// 0 when unset) and the code of the agency whose edition it is (1, 2, 3, 9998 "Program", 9999 "Other"; -1 when
// unset or unknown). Coordinate entries keep the two packed into one code.
class TBoringVersion
{
public:
    // No default constructor: callers that do not know the version pass 0. The agency starts unset.
    explicit TBoringVersion(int32_t version);
    TBoringVersion(const TBoringVersion &) = default;
    TBoringVersion &operator=(const TBoringVersion &) = default;
    virtual ~TBoringVersion() = default;

    // version * 10000 + agency, wrapping like 32-bit arithmetic; -1 for the unset version.
    int32_t GetCode() const;
    // Splits a packed code; a remainder that is no known agency gives agency -1.
    void SetCode(int32_t code);

    int32_t version = 0;
    int32_t agency = -1;
};

} // namespace zandrel
