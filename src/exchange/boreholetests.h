#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TCoreContext;

namespace zandrel {
class TExponential;
class TPSWave;
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Tests made in the borehole, in the core element: loading tests ("孔内水平載荷試験", "孔内載荷試験" from 4.00 on),
// permeability tests ("透水試験") and the P- and S-wave velocity tests ("P波試験", "S波試験"). The readers append to
// their lists and always give true; the writers sort their list in place and always give true.

bool ReadPoreLoadingTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadPermeabilityTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadWaveTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const QString &name,
                   std::vector<zandrel::TPSWave> &list);
// "P波試験" into the P-wave list, then "S波試験" into the S-wave list.
bool ReadPAndSWaveTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader);

// The standard form says, by depth, each method code the version does not define that went out as "other" and the
// method name it supplied with it.
bool WritePoreLoadingTests(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WritePermeabilityTests(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteWaveTests(TCoreContext &context, zandrel::TXmlNode &coreNode, const QString &name,
                    std::vector<zandrel::TPSWave> &list);
// The four families in their order: loading, permeability, P-wave, S-wave.
bool WriteBoreholeTests(TCoreContext &context, zandrel::TXmlNode &coreNode);

// The loading test method code that the context's version defines for code: the code itself, or 99 ("other"),
// then filling an empty methodText with the name of the code it replaces.
std::int32_t PoreLoadingMethodForVersion(const TCoreContext &context, std::int32_t code, QString &methodText);
// A deformation modulus as the 1.10 standard form writes it, a whole number: the mantissa's hundredths followed
// by (exponent - 2) zeros; "0" for a zero modulus and for a negative count of zeros, "" for an empty one.
QString WholeNumberModulusText(const zandrel::TExponential &modulus);
