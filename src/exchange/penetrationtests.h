#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Standard penetration tests in the core element: one "標準貫入試験" per test and one "標準貫入試験詳細データ" per
// blow-by-blow record. Up to 3.00 the interval children are named "_0_10" .. "_20_30" and penetrations are
// centimetres; 4.00 names them "_0_100" .. "_200_300" and counts millimetres, as the boring always does.

// Reads every "標準貫入試験" into the test list, each with its bottom depth (start plus total penetration); then
// marks a total that equals the sum of its intervals as automatic. Always true.
bool ReadSPT(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "標準貫入試験詳細データ" with its rows, summing the penetrations into the rows' cumulative values and
// the bottom depth. A file of 2.01 or before, which does not define the element, gets one warning. Always true.
bool ReadSPTDetail(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Sorts both lists by their bottom depth in place and writes the tests, then their detail records. Always true.
bool WriteSPT(TCoreContext &context, zandrel::TXmlNode &coreNode);
