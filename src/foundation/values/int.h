#pragma once

#include "foundation/values/basicnumeric.h"

namespace zandrel {

// A whole number that can be empty.
class TInt : public TBasicNumeric
{
public:
    TInt()
        : TBasicNumeric(NoValueInt, KindInt)
    {
    }
    // Callers pass KindInt.
    explicit TInt(std::int32_t value, std::int32_t kind = KindInt)
        : TBasicNumeric(value, kind)
    {
    }
    // source + offset: empty when source is empty (keeping source's kind); a copy of source when offset is
    // NoValueInt; else the sum with KindInt, empty when the sum leaves the 32-bit range or is NoValueInt.
    TInt(const TInt &source, std::int32_t offset);
    TInt(const TInt &) = default;
    TInt &operator=(const TInt &) = default;

    // FromString with its result dropped.
    TInt &operator=(const QString &text);

    // Empty text when empty, else the decimal digits with "-" in front of a negative number.
    QString ToString() const override;
    // Trimmed text: empty gives the empty value and true; otherwise an optional sign and digits. Digits followed
    // by anything else store the digits read and give false ("12abc" stores 12); no digit at all empties the
    // value and gives false; a number beyond the 32-bit range, or NoValueInt itself, gives false and leaves the
    // value unchanged.
    bool FromString(const QString &text) override;
    // Empty text when empty; else the number with at least as many digits as the pattern has "0" characters,
    // zero-filled ("0000": 12 gives "0012", -1 gives "-0001"). Other pattern characters are not supported and
    // are ignored.
    QString Format(const QString &pattern) const;
};

} // namespace zandrel
