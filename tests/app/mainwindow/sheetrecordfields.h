#pragma once

#include "sheetmodelsteps.h"

#include "document/boring.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace grundora::test {

// The sheets' model test's own statement of what a typed cell means for its record's fields, and of the texts a
// record's fields show in the sheets: written from the sound behaviour, never taken from the program's rules.

// A depth cell's text: the depth, no depth for the empty text, nothing when the cell must refuse it.
std::optional<zandrel::TDepth> modelDepth(const QString &typed);
// The same for a depth below the ground (a layer's, a test's): digits and a decimal point only.
std::optional<zandrel::TDepth> modelDepthBelowGround(const QString &typed);
QString modelDepthText(const zandrel::TDepth &depth);
// A stored date (yyyy-MM-dd) as the water-level sheet shows it.
QString dateText(const QString &iso);
// An SPT test's N value as its sheet shows it.
QString nText(const zandrel::TInt &blows, const zandrel::TInt &penetration);
// The water level's kind and the permeability test's method as their combo cells show them.
QString kindText(const zandrel::TInt &code);
QString methodText(std::int32_t code);
QString coefficientText(const zandrel::TExponential &coefficient, bool centimetre);
bool isComboColumn(ModelSheet sheet, int column);
bool analyseName(zandrel::TRockSoil &layer);

// A text typed into a column of a record's row (a row code of a sample): false when the cell refuses it.
bool setLayer(zandrel::TRockSoil &layer, int column, const QString &text);
bool setReading(TPoreWaterLevel &reading, int column, const QString &text);
bool setPermeability(zandrel::TPermeability &test, int column, const QString &text, bool centimetre);
bool setSpt(zandrel::TSPT &test, int column, const QString &text);
bool setSample(TSoilPropertyData &sample, int code, const QString &text);

} // namespace grundora::test
