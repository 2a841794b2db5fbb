#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Depth-bound descriptions of the ground in the core element: the engineering classification of ground materials
// ("地盤分類" in 1.10, "地盤材料の工学的分類" after), geological ages ("地質時代") and strata or rock bodies ("地層区分"
// in 1.10, "地層岩体区分" after). An age travels as a class code (1.10), a five-digit code (2.00 to 2.10) or as
// nine-digit limits (3.00, 4.00); the boring keeps the nine-digit limits and the code a file gave.

// Reads the classifications, the ages and the strata of the context's version, in that order. Always true.
bool ReadStratigraphy(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts the three lists by depth in place and writes them in the same order, each age in the code system of the
// version. Always true.
bool WriteStratigraphy(TCoreContext &context, zandrel::TXmlNode &coreNode);
