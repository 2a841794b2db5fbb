#include "draw/penset.h"

#include <array>

namespace zandrel {

int LineWeight(int widthIndex)
{
    static constexpr std::array<int, 10> Weights = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200};
    // Compared unsigned, so a negative index is out of the table too.
    const auto index = static_cast<unsigned>(widthIndex);
    return index < Weights.size() ? Weights[index] : 13;
}

} // namespace zandrel
