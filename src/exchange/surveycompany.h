#pragma once

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// "調査会社" of the title element: the firm that drilled the boring and the people responsible for it. Up to
// 3.00 the four persons are names ("調査会社_主任技師"); 4.00 splits each into a name and a registration number
// ("調査会社_主任技師_氏名", "..._地質調査技士登録番号") and adds the electronic-delivery manager.

// Reads the children of the version; a person missing under the version's own name is taken from the other
// editions' name with "このバージョンにおいて<name>は定義されていません". False when element is missing or
// misnamed ("調査会社がありません"), or when the name, the telephone number or a person is missing under both
// names (the members after it keep their values).
bool ReadSurveyCompany(TTitleContext &context, zandrel::TXmlNode *element);
// Appends "調査会社" with the children of the version; the delivery manager only when given. Always true.
bool WriteSurveyCompany(TTitleContext &context, zandrel::TXmlNode &title);
