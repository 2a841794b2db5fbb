#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TGrundoraSettingData;

// Pasted text reaches the laboratory sheet's store without validation. This checks what the store makes of any
// texts in a sample column: every number it keeps is finite (or the empty value), a shear code is one the sheet
// shows; the texts the load then writes settle after one more store and load; and an untouched loaded column
// stores its sample unchanged. Shared by the abuse test and the fuzz target.
namespace grundora::test {

// What went wrong for the texts (one per row of rows), empty when nothing did.
QStringList testSheetColumnFaults(const std::vector<int> &rows, const QStringList &texts,
                                  const TGrundoraSettingData &settings);

} // namespace grundora::test
