#pragma once

#include <QString>

class TTitleContext;

namespace zandrel {
class TXmlNode;
} // namespace zandrel

// Three groups of the title element: "調査位置" (the site address and its regional grid-square codes), "発注機関"
// (the ordering agency's name and code) and "調査期間" (the survey's first and last day).

// Each reads its group up to the first missing child (false, the children before it stored); false with
// "<name>がありません" when element is missing or misnamed.
bool ReadSurveyPosition(TTitleContext &context, zandrel::TXmlNode *element);
bool ReadOrderingAgency(TTitleContext &context, zandrel::TXmlNode *element);
// The first edition's form (year, month and day apart, joined with "-") in the 1.10 standard form and in a 1.10
// extended document that carries it; the dates as they stand otherwise. The standard form keeps the texts a
// write would normalise.
bool ReadSurveyPeriod(TTitleContext &context, zandrel::TXmlNode *element);

// Appends "調査位置" with the header's grid-square codes as they stand. Always true.
bool WriteSurveyPosition(TTitleContext &context, zandrel::TXmlNode &title);
// Always true.
bool WriteOrderingAgency(TTitleContext &context, zandrel::TXmlNode &title);
// Appends "調査期間" with both dates, each written by WriteSurveyDate. Always true.
bool WriteSurveyPeriod(TTitleContext &context, zandrel::TXmlNode &title);
// Writes one date, prefix "開始" or "終了". The extended form writes the date as it stands. The standard form
// normalises a date of three whole numbers with a month of 1 to 12 and a day of 1 to 31 ("2003-04-01"; the 1.10
// standard form "2003", "4", "1") unless a file of this version wrote it otherwise and it is unedited; any other
// text is kept: as it stands, or in the 1.10 standard form cut into its first "-"-separated part, its second and
// the rest.
void WriteSurveyDate(const TTitleContext &context, zandrel::TXmlNode &period, const QString &date,
                     const QString &prefix);
