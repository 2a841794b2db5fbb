#pragma once

// Private to the chart engine: looking up the stored names of an enumeration whose values are 0 .. N-1.

#include <QString>

#include <array>
#include <cstddef>

namespace zandrel::graph {

template <std::size_t N>
using TEnumNameTable = std::array<const char16_t *, N>;

// The value whose name equals text exactly, and true; otherwise fallback and false.
template <typename E, std::size_t N>
bool nameToValue(const TEnumNameTable<N> &names, const QString &text, E fallback, E &value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QStringView(names[i])) {
            value = E(i);
            return true;
        }
    }
    value = fallback;
    return false;
}

// The name of value, or of value 0 when value has none.
template <typename E, std::size_t N>
QString valueToName(const TEnumNameTable<N> &names, E value)
{
    const bool named = value >= 0 && std::size_t(value) < N;
    return QString::fromUtf16(names[named ? std::size_t(value) : 0]);
}

} // namespace zandrel::graph
