#pragma once

#include <cstdint>

// The stored forms of "no value": every stored number can be "not given", and is then held as one of these two
// marks, never as a separate flag. Down here so that the number rule can refuse a typed number that would be stored
// as one of them; the boring data names them NoValueInt and NoValueDouble.
namespace platform {

// A stored 32-bit integer equal to this is empty (decimal -2147483640).
inline constexpr std::int32_t EmptyStoredInteger = std::int32_t(0x80000008u);
// A stored double equal to this is empty (bits 0x003CC359E067A349).
inline constexpr double EmptyStoredDouble = 1.6e-307;

} // namespace platform
