#pragma once

#include "foundation/values/exponential.h"
#include "foundation/values/int.h"
#include "qtprinters.h"

#include <ostream>

// GoogleTest printers for the value classes: a failed comparison shows the number, not the object's bytes.
namespace zandrel {

inline void PrintTo(const TInt &x, std::ostream *os)
{
    *os << "TInt{" << (x.IsEmpty() ? std::string("empty") : std::to_string(x.value)) << ", kind 0x" << std::hex
        << x.kind << std::dec << '}';
}

inline void PrintTo(const TFixFloat &x, std::ostream *os)
{
    *os << "TFixFloat{" << (x.IsEmpty() ? std::string("empty") : std::to_string(x.value)) << " / 10^" << x.decimals
        << ", kind 0x" << std::hex << x.kind << std::dec << '}';
}

inline void PrintTo(const TExponential &x, std::ostream *os)
{
    PrintTo(static_cast<const TFixFloat &>(x), os);
    *os << " E" << x.exponent << " width " << x.exponentWidth;
}

} // namespace zandrel
