#pragma once

#include <QString>

class TGrundoraMainForm;

// What a paste of any text into the record sheets must keep: no crash, and a boring that, once stored, shown
// again and stored again, holds the same records. Shared by the abuse test and the paste fuzz target.
namespace grundora::test {

// The record sheets in the order the check pastes into them.
inline constexpr int PastedSheetCount = 4;

// Pastes text, as the clipboard's text, at the first normal cell of record sheet index (0 soil, 1 water level,
// 2 site permeability, 3 SPT) of the boring shown, through the sheets' recording paste.
void PasteIntoSheet(TGrundoraMainForm &form, int index, const QString &text);
// Stores the boring shown, shows it again and stores once more. The first difference between the two stores'
// records, empty when there is none.
QString StoreTwiceDifference(TGrundoraMainForm &form);

} // namespace grundora::test
