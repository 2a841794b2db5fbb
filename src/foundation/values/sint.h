#pragma once

#include "foundation/values/int.h"

namespace zandrel {

// Where a coded value came from: DefaultOwner unless an exchange reader (0) or a failed layer-code conversion (1)
// says otherwise.
inline constexpr std::int32_t DefaultOwner = 99;

// A code (a rock-class code, for example) together with its owner. Copying it into a TInt keeps kind and value.
class TSInt : public TInt
{
public:
    // Empty, owner DefaultOwner.
    TSInt() = default;
    TSInt(std::int32_t value, std::int32_t owner)
        : TInt(value, KindInt)
        , owner(owner)
    {
    }
    TSInt(const TSInt &) = default;
    TSInt &operator=(const TSInt &) = default;
    // FromString with its result dropped; the owner stays.
    TSInt &operator=(const QString &text)
    {
        FromString(text);
        return *this;
    }

    std::int32_t owner = DefaultOwner;
};

} // namespace zandrel
