#pragma once

#include "boringdata/insitutests.h"
#include "boringdata/porewaterlevel.h"

#include <QString>

namespace grundora::test {

// A public survey with layers whose codes and symbols the file states and standard penetration tests, to which the
// sheet tests add water levels and permeability tests with texts of the file the sheets do not show.
inline const QString kSheetSurveyFile = QStringLiteral("BOREHOLE_FUKUI_18000187001790038-BED0001.xml");

// A water reading as a file gives it, with a kind code and remark the sheet does not show.
TPoreWaterLevel fileReading(const QString &date, const QString &level);
// A permeability test as a file gives it, with a method text the sheet does not show.
zandrel::TPermeability filePermeability(const QString &top, const QString &bottom, const QString &coefficient);

} // namespace grundora::test
