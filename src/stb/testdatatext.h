#pragma once

#include <QString>

class TGrundoraSettingData;
namespace grundora {
class TBoring;
}

// The laboratory results of one boring as a text table for spreadsheets: one line per property (name, symbol,
// unit, then one cell per sample in list order), cells joined by commas, lines ended by CR LF, in code page 932
// (a character it lacks becomes "?" and is said: the warning "<line>の「<cell>」の「<character>」はShift_JISにない
// 文字のため「?」と書き出しました", captioned with the line's name, for each such character of each cell). A file name ending in ".csv" in any letter case quotes the text cells,
// doubling the quotes inside them. Units and the particle-size lines follow the document's chart settings. Each
// row writes its usual decimals where they give the value, else every digit the value holds (33.33 in a row of
// whole degrees is "33.33"); an empty value is an empty cell in every unit. A value a sample holds that the table
// has no line for (under the chosen particle-size lines, or at all) is named as not carried, per sample and value:
// "試料「S-1」（深度1.00～2.00）の粘性「0.5」は表に行がないため書き出しませんでした"; the fines the clay and silt lines
// give back are not lost.
// Saved through platform::saveWholeFile: false when the file cannot be written, and an existing file then stays as
// it was.
bool WriteTestDataText(const QString &fileName, const grundora::TBoring &boring, const TGrundoraSettingData &settings);
