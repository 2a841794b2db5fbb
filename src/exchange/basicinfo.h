#pragma once

#include <cstdint>

class TBoringLogInfo;
class TTitleContext;
struct TBoringSource;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// "基礎情報" (versions 3.00 and 4.00: the applied standards and the publication flag, a child of the root before
// the title) and "調査基本情報" (every version: the survey's and the boring's names and numbers, the survey
// purpose and target).

// False, failing the title, when element is missing or misnamed ("基礎情報がありません"), or lacks "適用規格", or,
// in 4.00 and the extended form, "公開フラグ" or its "公開フラグ_コード". Standards other than the version's own
// are kept in the header's kept texts.
bool ReadBasicInfo(TTitleContext &context, zandrel::TXmlNode *element);
// Appends "基礎情報" to root from version 3.00 on; always true.
bool WriteBasicInfo(TTitleContext &context, zandrel::TXmlNode &root);

// A write in writtenVersion (either form) of a boring whose values came from source states the standards the
// header kept from a file of writtenVersion, else those of writtenVersion: where the source stated none (a file
// before 3.00) or others, the warning "適用規格を「…」「…」と書き出しました" (captioned "適用規格") says so once,
// its detail whether they were supplied or rewritten. Nothing for a boring read from no file, nor for a write
// before 3.00 (which states none).
void WarnStandardsRewritten(const TBoringSource &source, const TBoringLogInfo &header, int writtenVersion);
// A write that states the public flag (4.00's standard form, our own form from 3.00 on) of a boring whose source
// did not state one writes the flag all the same: the warning "公開フラグ_コードを「<code>」と書き出しました"
// (captioned "公開フラグ_コード") says once which code it supplied. Nothing for a boring read from no file.
void WarnPublicFlagSupplied(const TBoringSource &source, int writtenVersion, bool extended, std::int32_t publicFlag);

// Reads what the element holds, stopping at the first of the required children that is missing; may change the
// agency code by the survey purpose. False when element is missing or misnamed ("調査基本情報がありません") or a
// required child is missing.
bool ReadSurveyBasics(TTitleContext &context, zandrel::TXmlNode *element);
// Appends "調査基本情報" to the title element; always true.
bool WriteSurveyBasics(TTitleContext &context, zandrel::TXmlNode &title);
