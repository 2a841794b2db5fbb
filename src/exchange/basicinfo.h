#pragma once

#include <cstdint>

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// "基礎情報" (versions 3.00 and 4.00: the applied standards and the publication flag, a child of the root before
// the title) and "調査基本情報" (every version: the survey's and the boring's names and numbers, the survey
// purpose and target).

// False, failing the title, when element is missing or misnamed ("基礎情報がありません"), or lacks "適用規格", or,
// in 4.00 and the extended form, "公開フラグ" or its "公開フラグ_コード".
bool ReadBasicInfo(TTitleContext &context, zandrel::TXmlNode *element);
// Appends "基礎情報" to root from version 3.00 on; always true.
bool WriteBasicInfo(TTitleContext &context, zandrel::TXmlNode &root);

// A write in writtenVersion of a boring read from readVersion states the standards of writtenVersion: where both
// versions have "基礎情報" and their standards differ, the warning "適用規格を「…」「…」と書き出しました" (captioned
// "適用規格") says so once.
void WarnStandardsRewritten(int readVersion, int writtenVersion);
// A write in writtenVersion (4.00's standard form) of a boring read from a file of readVersion (1.10 to 3.00),
// which has no "公開フラグ", writes the flag all the same: the warning "公開フラグ_コードを「<code>」と書き出しました"
// (captioned "公開フラグ_コード") says once which code it supplied. Nothing for a boring read from no file (0).
void WarnPublicFlagSupplied(int readVersion, int writtenVersion, std::int32_t publicFlag);

// Reads what the element holds, stopping at the first of the required children that is missing; may change the
// agency code by the survey purpose. False when element is missing or misnamed ("調査基本情報がありません") or a
// required child is missing.
bool ReadSurveyBasics(TTitleContext &context, zandrel::TXmlNode *element);
// Appends "調査基本情報" to the title element; always true.
bool WriteSurveyBasics(TTitleContext &context, zandrel::TXmlNode &title);
