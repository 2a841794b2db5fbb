#pragma once

#include <QString>

#include <cstdint>

namespace zandrel {

// Type codes of the value classes, set by their constructors and carried by copies. Nothing branches on them;
// they travel with the values.
inline constexpr std::int32_t KindInt = 0x102;
inline constexpr std::int32_t KindFixFloat = 0x202;
inline constexpr std::int32_t KindMeter = 0x1202;
inline constexpr std::int32_t KindDepth = 0x11202;
inline constexpr std::int32_t KindExponential = 0x2202;
inline constexpr std::int32_t KindCoordinate = 4;

// Root of the small value classes. Values are plain copyable objects with a virtual table and no heap storage.
class TBasicDataObject
{
public:
    explicit TBasicDataObject(std::int32_t kind = 0)
        : kind(kind)
    {
    }
    // The default text of the value; empty here.
    virtual QString ToString() const;
    virtual ~TBasicDataObject() = default;

    std::int32_t kind;

protected:
    TBasicDataObject(const TBasicDataObject &) = default;
    TBasicDataObject &operator=(const TBasicDataObject &) = default;
};

} // namespace zandrel
