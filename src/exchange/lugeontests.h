#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Lugeon water-pressure tests ("ルジオン試験"), their pressure steps ("ルジオン試験詳細データ", tied to a test by its
// number) and relative density and consistency ("相対密度稠度") in the core element. The loss-head corrections
// exist up to 2.01, a step's pressure is the injection pressure up to 2.01 and the effective pressure after; the
// density and consistency codes have one digit up to 3.00 and two in 4.00.

// Reads every "ルジオン試験"; a 1.10 file, which does not define it, gets one warning when it holds any. Always
// true.
bool ReadLugeon(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "ルジオン試験詳細データ" in file order, with the same 1.10 warning. Always true.
bool ReadLugeonDetail(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "相対密度稠度", its codes as they stand. Always true.
bool ReadDensityConsistency(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Writes the tests (not for 1.10) sorted by depth, the pressure steps sorted by test number (stable, so the
// steps of one test keep their order), then density and consistency sorted by depth with their codes in the
// version's digit scheme. The lists are sorted in place. Always true.
bool WriteLugeonTests(TCoreContext &context, zandrel::TXmlNode &coreNode);
