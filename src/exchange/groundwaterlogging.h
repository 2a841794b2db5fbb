#pragma once

class TCoreContext;

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// Groundwater logging in the core element from 2.00 on: the tests, their detail rows (tied to a test by its number)
// and the judged results, as "地下水検層試験", "地下水検層試験詳細データ" and "地下水検層試験判定結果" up to 3.00 and
// "トレーサーによる地下水流動層検層" with "詳細データ" and "判定結果" in 4.00. The readers append to their lists and
// always give true; the writers sort their list in place (the detail writers leave that to their caller) and always
// give true.

bool ReadGroundwaterFlows(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// The detail rows of 2.00 to 3.00 (whole-number resistivities) and of 4.00 (hundredths).
bool ReadGroundwaterFlowDetails(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadGroundwaterFlowDetails400(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
bool ReadGroundwaterFlowResults(TCoreContext &context, zandrel::TXmlChildReader &coreReader);
// Tests, the detail rows of the context's version, results.
bool ReadGroundwaterLogging(TCoreContext &context, zandrel::TXmlChildReader &coreReader);

bool WriteGroundwaterFlows(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteGroundwaterFlowDetails(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteGroundwaterFlowDetails400(TCoreContext &context, zandrel::TXmlNode &coreNode);
bool WriteGroundwaterFlowResults(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Tests, the detail rows sorted and written in the context's version, results.
bool WriteGroundwaterLogging(TCoreContext &context, zandrel::TXmlNode &coreNode);
// Names the logging tests, their detail data and results, with their numbers, for a version before 2.00.
void WarnGroundwaterLoggingNotCarried(const TCoreContext &context);
