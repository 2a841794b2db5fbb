#pragma once

namespace platform {

// A cell position in grid coordinates (fixed rows and columns counted); -1 for none.
struct GridCell
{
    int row = -1;
    int column = -1;

    bool isValid() const { return row >= 0 && column >= 0; }
    friend bool operator==(const GridCell &, const GridCell &) = default;
};

} // namespace platform
