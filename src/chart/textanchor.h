#pragma once

// Where a chart text stands against its reference point: the facade's alignment flags (1 left, 2 centre, 4 right
// of the point; 8 top, 16 middle, 32 bottom on it).
namespace graph_::grundora_graph {

enum TextAnchor : int {
    AnchorCentreTop = 0x0A,
    AnchorLeftMiddle = 0x11,
    AnchorCentreMiddle = 0x12,
    AnchorRightMiddle = 0x14,
    AnchorLeftBottom = 0x21,
    AnchorCentreBottom = 0x22,
    AnchorRightBottom = 0x24,
};

} // namespace graph_::grundora_graph
