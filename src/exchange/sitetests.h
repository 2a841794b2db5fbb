#pragma once

#include <QString>

#include <cstdint>

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Other in-situ tests ("その他原位置試験") and samplings ("採取試料" in 1.10, "試料採取" from 2.00 on) in the core
// element, and the 1.10 soil test results, kept as the file gives them. The readers append to their lists and always
// give true; the writers sort their list in place and always give true.

bool ReadSiteTests(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadSamplings(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Other in-situ tests, then samplings.
bool ReadSiteTestsAndSamplings(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Reads every "土質試験結果" element, its children's names and texts in file order. A standard document of a version
// after 1.10, which does not define them, has them kept with the warning that says so. True.
bool ReadSoilTestResults(TCoreContext &context, zandrel::TXmlChildReader &coreReader);

bool WriteSiteTests(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteSamplings(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Other in-situ tests, then samplings.
bool WriteSiteTestsAndSamplings(TCoreContext &context, zandrel::TXmlNode &coreNode);
// The soil test results in file order, as they were read: in version 1.10 and in the extended form of every
// version; the standard form of later versions has no place for them. True.
bool WriteSoilTestResults(TCoreContext &context, zandrel::TXmlNode &coreNode);

// The sampling method code and text written for the context's version, from a record's code and text: codes the
// version does not define become its "other" code with their name as the text when the record has none. The code
// is the written text ("" for none).
struct TSamplingMethodText
{
    QString code;
    QString method;
};
TSamplingMethodText SamplingMethodForVersion(const TCoreContext &context, std::int32_t code, const QString &method);
