#pragma once

#include "boringdata/soilpropertydata.h"

#include <QStringList>

#include <vector>

class TGrundoraSettingData;

// A sample's column of the laboratory test sheet: the texts a load writes, and the sample a store makes of them.
// rows holds the code of each normal row (testSheetRows); texts one text per row, in the same order. The k-th row
// of an unconfined-compression group shows entry k of its list.
namespace testsheet {

QStringList LoadColumn(const std::vector<int> &rows, const TSoilPropertyData &sample,
                       const TGrundoraSettingData &settings);

// Without linked, a new sample whose fields come from the texts (trimmed), everything without a row empty. With
// linked (the sample the column was loaded from, as it is now), a copy of it in which only the fields whose text
// differs from what LoadColumn writes for it are taken from the texts: fields without a row and values shown
// rounded survive. A changed list group is rebuilt from its rows and keeps the linked entries beyond them; empty
// strain and E50 rows at its end beyond the sample's strengths make no entries.
TSoilPropertyData StoreColumn(const std::vector<int> &rows, const QStringList &texts,
                              const TSoilPropertyData *linked, const TGrundoraSettingData &settings);

// The empty derived values of the sample (dry density, void ratio, saturation, fine soil content) computed by
// TSoilPropertyData::ComputeDerived, each then held at the decimals its row shows: what the sheet shows is what is
// stored, as for a typed value. A value too large for its decimals is held as computed.
void CalculateDerived(TSoilPropertyData &sample);

} // namespace testsheet
